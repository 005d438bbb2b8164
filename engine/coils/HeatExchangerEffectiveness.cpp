#include "engine/coils/HeatExchangerEffectiveness.h"

#include <algorithm>
#include <cmath>

namespace {

// Polynomial fits in x = log10(NTU + 1) of the effectiveness of a cross-flow exchanger with
// both streams unmixed, one column per capacity ratio 0.25, 0.5, 0.75 and 1.0.
constexpr double kFit[6][4] = {
    {2.394292, 2.410798, 2.399687, 2.359642}, {-1.19402, -2.23391, -2.96882, -3.3765},
    {-1.45067, 0.8259, 2.36708, 3.04862},     {1.938453, 0.051006, -1.23009, -1.63421},
    {-0.81305, -0.11891, 0.373338, 0.468741}, {0.118651, 0.02336, -0.04886, -0.05492},
};

double Polynomial(int column, double x) {
  double sum = 0;
  double power = 1;
  for (const auto& row : kFit) {
    power *= x;
    sum += row[column] * power;
  }
  return sum;
}

double Slope(int column, double x) {
  double sum = 0;
  double power = 1;
  for (int k = 0; k < 6; ++k) {
    sum += (k + 1) * kFit[k][column] * power;
    power *= x;
  }
  return sum;
}

// Where each fit stops rising: beyond it the polynomials turn down and go negative at large
// NTU, while effectiveness only grows with NTU. Each rises from x = 0 to a first maximum,
// found by bisection of the slope.
double PeakOf(int column) {
  constexpr double kStep = 0.01;
  double lo = 0;
  while (lo < 4 && Slope(column, lo + kStep) > 0) lo += kStep;
  double hi = lo + kStep;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (Slope(column, mid) > 0 ? lo : hi) = mid;
  }
  return lo;
}

double FittedEffectiveness(int column, double x) {
  static const double kPeak[4] = {PeakOf(0), PeakOf(1), PeakOf(2), PeakOf(3)};
  return Polynomial(column, std::min(x, kPeak[column]));
}

}  // namespace

double EffectivenessFromNtu(double area, double u, double cMin, double cMax) {
  // A zero capacity rate would make NTU and the ratio undefined.
  if (!(cMin > 0) || !(cMax > 0)) return 0;
  const double ntu = 3.6 * area * u / cMin;
  if (!(ntu > 0)) return 0;
  const double ratio = cMin / cMax;
  const double x = std::log10(ntu + 1);
  const int band = ratio <= 0.25 ? 0 : ratio <= 0.5 ? 1 : ratio <= 0.75 ? 2 : 3;
  const double high = FittedEffectiveness(band, x);
  const double low = band == 0 ? 1 - std::exp(-ntu) : FittedEffectiveness(band - 1, x);
  const double e = low + (ratio - 0.25 * band) * 4 * (high - low);
  return e > 1 ? 1 : e;
}
