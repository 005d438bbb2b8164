// The saturation curves beside the fluid files: they must stand for the equation of state
// (checked here against the iterative solution of the equation, an independent method), and
// a curve that does not is refused when the fluid is loaded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "FluidTestSupport.h"
#include "purefluid/PureSaturation.h"
#include "saturation/SaturationCurve.h"

namespace fluidlib {
namespace {

// The fluid's file alone in a folder of this process's own, so that it loads without its
// curve and saturation is solved on the equation.
std::shared_ptr<const HelmholtzFluid> LoadWithoutCurve(const std::string& name) {
  test::UseSourceFluidFolder();
  Error error;
  const auto source = FindFluidFile(name, error);
  if (error) return nullptr;
  const auto folder =
      std::filesystem::temp_directory_path() / ("fluidlib_bare-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto copy = folder / std::filesystem::path(source).filename();
  std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
  auto fluid = ReadFluidFile(copy, error);
  std::filesystem::remove_all(folder);
  return fluid;
}

class EachCurve : public ::testing::TestWithParam<const char*> {};

TEST_P(EachCurve, AgreesWithTheIterativeSolution) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  ASSERT_TRUE(fluid->Curve());
  const auto bare = LoadWithoutCurve(GetParam());
  ASSERT_TRUE(bare);
  ASSERT_FALSE(bare->Curve());
  const double Tt = fluid->TripleTemperature(), Tc = fluid->CriticalTemperature();
  for (const double fraction : {0.0, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99}) {
    const double T = Tt + fraction * (0.999 * Tc - Tt);
    SCOPED_TRACE(::testing::Message() << GetParam() << " at " << T << " K");
    PureSaturation curve, eos;
    ASSERT_FALSE(SaturateAtT(*fluid, T, curve));
    // Newton on the equation from the ancillary estimates, not from the curve.
    const Error solved = SaturateAtT(*bare, T, eos);
    // Below about 1e-3 kPa rounding in the liquid's pressure keeps the iteration from
    // settling; the curve's own load-time check covers those pieces.
    if (!solved) {
      EXPECT_NEAR(curve.p, eos.p, 1e-9 * eos.p);
      EXPECT_NEAR(curve.Dl, eos.Dl, 1e-9 * eos.Dl);
      EXPECT_NEAR(curve.Dv, eos.Dv, 1e-9 * eos.Dv);
    } else {
      EXPECT_LT(curve.p, 1e-3);
    }
    PureSaturation back;
    ASSERT_FALSE(SaturateAtP(*fluid, curve.p, back));
    EXPECT_NEAR(back.T, T, 1e-11 * T);
  }
}

INSTANTIATE_TEST_SUITE_P(Fluids, EachCurve, ::testing::ValuesIn(test::kFluidFiles));

// A copy of R134a's files with the first line of the quantity's curve replaced by edit.
std::shared_ptr<const HelmholtzFluid> LoadWithCurve(const std::string& quantity,
                                                    const std::string& edit, Error& error) {
  test::UseSourceFluidFolder();
  Error found;
  const auto source = FindFluidFile("R134a", found);
  // A folder of this process's own: the test cases run side by side as separate processes.
  const auto folder =
      std::filesystem::temp_directory_path() / ("fluidlib_curve-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(source, folder / "R134a.fld",
                             std::filesystem::copy_options::overwrite_existing);
  std::ifstream in(std::filesystem::path(source).replace_extension(".sat"));
  std::stringstream text;
  text << in.rdbuf();
  std::string curve = text.str();
  const auto start = curve.find("\n" + quantity + " ") + 1;
  curve.replace(start, curve.find('\n', start) - start, edit);
  std::ofstream(folder / "R134a.sat") << curve;
  return ReadFluidFile(folder / "R134a.fld", error);
}

TEST(SaturationCurveFile, DepartingOrBrokenCurveIsRefused) {
  // The first piece of the liquid density as published, then with its constant term moved by
  // one part in a million.
  const std::string piece =
      "liquid_density 169.85 185.19445414845123 15.394966252326766 -0.19956513844562293 "
      "-0.0003399739351542206 -9.151178128759678e-06 -1.8700938092417e-07 9.62606081262679e-10 "
      "-1.0660444724290276e-10 1.8811345546098274e-12 -6.214515106397078e-14 "
      "8.25758998392478e-15 3.565841139123288e-15 -1.5194780601341992e-15 "
      "-2.2737367544323206e-16";
  Error error;
  EXPECT_TRUE(LoadWithCurve("liquid_density", piece, error)) << error.message;
  std::string moved = piece;
  moved.replace(moved.find("15.394966252326766"), 18, "15.394981647293018");
  error = {};
  EXPECT_FALSE(LoadWithCurve("liquid_density", moved, error));
  EXPECT_EQ(error.code, kBadFluidFile);
  EXPECT_NE(error.message.find("R134a.sat"), std::string::npos) << error.message;
  EXPECT_NE(error.message.find("departs"), std::string::npos) << error.message;

  error = {};
  EXPECT_FALSE(LoadWithCurve("pressure", "pressure 169.85 180 1 2 3", error));
  EXPECT_NE(error.message.find("do not join"), std::string::npos) << error.message;
  error = {};
  EXPECT_FALSE(LoadWithCurve("pressure", "pressure 169.85 x", error));
  EXPECT_NE(error.message.find("R134a.sat, line"), std::string::npos) << error.message;
}

// The first piece of a quantity's curve re-expanded on [a, b] within it, by interpolation at
// Chebyshev nodes (exact for the piece's polynomial), as a line of the file, scaled by factor.
std::string SubPiece(const std::string& quantity, double a, double b, double factor) {
  test::UseSourceFluidFolder();
  Error found;
  std::ifstream in(std::filesystem::path(FindFluidFile("R134a", found)).replace_extension(".sat"));
  std::string line;
  while (std::getline(in, line) && line.rfind(quantity + " ", 0) != 0) {
  }
  std::istringstream fields(line.substr(quantity.size()));
  double lo = 0, hi = 0;
  fields >> lo >> hi;
  std::vector<double> c;
  for (double v = 0; fields >> v;) c.push_back(v);
  const std::size_t n = c.size();
  const auto value = [&](double T) {
    const double x = (2 * T - lo - hi) / (hi - lo);
    double sum = 0;
    for (std::size_t k = 0; k < n; ++k) sum += c[k] * std::cos(k * std::acos(x));
    return sum;
  };
  std::ostringstream out;
  out.precision(17);
  out << quantity << " " << a << " " << b;
  for (std::size_t k = 0; k < n; ++k) {
    double sum = 0;
    for (std::size_t j = 0; j < n; ++j) {
      const double theta = M_PI * (j + 0.5) / n;
      sum += value(0.5 * (a + b) + 0.5 * (b - a) * std::cos(theta)) * std::cos(k * theta);
    }
    out << " " << factor * sum * (k == 0 ? 1.0 : 2.0) / n;
  }
  return out.str();
}

// A density piece that holds none of its pressure piece's ends or middle is checked too.
TEST(SaturationCurveFile, EveryPieceOfEachExpansionIsChecked) {
  const double lo = 169.85, hi = 185.19445414845123;  // R134a's first pressure piece
  for (const std::string quantity : {"liquid_density", "vapour_density"}) {
    SCOPED_TRACE(quantity);
    const auto split = [&](double factor) {
      return SubPiece(quantity, lo, 172, 1) + "\n" + SubPiece(quantity, 172, 175, factor) + "\n" +
             SubPiece(quantity, 175, hi, 1);
    };
    Error error;
    const auto intact = LoadWithCurve(quantity, split(1), error);
    ASSERT_TRUE(intact) << error.message;
    PureSaturation sat;
    ASSERT_FALSE(SaturateAtT(*intact, 173.5, sat));
    EXPECT_NEAR(quantity == "liquid_density" ? sat.Dl : sat.Dv,
                quantity == "liquid_density" ? 15.50 : 3.3e-4, quantity == "liquid_density" ? 0.01 : 1e-4);
    error = {};
    EXPECT_FALSE(LoadWithCurve(quantity, split(1.5), error));
    EXPECT_EQ(error.code, kBadFluidFile);
    EXPECT_NE(error.message.find("departs"), std::string::npos) << error.message;
  }
}

}  // namespace
}  // namespace fluidlib
