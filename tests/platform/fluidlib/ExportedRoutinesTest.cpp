// The library as the program calls it: the C routines with Fortran-style strings.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "ExportedRoutinesSupport.h"

namespace {

using fluidlib::test::Array;
using fluidlib::test::SelectFluids;
using fluidlib::test::SetupResult;
using fluidlib::test::Trimmed;

class ExportedRoutines : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SelectFluids(1, "..\\fluids\\R134a.fld").ierr, 0); }
  Array x{1.0};
  char herr[255];
  int ierr = -1;
};

// R134a at 0 degC, where the IIR datum fixes the saturated liquid at h = 200 kJ/kg and
// s = 1 kJ/(kg K), and at 1200 kPa, where a printed table (Engineers Edge, "Superheated R-134a
// Thermodynamic Properties Table") gives the saturation temperature 46.31 degC.
TEST_F(ExportedRoutines, SaturationAndFlashesOfR134a) {
  double wm = 0;
  WMOLdll(x.data(), &wm);
  EXPECT_NEAR(wm, 102.032, 1e-3);

  double t = 273.15, p = 0, dl = 0, dv = 0;
  int kph = 2;
  Array xl{}, xv{};
  SATTdll(&t, x.data(), &kph, &p, &dl, &dv, xl.data(), xv.data(), &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_GT(dl, 10 * dv);
  EXPECT_EQ(xl[0], 1.0);

  double tOut = 0;
  SATPdll(&p, x.data(), &kph, &tOut, &dl, &dv, xl.data(), xv.data(), &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(tOut, 273.15, 1e-7);

  Array y{};
  double d = 0, q = 0, e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0;
  double liquidAtZero = dl, vapourAtZero = dv;
  TDFLSHdll(&t, &liquidAtZero, x.data(), &p, &dl, &dv, xl.data(), y.data(), &q, &e, &h, &s, &cv,
            &cp, &w, &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(h / wm, 200.0, 1e-6);
  EXPECT_NEAR(s / wm, 1.0, 1e-9);
  EXPECT_EQ(q, 0);
  TDFLSHdll(&t, &vapourAtZero, x.data(), &p, &dl, &dv, xl.data(), y.data(), &q, &e, &h, &s, &cv,
            &cp, &w, &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(q, 1);

  double pTable = 1200, tTable = 0;
  SATPdll(&pTable, x.data(), &kph, &tTable, &dl, &dv, xl.data(), xv.data(), &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(tTable - 273.15, 46.31, 0.05);

  // Superheated vapour at 300 kPa and 20 degC, back through PH and PS.
  double tv = 293.15, pv = 300;
  TPFLSHdll(&tv, &pv, x.data(), &d, &dl, &dv, xl.data(), y.data(), &q, &e, &h, &s, &cv, &cp, &w,
            &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_GT(q, 1);
  double tBack = 0, dBack = 0, sBack = 0, hBack = 0;
  PHFLSHdll(&pv, &h, x.data(), &tBack, &dBack, &dl, &dv, xl.data(), y.data(), &q, &e, &sBack, &cv,
            &cp, &w, &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(tBack, tv, 1e-6);
  EXPECT_NEAR(dBack, d, 1e-8 * d);
  PSFLSHdll(&pv, &s, x.data(), &tBack, &dBack, &dl, &dv, xl.data(), y.data(), &q, &e, &hBack, &cv,
            &cp, &w, &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(hBack, h, 1e-6 * std::abs(h));
  PDFLSHdll(&pv, &d, x.data(), &tBack, &dl, &dv, xl.data(), y.data(), &q, &e, &h, &s, &cv, &cp, &w,
            &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(tBack, tv, 1e-6);

  int liquid = 1, guess = 0;
  double rho = 0, tl = 263.15, pl = 1000;
  TPRHOdll(&tl, &pl, x.data(), &liquid, &guess, &rho, &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  EXPECT_GT(rho,
            liquidAtZero);  // colder and compressed: denser than the saturated liquid at 0 degC

  double tc = 0, pc = 0, dc = 0;
  CRITPdll(x.data(), &tc, &pc, &dc, &ierr, herr, 255);
  ASSERT_EQ(ierr, 0);
  // The product bulletin "Freon 134a Refrigerant (R-134a) Thermodynamic Properties (SI Units)"
  // gives 374.23 K.
  EXPECT_NEAR(tc, 374.23, 0.1);
}

TEST_F(ExportedRoutines, ErrorsSetCodeMessageAndNoUsableNumbers) {
  double t = 500, p = 0, dl = 0, dv = 0;
  int kph = 1;
  Array xl{}, xv{};
  std::fill(std::begin(herr), std::end(herr), 'x');
  SATTdll(&t, x.data(), &kph, &p, &dl, &dv, xl.data(), xv.data(), &ierr, herr, 255);
  EXPECT_NE(ierr, 0);
  const std::string message(herr, 255);
  EXPECT_FALSE(Trimmed(message).empty());
  EXPECT_EQ(message.find('x', Trimmed(message).size()), std::string::npos) << "blank-padded";
  EXPECT_TRUE(std::isnan(p));

  // A short error text is respected.
  char shortText[8];
  kph = 3;
  t = 250;
  SATTdll(&t, x.data(), &kph, &p, &dl, &dv, xl.data(), xv.data(), &ierr, shortText, 8);
  EXPECT_NE(ierr, 0);

  double pp = 200, h = 1e8, tt = 0, d = 0, q = 0, e = 0, s = 0, cv = 0, cp = 0, w = 0;
  Array y{};
  PHFLSHdll(&pp, &h, x.data(), &tt, &d, &dl, &dv, xl.data(), y.data(), &q, &e, &s, &cv, &cp, &w,
            &ierr, herr, 255);
  EXPECT_NE(ierr, 0);
  EXPECT_TRUE(std::isnan(tt));
}

TEST(ExportedRoutinesSetup, BadSelectionsAreErrorsAndClearThePreviousFluid) {
  ASSERT_EQ(SelectFluids(1, "..\\fluids\\propane.fld").ierr, 0);
  const struct {
    int nc;
    const char* files;
    const char* reference;
  } cases[] = {
      {1, "..\\fluids\\R999.fld", "DEF"},
      {1, "..\\fluids\\R134a.fld", "XYZ"},
      {2, "..\\fluids\\R134a.fld", "DEF"},
      {0, "", "DEF"},
  };
  for (const auto& c : cases) {
    const SetupResult result = SelectFluids(c.nc, c.files, c.reference);
    EXPECT_NE(result.ierr, 0) << c.files;
    EXPECT_FALSE(Trimmed(result.herr).empty()) << c.files;
    EXPECT_EQ(result.herr.size(), 255u);

    // No fluid stays selected: the next call reports it instead of answering for propane.
    Array x{1.0};
    double t = 250, p = 0, dl = 0, dv = 0;
    int kph = 1, ierr = 0;
    char herr[255];
    SATTdll(&t, x.data(), &kph, &p, &dl, &dv, x.data(), x.data(), &ierr, herr, 255);
    EXPECT_NE(ierr, 0);
    double wm = -1;
    WMOLdll(x.data(), &wm);
    EXPECT_EQ(wm, 0);
  }
}

// Every name the program passes selects its fluid.
TEST(ExportedRoutinesSetup, EveryBuiltInFileName) {
  for (const char* files :
       {"..\\fluids\\R134a.fld", "..\\fluids\\R152a.fld", "..\\fluids\\propane.fld",
        "..\\fluids\\isobutan.fld", "..\\fluids\\CO2.fld", "..\\fluids\\R125.fld",
        "..\\fluids\\R143A.fld", "..\\fluids\\R143a.fld", "R32", "R1234yf"}) {
    EXPECT_EQ(SelectFluids(1, files).ierr, 0) << files;
  }
}

// A mixture goes to the mixture model with both fluids read; whatever it answers, the
// answer is reported, and without a model nothing stays selected.
TEST(ExportedRoutinesSetup, MixtureReachesTheMixtureModel) {
  const SetupResult result = SelectFluids(2, "..\\fluids\\R125.fld|..\\fluids\\R143A.fld");
  if (result.ierr != 0) {
    EXPECT_FALSE(Trimmed(result.herr).empty());
    Array x{0.5, 0.5};
    double wm = -1;
    WMOLdll(x.data(), &wm);
    EXPECT_EQ(wm, 0);
  }
}

}  // namespace
