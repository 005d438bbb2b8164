// The bubble and dew lines of one feed on a grid of temperatures, solved once: a state far
// enough from both is single-phase without solving its own boundaries.
#pragma once

#include <vector>

#include "Substance.h"
#include "mixtures/MixtureModel.h"
#include "mixtures/MixtureSaturation.h"

namespace fluidlib {

class MixtureBoundaryTable {
 public:
  // From just above the mixture's lowest temperature to 0.97 of its pseudo-critical one, in
  // steps of 2 K, as far as the lines can be solved.
  void Build(const MixtureModel& model, const Composition& z);
  bool Holds(const Composition& z) const { return built_ && z_ == z; }

  enum class Side { Undecided, Liquid, Vapour };
  // Liquid when p lies 1 % or more above the bubble pressure, vapour 1 % or more below the
  // dew pressure; guess: the saturated density of that boundary, to start the density search.
  Side Classify(double T, double p, double& guess) const;
  // The bubble pressure at the table's highest temperature; 0 for an empty table.
  double HighestBubblePressure() const { return nodes_.empty() ? 0 : nodes_.back().bubble.p; }
  // The dew point at p interpolated on the table (K, mol/L); false where it does not reach.
  bool DewAt(double p, double& T, double& Dv) const;
  // The bubble (kph 1) or dew (kph 2) point at T (atT) or p interpolated between the nodes,
  // compositions and the vapour density in logs: a start for Newton's method on the point
  // itself. False where the table does not reach.
  bool StartAt(bool atT, double value, int kph, MixtureEquilibrium& start) const;

 private:
  struct Node {
    double T, lnBubble, lnDew, Dl, Dv;
    MixtureEquilibrium bubble, dew;
  };
  bool built_ = false;
  Composition z_{};
  std::vector<Node> nodes_;
};

}  // namespace fluidlib
