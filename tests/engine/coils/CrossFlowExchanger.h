// Exact effectiveness of a cross-flow exchanger with both streams unmixed (Mason's series), to
// hold the coil steps' fitted effectiveness against.
#pragma once

#include <cmath>

inline double ExactCrossFlowUnmixed(double ntu, double ratio) {
  auto partial = [](double a, int n) {
    double term = 1;
    double sum = 1;
    for (int m = 1; m <= n; ++m) {
      term *= a / m;
      sum += term;
    }
    return 1 - std::exp(-a) * sum;
  };
  double s = 0;
  for (int n = 0; n < 80; ++n) s += partial(ntu, n) * partial(ratio * ntu, n);
  return s / (ratio * ntu);
}
