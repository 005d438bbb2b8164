// The dilute gas of the fluids without a correlation of their own (R32, R143a), against
// numbers worked by hand from published tables rather than from this library: a wrong
// Lennard-Jones parameter, collision integral or prefactor moves them by whole per cent.
#include <gtest/gtest.h>

#include <ostream>

#include "FluidTestSupport.h"
#include "purefluid/PureSaturation.h"
#include "transport/Transport.h"
#include "transport/TransportViscosity.h"

namespace fluidlib {
namespace {

// Omega(2,2)* of the Lennard-Jones 12-6 potential: L. Monchick, E. A. Mason, J. Chem. Phys.
// 35, 1676-1697 (1961), as tabulated in R. B. Bird, W. E. Stewart, E. N. Lightfoot,
// Transport Phenomena, Table E.2. Neufeld's fit reproduces it within 0.1 % here.
TEST(DiluteGas, CollisionIntegralMatchesTheLennardJonesTable) {
  const struct {
    double Tstar, omega;
  } table[] = {{0.50, 2.284}, {0.70, 1.922}, {0.90, 1.682}, {1.00, 1.593},
               {1.50, 1.315}, {3.00, 1.0388}, {10.0, 0.8244}};
  for (const auto& [Tstar, omega] : table)
    EXPECT_NEAR(NeufeldCollisionIntegral(Tstar), omega, 1e-3 * omega) << "T* = " << Tstar;
}

struct DiluteViscosity {
  const char* fluid;
  double T;    // K
  double eta;  // uPa s
};

void PrintTo(const DiluteViscosity& row, std::ostream* os) {
  *os << row.fluid << " at " << row.T << " K";
}

// eta0 = 2.6693e-2 sqrt(M T) / (sigma^2 Omega(2,2)*) uPa s (sigma in nm, M in g/mol), with the
// Lennard-Jones parameters of the ECS publications and Omega from the table above, at
// T* = 0.9 and 1.5 (T = T* epsilon/k):
// R32, sigma = 0.4098 nm, epsilon/k = 289.65 K: M. L. Huber, A. Laesecke, R. A. Perkins, Ind.
// Eng. Chem. Res. 42, 3163-3178 (2003).
// R143a, sigma = 0.5025 nm, epsilon/k = 267.1 K: S. A. Klein, M. O. McLinden, A. Laesecke, Int.
// J. Refrig. 20, 208-217 (1997).
const DiluteViscosity kDilute[] = {
    {"R32", 260.685, 11.0049},
    {"R32", 434.475, 18.1724},
    {"R143a", 240.390, 8.9331},
    {"R143a", 400.650, 14.7512},
};

class DiluteGasViscosity : public ::testing::TestWithParam<DiluteViscosity> {};

TEST_P(DiluteGasViscosity, IsChapmanEnskogWithThePublishedParameters) {
  const DiluteViscosity& row = GetParam();
  const auto fluid = test::LoadFluid(row.fluid);
  ASSERT_TRUE(fluid);
  double eta = 0, tcx = 0;
  ASSERT_FALSE(PureFluidTransport(*fluid, row.T, 1e-7, eta, tcx));
  EXPECT_NEAR(eta, row.eta, 2e-3 * row.eta);
}

INSTANTIATE_TEST_SUITE_P(EcsFluids, DiluteGasViscosity, ::testing::ValuesIn(kDilute));

// A cold saturated vapour is less viscous than its dilute gas: the second viscosity virial
// coefficient is negative at these reduced temperatures (Rainwater-Friend theory with the
// B*(T*) of Vogel et al. 1998). rho B_eta alone, with the parameters above, puts the vapour at
// -40 degC 1.46 % (R32) and 1.48 % (R143a) below the dilute gas; the higher-density terms
// only raise it. The vapour's conformal state on the reference must land in that band.
TEST(DiluteGas, ColdSaturatedVapourFollowsTheInitialDensityTheory) {
  const struct {
    const char* fluid;
    double initialDensityShare;
  } fluids[] = {{"R32", -0.0146}, {"R143a", -0.0148}};
  for (const auto& [name, initialDensityShare] : fluids) {
    SCOPED_TRACE(name);
    const auto fluid = test::LoadFluid(name);
    ASSERT_TRUE(fluid);
    PureSaturation sat;
    ASSERT_FALSE(SaturateAtT(*fluid, 233.15, sat));
    double eta0 = 0, etaV = 0, tcx = 0;
    ASSERT_FALSE(PureFluidTransport(*fluid, sat.T, 1e-7, eta0, tcx));
    ASSERT_FALSE(PureFluidTransport(*fluid, sat.T, sat.Dv, etaV, tcx));
    const double share = etaV / eta0 - 1;
    EXPECT_GT(share, initialDensityShare - 1e-3);
    EXPECT_LT(share, 0);
  }
}

}  // namespace
}  // namespace fluidlib
