// The last few evaluations of one Helmholtz-energy term at (tau, delta). Solving a phase's
// density, then its fugacities and its properties evaluates the same point in turn, and the
// two phases of a split alternate; a few entries catch those repeats. Not thread-safe, like
// the library's routines.
#pragma once

#include <array>

#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

class MixtureRecentEvaluations {
 public:
  template <class Evaluate>
  HelmholtzDerivatives Get(double tau, double delta, Evaluate evaluate) const {
    for (const Entry& entry : entries_)
      if (entry.tau == tau && entry.delta == delta) return entry.value;
    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % static_cast<int>(entries_.size());
    entry = {tau, delta, evaluate()};
    return entry.value;
  }

 private:
  struct Entry {
    double tau = -1, delta = -1;
    HelmholtzDerivatives value;
  };
  mutable std::array<Entry, 4> entries_{};
  mutable int next_ = 0;
};

}  // namespace fluidlib
