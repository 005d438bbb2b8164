#include "mixtures/MixtureAtComposition.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "purefluid/PureState.h"

namespace fluidlib {

double ComponentPressureEstimate(const HelmholtzFluid& fluid, double T) {
  const double Tc = fluid.CriticalTemperature();
  if (T < 0.98 * Tc) return fluid.SaturationPressureEstimate(T);
  return fluid.CriticalPressure() * std::exp(5.373 * (1 + fluid.AcentricFactor()) * (1 - Tc / T));
}

MixtureAtComposition::MixtureAtComposition(const MixtureModel& model, const Composition& x)
    : model_(model), x_(x), r_(model.Reducing(x, false)) {
  R_ = model.GasConstant(x);
  molarMass_ = model.MolarMass(x);
  maxT_ = maxP_ = std::numeric_limits<double>::infinity();
  for (int i = 0; i < model.Size(); ++i) {
    if (x[i] == 0) continue;
    const HelmholtzFluid& c = model.Component(i);
    omega_ += x[i] * c.AcentricFactor();
    triple_ = std::max(triple_, c.TripleTemperature());
    maxT_ = std::min(maxT_, c.MaximumTemperature());
    maxP_ = std::min(maxP_, c.MaximumPressure());
  }
}

double MixtureAtComposition::CriticalPressure() const {
  if (pc_ < 0) pc_ = PressureAt(*this, CriticalTemperature(), CriticalDensity()).p;
  return pc_;
}

double MixtureAtComposition::SaturationPressureEstimate(double T) const {
  double p = 0;
  for (int i = 0; i < model_.Size(); ++i)
    if (x_[i] > 0) p += x_[i] * ComponentPressureEstimate(model_.Component(i), T);
  return p;
}

double MixtureAtComposition::SaturatedLiquidDensityEstimate(double T) const {
  double v = 0;
  for (int i = 0; i < model_.Size(); ++i) {
    if (x_[i] == 0) continue;
    const HelmholtzFluid& c = model_.Component(i);
    if (T >= c.CriticalTemperature()) return 0;  // no estimate: the solver picks its own start
    v += x_[i] / c.SaturatedLiquidDensityEstimate(T);
  }
  return 1 / v;
}

double MixtureAtComposition::SaturatedVapourDensityEstimate(double T) const {
  return SaturationPressureEstimate(T) / (R_ * T);
}

}  // namespace fluidlib
