// Extended corresponding states, mixtures, errors and the exported routine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "FluidTestSupport.h"
#include "PureSaturation.h"
#include "Transport.h"
#include "TransportEcs.h"
#include "fluidlib.h"

namespace fluidlib {
namespace {

// A fluid the library has no transport data for: R134a's equation under another name.
class RenamedFluid final : public HelmholtzFluid {
 public:
  explicit RenamedFluid(std::shared_ptr<const HelmholtzFluid> inner) : inner_(std::move(inner)) {}
  const std::string& Name() const override { return name_; }
  double MolarMass() const override { return inner_->MolarMass(); }
  double GasConstant() const override { return inner_->GasConstant(); }
  double ReducingTemperature() const override { return inner_->ReducingTemperature(); }
  double ReducingDensity() const override { return inner_->ReducingDensity(); }
  double CriticalTemperature() const override { return inner_->CriticalTemperature(); }
  double CriticalPressure() const override { return inner_->CriticalPressure(); }
  double CriticalDensity() const override { return inner_->CriticalDensity(); }
  double TripleTemperature() const override { return inner_->TripleTemperature(); }
  double AcentricFactor() const override { return inner_->AcentricFactor(); }
  HelmholtzDerivatives Residual(double tau, double delta) const override {
    return inner_->Residual(tau, delta);
  }
  HelmholtzDerivatives IdealGas(double tau, double delta) const override {
    return inner_->IdealGas(tau, delta);
  }
  double SaturationPressureEstimate(double T) const override {
    return inner_->SaturationPressureEstimate(T);
  }
  double SaturatedLiquidDensityEstimate(double T) const override {
    return inner_->SaturatedLiquidDensityEstimate(T);
  }
  double SaturatedVapourDensityEstimate(double T) const override {
    return inner_->SaturatedVapourDensityEstimate(T);
  }

