// R-404A through the library's C routines, as the program's binding calls them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "MixtureTestSupport.h"
#include "fluidlib.h"

namespace fluidlib {
namespace {

using Array = std::array<double, FLUIDLIB_NCMAX>;

// Blank-fills text to the fixed length the routines are told. Text must fit: replace would grow
// the string beyond length, and the length passed in the call would no longer match.
std::string Padded(const std::string& text, std::size_t length) {
  std::string bytes(length, ' ');
  bytes.replace(0, text.size(), text);
  return bytes;
}

// SETUPdll loads the mixture into the library, and the later calls name no mixture, only z_. It
// must therefore succeed before any test body runs.
class MixtureRoutines : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseSourceFluidFolder();
    // Starting at -1 keeps a routine that never writes ierr from passing as a success.
    int nc = 3, ierr = -1;
    std::string files = Padded("..\\fluids\\R125.fld|..\\fluids\\R134a.fld|..\\fluids\\R143a.fld",
                               FLUIDLIB_FILES_LENGTH);
    std::string mix = Padded("..\\Fluids\\HMX.BNC", 255), ref = Padded("DEF", 3),
                herr = Padded("Ok", 255);
    // The string lengths follow all other arguments, in the order of the strings: files, mix, ref,
    // herr.
    SETUPdll(&nc, files.data(), mix.data(), ref.data(), &ierr, herr.data(), FLUIDLIB_FILES_LENGTH,
             255, 3, 255);
    ASSERT_EQ(ierr, 0) << herr;
    // Fills only the leading fractions; the rest of the FLUIDLIB_NCMAX entries stay zero.
    std::copy(test::kR404A.begin(), test::kR404A.end(), z_.begin());
  }
  Array z_{};
  int ierr_ = -1;
  char herr_[FLUIDLIB_ERR_LENGTH]{};
};

TEST_F(MixtureRoutines, SaturationAndFlashesOfR404A) {
  double wm = 0;
  WMOLdll(z_.data(), &wm);
  EXPECT_NEAR(wm, 97.6, 0.1);

  // 85 degF on the published chart: liquid 189.5 psig, vapour 187.5 psig.
  double T = (85 - 32) / 1.8 + 273.15, p = 0, Dl = 0, Dv = 0;
  Array x{}, y{};
  for (int kph : {1, 2}) {
    SATTdll(&T, z_.data(), &kph, &p, &Dl, &Dv, x.data(), y.data(), &ierr_, herr_,
            FLUIDLIB_ERR_LENGTH);
    ASSERT_EQ(ierr_, 0);
    EXPECT_NEAR(p, test::PsigToKPa(kph == 1 ? 189.5 : 187.5), 0.01 * p);
  }

  // A condensing state inside the glide, then back through PHFLSHdll.
  T = 313.15;
  p = 1822;
  double D = 0, q = 0, e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0;
  TPFLSHdll(&T, &p, z_.data(), &D, &Dl, &Dv, x.data(), y.data(), &q, &e, &h, &s, &cv, &cp, &w,
            &ierr_, herr_, FLUIDLIB_ERR_LENGTH);
  ASSERT_EQ(ierr_, 0);
  // Both bounds are asserted because the component balance below holds only for a real split, with
  // x and y weighted by 1 - q and q.
  ASSERT_GT(q, 0);
  ASSERT_LT(q, 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR((1 - q) * x[i] + q * y[i], z_[i], 1e-10);

  double T2 = 0, q2 = 0, s2 = 0;
  // T2, q2 and s2 are separate variables, so the first flash's T, q and s survive for comparison;
  // the other outputs are overwritten.
  PHFLSHdll(&p, &h, z_.data(), &T2, &D, &Dl, &Dv, x.data(), y.data(), &q2, &e, &s2, &cv, &cp, &w,
            &ierr_, herr_, FLUIDLIB_ERR_LENGTH);
  ASSERT_EQ(ierr_, 0);
  EXPECT_NEAR(T2, T, 1e-6);
  EXPECT_NEAR(q2, q, 1e-6);
  EXPECT_NEAR(s2, s, 1e-6);
}

TEST_F(MixtureRoutines, FailureIsReportedWithItsMessage) {
  double p = 300, h = 1e9, T = 0, D = 0, Dl = 0, Dv = 0, q = 0, e = 0, s = 0, cv = 0, cp = 0, w = 0;
  Array x{}, y{};
  PHFLSHdll(&p, &h, z_.data(), &T, &D, &Dl, &Dv, x.data(), y.data(), &q, &e, &s, &cv, &cp, &w,
            &ierr_, herr_, FLUIDLIB_ERR_LENGTH);
  EXPECT_NE(ierr_, 0);
  // Built with an explicit length, so the search does not depend on a terminating null in the
  // buffer.
  EXPECT_NE(std::string(herr_, FLUIDLIB_ERR_LENGTH).find("enthalpy"), std::string::npos);
}

}  // namespace
}  // namespace fluidlib

namespace fluidlib {
namespace {

// The binding reads a saturated state as SATTdll and then TDFLSHdll at the density it gave.
TEST_F(MixtureRoutines, SaturatedStateAtItsOwnDensityIsThatPhase) {
  double T = 253.15, p = 0, Dl = 0, Dv = 0, P = 0, q = -1, e = 0, h = 0, s = 0, cv = 0, cp = 0,
         w = 0;
  Array x{}, y{}, xl{}, yv{};
  for (int kph : {1, 2}) {
    SATTdll(&T, z_.data(), &kph, &p, &Dl, &Dv, x.data(), y.data(), &ierr_, herr_,
            FLUIDLIB_ERR_LENGTH);
    ASSERT_EQ(ierr_, 0);
    // Copied first, because TDFLSHdll takes Dl and Dv as outputs while it reads D.
    double D = kph == 1 ? Dl : Dv;
    TDFLSHdll(&T, &D, z_.data(), &P, &Dl, &Dv, xl.data(), yv.data(), &q, &e, &h, &s, &cv, &cp, &w,
              &ierr_, herr_, FLUIDLIB_ERR_LENGTH);
    ASSERT_EQ(ierr_, 0);
    // Compared exactly: a q of 1e-12 at the bubble density would already read as a two-phase
    // state, between 0 and 1, instead of saturated liquid.
    EXPECT_EQ(q, kph == 1 ? 0 : 1);
    EXPECT_NEAR(P, p, 1e-6 * p);
  }
}

}  // namespace
}  // namespace fluidlib
