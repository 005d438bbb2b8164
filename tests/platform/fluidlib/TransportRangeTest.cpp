// Transport properties over every temperature the program offers for each fluid: from the
// triple point (200 K for the blends) to the critical region, saturated liquid and vapour.
// No state may fail or return a number off the curve its neighbours draw; the blends at their
// nominal compositions follow their own correlations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MixtureTestSupport.h"
#include "purefluid/PureSaturation.h"
#include "transport/Transport.h"
#include "transport/TransportData.h"
#include "transport/TransportViscosity.h"

namespace fluidlib {
namespace {

struct Saturated {
  double T, Dl, Dv;
};

struct Curve {
  std::vector<double> etaL, tcxL, etaV, tcxV;
};

using Evaluate = std::function<Error(double T, double D, double& eta, double& tcx)>;

// Walks the saturation line in 60 steps from Tmin to 0.99 Tc.
void Sweep(const std::string& name, double Tmin, double Tc,
           const std::function<Error(double, Saturated&)>& saturate, const Evaluate& evaluate) {
  Curve c;
  std::vector<double> temperatures;
  for (int i = 0; i <= 60; ++i) {
    const double T = Tmin + (0.99 * Tc - Tmin) * i / 60;
    SCOPED_TRACE(::testing::Message() << name << " at " << T << " K");
    Saturated s{};
    const Error sat = saturate(T, s);
    ASSERT_FALSE(sat) << sat.message;
    double eta = 0, tcx = 0;
    Error error = evaluate(T, s.Dl, eta, tcx);
    ASSERT_FALSE(error) << error.message;
    c.etaL.push_back(eta);
    c.tcxL.push_back(tcx);
    error = evaluate(T, s.Dv, eta, tcx);
    ASSERT_FALSE(error) << error.message;
    c.etaV.push_back(eta);
    c.tcxV.push_back(tcx);
    temperatures.push_back(T);
  }
  // Away from the critical point: the liquid's viscosity and conductivity fall with T, the
  // vapour's rise, and no curve bends sharply: on the even grid the second difference of the
  // logarithm stays small beside the first (the cold liquid's steep rise bends smoothly; the
  // failures this guards against jumped by tens of per cent from one step to the next).
  for (std::size_t i = 1; i + 1 < temperatures.size(); ++i) {
    if (temperatures[i + 1] > 0.95 * Tc) break;
    SCOPED_TRACE(::testing::Message() << name << " at " << temperatures[i] << " K");
    EXPECT_LT(c.etaL[i + 1], c.etaL[i]);
    EXPECT_LT(c.tcxL[i + 1], c.tcxL[i]);
    EXPECT_GT(c.etaV[i + 1], c.etaV[i]);
    EXPECT_GT(c.tcxV[i + 1], c.tcxV[i]);
    EXPECT_GT(c.etaL[i], 2 * c.etaV[i]);
    for (const auto* series : {&c.etaL, &c.tcxL, &c.etaV, &c.tcxV}) {
      const auto& v = *series;
      const double first = std::log(v[i + 1]) - std::log(v[i]);
      const double second = first - (std::log(v[i]) - std::log(v[i - 1]));
      EXPECT_LT(std::abs(second), 0.02 + 0.3 * std::abs(first));
    }
  }
}

// The lowest temperatures of the program's refrigerant list.
TEST(TransportRange, PureFluidsFromTheTriplePoint) {
  for (const char* name :
       {"R134a", "R152a", "propane", "isobutan", "CO2", "R125", "R143a", "R32", "R1234yf"}) {
    const auto fluid = test::LoadFluid(name);
    ASSERT_TRUE(fluid);
    Sweep(
        name, fluid->TripleTemperature(), fluid->CriticalTemperature(),
        [&](double T, Saturated& s) {
          PureSaturation sat;
          const Error error = SaturateAtT(*fluid, T, sat);
          s = {T, sat.Dl, sat.Dv};
          return error;
        },
        [&](double T, double D, double& eta, double& tcx) {
          return PureFluidTransport(*fluid, T, D, eta, tcx);
        });
  }
}

// Where the R152a viscosity correlation hands over to its ECS fallback (the saturated liquid
// at 242 K, next to the authors' lowest check value, which TransportCheckValueTest.cpp holds
// the correlation to), the library stays within the correlation's uncertainty of it.
TEST(TransportRange, R152aHandsOverWithinTheCorrelationsUncertainty) {
  const auto fluid = test::LoadFluid("R152a");
  ASSERT_TRUE(fluid);
  PureSaturation sat;
  ASSERT_FALSE(SaturateAtT(*fluid, 242, sat));
  const FluidTransport* data = FindFluidTransport(fluid->Name());
  ASSERT_TRUE(data);
  const auto& krauss = std::get<ViscosityCorrelation>(data->viscosity);
  const double correlation =
      1e6 * (DiluteGasViscosity(krauss.dilute, 242) + ResidualViscosity(krauss, 242, sat.Dl));
  double eta = 0, tcx = 0;
  const Error error = PureFluidTransport(*fluid, 242, sat.Dl, eta, tcx);
  ASSERT_FALSE(error) << error.message;
  EXPECT_NEAR(eta, correlation, 0.04 * correlation);
}

TEST(TransportRange, BlendsFrom200K) {
  for (const test::Blend& blend : test::kListBlends) {
    const auto mixture = test::LoadMixture(blend.fluids);
    ASSERT_TRUE(mixture);
    Sweep(
        blend.name, 200, blend.Tc,
        [&](double T, Saturated& s) {
          SaturationState bubble, dew;
          if (Error error = mixture->SaturationAtT(T, blend.z, 1, bubble)) return error;
          if (Error error = mixture->SaturationAtT(T, blend.z, 2, dew)) return error;
          s = {T, bubble.Dl, dew.Dv};
          return Error{};
        },
        [&](double T, double D, double& eta, double& tcx) {
          return mixture->Transport(T, D, blend.z, eta, tcx);
        });
  }
}

// The blend correlations (Geller 2000 and Geller, Nemzer, Cheremnykh 2001), evaluated by hand
// from the published coefficients at a cold liquid, a warm vapour and a dilute vapour.
TEST(TransportRange, BlendsFollowTheirCorrelations) {
  struct Case {
    const char* name;
    std::vector<std::string> fluids;
    Composition z;
    double T, D, eta, tcx;  // K, mol/L, uPa s, mW/(m K)
  };
  const Case cases[] = {
      {"R404A", {"R125", "R134a", "R143a"}, test::kR404A, 223.15, 13.0, 278.3769, 87.0514},
      {"R404A", {"R125", "R134a", "R143a"}, test::kR404A, 333.15, 0.9, 14.8873, 18.9073},
      {"R404A", {"R125", "R134a", "R143a"}, test::kR404A, 253.15, 0.2, 10.5798, 10.6464},
      {"R507A", {"R125", "R143a"}, test::kR507A, 223.15, 13.0, 306.7045, 88.2377},
      {"R507A", {"R125", "R143a"}, test::kR507A, 333.15, 0.9, 15.0565, 18.6494},
      {"R507A", {"R125", "R143a"}, test::kR507A, 253.15, 0.2, 10.3164, 10.5992},
      {"R410A", {"R32", "R125"}, test::kR410A, 223.15, 18.5, 297.2563, 132.4869},
      {"R410A", {"R32", "R125"}, test::kR410A, 333.15, 1.5, 16.2384, 19.6562},
      {"R410A", {"R32", "R125"}, test::kR410A, 253.15, 0.3, 10.9756, 10.6613},
      {"R407C", {"R32", "R125", "R134a"}, test::kR407C, 223.15, 16.0, 358.5003, 114.7643},
      {"R407C", {"R32", "R125", "R134a"}, test::kR407C, 333.15, 1.5, 16.6348, 20.0603},
      {"R407C", {"R32", "R125", "R134a"}, test::kR407C, 253.15, 0.3, 10.3873, 10.4421},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.name << " at " << c.T << " K, " << c.D << " mol/L");
    std::vector<std::shared_ptr<const HelmholtzFluid>> components;
    for (const std::string& name : c.fluids) components.push_back(test::LoadFluid(name));
    double eta = 0, tcx = 0;
    const Error error = MixtureTransport(components, c.z, c.T, c.D, eta, tcx);
    ASSERT_FALSE(error) << error.message;
    EXPECT_NEAR(eta, c.eta, 1e-4 * c.eta);
    EXPECT_NEAR(tcx * 1e3, c.tcx, 1e-4 * c.tcx);

    // Off the nominal composition the corresponding-states model answers instead. It is held
    // to the blend correlation only for the R125/R143a blends: for the R32 blends it lies far
    // off in the cold liquid (README-transport.md).
    Composition shifted = c.z;
    shifted[0] += 0.01;
    shifted[1] -= 0.01;
    double etaModel = 0, tcxModel = 0;
    const Error model = MixtureTransport(components, shifted, c.T, c.D, etaModel, tcxModel);
    if (c.fluids[0] == "R32") {
      EXPECT_TRUE(model || etaModel != eta);
      continue;
    }
    ASSERT_FALSE(model) << model.message;
    EXPECT_NE(etaModel, eta);
    EXPECT_NEAR(etaModel, eta, 0.25 * eta);
  }
}

// Every single-phase state of the list's blends from 200 K to 50 K above the critical point,
// 20 kPa to 10 MPa: none fails, and the saturated liquid's viscosity and conductivity lie
// between those of its components' own saturated liquids at the same temperature (R410A at
// 215 K once gave 696 uPa s, where R32 gives 300 and R125 484).
TEST(TransportRange, BlendsOverTheirOfferedRange) {
  for (const test::Blend& blend : test::kListBlends) {
    const auto mixture = test::LoadMixture(blend.fluids);
    ASSERT_TRUE(mixture);
    for (double T = 200; T <= blend.Tc + 50; T += 5) {
      for (double p = 20; p <= 10000; p *= 1.5) {
        FlashState s;
        if (mixture->FlashTP(T, p, blend.z, s) || (s.q > 0 && s.q < 1)) continue;
        SCOPED_TRACE(::testing::Message() << blend.name << " at " << T << " K, " << p << " kPa");
        double eta = 0, tcx = 0;
        const Error error = mixture->Transport(T, s.D, blend.z, eta, tcx);
        ASSERT_FALSE(error) << error.message;
        EXPECT_GT(eta, 5);
        EXPECT_GT(tcx, 0.005);
      }
    }
    std::vector<std::shared_ptr<const HelmholtzFluid>> components;
    for (const std::string& name : blend.fluids) components.push_back(test::LoadFluid(name));
    for (double T = 205; T <= 300; T += 5) {
      SCOPED_TRACE(::testing::Message() << blend.name << " saturated liquid at " << T << " K");
      SaturationState bubble;
      ASSERT_FALSE(mixture->SaturationAtT(T, blend.z, 1, bubble));
      double eta = 0, tcx = 0;
      ASSERT_FALSE(mixture->Transport(T, bubble.Dl, blend.z, eta, tcx));
      double etaLow = 1e300, etaHigh = 0, tcxLow = 1e300, tcxHigh = 0;
      for (const auto& component : components) {
        PureSaturation sat;
        ASSERT_FALSE(SaturateAtT(*component, T, sat));
        double e = 0, t = 0;
        ASSERT_FALSE(PureFluidTransport(*component, T, sat.Dl, e, t));
        etaLow = std::min(etaLow, e);
        etaHigh = std::max(etaHigh, e);
        tcxLow = std::min(tcxLow, t);
        tcxHigh = std::max(tcxHigh, t);
      }
      // Within the components' own uncertainty (5 % for the ECS ones).
      EXPECT_GT(eta, 0.95 * etaLow);
      EXPECT_LT(eta, 1.05 * etaHigh);
      EXPECT_GT(tcx, 0.95 * tcxLow);
      EXPECT_LT(tcx, 1.05 * tcxHigh);
    }
  }
}

}  // namespace
}  // namespace fluidlib
