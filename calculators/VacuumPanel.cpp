#include "calculators/VacuumPanel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCmToFt = 0.032808;
constexpr double kMmToFt = 0.0032808;
constexpr double kSiToBritishResistivity = 14.4228;         // m2-C/W-cm to hr-ft2-F/Btu-in
constexpr double kBritishToSiResistivity = 0.06933466455889287;
constexpr double kSiToBritishConductivity = 0.5778008898133703;  // W/m-C to Btu/hr-ft-F
constexpr int kMaxSweeps = 100000;

struct Skins {
  double liner;  // film and liner, Btu/hr-ft2-F
  double shell;
};

// The panel's resistivity per inch once its enclosure shunts heat around the edges.
double EdgeShunt(double e1, double e2, double foam, double panel, double gap, double thick,
                 double ke, double te, const Skins& skins) {
  const double g1 = 1.0 / (12.0 * gap * foam + 1.0 / skins.liner);
  const double g2 = skins.shell;
  const double gp = 1.0 / (12.0 * thick * panel);
  const double u1 = EdgeFlux(g1, g2, gp, ke, te, thick, e1);
  const double u2 = EdgeFlux(g1, g2, gp, ke, te, thick, e2);
  const double z = (u1 * e2 * (1.0 - u2 * (g2 / g1) / e2) + u2 * e1 * (1.0 - u1 * (g2 / g1) / e1)) /
                   (e1 * e2);
  const double w = (g1 - z * g2 / (g2 + gp)) / (g1 + g2 * gp / (g2 + gp));
  return (1.0 / (g1 * (1.0 - w)) - 1.0 / g1 - 1.0 / g2) / (12.0 * thick);
}

}  // namespace

double EdgeFlux(double ga, double gb, double gc, double k, double te, double edge, double l) {
  k = std::max(k, 0.001);
  te = std::max(te, 0.001);
  const double m = k * te;
  const double betaB = l * std::sqrt((gc + gb) / m);
  const double betaA = l * std::sqrt((gc + ga) / m);
  const double rho = std::tanh(betaA) * betaA / (std::tanh(betaB) * betaB);
  const double ge = m / edge;
  const double h = (m / l) * std::tanh(betaB) * betaB + ge;
  const double mm = rho + ge / h;
  double i = 0.1;
  double j = 0.8;
  double kk = 0.9;
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    const double q = gc * kk / (gc + gb);
    const double p = (gc * i + ga) / (gc + ga);
    const double s = (ge * q / h + p * rho) / mm;
    const double v = q + rho * (p - s);
    if (std::fabs(s - j) < 0.00001) return ge * (s - v);
    i = q + (std::tanh(betaB) / betaB) * (v - q);
    j = s;
    kk = p + (std::tanh(betaA) / betaA) * (s - p);
  }
  return NAN;
}

VacuumPanelResult ComputeVacuumPanel(const VacuumPanelInputs& in) {
  VacuumPanelResult r;
  const double s1 = in.side1Cm * kCmToFt;
  const double s2 = in.side2Cm * kCmToFt;
  const double t = in.insulationCm * kCmToFt;
  const double foam = in.foamResistivity * kSiToBritishResistivity;
  const double panel = in.panelResistivity * kSiToBritishResistivity;
  const double coverage = std::min(in.coverage, 1.0);
  const double fraction = std::min(in.panelFraction, 1.0);
  if (!(s1 > 0.0) || !(s2 > 0.0) || !(t > 0.0) || !(foam > 0.0) || !(panel > 0.0) ||
      coverage < 0.0 || fraction < 0.0) {
    r.message = "    The sides, the insulation thickness and both resistivities must be greater "
                "than zero, the shares not below zero.    ";
    return r;
  }
  const double area = s1 * s2;
  const double border =
      ((s1 + s2) - std::sqrt((s1 + s2) * (s1 + s2) - 4.0 * s1 * s2 * (1.0 - coverage))) / 4.0;
  const double thick = fraction * t;
  const double gap = (1.0 - fraction) * t;
  const double e1 = (s2 - 2.0 * border) / 2.0;
  const double e2 = (s1 - 2.0 * border) / 2.0;
  const double panelArea = 4.0 * e1 * e2;
  double net = foam;
  // No panel, or a panel of no thickness, leaves the plain foam.
  if (panelArea > 0.0 && thick > 0.0) {
    double shunted = panel;
    if (!in.shuntIncluded) {
      const Skins skins{
          1.0 / (in.linerThickness * 5.6781 / in.linerConductivity + 0.6802721088435374),
          1.0 / (in.shellThickness * 5.6781 / in.shellConductivity + 1.0)};
      shunted = EdgeShunt(e1, e2, foam, panel, gap, thick,
                          in.enclosureConductivity * kSiToBritishConductivity,
                          in.enclosureMm * kMmToFt, skins);
    }
    const double throughPanel = (gap * foam + thick * shunted) * 12.0;
    net = 1.0 / ((panelArea / throughPanel + (area - panelArea) / (t * foam * 12.0)) / area) / t /
          12.0;
    net = std::max(net, foam);
  }
  if (!std::isfinite(net)) {
    r.message = "    These inputs give no finite resistivity: check the skins and the enclosure.    ";
    return r;
  }
  r.netResistivity = net * kBritishToSiResistivity;
  return r;
}
