#include "MixtureBoundaryTable.h"

#include <algorithm>
#include <cmath>

#include "MixtureAtComposition.h"
#include "MixtureSaturation.h"

namespace fluidlib {
namespace {

constexpr double kStep = 2;        // K
constexpr double kMargin = 0.01;   // in ln p: the interpolation errs by less than 3e-4 there

}  // namespace

void MixtureBoundaryTable::Build(const MixtureModel& model, const Composition& z) {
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
    for (double T = step > 0 ? Tstart : Tstart - kStep; T <= Thigh && T >= Tlow; T += step) {
      const bool first = nodes.empty();
      MixtureEquilibrium nextBubble, nextDew;
      if (MixtureSaturationAtT(model, T, z, 1, nextBubble, first ? nullptr : &bubble) ||
          MixtureSaturationAtT(model, T, z, 2, nextDew, first ? nullptr : &dew))
        break;
      // A line that jumps or crosses the other has left its branch (near a critical point):
      // the table ends before it.
      if (!(nextBubble.p >= nextDew.p) || !(nextBubble.Dl > nextDew.Dv)) break;
      if (nodes.size() >= 2) {
        const Node &last = nodes.back(), &before = nodes[nodes.size() - 2];
        const double change = std::log(nextBubble.p) - last.lnBubble;
        if (!(std::abs(change) <= 2 * std::abs(last.lnBubble - before.lnBubble))) break;
      }
      bubble = nextBubble;
      dew = nextDew;
      nodes.push_back({T, std::log(bubble.p), std::log(dew.p), bubble.Dl, dew.Dv});
    }
  }
  if (up.empty()) return;
  nodes_.assign(down.rbegin(), down.rend());
  nodes_.insert(nodes_.end(), up.begin(), up.end());
}

MixtureBoundaryTable::Side MixtureBoundaryTable::Classify(double T, double p, double& guess) const {
  if (nodes_.size() < 2 || !(T >= nodes_.front().T) || !(T <= nodes_.back().T))
    return Side::Undecided;
  // The nodes lie kStep apart from the first on (down and up from the start alike).
  const auto i = std::min(static_cast<std::size_t>((T - nodes_.front().T) / kStep), nodes_.size() - 2);
  const Node &a = nodes_[i], &b = nodes_[i + 1];
  const double w = (T - a.T) / (b.T - a.T);
  const auto at = [w](double x, double y) { return x + w * (y - x); };
  const double lnP = std::log(p);
  if (lnP >= at(a.lnBubble, b.lnBubble) + kMargin) {
    guess = at(a.Dl, b.Dl);
    return Side::Liquid;
  }
  if (lnP <= at(a.lnDew, b.lnDew) - kMargin) {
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
  const auto b = after == nodes_.end() ? nodes_.end() - 1 : after;
  const Node &lo = *(b - 1), &hi = *b;
  const double w = (lnP - lo.lnDew) / (hi.lnDew - lo.lnDew);
  T = lo.T + w * (hi.T - lo.T);
  Dv = std::exp(std::log(lo.Dv) + w * (std::log(hi.Dv) - std::log(lo.Dv)));
  return true;
}

}  // namespace fluidlib
