// A mixture that cannot be evaluated says so at once, with a code and a message, and never
// returns numbers that look valid.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "ErrorCodes.h"
#include "MixtureTestSupport.h"

namespace fluidlib {
namespace {

using test::kR404A;

// The message is matched on n-Propane although the fluid is requested as propane, so the pair must
// be reported under a name other than the one it was loaded by.
TEST(MixtureErrors, PairWithoutParametersIsNamed) {
  Error error;
  const auto mixture = test::LoadMixture({"R125", "propane"}, error);
  EXPECT_FALSE(mixture);
  EXPECT_NE(error.code, 0);
  EXPECT_NE(error.message.find("R125/n-Propane"), std::string::npos) << error.message;
}

TEST(MixtureErrors, MissingOrDamagedMixtureFile) {
  const std::vector<std::shared_ptr<const HelmholtzFluid>> components{test::LoadFluid("R125"),
                                                                      test::LoadFluid("R143a")};
  Error error;
  EXPECT_FALSE(MakeMixture(components, "/nonexistent/HMX.BNC", error));
  EXPECT_EQ(error.code, kFileNotFound);

  // The stream is a temporary, closed at the end of its statement, so the text is on disk before
  // MakeMixture reads it. Here x stands where a number belongs.
  const auto damaged = std::filesystem::temp_directory_path() / "vemo-damaged-HMX.BNC";
  std::ofstream(damaged) << "pair R125 R143a 1.0 1.0 1.0 x 1.0 none\n";
  // Cleared so that the code and message of the call before cannot satisfy the checks below.
  error = {};
  EXPECT_FALSE(MakeMixture(components, damaged, error));
  EXPECT_EQ(error.code, kBadFluidFile);
  EXPECT_NE(error.message.find("line 1"), std::string::npos) << error.message;

  // Every number is valid now, but the last field names Missing, which nothing in this one-line
  // file defines.
  std::ofstream(damaged) << "pair R125 R143a 1.0 1.0 1.0 1.0 1.0 Missing\n";
  error = {};
  EXPECT_FALSE(MakeMixture(components, damaged, error));
  EXPECT_NE(error.message.find("Missing"), std::string::npos) << error.message;
  std::filesystem::remove(damaged);
}

// The first two calls break the form of a request: fractions summing to 1.5, and a phase index 3
// where 1 is bubble and 2 is dew. A NaN pressure counts as out of range but a NaN enthalpy as a
// bad argument. NaN compares false with every bound, so a check for p below or above its limits
// would let it through.
TEST(MixtureErrors, BadArgumentsAndStatesOutOfRange) {
  const auto mixture = test::LoadMixture({"R125", "R134a", "R143a"});
  ASSERT_TRUE(mixture);
  FlashState s;
  SaturationState sat;
  const Composition unnormalised{0.5, 0.5, 0.5};
  EXPECT_EQ(mixture->FlashTP(250, 300, unnormalised, s).code, kBadArgument);
  EXPECT_EQ(mixture->SaturationAtT(250, kR404A, 3, sat).code, kBadArgument);
  EXPECT_EQ(mixture->FlashTP(50, 300, kR404A, s).code, kOutOfRange);
  EXPECT_EQ(mixture->FlashTP(250, -1, kR404A, s).code, kOutOfRange);
  EXPECT_EQ(mixture->FlashTP(NAN, 300, kR404A, s).code, kOutOfRange);
  EXPECT_EQ(mixture->FlashTD(250, 0, kR404A, s).code, kOutOfRange);
  EXPECT_EQ(mixture->FlashPH(300, 1e9, kR404A, s).code, kOutOfRange);
  EXPECT_EQ(mixture->FlashPS(300, -1e6, kR404A, s).code, kOutOfRange);
  EXPECT_EQ(mixture->FlashPH(300, NAN, kR404A, s).code, kBadArgument);
}

// R-404A's critical point is near 345 K and 3730 kPa, so 400 K and 6000 kPa both lie above it.
// Only failure is required, not a particular code.
TEST(MixtureErrors, NoBoundaryAboveTheCriticalRegion) {
  const auto mixture = test::LoadMixture({"R125", "R134a", "R143a"});
  ASSERT_TRUE(mixture);
  SaturationState sat;
  const Error error = mixture->SaturationAtT(400, kR404A, 1, sat);
  EXPECT_NE(error.code, 0);
  EXPECT_FALSE(error.message.empty());
  const Error atP = mixture->SaturationAtP(6000, kR404A, 2, sat);
  EXPECT_NE(atP.code, 0);
}

}  // namespace
}  // namespace fluidlib
