// The routines' arguments at their edges: reference states, component counts, files that
// are not named, compositions and densities that are not numbers of a state, and the
// numbers that messages quote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ExportedRoutinesSupport.h"

namespace fluidlib::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every output of one flash call.
struct Flash {
  double second = 0, other = 0, p = 0, t = 0, d = 0, dl = 0, dv = 0, q = 0, e = 0, h = 0, s = 0,
         cv = 0, cp = 0, w = 0;
  Array x{}, y{};
  int ierr = -1;
  char herr[255];
  std::string Message() const { return Trimmed(std::string(herr, 255)); }
};

// TPFLSHdll and TDFLSHdll take T, their second input and z, and return the other one of p
// and D in the fourth argument.
Flash Call(decltype(&TPFLSHdll) routine, double t, double second, Array z) {
  Flash f;
  f.t = t;
  f.second = second;
  routine(&f.t, &f.second, z.data(), &f.other, &f.dl, &f.dv, f.x.data(), f.y.data(), &f.q, &f.e,
          &f.h, &f.s, &f.cv, &f.cp, &f.w, &f.ierr, f.herr, 255);
  return f;
}

Flash Tp(double t, double p, Array z) {
  Flash f = Call(&TPFLSHdll, t, p, z);
  return f.p = p, f.d = f.other, f;
}

Flash Td(double t, double d, Array z) {
  Flash f = Call(&TDFLSHdll, t, d, z);
  return f.d = d, f.p = f.other, f;
}

// The saturated liquid at T through SATTdll and TDFLSHdll, h in kJ/kg and s in kJ/(kg K).
struct Liquid {
  double h = 0, s = 0;
};
Liquid SaturatedLiquid(double t, Array z) {
  double p = 0, dl = 0, dv = 0, wm = 0;
  int kph = 1, ierr = 0;
  char herr[255];
  Array xl{}, xv{};
  SATTdll(&t, z.data(), &kph, &p, &dl, &dv, xl.data(), xv.data(), &ierr, herr, 255);
  EXPECT_EQ(ierr, 0);
  WMOLdll(z.data(), &wm);
  const Flash f = Td(t, dl, z);
  EXPECT_EQ(f.ierr, 0) << f.Message();
  return {f.h / wm, f.s / wm};
}

// R134a by the names of the reference states. Independent check: the IIR-based table of the
// ASHRAE Handbook (Fundamentals, R-134a) gives the saturated liquid at -40 degC h = 148.14
// kJ/kg, s = 0.7956 kJ/(kg K), so with h = s = 0 there the liquid at 0 degC has 200 - 148.14
// and 1 - 0.7956; the normal boiling point is -26.07 degC.
TEST(ReferenceStates, EachNameSetsItsDatum) {
  const Array r134a{1.0};
  ASSERT_EQ(SelectFluids(1, "R134a", "IIR").ierr, 0);
  const Liquid iirAt0 = SaturatedLiquid(273.15, r134a);
  EXPECT_NEAR(iirAt0.h, 200, 1e-6);
  EXPECT_NEAR(iirAt0.s, 1, 1e-9);
  const Liquid iirAtMinus40 = SaturatedLiquid(233.15, r134a);
  EXPECT_NEAR(iirAtMinus40.h, 148.14, 0.05);
  EXPECT_NEAR(iirAtMinus40.s, 0.7956, 2e-4);

  // NSH is no datum of the published interface: like any name it does not define, the
  // default one.
  for (const char* standard : {"def", "NSH"}) {
    ASSERT_EQ(SelectFluids(1, "R134a", standard).ierr, 0) << standard;
    EXPECT_EQ(SaturatedLiquid(273.15, r134a).h, iirAt0.h) << standard;
    EXPECT_EQ(SaturatedLiquid(273.15, r134a).s, iirAt0.s) << standard;
  }

  ASSERT_EQ(SelectFluids(1, "R134a", "ASH").ierr, 0);
  EXPECT_NEAR(SaturatedLiquid(233.15, r134a).h, 0, 1e-9);
  EXPECT_NEAR(SaturatedLiquid(233.15, r134a).s, 0, 1e-12);
  const Liquid at0 = SaturatedLiquid(273.15, r134a);
  EXPECT_NEAR(at0.h, iirAt0.h - iirAtMinus40.h, 1e-9);
  EXPECT_NEAR(at0.s, iirAt0.s - iirAtMinus40.s, 1e-12);

  ASSERT_EQ(SelectFluids(1, "R134a", "NBP").ierr, 0);
  double p = 101.325, t = 0, dl = 0, dv = 0;
  int kph = 1, ierr = 0;
  char herr[255];
  Array xl{}, xv{}, z = r134a;
  SATPdll(&p, z.data(), &kph, &t, &dl, &dv, xl.data(), xv.data(), &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(t - 273.15, -26.07, 0.01);
  EXPECT_NEAR(SaturatedLiquid(t, r134a).h, 0, 1e-9);
  EXPECT_NEAR(SaturatedLiquid(t, r134a).s, 0, 1e-12);
}

// Differences of h and s do not depend on the datum, for mixtures as for pure fluids.
TEST(ReferenceStates, MixtureDifferencesStay) {
  const Array r507a{0.41184, 0.58816};
  double dh[2], ds[2];
  const char* names[] = {"DEF", "NBP"};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(SelectFluids(2, "R125.fld|R143a.fld", names[i]).ierr, 0) << names[i];
    const Flash cold = Tp(250, 300, r507a), warm = Tp(300, 300, r507a);
    ASSERT_EQ(cold.ierr + warm.ierr, 0) << cold.Message() << warm.Message();
    dh[i] = warm.h - cold.h;
    ds[i] = warm.s - cold.s;
  }
  EXPECT_NEAR(dh[1], dh[0], 1e-9 * std::abs(dh[0]));
  EXPECT_NEAR(ds[1], ds[0], 1e-9 * std::abs(ds[0]));
}

