#include "calculators/ViewFactor.h"

#include <cmath>

namespace {

constexpr double kPi = 3.1415927;  // as the calculator has always taken it

double Parallel(double x, double y) {
  const double x2 = x * x;
  const double y2 = y * y;
  const double sx = std::sqrt(1.0 + x2);
  const double sy = std::sqrt(1.0 + y2);
  return 2.0 / (kPi * x * y) *
         (std::log(std::sqrt((1.0 + x2) * (1.0 + y2) / (1.0 + x2 + y2))) +
          x * sy * std::atan(x / sy) + y * sx * std::atan(y / sx) - x * std::atan(x) -
          y * std::atan(y));
}

double Orthogonal(double w, double h) {
  const double w2 = w * w;
  const double h2 = h * h;
  const double s = std::sqrt(h2 + w2);
  const double first = (1.0 + w2) * (1.0 + h2) / (1.0 + w2 + h2);
  const double second = std::pow(w2 * (1.0 + w2 + h2) / ((1.0 + w2) * (w2 + h2)), w2);
  const double third = std::pow(h2 * (1.0 + h2 + w2) / ((1.0 + h2) * (h2 + w2)), h2);
  return 1.0 / (kPi * w) *
         (w * std::atan(1.0 / w) + h * std::atan(1.0 / h) - s * std::atan(1.0 / s) +
          0.25 * std::log(first * second * third));
}

}  // namespace

ViewFactorResult ComputeViewFactor(ViewGeometry geometry, double a, double b, double c) {
  ViewFactorResult r;
  if (a == 0.0 && b == 0.0 && c == 0.0) return r;
  if (!(a > 0.0) || !(b > 0.0) || !(c > 0.0)) {
    r.message = "    The three edges must be greater than zero.    ";
    return r;
  }
  r.f12 = geometry == ViewGeometry::Parallel ? Parallel(a / c, b / c) : Orthogonal(a / b, c / b);
  r.a1f12 = r.f12 * a * b;
  if (!std::isfinite(r.f12) || !std::isfinite(r.a1f12)) {
    r = {"    These edges give no finite view factor.    ", 0.0, 0.0};
  }
  return r;
}
