// The departure function of one binary pair of the multi-fluid model:
// alpha_ij(tau, delta) = sum n tau^t delta^d exp(-delta^l), without the exponential when l = 0.
#pragma once

#include <string>
#include <vector>

#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

struct DepartureTerm {
  double n = 0, t = 0;
  int d = 0, l = 0;
};

class MixtureDeparture {
 public:
  MixtureDeparture(std::string name, std::vector<DepartureTerm> terms)
      : name_(std::move(name)), terms_(std::move(terms)) {}

  const std::string& Name() const { return name_; }
  HelmholtzDerivatives Evaluate(double tau, double delta) const;

 private:
  std::string name_;
  std::vector<DepartureTerm> terms_;
};

}  // namespace fluidlib
