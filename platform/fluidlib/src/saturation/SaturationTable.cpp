/*
 * Solves the saturation line once on a temperature grid and answers later queries by interpolating
 * between two neighbouring nodes. A temperature lookup computes its interval from the spacing; a
 * pressure lookup finds it by bisection on ln p and turns the pressure into a temperature, and
 * both end in Between. Neither checks its range, so callers ask Covers or CoversPressure first; a
 * table with fewer than two nodes covers nothing.
 */
#include "saturation/SaturationTable.h"

#include <algorithm>
#include <cmath>

#include "purefluid/PureSaturation.h"

namespace fluidlib {

SaturationTable::SaturationTable(std::vector<SaturationNode> nodes) : nodes_(std::move(nodes)) {}

bool SaturationTable::Covers(double T) const {
  return nodes_.size() >= 2 && T >= nodes_.front().T && T <= nodes_.back().T;
}

bool SaturationTable::CoversPressure(double p) const {
  // The form !(p > 0) also refuses a NaN pressure before the logarithm is taken.
  if (nodes_.size() < 2 || !(p > 0)) return false;
  const double lnP = std::log(p);
  return lnP >= nodes_.front().lnP && lnP <= nodes_.back().lnP;
}

// ln p is close to linear in 1/T, the densities in T.
SaturationNode SaturationTable::Between(std::size_t i, double T) const {
  const SaturationNode& a = nodes_[i];
  const SaturationNode& b = nodes_[i + 1];
  const double f = (T - a.T) / (b.T - a.T);
  const double g = (1 / T - 1 / a.T) / (1 / b.T - 1 / a.T);
  return {T, a.lnP + g * (b.lnP - a.lnP), a.Dl + f * (b.Dl - a.Dl), a.Dv + f * (b.Dv - a.Dv)};
}

SaturationNode SaturationTable::AtTemperature(double T) const {
  const double step = (nodes_.back().T - nodes_.front().T) / static_cast<double>(nodes_.size() - 1);
  // The cap serves T at the last node: with 400 nodes the quotient is 399, and Between would read
  // a node past the end.
  const auto i =
      std::min(static_cast<std::size_t>((T - nodes_.front().T) / step), nodes_.size() - 2);
  return Between(i, T);
}

SaturationNode SaturationTable::AtPressure(double p) const {
  const double lnP = std::log(p);
  const auto upper = std::upper_bound(nodes_.begin(), nodes_.end(), lnP,
                                      [](double v, const SaturationNode& n) { return v < n.lnP; });
  // upper_bound finds the first node above lnP, so the interval starts one before it; the clamp
  // keeps the last node's own pressure, where the search returns end, in the last interval.
  const std::size_t i = std::clamp<std::size_t>(upper - nodes_.begin(), 1, nodes_.size() - 1) - 1;
  const SaturationNode& a = nodes_[i];
  const SaturationNode& b = nodes_[i + 1];
  const double g = (lnP - a.lnP) / (b.lnP - a.lnP);
  // Inverts the line in 1/T that Between uses for ln p, so the returned lnP matches the requested
  // one up to rounding.
  return Between(i, 1 / (1 / a.T + g * (1 / b.T - 1 / a.T)));
}

SaturationTable BuildSaturationTable(const HelmholtzFluid& fluid) {
  constexpr int kNodes = 400;
  const double Tlow = fluid.TripleTemperature();
  // The grid stops 0.2 % below the critical temperature: at 299.4 K for a critical temperature of
  // 300 K.
  const double Thigh = fluid.CriticalTemperature() * (1 - 2e-3);
  std::vector<SaturationNode> nodes;
  nodes.reserve(kNodes);
  for (int i = 0; i < kNodes; ++i) {
    const double T = Tlow + (Thigh - Tlow) * i / (kNodes - 1);
    PureSaturation sat;
    if (SaturateAtT(fluid, T, sat)) break;  // the grid ends where the equation's line does
    nodes.push_back({T, std::log(sat.p), sat.Dl, sat.Dv});
  }
  // Equal spacing is what the lookup assumes; a grid cut short keeps it.
  return SaturationTable(std::move(nodes));
}

}  // namespace fluidlib
