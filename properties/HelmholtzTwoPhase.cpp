#include "properties/HelmholtzSaturation.h"
#include "properties/HelmholtzSolve.h"

HelmholtzStateValues HelmholtzTwoPhaseState(int by, const HelmholtzSaturation& sat, double X) {
  const HelmholtzSaturatedPhase& l = sat.liquid;
  const HelmholtzSaturatedPhase& v = sat.vapour;
  double x = 0;
  if (by == 1) x = (X - l.T) / (v.T - l.T);
  if (by == 2) x = (X - l.h) / (v.h - l.h);
  if (by == 3) x = (X - l.s) / (v.s - l.s);
  if (!(x >= 0)) x = 0;  // also a quality that is not a number
  if (x > 1) x = 1;

  auto mean = [x](double liquidValue, double vapourValue) {
    return (1 - x) * liquidValue + x * vapourValue;
  };
  HelmholtzStateValues r;
  r.q = x;
  r.T = l.T + x * (v.T - l.T);  // exactly the saturation temperature of a pure fluid
  r.D = 1 / ((1 - x) / l.D + x / v.D);
  r.h = mean(l.h, v.h);
  r.s = mean(l.s, v.s);
  r.cp = mean(l.cp, v.cp);
  r.cv = mean(l.cv, v.cv);
  return r;
}
