// Finding and reading fluid files.
#include <gtest/gtest.h>

#include <fstream>

#include "ErrorCodes.h"
#include "FluidTestSupport.h"

namespace fluidlib {
namespace {

// The names the program passes, as it passes them, and the file each must find.
TEST(FluidFile, ResolvesRequestedNamesByBaseNameIgnoringCase) {
  test::UseSourceFluidFolder();
  // Between them the cases cover both slash directions, a missing extension, differing case and
  // trailing blanks as left by padded strings.
  const std::pair<const char*, const char*> cases[] = {
      {"..\\fluids\\R134a.fld", "R134a.fld"},     {"..\\fluids\\R143A.fld", "R143a.fld"},
      {"..\\fluids\\propane.fld", "propane.fld"}, {"isobutan", "isobutan.fld"},
      {"../fluids/co2.FLD", "CO2.fld"},           {"R1234YF.fld   ", "R1234yf.fld"},
  };
  for (const auto& [requested, found] : cases) {
    Error error;
    const auto file = FindFluidFile(requested, error);
    EXPECT_FALSE(error) << requested << ": " << error.message;
    // Compares the name as the folder spells it, so a request for R143A must give R143a.fld.
    EXPECT_EQ(file.filename().string(), found) << requested;
  }
}

TEST(FluidFile, UnknownNameIsAnError) {
  test::UseSourceFluidFolder();
  // An unknown base name, an empty request, and a folder with no base name after it.
  for (const char* requested : {"..\\fluids\\R999.fld", "", "..\\fluids\\"}) {
    Error error;
    FindFluidFile(requested, error);
    EXPECT_EQ(error.code, kFileNotFound) << requested;
    EXPECT_FALSE(error.message.empty());
  }
}

TEST(FluidFile, MalformedFileIsAnErrorNamingTheLine) {
  // Both malformed texts below are written to this one path in turn.
  const auto file = std::filesystem::temp_directory_path() / "fluidlib_bad.fld";
  {
    // The inner scope closes the stream, so the text is on disk before ReadFluidFile opens it.
    std::ofstream out(file);
    out << "name Bad\nmolar_mass 10\nmolar_mass\n";
  }
  Error error;
  EXPECT_EQ(ReadFluidFile(file, error), nullptr);
  EXPECT_EQ(error.code, kBadFluidFile);
  EXPECT_NE(error.message.find("line 3"), std::string::npos) << error.message;

  {
    std::ofstream out(file);
    // Each line is well formed here; the file fails because it ends after the molar mass.
    out << "name Bad\nmolar_mass 10\n";
  }
  // Cleared so that the code checked next cannot be left over from the first read.
  error = {};
  EXPECT_EQ(ReadFluidFile(file, error), nullptr);
  EXPECT_EQ(error.code, kBadFluidFile);
  std::filesystem::remove(file);
}

TEST(FluidFile, MissingFileIsAnError) {
  Error error;
  EXPECT_EQ(ReadFluidFile("/nonexistent/R134a.fld", error), nullptr);
  EXPECT_EQ(error.code, kFileNotFound);
}

}  // namespace
}  // namespace fluidlib
