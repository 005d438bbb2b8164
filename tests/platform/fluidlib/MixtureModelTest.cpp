// The analytic fugacity coefficients against numerical derivatives of the residual Helmholtz
// energy n alphar(T, n / V, n_i / n) with respect to the amounts.
#include <gtest/gtest.h>

#include <cmath>

#include "MixtureTestSupport.h"
#include "mixtures/MixtureAtComposition.h"
#include "mixtures/MixtureBuilder.h"
#include "purefluid/DensitySolver.h"

namespace fluidlib {
namespace {

// n alphar at T and V (L) for amounts n (mol).
double TotalResidual(const MixtureModel& m, double T, double V, const Composition& n) {
  double total = 0;
  for (int i = 0; i < m.Size(); ++i) total += n[i];
  Composition x{};
  for (int i = 0; i < m.Size(); ++i) x[i] = n[i] / total;
  const ReducingValues r = m.Reducing(x, false);
  return total * m.Residual(r.Tr / T, total / V * r.vr, x, nullptr).a;
}

TEST(MixtureModel, FugacityCoefficientsAreTheAmountDerivatives) {
  // Compressed liquids and a vapour, at T (K) and p (kPa).
  struct Case {
    std::shared_ptr<const MixtureModel> model;
    Composition x;
    double T, p;
    DensityRoot root;
  };
  const Case cases[] = {
      {test::LoadMixtureModel({"R125", "R134a", "R143a"}),
       {0.35782, 0.03826, 0.60392},
       250,
       1000,
       DensityRoot::Liquid},
      {test::LoadMixtureModel({"R125", "R134a", "R143a"}),
       {0.35782, 0.03826, 0.60392},
       300,
       1300,
       DensityRoot::Vapour},
      // beta != 1 in both reducing functions
      {test::LoadMixtureModel({"R32", "R1234yf"}), {0.3, 0.7}, 280, 2000, DensityRoot::Liquid},
      {test::LoadMixtureModel({"R32", "R125"}), {0.6, 0.4}, 260, 1500, DensityRoot::Liquid},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.model);
    const MixtureModel& m = *c.model;
    double D = 0;
    ASSERT_FALSE(SolveDensity(MixtureAtComposition(m, c.x), c.T, c.p, c.root, D));
    Composition lnPhi{};
    m.LnFugacityCoefficients(c.T, D, c.x, lnPhi);
    const ReducingValues r = m.Reducing(c.x, false);
    const double delta = D * r.vr;
    const double Z = 1 + delta * m.Residual(r.Tr / c.T, delta, c.x, nullptr).a_d;
    const double V = 1 / D;  // one mole in total
    for (int i = 0; i < m.Size(); ++i) {
      const double h = 1e-5;
      Composition up = c.x, down = c.x;
      up[i] += h;
      down[i] -= h;
      const double derivative =
          (TotalResidual(m, c.T, V, up) - TotalResidual(m, c.T, V, down)) / (2 * h);
      EXPECT_NEAR(lnPhi[i], derivative - std::log(Z), 1e-7) << m.Name() << " " << i;
    }
  }
}

}  // namespace
}  // namespace fluidlib
