/*
 * Finds a zone's area by repeated correction, each step proportional to the relative heat error.
 */
#include "engine/coils/CoilStepZoneSearch.h"

#include <algorithm>
#include <cmath>

#include "engine/coils/HeatExchangerEffectiveness.h"

double SearchZoneArea(const ZoneSearch& s) {
  constexpr int kPasses = 19;
  double a = s.start;
  // Starting at 1 guarantees a first correction. The test precedes the update, so the step
  // belonging to an accepted r is still taken.
  double r = 1;
  for (int pass = 0; pass < kPasses; ++pass) {
    const double air = a * s.airPerArea;
    const double cMin = std::min(air, s.otherCapacity);
    const double cMax = std::max(air, s.otherCapacity);
    const double e = EffectivenessFromNtu(a, s.u, cMin, cMax);
    if (s.inclusiveStop ? std::fabs(r) <= 0.001 : std::fabs(r) < 0.001) break;
    // A trial area that moves 800 of 1000 kJ/h gives r = 0.2 and grows by 20 %, but by no more
    // than half the way to the limit, so it cannot pass it.
    r = 1 - s.deltaT * cMin * e / s.heat;
    const double step = std::clamp(r * a, -s.maxShrink * a, 0.5 * (s.limit - a));
    a += step;
  }
  return a;
}
