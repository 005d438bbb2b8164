#include "engine/HeatExchangerEffectiveness.h"

#include <cmath>

namespace {

// Polynomial fits in x = log10(NTU + 1) of the effectiveness of a cross-flow exchanger with
// both streams unmixed, one column per capacity ratio 0.25, 0.5, 0.75 and 1.0.
constexpr double kFit[6][4] = {
    {2.394292, 2.410798, 2.399687, 2.359642}, {-1.19402, -2.23391, -2.96882, -3.3765},
    {-1.45067, 0.8259, 2.36708, 3.04862},     {1.938453, 0.051006, -1.23009, -1.63421},
    {-0.81305, -0.11891, 0.373338, 0.468741}, {0.118651, 0.02336, -0.04886, -0.05492},
};

double FittedEffectiveness(int column, double x) {
  double sum = 0;
  double power = 1;
  for (const auto& row : kFit) {
    power *= x;
    sum += row[column] * power;
  }
  return sum;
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
