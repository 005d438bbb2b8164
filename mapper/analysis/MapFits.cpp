#include "mapper/analysis/MapFits.h"

#include <algorithm>
#include <cmath>

namespace {

int DistinctValues(std::span<const double> x) {
  int distinct = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::find(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(i), x[i]) ==
        x.begin() + static_cast<std::ptrdiff_t>(i))
      ++distinct;
  }
  return distinct;
}

double Mean(std::span<const double> v) {
  double sum = 0;
  for (double value : v) sum += value;
  return sum / static_cast<double>(v.size());
}

}  // namespace

LineFit FitLine(std::span<const double> x, std::span<const double> y) {
  LineFit line;
  if (x.size() != y.size() || DistinctValues(x) < 2) return line;
  // Deviations from the means keep the sums well conditioned.
  const double xm = Mean(x), ym = Mean(y);
  double sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxx += (x[i] - xm) * (x[i] - xm);
    sxy += (x[i] - xm) * (y[i] - ym);
  }
  line.slope = sxy / sxx;
  line.intercept = ym - line.slope * xm;
  line.fitted = std::isfinite(line.slope) && std::isfinite(line.intercept);
  if (!line.fitted) line = LineFit{};
  return line;
}

std::optional<std::array<double, 3>> Solve3x3(const std::array<std::array<double, 3>, 3>& a,
                                              const std::array<double, 3>& b) {
  auto det = [](const std::array<std::array<double, 3>, 3>& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double d = det(a);
  if (d == 0 || !std::isfinite(d)) return std::nullopt;
  std::array<double, 3> result{};
  for (int column = 0; column < 3; ++column) {
    auto replaced = a;
    for (int row = 0; row < 3; ++row) replaced[row][column] = b[row];
    result[column] = det(replaced) / d;
    if (!std::isfinite(result[column])) return std::nullopt;
  }
  return result;
}

QuadraticFit FitQuadratic(std::span<const double> x, std::span<const double> y) {
  QuadraticFit fit;
  if (x.size() != y.size() || DistinctValues(x) < 3) return fit;
  // The normal equations in u = (x - xm) / scale, whose sums stay near 1, give the same
  // parabola as those in x with far less rounding.
  const double xm = Mean(x);
  double scale = 0;
  for (double value : x) scale = std::max(scale, std::abs(value - xm));
  double n = 0, su = 0, su2 = 0, su3 = 0, su4 = 0, sy = 0, suy = 0, su2y = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double u = (x[i] - xm) / scale;
    n += 1;
    su += u;
    su2 += u * u;
    su3 += u * u * u;
    su4 += u * u * u * u;
    sy += y[i];
    suy += u * y[i];
    su2y += u * u * y[i];
  }
  const auto a = Solve3x3({{{n, su, su2}, {su, su2, su3}, {su2, su3, su4}}}, {sy, suy, su2y});
  if (!a) return fit;
  // y = a0 + a1 u + a2 u^2 with u = (x - xm) / scale, expanded in powers of x.
  const double b1 = (*a)[1] / scale, b2 = (*a)[2] / (scale * scale);
  fit.c = {(*a)[0] - b1 * xm + b2 * xm * xm, b1 - 2 * b2 * xm, b2};
  fit.fitted = std::all_of(fit.c.begin(), fit.c.end(), [](double c) { return std::isfinite(c); });
  if (!fit.fitted) fit = QuadraticFit{};
  return fit;
}

std::optional<double> SmoothedEfficiency(const MapFits& fits, int method, bool allPoints, int row,
                                         double x) {
  if (row < 0 || row >= kAnalysisRows) return std::nullopt;
  const auto r = static_cast<std::size_t>(row);
  if (method == kLinearIsentropic) {
    const LineFit& line = allPoints ? fits.efficiencyLine : fits.rowLine[r];
    if (line.fitted) return line.At(x);
  } else if (method == kQuadraticIsentropic) {
    const QuadraticFit& parabola = allPoints ? fits.quadratic : fits.rowQuadratic[r];
    if (parabola.fitted) return parabola.At(x);
  }
  return std::nullopt;
}

std::string EfficiencyFitName(int method, bool allPoints) {
  const std::string shape = method == kQuadraticIsentropic ? "quadratic" : "linear";
  return "the " + shape + " isentropic efficiency fit of " +
         (allPoints ? "all points" : "the condenser temperature");
}