 private:
  std::shared_ptr<const HelmholtzFluid> inner_;
  std::string name_ = "Unobtainium";
};

PureSaturation Saturated(const HelmholtzFluid& fluid, double T) {
  PureSaturation sat;
  EXPECT_FALSE(SaturateAtT(fluid, T, sat));
  return sat;
}

// A fluid mapped onto itself is its own conformal state, in the liquid and in the vapour.
TEST(ConformalState, OfTheReferenceItselfIsTheSameState) {
  const auto r134a = test::LoadFluid("R134a");
  ASSERT_TRUE(r134a);
  const PureSaturation sat = Saturated(*r134a, 263.15);
  for (const double D : {sat.Dl, 1.1 * sat.Dl, sat.Dv, 0.0}) {
    ShapeFactors s;
    ASSERT_FALSE(SolveShapeFactors(*r134a, *r134a, 263.15, D, s));
    EXPECT_NEAR(s.f, 1, 1e-7) << D;
    EXPECT_NEAR(s.h, 1, 1e-7) << D;
  }
}

// Corresponding states: the shape factors of R143a on R134a stay near the ratios of the
// critical constants, f ~ Tc/Tc0 and h ~ Dc0/Dc.
TEST(ConformalState, StaysNearTheRatiosOfTheCriticalConstants) {
  const auto r143a = test::LoadFluid("R143a");
  const auto r134a = test::LoadFluid("R134a");
  ASSERT_TRUE(r143a && r134a);
  const double fc = r143a->CriticalTemperature() / r134a->CriticalTemperature();
  const double hc = r134a->CriticalDensity() / r143a->CriticalDensity();
  for (const double T : {233.15, 273.15, 313.15}) {
    const PureSaturation sat = Saturated(*r143a, T);
    for (const double D : {sat.Dl, sat.Dv}) {
      ShapeFactors s;
      ASSERT_FALSE(SolveShapeFactors(*r143a, *r134a, T, D, s));
      EXPECT_NEAR(s.f, fc, 0.1 * fc) << T << " K, " << D << " mol/L";
      EXPECT_NEAR(s.h, hc, 0.1 * hc) << T << " K, " << D << " mol/L";
    }
  }
}

// Just below the critical temperature the reference has no saturation state to match.
TEST(ConformalState, WithoutSolutionIsReported) {
  const auto r143a = test::LoadFluid("R143a");
  const auto r134a = test::LoadFluid("R134a");
  ASSERT_TRUE(r143a && r134a);
  ShapeFactors s;
  const Error error = SolveShapeFactors(*r143a, *r134a, 0.9995 * r143a->CriticalTemperature(),
                                        0.5 * r143a->CriticalDensity(), s);
  EXPECT_EQ(error.code, kNoConvergence);
  EXPECT_NE(error.message.find("conformal state"), std::string::npos);
}

TEST(PureTransport, RejectsStatesOutsideTheRange) {
  const auto r134a = test::LoadFluid("R134a");
  ASSERT_TRUE(r134a);
  double eta = 0, tcx = 0;
  for (const auto& [T, D] :
       {std::pair{100.0, 10.0}, {NAN, 10.0}, {300.0, -1.0}, {300.0, 100.0}, {1e4, 1.0}}) {
    const Error error = PureFluidTransport(*r134a, T, D, eta, tcx);
    EXPECT_EQ(error.code, kOutOfRange) << T << " K, " << D << " mol/L";
    EXPECT_FALSE(error.message.empty());
  }
}

TEST(PureTransport, RejectsAFluidWithoutTransportData) {
  const RenamedFluid unknown(test::LoadFluid("R134a"));
  double eta = 0, tcx = 0;
  const Error error = PureFluidTransport(unknown, 300, 1, eta, tcx);
  EXPECT_NE(error.code, 0);
  EXPECT_NE(error.message.find("Unobtainium"), std::string::npos);
}

// The mixture model with all of one component gives that component's own correlation (the
// reference fluid exactly; an ECS fluid apart from its critical enhancement).
TEST(MixtureTransport, OfOneComponentIsThatFluid) {
  const auto r134a = test::LoadFluid("R134a");
  const auto r143a = test::LoadFluid("R143a");
  ASSERT_TRUE(r134a && r143a);
  for (const auto& [index, fluid] : {std::pair{0, r134a}, {1, r143a}}) {
    Composition z{};
    z[index] = 1;
    const PureSaturation sat = Saturated(*fluid, 273.15);
    for (const double D : {sat.Dl, sat.Dv}) {
      double etaMix = 0, tcxMix = 0, eta = 0, tcx = 0;
      ASSERT_FALSE(MixtureTransport({r134a, r143a}, z, 273.15, D, etaMix, tcxMix));
      ASSERT_FALSE(PureFluidTransport(*fluid, 273.15, D, eta, tcx));
      EXPECT_NEAR(etaMix, eta, 1e-6 * eta) << fluid->Name() << " " << D;
      EXPECT_NEAR(tcxMix, tcx, 0.01 * tcx) << fluid->Name() << " " << D;
    }
  }
}

// R404A (R125/R134a/R143a, 0.35782/0.03826/0.60392 mole fractions) as a liquid of
// 1150 kg/m3 at 0 degC, its published saturated-liquid density: its viscosity lies between
// those of its components' saturated liquids.
TEST(MixtureTransport, R404aLiquidViscosityLiesBetweenItsComponents) {
  const std::vector<std::shared_ptr<const HelmholtzFluid>> components{
      test::LoadFluid("R125"), test::LoadFluid("R134a"), test::LoadFluid("R143a")};
  Composition z{};
  z[0] = 0.35782;
  z[1] = 0.03826;
  z[2] = 0.60392;
  double molarMass = 0, lowest = 1e9, highest = 0;
  for (std::size_t i = 0; i < components.size(); ++i) {
    ASSERT_TRUE(components[i]);
    molarMass += z[i] * components[i]->MolarMass();
    double eta = 0, tcx = 0;
    ASSERT_FALSE(
        PureFluidTransport(*components[i], 273.15, Saturated(*components[i], 273.15).Dl, eta, tcx));
    lowest = std::min(lowest, eta);
    highest = std::max(highest, eta);
  }
  double eta = 0, tcx = 0;
  ASSERT_FALSE(MixtureTransport(components, z, 273.15, 1150 / molarMass, eta, tcx));
  EXPECT_GT(eta, lowest);
  EXPECT_LT(eta, highest);
  EXPECT_GT(tcx, 0.06);
  EXPECT_LT(tcx, 0.10);
}

TEST(MixtureTransport, RejectsAnEmptyComposition) {
  const auto r134a = test::LoadFluid("R134a");
  double eta = 0, tcx = 0;
  EXPECT_EQ(MixtureTransport({r134a, r134a}, Composition{}, 300, 1, eta, tcx).code, kBadArgument);
}

// Through the library's routines: W/(m K) for conductivity, an error code and text outside
// the range.
TEST(TransportRoutine, EvaluatesTheSelectedFluid) {
  test::UseSourceFluidFolder();
  int nc = 1, ierr = 0;
  char files[FLUIDLIB_FILES_LENGTH] = "R134a.fld";
  char mix[FLUIDLIB_PATH_LENGTH] = "HMX.BNC";
  char ref[FLUIDLIB_REF_LENGTH + 1] = "DEF";
  char herr[FLUIDLIB_ERR_LENGTH] = "";
  SETUPdll(&nc, files, mix, ref, &ierr, herr, FLUIDLIB_FILES_LENGTH, FLUIDLIB_PATH_LENGTH,
           FLUIDLIB_REF_LENGTH, FLUIDLIB_ERR_LENGTH);
  ASSERT_EQ(ierr, 0) << std::string(herr, FLUIDLIB_ERR_LENGTH);
  double x[FLUIDLIB_NCMAX] = {1};
  double T = 273.15, p = 0, Dl = 0, Dv = 0, xl[FLUIDLIB_NCMAX], xv[FLUIDLIB_NCMAX];
  int kph = 1;
  SATTdll(&T, x, &kph, &p, &Dl, &Dv, xl, xv, &ierr, herr, FLUIDLIB_ERR_LENGTH);
  ASSERT_EQ(ierr, 0);
  double eta = 0, tcx = 0;
  TRNPRPdll(&T, &Dl, x, &eta, &tcx, &ierr, herr, FLUIDLIB_ERR_LENGTH);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(eta, 266.5, 0.03 * 266.5);  // published saturated liquid at 0 degC, uPa s
  EXPECT_NEAR(tcx, 0.0920, 0.03 * 0.0920);

  double cold = 50;
  TRNPRPdll(&cold, &Dl, x, &eta, &tcx, &ierr, herr, FLUIDLIB_ERR_LENGTH);
  EXPECT_NE(ierr, 0);
  EXPECT_NE(herr[0], ' ');
}

}  // namespace
}  // namespace fluidlib