// CO2's triple point lies above atmospheric pressure: it has no normal boiling point.
TEST(ReferenceStates, UnknownNameOrNoDatumIsRefused) {
  const struct {
    const char *files, *reference, *said;
  } cases[] = {{"CO2", "NBP", "no normal boiling point"},
               {"R134a", "OTH", "\"OTH\" is not one of"},
               {"R134a", "X", "\"X\" is not one of"}};
  for (const auto& c : cases) {
    const SetupResult r = SelectFluids(1, c.files, c.reference);
    EXPECT_EQ(r.ierr, 4) << c.files << " " << c.reference;
    EXPECT_NE(r.herr.find(c.said), std::string::npos) << r.herr;
  }
}

TEST(SetupArguments, ComponentLimitAndMissingMixtureFile) {
  std::string many = "R125";
  for (int i = 1; i < 21; ++i) many += "|R143a";
  for (int nc : {21, 30, 0, -1}) {
    const SetupResult r = SelectFluids(nc, many);
    EXPECT_EQ(r.ierr, 4);
    EXPECT_NE(r.herr.find("outside 1 to 20"), std::string::npos) << r.herr;
  }
  const SetupResult mismatch = SelectFluids(3, "R125|R143a");
  EXPECT_NE(mismatch.herr.find("does not match the 2 fluid files"), std::string::npos)
      << mismatch.herr;

  const SetupResult blank = SelectFluids(2, "R125|R143a", "DEF", "   ");
  EXPECT_EQ(blank.ierr, 2);
  EXPECT_NE(blank.herr.find("no mixture file named"), std::string::npos) << blank.herr;
  const SetupResult absent = SelectFluids(2, "R125|R143a", "DEF", "..\\Fluids\\NOSUCH.BNC");
  EXPECT_EQ(absent.ierr, 2);
  EXPECT_NE(absent.herr.find("NOSUCH.BNC"), std::string::npos) << absent.herr;
}

TEST(StateArguments, NaNCompositionOfAPureFluid) {
  ASSERT_EQ(SelectFluids(1, "R134a").ierr, 0);
  const Flash f = Tp(250, 300, Array{kNaN});
  EXPECT_EQ(f.ierr, 4) << f.Message();
  EXPECT_TRUE(std::isnan(f.h));
  double eta = 0, tcx = 0, t = 250, d = 12;
  int ierr = 0;
  char herr[255];
  Array z{kNaN};
  TRNPRPdll(&t, &d, z.data(), &eta, &tcx, &ierr, herr, 255);
  EXPECT_EQ(ierr, 4);
}

// Densities far above any liquid's are refused, not evaluated into overflowing pressures;
// the densest liquid the equation reaches (triple point, its highest pressure) still passes.
TEST(StateArguments, UpperDensityLimit) {
  struct Case {
    const char* files;
    int nc;
    Array z;
    double tTriple, pMax;
  } cases[] = {{"R134a", 1, {1.0}, 169.85, 70000},
               {"CO2", 1, {1.0}, 216.6, 800000},
               {"propane", 1, {1.0}, 85.6, 1000000},
               {"R125|R134a|R143a", 3, {0.35782, 0.03826, 0.60392}, 200, 50000}};
  for (const Case& c : cases) {
    ASSERT_EQ(SelectFluids(c.nc, c.files).ierr, 0) << c.files;
    const Flash absurd = Td(250, 1e6, c.z);
    EXPECT_EQ(absurd.ierr, 5) << c.files;
    EXPECT_TRUE(std::isnan(absurd.p));
    EXPECT_NE(absurd.Message().find("1e+06 mol/L"), std::string::npos) << absurd.Message();

    const Flash dense = Tp(c.tTriple, c.pMax, c.z);
    ASSERT_EQ(dense.ierr, 0) << c.files << dense.Message();
    const Flash back = Td(c.tTriple, dense.d, c.z);
    ASSERT_EQ(back.ierr, 0) << c.files << back.Message();
    EXPECT_NEAR(back.p, c.pMax, 1e-6 * c.pMax);
  }
}

// The most significant digits of any number in text: runs of digits and points, leading
// zeros not counted (an exponent counts as a number of its own).
std::size_t MostSignificantDigits(const std::string& text) {
  std::size_t most = 0, digits = 0;
  bool leading = true;
  for (const char c : text + ' ') {
    if (c >= '0' && c <= '9') {
      if (c != '0' || !leading) {
        leading = false;
        ++digits;
      }
    } else if (c != '.') {
      most = std::max(most, digits);
      digits = 0;
      leading = true;
    }
  }
  return most;
}

// No number in a message has more than six significant digits.
TEST(StateArguments, MessageNumbersAreShort) {
  ASSERT_EQ(SelectFluids(1, "R134a").ierr, 0);
  const Flash cases[] = {Tp(1e300, 300, {1.0}), Tp(250, -1e-300, {1.0}), Tp(123.456789123, 300, {1.0}),
                         Td(250, 1e250, {1.0})};
  for (const Flash& f : cases) {
    EXPECT_NE(f.ierr, 0);
    EXPECT_LE(MostSignificantDigits(f.Message()), 6u) << f.Message();
    EXPECT_LT(f.Message().size(), 200u) << f.Message();
  }
}

}  // namespace
}  // namespace fluidlib::test
