// The correlations themselves, at the states their authors print for checking an
// implementation: temperature, density and the property to four or five digits. A wrong
// coefficient, exponent or unit shows here long before it shows in a saturation table.
#include <gtest/gtest.h>

#include <ostream>

#include "FluidTestSupport.h"
#include "transport/Transport.h"
#include "transport/TransportData.h"
#include "transport/TransportViscosity.h"

namespace fluidlib {
namespace {

enum class Property { Viscosity, Conductivity };

struct CheckValue {
  const char* fluid;
  Property property;
  double T;            // K
  double rho;          // kg/m3
  double expected;     // uPa s or mW/(m K)
  double relativeTol;  // the printed digits, or the rounding of the quoted density
};

void PrintTo(const CheckValue& c, std::ostream* os) {
  *os << c.fluid << (c.property == Property::Viscosity ? " eta" : " lambda") << " at " << c.T
      << " K, " << c.rho << " kg/m3";
}

constexpr auto kEta = Property::Viscosity;
constexpr auto kLambda = Property::Conductivity;

const CheckValue kCheckValues[] = {
    // A. Fenghour, W. A. Wakeham, V. Vesovic, J. Phys. Chem. Ref. Data 27, 31-44 (1998), the
    // table of values for checking. Their 304 K value carries a critical enhancement the
    // correlation leaves out, so it is not here.
    {"CO2", kEta, 220, 2.440, 11.06, 1e-3},
    {"CO2", kEta, 300, 1.773, 15.02, 1e-3},
    {"CO2", kEta, 800, 0.662, 35.09, 1e-3},
    {"CO2", kEta, 220, 1194.86, 269.37, 1e-3},
    {"CO2", kEta, 300, 1029.27, 132.55, 1e-3},
    {"CO2", kEta, 800, 407.828, 48.74, 1e-3},
    // M. L. Huber, E. A. Sykioti, M. J. Assael, R. A. Perkins, J. Phys. Chem. Ref. Data 45,
    // 013102 (2016), the sample points for checking computer code (critical enhancement
    // included).
    {"CO2", kLambda, 250, 1e-9, 12.99, 1e-3},
    {"CO2", kLambda, 250, 2.0, 13.05, 1e-3},
    {"CO2", kLambda, 250, 1058.0, 140.00, 1e-3},
    // Near the critical point the enhancement divides by the viscosity and leans on the
    // equation of state's derivatives; 2.3 % less viscosity than the 1998 correlation gives
    // would reproduce the printed value, so this state is held to 1.5 % only.
    {"CO2", kLambda, 310, 400.0, 73.04, 1.5e-2},
    // E. Vogel, C. Kuechenmeister, E. Bich, A. Laesecke, J. Phys. Chem. Ref. Data 27, 947-970
    // (1998), values for checking. The densities as quoted carry four digits (16.52, 15.14,
    // 10.03 and 11.78 mol/L); each tolerance is what half a unit of that last digit moves the
    // viscosity, steep in the cold liquid.
    {"propane", kEta, 90, 16.52 * 44.0956, 7388, 1e-2},
    {"propane", kEta, 150, 15.14 * 44.0956, 656.9, 5e-3},
    {"propane", kEta, 600, 10.03 * 44.0956, 73.92, 2e-3},
    {"propane", kEta, 280, 11.78 * 44.0956, 117.4, 2e-3},
    // M. L. Huber, A. Laesecke, Ind. Eng. Chem. Res. 45, 4447-4453 (2006), values for checking
    // (densities 10.5970 and 0.030631 mol/L).
    {"R125", kEta, 300, 10.5969998 * 120.0214, 177.37, 1e-3},
    {"R125", kEta, 400, 0.030631 * 120.0214, 17.070, 1e-3},
    // R. Krauss, V. C. Weiss, T. A. Edison, J. V. Sengers, K. Stephan, Int. J. Thermophys. 17,
    // 731-757 (1996), table of values for checking: states at 242 K on the authors' saturation
    // boundary, which the equation of state here puts a hair inside the two-phase region.
    {"R152a", kEta, 242, 1025.5, 347.3, 1e-3},
    {"R152a", kEta, 242, 2.4868, 8.174, 1e-3},
    // R. A. Perkins, M. L. Huber, J. Chem. Eng. Data 56, 4868-4874 (2011), values for checking
    // computer code.
    {"R1234yf", kLambda, 250, 2.80006, 9.8481, 1e-3},
    {"R1234yf", kLambda, 300, 4.671556, 13.996, 1e-3},
    {"R1234yf", kLambda, 250, 1299.50, 88.574, 1e-3},
    {"R1234yf", kLambda, 300, 1182.05, 75.245, 1e-3},
};

// The viscosity correlations need no equation of state: they are evaluated as they stand, so
// the state may lie where this library's saturation boundary differs from the authors'.
double CorrelationViscosity(const HelmholtzFluid& fluid, double T, double D) {
  const FluidTransport* data = FindFluidTransport(fluid.Name());
  EXPECT_TRUE(data);
  if (!data) return 0;
  const auto& correlation = std::get<ViscosityCorrelation>(data->viscosity);
  return 1e6 * (DiluteGasViscosity(correlation.dilute, T) + ResidualViscosity(correlation, T, D));
}

class PublishedCheckValues : public ::testing::TestWithParam<CheckValue> {};

TEST_P(PublishedCheckValues, AreReproduced) {
  const CheckValue& c = GetParam();
  const auto fluid = test::LoadFluid(c.fluid);
  ASSERT_TRUE(fluid);
  const double D = c.rho / fluid->MolarMass();
  double value = 0;
  if (c.property == Property::Viscosity) {
    value = CorrelationViscosity(*fluid, c.T, D);
  } else {
    double eta = 0, tcx = 0;
    const Error error = PureFluidTransport(*fluid, c.T, D, eta, tcx);
    ASSERT_FALSE(error) << error.message;
    value = tcx * 1e3;
  }
  EXPECT_NEAR(value, c.expected, c.relativeTol * c.expected);
}

INSTANTIATE_TEST_SUITE_P(Correlations, PublishedCheckValues, ::testing::ValuesIn(kCheckValues));

}  // namespace
}  // namespace fluidlib
