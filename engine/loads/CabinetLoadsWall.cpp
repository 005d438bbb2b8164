/*
 * Turns the layers of a cabinet wall into resistances that add up in one series sum, whose inverse
 * is the wall's heat conductance. A layer that lets nothing through counts as infinity and ends as
 * a conductance of 0.
 */
#include "engine/loads/CabinetLoadsWall.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kNoPath = std::numeric_limits<double>::infinity();
}

double SkinFilmConductance(double thickness, double conductivity, double filmResistance) {
  double skin = 0.0;
  if (thickness > 0.0) skin = conductivity > 0.0 ? thickness / conductivity : kNoPath;
  const double total = skin + filmResistance;
  return total > 0.0 ? 1.0 / total : 0.0;
}

double InsulationResistance(double innerArea, double thickness, double resistivity, double edge) {
  const double spread = innerArea + edge * thickness;
  if (!(spread > 0.0)) return kNoPath;
  return resistivity * thickness / spread;
}

double WallConductance(double outerArea, double hOuter, double insulationResistance,
                       double innerArea, double hInner) {
  const double outer = outerArea * hOuter;
  const double inner = innerArea * hInner;
  // The negated comparisons also catch NaN, which a plain "<= 0" would let through.
  if (!(outer > 0.0) || !(inner > 0.0) || !(insulationResistance >= 0.0) ||
      !std::isfinite(insulationResistance)) {
    return 0.0;
  }
  return 1.0 / (1.0 / outer + insulationResistance + 1.0 / inner);
}
