#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/coils/HeatExchangerCorrelations.h"

namespace {

// Plate-fin coil of 3/8 in tubes at 1 in x 0.866 in pitch, 12 fins per inch of 0.006 in.
PlateFinInputs SampleCoil(int rows) {
  constexpr double kInch = 1.0 / 12;
  PlateFinInputs in;
  in.finThickness = 0.006 * kInch;
  in.collarDiameter = 0.375 * kInch + 2 * in.finThickness;
  in.pitchNormal = 1.0 * kInch;
  in.pitchAlong = 0.866 * kInch;
  in.finPitch = kInch / 12;
  in.rows = rows;
  in.hydraulicDiameter = 0.012;
  in.re = 1500;
  in.tanTheta = 0.3;
  in.depth = rows * in.pitchAlong;
  in.finArea = 10;
  in.tubeArea = 1.5;
  in.re2s = 800;
  in.reWave = 300;
  in.slitWidth = 0.08 * kInch;
  in.slitHeight = 0.04 * kInch;
  in.slitsPerRow = 6;
  return in;
}

// Within half a unit of the fourth significant digit, as the hand calculations give them.
double FourDigits(double value) {
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 3);
}

struct FinCase {
  int fin;
  int rows;
  double j;
  double f;
};

class PlateFinFactorsTest : public ::testing::TestWithParam<FinCase> {};

TEST_P(PlateFinFactorsTest, MatchesHandCalculation) {
  const FinCase c = GetParam();
  double j = -1;
  double f = -1;
  PlateFinFactors(c.fin, SampleCoil(c.rows), &j, &f);
  EXPECT_NEAR(j, c.j, FourDigits(c.j));
  EXPECT_NEAR(f, c.f, FourDigits(c.f));
}

// The published correlations (smooth wavy and slit fins as the coil model states them; plain
// fin: Wang, Chi and Chang 2000; herringbone: Wang, Jang and Chiou 1999) evaluated by hand in
// python for the sample coil: Dc = 9.830 mm, Fp = 2.117 mm, Re 1500, Re_2s 800, Re_e 300,
// tan(theta) 0.3, Af/At = 10/1.5, six slits of 0.08 in x 0.04 in.
INSTANTIATE_TEST_SUITE_P(
    FinCodes, PlateFinFactorsTest,
    ::testing::Values(FinCase{COND_FIN_WAVY, 2, 0.02639, 0.08673},
                      FinCase{COND_FIN_SLIT, 2, 0.02074, 0.06858},
                      // one row takes the single-row j of the plain fin
                      FinCase{COND_FIN_PLAIN, 1, 0.01976, 0.04722},
                      // Two rows would give j = 0.007478, less heat than the first row alone:
                      // held at the one row's conductance over two rows, 0.01976 / 2.
                      FinCase{COND_FIN_PLAIN, 2, 0.009882, 0.04855},
                      FinCase{COND_FIN_HERRINGBONE, 2, 0.02797, 1.061}));

// A coil of more rows has more surface and never less conductance: j times the row count
// never falls with the rows, at low and high Reynolds numbers and past the data's six rows.
TEST(PlateFinFactors, MoreRowsNeverTransferLess) {
  for (int fin = COND_FIN_WAVY; fin <= COND_FIN_HERRINGBONE; ++fin) {
    for (double re : {150.0, 400.0, 1500.0, 6000.0}) {
      double previous = 0;
      for (int rows = 1; rows <= 12; ++rows) {
        PlateFinInputs in = SampleCoil(rows);
        in.re = re;
        in.re2s = re / 2;
        double j = 0;
        double f = 0;
        PlateFinFactors(fin, in, &j, &f);
        EXPECT_GE(j * rows, previous * (1 - 1e-12))
            << "fin " << fin << " Re " << re << " rows " << rows;
        EXPECT_GT(f, 0);
        previous = j * rows;
      }
    }
  }
}

// Outside the data it was fitted to a correlation is held at the data's edge: the herringbone
// fin's coils ran from Re 300 to 8000 with fin pitches from 1.21 to 3.66 mm.
TEST(PlateFinFactors, HeldAtTheEdgeOfTheirData) {
  const auto factors = [](double re, double finPitchMm) {
    PlateFinInputs in = SampleCoil(1);
    in.re = re;
    in.finPitch = finPitchMm / 304.8;
    double j = 0;
    double f = 0;
    PlateFinFactors(COND_FIN_HERRINGBONE, in, &j, &f);
    return std::pair{j, f};
  };
  const auto same = [](std::pair<double, double> a, std::pair<double, double> b) {
    return std::fabs(a.first / b.first - 1) < 1e-12 && std::fabs(a.second / b.second - 1) < 1e-12;
  };
  EXPECT_TRUE(same(factors(100, 2), factors(300, 2)));
  EXPECT_TRUE(same(factors(20000, 2), factors(8000, 2)));
  EXPECT_TRUE(same(factors(1500, 6.35), factors(1500, 3.66)));
  EXPECT_FALSE(same(factors(1500, 2), factors(1500, 3.66)));
}

TEST(PlateFinFactors, OtherCodesLeaveResultsAlone) {
  for (int code : {0, 5, 98}) {
    double j = 7;
    double f = 8;
    PlateFinFactors(code, SampleCoil(2), &j, &f);
    EXPECT_EQ(j, 7);
    EXPECT_EQ(f, 8);
  }
}

TEST(EvaporatorFinFactors, CodesMapToPlainWavyAndHerringbone) {
  const PlateFinInputs in = SampleCoil(2);
  const int plateFin[] = {COND_FIN_PLAIN, COND_FIN_WAVY, COND_FIN_HERRINGBONE};
  for (int code = 0; code < 3; ++code) {
    double j = 0;
    double expectedJ = 0;
    double f = 0;
    EvaporatorFinFactors(code, in, &j);
    PlateFinFactors(plateFin[code], in, &expectedJ, &f);
    EXPECT_EQ(j, expectedJ) << code;
  }
  double j = 5;
  EvaporatorFinFactors(3, in, &j);
  EXPECT_EQ(j, 5);
}

TEST(CylinderNusselt, EachBoundBelongsToItsOwnRow) {
  // Nu = C Re^m Pr^0.37 at Pr 0.7 (Pr^0.37 = 0.8764), by hand (python) with the coil model's
  // rows (C, m) = (0.75, 0.4) to Re 40, (0.52, 0.5) to 1000, (0.26, 0.6) to 200000, then
  // (0.023, 0.8). At each bound the next row would give another fourth digit: 2.882 at 40,
  // 14.38 at 1000, 350.9 at 200000.
  const struct {
    double re, nu;
  } cases[] = {{40, 2.875}, {41, 2.918}, {1000, 14.41}, {200000, 345.4}, {300000, 485.4}};
  for (const auto& c : cases)
    EXPECT_NEAR(CylinderNusselt(c.re, 0.7), c.nu, FourDigits(c.nu)) << c.re;
}

TEST(LouverFin, ColburnAndFrictionMatchHandCalculation) {
  // Re 200, 27 degrees, louver pitch 1.4, fin pitch 1.5, fin height 8, fin depth 20, louver
  // length 6.5, tube pitch 10, fin 0.1 (mm); j of Chang and Wang (1997) and the model's
  // friction power law, by hand (python).
  const LouverFinInputs in{200, 27, 1.4, 1.5, 8, 20, 6.5, 10, 0.1};
  EXPECT_NEAR(LouverFinColburn(in), 0.03263, FourDigits(0.03263));
  EXPECT_NEAR(LouverFinFriction(in), 0.04334, FourDigits(0.04334));
}

}  // namespace
