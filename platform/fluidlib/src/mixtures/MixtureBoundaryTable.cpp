/*
 * Follows the bubble and dew lines of one feed from a moderate temperature in both directions,
 * joins the two walks into one list of nodes rising in T, and answers queries by interpolating
 * between neighbouring nodes. Build has to run first for the feed in question, since the queries
 * take no composition and cannot notice a different one. With fewer than two nodes, or outside the
 * grid, they decline and leave the caller to solve the boundaries itself.
 */
#include "mixtures/MixtureBoundaryTable.h"

#include <algorithm>
#include <cmath>

#include "mixtures/MixtureAtComposition.h"

namespace fluidlib {
namespace {

constexpr double kStep = 2;        // K
constexpr double kMargin = 0.01;   // in ln p: the interpolation errs by less than 3e-4 there

}  // namespace

void MixtureBoundaryTable::Build(const MixtureModel& model, const Composition& z) {
  // Set before anything is solved, so Holds is true even when the table ends up empty and a caller
  // that tests it does not repeat a failed build for the same feed.
  built_ = true;
  z_ = z;
  nodes_.clear();
  const MixtureAtComposition mixture(model, z);
  const double Tc = mixture.CriticalTemperature();
  const double Tlow = mixture.TripleTemperature() + 1, Thigh = 0.97 * Tc;
  // A cold start is safe at moderate temperatures; the lines are followed from there up to
  // Thigh and down to Tlow, each point started from the last.
  const double Tstart = std::max(Tlow, 0.7 * Tc);
  std::vector<Node> up, down;
  for (const double step : {kStep, -kStep}) {
    std::vector<Node>& nodes = step > 0 ? up : down;
    MixtureEquilibrium bubble, dew;
    // The downward walk begins one step lower so that the start node is not stored twice: from 280
    // K, up takes 280, 282, ... and down takes 278, 276, ...
    for (double T = step > 0 ? Tstart : Tstart - kStep; T <= Thigh && T >= Tlow; T += step) {
      const bool first = nodes.empty();
      MixtureEquilibrium nextBubble, nextDew;
      if (MixtureSaturationAtT(model, T, z, 1, nextBubble, first ? nullptr : &bubble) ||
          MixtureSaturationAtT(model, T, z, 2, nextDew, first ? nullptr : &dew))
        break;
      // A line that jumps or crosses the other has left its branch (near a critical point):
      // the table ends before it.
      if (!(nextBubble.p >= nextDew.p) || !(nextBubble.Dl > nextDew.Dv)) break;
      // A step in ln p more than twice the one before also counts as a jump: after a change of
      // 0.06, one of 0.13 ends the walk. The negated comparison stops on NaN too.
      if (nodes.size() >= 2) {
        const Node &last = nodes.back(), &before = nodes[nodes.size() - 2];
        const double change = std::log(nextBubble.p) - last.lnBubble;
        if (!(std::abs(change) <= 2 * std::abs(last.lnBubble - before.lnBubble))) break;
      }
      bubble = nextBubble;
      dew = nextDew;
      nodes.push_back({T, std::log(bubble.p), std::log(dew.p), bubble.Dl, dew.Dv, bubble, dew});
    }
  }
  // Downward nodes are dropped when the start itself failed.
  if (up.empty()) return;
  nodes_.assign(down.rbegin(), down.rend());
  nodes_.insert(nodes_.end(), up.begin(), up.end());
}

MixtureBoundaryTable::Side MixtureBoundaryTable::Classify(double T, double p, double& guess) const {
  if (nodes_.size() < 2 || !(T >= nodes_.front().T) || !(T <= nodes_.back().T))
    return Side::Undecided;
  // The nodes lie kStep apart from the first on (down and up from the start alike).
  const auto i = std::min(static_cast<std::size_t>((T - nodes_.front().T) / kStep), nodes_.size() - 2);
  // With the first node at 250 K, T = 255 K gives i = 2 (254 K) and w = 0.5. At the last node the
  // cap on i gives w = 1 instead of reading past the end.
  const Node &a = nodes_[i], &b = nodes_[i + 1];
  const double w = (T - a.T) / (b.T - a.T);
  const auto at = [w](double x, double y) { return x + w * (y - x); };
  const double lnP = std::log(p);
  if (lnP >= at(a.lnBubble, b.lnBubble) + kMargin) {
    guess = at(a.Dl, b.Dl);
    return Side::Liquid;
  }
  if (lnP <= at(a.lnDew, b.lnDew) - kMargin) {
    // The vapour density is scaled with pressure as in an ideal gas, so half the dew pressure
    // gives half the saturated density; a liquid hardly compresses and keeps its guess unscaled.
    guess = at(a.Dv, b.Dv) * std::exp(lnP - at(a.lnDew, b.lnDew));
    return Side::Vapour;
  }
  return Side::Undecided;
}

bool MixtureBoundaryTable::DewAt(double p, double& T, double& Dv) const {
  const double lnP = std::log(p);
  if (nodes_.size() < 2 || !(lnP >= nodes_.front().lnDew) || !(lnP <= nodes_.back().lnDew))
    return false;
  // The dew pressure rises with T.
  const auto after = std::upper_bound(nodes_.begin(), nodes_.end(), lnP,
                                      [](double value, const Node& n) { return value < n.lnDew; });
  // The range check above means the first node is never the upper one, so b - 1 exists; at exactly
  // the last node's pressure there is no node above and the last interval is used.
  const auto b = after == nodes_.end() ? nodes_.end() - 1 : after;
  const Node &lo = *(b - 1), &hi = *b;
  const double w = (lnP - lo.lnDew) / (hi.lnDew - lo.lnDew);
  T = lo.T + w * (hi.T - lo.T);
  Dv = std::exp(std::log(lo.Dv) + w * (std::log(hi.Dv) - std::log(lo.Dv)));
  return true;
}

bool MixtureBoundaryTable::StartAt(bool atT, double value, int kph,
                                   MixtureEquilibrium& start) const {
  if (nodes_.size() < 2 || (kph != 1 && kph != 2)) return false;
  const bool bubble = kph == 1;
  std::size_t i = 0;
  double w = 0;
  if (atT) {
    if (!(value >= nodes_.front().T && value <= nodes_.back().T)) return false;
    i = std::min(static_cast<std::size_t>((value - nodes_.front().T) / kStep), nodes_.size() - 2);
    w = (value - nodes_[i].T) / (nodes_[i + 1].T - nodes_[i].T);
  } else {
    // Both pressures rise with T.
    const double lnP = std::log(value);
    const auto lnOf = [bubble](const Node& n) { return bubble ? n.lnBubble : n.lnDew; };
    if (!(lnP >= lnOf(nodes_.front()) && lnP <= lnOf(nodes_.back()))) return false;
    const auto after = std::upper_bound(nodes_.begin(), nodes_.end(), lnP,
                                        [&](double v, const Node& n) { return v < lnOf(n); });
    // Index of the node below: with 10 nodes and the pressure of the last, after is 10, capped to
    // 9, so i = 8 and w = 1.
    i = std::min(static_cast<std::size_t>(after - nodes_.begin()), nodes_.size() - 1) - 1;
    w = (lnP - lnOf(nodes_[i])) / (lnOf(nodes_[i + 1]) - lnOf(nodes_[i]));
  }
  const MixtureEquilibrium& a = bubble ? nodes_[i].bubble : nodes_[i].dew;
  const MixtureEquilibrium& b = bubble ? nodes_[i + 1].bubble : nodes_[i + 1].dew;
  const auto along = [w](double x, double y) { return x + w * (y - x); };
  const auto alongLog = [&](double x, double y) {
    // A component absent from the feed has mole fraction zero, which has no logarithm; the linear
    // branch keeps it at zero.
    return x > 0 && y > 0 ? std::exp(along(std::log(x), std::log(y))) : along(x, y);
  };
  start.T = along(a.T, b.T);
  start.p = alongLog(a.p, b.p);
  start.Dl = along(a.Dl, b.Dl);
  start.Dv = alongLog(a.Dv, b.Dv);
  // Fractions interpolated in logs need not add up to one: halfway between 0.2/0.8 and 0.4/0.6
  // they are 0.283/0.693.
  for (std::size_t k = 0; k < start.x.size(); ++k) {
    start.x[k] = alongLog(a.x[k], b.x[k]);
    start.y[k] = alongLog(a.y[k], b.y[k]);
  }
  return true;
}

}  // namespace fluidlib
