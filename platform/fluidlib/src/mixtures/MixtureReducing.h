// Reducing temperature and molar volume of a mixture in the quadratic form of Kunz and
// Wagner (J. Chem. Eng. Data 57, 3032-3091, 2012):
//   Yr = sum xi^2 Yi + sum_{i<j} 2 beta gamma Yij xi xj (xi + xj) / (beta^2 xi + xj),
// Yij = sqrt(Tci Tcj) for the temperature and (vci^1/3 + vcj^1/3)^3 / 8 for the volume.
#pragma once

#include <vector>

#include "Substance.h"

namespace fluidlib {

struct ReducingParameters {
  double betaT = 1, gammaT = 1, betaV = 1, gammaV = 1;
};

// Tr in K, vr in L/mol, and their partial derivatives with respect to each mole fraction
// taken as independent.
struct ReducingValues {
  double Tr = 0, vr = 0;
  Composition dTr{}, dvr{};
};

class MixtureReducing {
 public:
  // Tc and vc of each component; pairs[i * n + j] for i < j.
  MixtureReducing(std::vector<double> Tc, std::vector<double> vc,
                  const std::vector<ReducingParameters>& pairs);

  ReducingValues Evaluate(const Composition& x, bool withDerivatives) const;

 private:
  struct Coefficients {
    double c = 0, beta2 = 1;  // 2 beta gamma Yij, beta^2
  };
  int n_;
  std::vector<double> Tc_, vc_;
  std::vector<Coefficients> T_, v_;  // [i * n + j], i < j
};

}  // namespace fluidlib
