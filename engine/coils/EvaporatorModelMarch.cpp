#include "engine/coils/EvaporatorModelMarch.h"

#include <algorithm>
#include <cmath>

#include "engine/coils/HeatExchangerTubeFlow.h"

EvaporatingMarchResult EvaporatingMarch(const EvaporatingMarchInputs& in) {
  constexpr double kDx = 0.001;
  constexpr double kMultiplierQualityCap = 0.999;
  EvaporatingMarchResult out;
  const double x0 = in.inletQuality;
  // The quality runs from x0 to 1, at most 1000 steps.
  const int steps = static_cast<int>(std::ceil((1 - x0) / kDx - 1e-9));
  const double d = in.diameter;
  const double base = MartinelliBase(in.rhoV, in.rhoL, in.muL, in.muV);
  double length = 0;
  for (int i = 0; i < steps; ++i) {
    const double x = x0 + i * kDx;
    if (length >= in.twoPhaseLength) {
      out.complete = 0;
      out.exitQuality = x;
      break;
    }
    // No heat reaches the refrigerant: it cannot evaporate along this tube.
    if (!(in.heatPerLength > 0)) {
      out.complete = 0;
      out.exitQuality = x;
      break;
    }
    const double gl = (1 - x) * in.massFlux;
    double reL = gl * d / in.muL;
    if (reL == 0) reL = 1e-4;
    const double reV = x * in.massFlux * d / in.muV;
    const double liquidGradient =
        SinglePhaseTubeFlow(reL, in.prandtlL).friction / d * gl * gl / (2 * in.rhoL);
    // The multiplier's X falls to 0 at the vapour end, where it would turn the vanishing
    // liquid film into an unbounded gradient: it is held at its value at the last steps.
    const double gradient =
        TwoPhaseGradient(liquidGradient, std::min(x, kMultiplierQualityCap), base);
    const double dl = in.circuitFlow * in.latentHeat * kDx / in.heatPerLength;
    // The tube returns once every straight run. Each return bend's loss is spread over the run
    // before it: counted whole where the marched length crosses a bend, the drop would jump as
    // the evaporating temperature moves and keep the cycle from settling.
    const double runs = in.straightRun > 0 ? dl / in.straightRun : 0;
    out.pressureDrop += dl * gradient + runs * BendLoss(reV, d, gradient);
    out.bends += runs;
    length += dl;
  }
  out.length = length;
  return out;
}
