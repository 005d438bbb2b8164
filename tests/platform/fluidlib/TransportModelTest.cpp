// Extended corresponding states, mixtures, errors and the exported routine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "FluidTestSupport.h"
#include "MixtureTestSupport.h"
#include "fluidlib.h"
#include "purefluid/PureSaturation.h"
#include "transport/Transport.h"
#include "transport/TransportEcs.h"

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

TEST(PureTransport, RejectsATwoPhaseState) {
  const auto r134a = test::LoadFluid("R134a");
  ASSERT_TRUE(r134a);
  const PureSaturation sat = Saturated(*r134a, 273.15);
  double eta = 0, tcx = 0;
  const Error error = PureFluidTransport(*r134a, 273.15, (sat.Dl + sat.Dv) / 2, eta, tcx);
  EXPECT_EQ(error.code, kOutOfRange);
  EXPECT_NE(error.message.find("two-phase"), std::string::npos);
}

// A blend's state between its dew point's vapour and its bubble point's liquid density at T
// splits; its saturated liquid and vapour themselves have transport properties.
TEST(MixtureTransport, RejectsATwoPhaseState) {
  const test::Blend& r410a = test::kListBlends[2];
  const auto mixture = test::LoadMixture(r410a.fluids);
  ASSERT_TRUE(mixture);
  double eta = 0, tcx = 0;
  const Error error = mixture->Transport(280, 5, r410a.z, eta, tcx);
  EXPECT_EQ(error.code, kOutOfRange);
  EXPECT_NE(error.message.find("two-phase"), std::string::npos) << error.message;
  SaturationState bubble, dew;
  ASSERT_FALSE(mixture->SaturationAtT(280, r410a.z, 1, bubble));
  ASSERT_FALSE(mixture->SaturationAtT(280, r410a.z, 2, dew));
  for (const double D : {bubble.Dl, dew.Dv, 1.01 * bubble.Dl, 0.99 * dew.Dv}) {
    const Error single = mixture->Transport(280, D, r410a.z, eta, tcx);
    EXPECT_FALSE(single) << D << " mol/L: " << single.message;
  }
}

TEST(PureTransport, RejectsAFluidWithoutTransportData) {
  const RenamedFluid unknown(test::LoadFluid("R134a"));
  double eta = 0, tcx = 0;
  const Error error = PureFluidTransport(unknown, 300, 1, eta, tcx);
  EXPECT_NE(error.code, 0);
  EXPECT_NE(error.message.find("Unobtainium"), std::string::npos);
}

// The mixture model with all of one component gives that component's own model: exactly for
// the reference and for an ECS fluid on it; through the matched density shape factor for a
// fluid with its own correlation (R125) or with ECS on another reference (R32 on propane).
// Conductivity differs by the critical enhancement taken at the conformal state; dilute
// vapour keeps the published default shape factor.
TEST(MixtureTransport, OfOneComponentIsThatFluid) {
  const std::vector<std::shared_ptr<const HelmholtzFluid>> fluids{
      test::LoadFluid("R134a"), test::LoadFluid("R143a"), test::LoadFluid("R125"),
      test::LoadFluid("R32")};
  for (std::size_t index = 0; index < fluids.size(); ++index) {
    const auto& fluid = fluids[index];
    ASSERT_TRUE(fluid);
    Composition z{};
    z[index] = 1;
    for (const double T : {243.15, 303.15}) {
      const PureSaturation sat = Saturated(*fluid, T);
      for (const auto& [D, etaTolerance] : {std::pair{sat.Dl, 1e-6}, {sat.Dv, 0.03}}) {
        SCOPED_TRACE(::testing::Message() << fluid->Name() << " " << T << " K " << D << " mol/L");
        double etaMix = 0, tcxMix = 0, eta = 0, tcx = 0;
        const Error error = MixtureTransport(fluids, z, T, D, etaMix, tcxMix);
        ASSERT_FALSE(error) << error.message;
        ASSERT_FALSE(PureFluidTransport(*fluid, T, D, eta, tcx));
        EXPECT_NEAR(etaMix, eta, etaTolerance * eta);
        EXPECT_NEAR(tcxMix, tcx, 0.03 * tcx);
      }
    }
  }
}

// The blends' saturated liquid and vapour (bubble and dew points at 0 degC) lie between those of
// their components' saturated liquids and vapours at that temperature.
TEST(MixtureTransport, BlendsLieBetweenTheirComponents) {
  const std::vector<std::string> r404a{"R125", "R134a", "R143a"}, r507a{"R125", "R143a"};
  for (const auto& [names, z] : {std::pair{&r404a, test::kR404A}, {&r507a, test::kR507A}}) {
    std::vector<std::shared_ptr<const HelmholtzFluid>> components;
    for (const std::string& name : *names) components.push_back(test::LoadFluid(name));
    Error loaded;
    const auto blend = MakeMixture(components, FluidFolder() / "HMX.BNC", loaded);
    ASSERT_TRUE(blend) << loaded.message;
    for (const int kph : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << names->size() << " components, phase " << kph);
      SaturationState sat;
      ASSERT_FALSE(blend->SaturationAtT(273.15, z, kph, sat));
      double etaBlend = 0, tcxBlend = 0;
      const Error error =
          blend->Transport(273.15, kph == 1 ? sat.Dl : sat.Dv, z, etaBlend, tcxBlend);
      ASSERT_FALSE(error) << error.message;
      double etaLow = 1e9, etaHigh = 0, tcxLow = 1e9, tcxHigh = 0;
      for (const auto& fluid : components) {
        const PureSaturation pure = Saturated(*fluid, 273.15);
        double eta = 0, tcx = 0;
        ASSERT_FALSE(PureFluidTransport(*fluid, 273.15, kph == 1 ? pure.Dl : pure.Dv, eta, tcx));
        etaLow = std::min(etaLow, eta);
        etaHigh = std::max(etaHigh, eta);
        tcxLow = std::min(tcxLow, tcx);
        tcxHigh = std::max(tcxHigh, tcx);
      }
      EXPECT_GT(etaBlend, etaLow);
      EXPECT_LT(etaBlend, etaHigh);
      EXPECT_GT(tcxBlend, 0.95 * tcxLow);
      EXPECT_LT(tcxBlend, 1.05 * tcxHigh);
    }
  }
}

// Published check values of the CO2 conductivity correlation (Huber et al. 2016, sample
// points for computer verification): the dilute gas, a low density and the dense liquid at
// 250 K.
TEST(PureTransport, CarbonDioxideConductivityCheckValues) {
  const auto co2 = test::LoadFluid("CO2");
  ASSERT_TRUE(co2);
  for (const auto& [rho, expected] : {std::pair{0.0, 12.99}, {2.0, 13.05}, {1058.0, 140.00}}) {
    double eta = 0, tcx = 0;
    ASSERT_FALSE(PureFluidTransport(*co2, 250, rho / co2->MolarMass(), eta, tcx));
    EXPECT_NEAR(tcx * 1e3, expected, 0.005) << rho << " kg/m3";
  }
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
