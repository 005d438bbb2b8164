// The fits against least-squares solutions computed here another way: the normal equations in
// long double, solved by elimination with pivoting.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "mapper/analysis/MapFits.h"
#include "tests/mapper/analysis/MapAnalysisFixture.h"

namespace {

// The least-squares polynomial of the given degree (1 or 2), lowest power first.
std::vector<double> LeastSquares(const std::vector<double>& x, const std::vector<double>& y,
                                 int degree) {
  const int n = degree + 1;
  std::array<std::array<long double, 4>, 3> a{};
  for (std::size_t i = 0; i < x.size(); ++i) {
    for (int row = 0; row < n; ++row) {
      for (int col = 0; col < n; ++col) a[row][col] += std::pow((long double)x[i], row + col);
      a[row][n] += std::pow((long double)x[i], row) * y[i];
    }
  }
  for (int p = 0; p < n; ++p) {
    int pivot = p;
    for (int row = p + 1; row < n; ++row) {
      if (std::fabs(a[row][p]) > std::fabs(a[pivot][p])) pivot = row;
    }
    std::swap(a[p], a[pivot]);
    for (int row = p + 1; row < n; ++row) {
      const long double f = a[row][p] / a[p][p];
      for (int col = p; col <= n; ++col) a[row][col] -= f * a[p][col];
    }
  }
  std::vector<double> c(n);
  for (int row = n - 1; row >= 0; --row) {
    long double sum = a[row][n];
    for (int col = row + 1; col < n; ++col) sum -= a[row][col] * c[col];
    c[row] = static_cast<double>(sum / a[row][row]);
  }
  return c;
}

void ExpectLine(const LineFit& line, const std::vector<double>& x, const std::vector<double>& y) {
  ASSERT_TRUE(line.fitted);
  const std::vector<double> c = LeastSquares(x, y, 1);
  EXPECT_NEAR(line.intercept, c[0], 1e-9 * std::max(1.0, std::abs(c[0])));
  EXPECT_NEAR(line.slope, c[1], 1e-9 * std::max(1.0, std::abs(c[1])));
}

void ExpectParabola(const QuadraticFit& fit, const std::vector<double>& x,
                    const std::vector<double>& y) {
  ASSERT_TRUE(fit.fitted);
  const std::vector<double> c = LeastSquares(x, y, 2);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(fit.c[i], c[i], 1e-9 * std::max(1.0, std::abs(c[i])));
}

}  // namespace

TEST(MapFits, LinesAndParabolasAreTheLeastSquaresOnes) {
  // Pressure ratios and efficiencies as a small compressor's map gives them, with scatter.
  const std::vector<double> x = {2.31, 2.87, 3.02, 3.55, 4.10, 4.48, 5.26, 5.9, 6.73, 7.41, 9.8};
  const std::vector<double> y = {0.52, 0.58, 0.57, 0.61, 0.63, 0.62, 0.64, 0.62, 0.61, 0.58, 0.5};
  ExpectLine(FitLine(x, y), x, y);
  ExpectParabola(FitQuadratic(x, y), x, y);
  // Volume flows of a few m3/h far from the origin.
  const std::vector<double> v = {3.61, 3.55, 3.50, 3.41, 3.33, 3.30, 3.19, 3.1, 2.98, 2.9, 2.6};
  ExpectLine(FitLine(x, v), x, v);
  // Points on a parabola give it back.
  std::vector<double> onParabola;
  for (double xi : x) onParabola.push_back(0.2 + 0.15 * xi - 0.012 * xi * xi);
  const QuadraticFit exact = FitQuadratic(x, onParabola);
  EXPECT_NEAR(exact.c[0], 0.2, 1e-12);
  EXPECT_NEAR(exact.c[1], 0.15, 1e-12);
  EXPECT_NEAR(exact.c[2], -0.012, 1e-12);
  EXPECT_NEAR(exact.At(3), 0.2 + 0.45 - 0.108, 1e-12);
}

TEST(MapFits, TooFewDistinctPressureRatiosGiveNoFit) {
  const std::vector<double> same = {3, 3, 3};
  const std::vector<double> two = {3, 4, 3, 4};
  const std::vector<double> y = {0.5, 0.6, 0.55, 0.65};
  EXPECT_FALSE(FitLine(same, {y.data(), 3}).fitted);
  EXPECT_FALSE(FitLine({}, {}).fitted);
  EXPECT_TRUE(FitLine(two, y).fitted);
  EXPECT_FALSE(FitQuadratic(two, y).fitted);
  EXPECT_FALSE(FitQuadratic(same, {y.data(), 3}).fitted);
  EXPECT_FALSE(Solve3x3({{{1, 2, 3}, {2, 4, 6}, {0, 1, 1}}}, {1, 2, 3}).has_value());
  const auto solved = Solve3x3({{{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}}, {3, 5, 5});
  ASSERT_TRUE(solved.has_value());
  EXPECT_NEAR((*solved)[0], 1, 1e-12);
  EXPECT_NEAR((*solved)[1], 1, 1e-12);
  EXPECT_NEAR((*solved)[2], 1, 1e-12);
  // A method whose fit was not made gives no efficiency.
  MapFits fits;
  fits.rowLine[2] = LineFit{0.1, 0.1, true};
  EXPECT_FALSE(SmoothedEfficiency(fits, kLinearIsentropic, true, 2, 3).has_value());
  EXPECT_DOUBLE_EQ(*SmoothedEfficiency(fits, kLinearIsentropic, false, 2, 3), 0.4);
  EXPECT_FALSE(SmoothedEfficiency(fits, kQuadraticIsentropic, false, 2, 3).has_value());
}

TEST_F(MapAnalysisTest, MapFitsTakeTheValidPointsAndEachRowsPoints) {
  model.m_liquidNumber = 105;  // row 0 is marked: out of the all-points fits only
  MapReduction& r = Reduce();
  std::vector<double> x, v, e;
  for (int k : {8, 9, 10, 11, 16, 17, 18, 19}) {
    x.push_back(r.m_pressureRatio[k]);
    v.push_back(r.m_volumeFlow[k]);
    e.push_back(r.m_efficiency[k]);
  }
  ExpectLine(r.m_fits.volumeLine, x, v);
  ExpectLine(r.m_fits.efficiencyLine, x, e);
  ExpectParabola(r.m_fits.quadratic, x, e);
  for (int row = 0; row < 3; ++row) {
    std::vector<double> rx, re;
    for (int c = 0; c < 4; ++c) {
      rx.push_back(r.m_pressureRatio[8 * row + c]);
      re.push_back(r.m_efficiency[8 * row + c]);
    }
    ExpectLine(r.m_fits.rowLine[row], rx, re);
    ExpectParabola(r.m_fits.rowQuadratic[row], rx, re);
  }
  // Sorted by pressure ratio, ascending.
  ASSERT_EQ(r.m_sortedPressureRatio.size(), 8u);
  for (std::size_t i = 1; i < 8; ++i)
    EXPECT_LE(r.m_sortedPressureRatio[i - 1], r.m_sortedPressureRatio[i]);
}

TEST_F(MapAnalysisTest, SmoothingRecomputesCapacityAndPowerFromTheFits) {
  MapReduction& r = Reduce();
  const MapReduction reduced = r;
  // Method 1 scales each power by the smoothed over the map's capacity, whatever ran before.
  r.ApplyOption(kLinearIsentropic, true);
  r.ApplyOption(kLinearVolumetric, true);
  const auto afterTwo = r.m_power;
  r.ApplyOption(kOriginalMapData, true);
  r.ApplyOption(kLinearVolumetric, true);
  for (int k : {0, 1, 9, 19}) {
    EXPECT_DOUBLE_EQ(r.m_power[k], afterTwo[k]) << k;
    EXPECT_NEAR(r.m_power[k] / reduced.m_power[k], r.m_capacity[k] / reduced.m_capacity[k], 1e-12);
    // The capacity is the volume flow line's at the point, back through the states.
    const double v = r.m_fits.volumeLine.At(reduced.m_pressureRatio[k]);
    EXPECT_NEAR(r.m_capacity[k] / reduced.m_capacity[k], v / reduced.m_volumeFlow[k], 1e-9) << k;
  }
  // Method 3 per row: power from the row's parabola at the point's pressure ratio.
  r.ApplyOption(kQuadraticIsentropic, false);
  for (int k : {0, 11, 18}) {
    const double x = reduced.m_pressureRatio[k];
    const double efficiency = r.m_fits.rowQuadratic[k / 8].At(x);
    const double v = r.m_fits.volumeLine.At(x);
    // Power = isentropic work over efficiency; the map's point has its own work and efficiency.
    const double expected =
        reduced.m_power[k] * (v / reduced.m_volumeFlow[k]) * (reduced.m_efficiency[k] / efficiency);
    EXPECT_NEAR(r.m_power[k] / expected, 1, 1e-9) << k;
  }
  // Back to the map's own values.
  r.ApplyOption(kOriginalMapData, true);
  EXPECT_EQ(r.m_capacity, reduced.m_capacity);
  EXPECT_EQ(r.m_power, reduced.m_power);
  EXPECT_TRUE(r.Problems().empty());
}

TEST_F(MapAnalysisTest, SIMapReturnsItsCapacitiesWhenTheVolumeFlowIsUnchanged) {
  model.m_englishUnits = 0;
  model.m_siUnits = 1;
  model.m_suctionIsTemperature = 0;
  model.m_liquidIsTemperature = 0;
  model.m_suctionNumber = 10;  // superheat, K
  model.m_liquidNumber = 5;    // subcooling, K
  for (int r = 0; r < 3; ++r) model.m_condTemp[2 * r] = FormatNumber(40 + 5 * r, -1);
  for (int c = 0; c < 4; ++c) model.m_evapTemp[c] = FormatNumber(-25 + 5 * c, -1);
  MapReduction& r = Reduce();
  r.RecomputeMap(kLinearVolumetric);
  for (int k : {0, 3, 8, 19})
    EXPECT_NEAR(r.m_capacity[k] / ParseNumber(model.m_capacity[k]), 1, 1e-12) << k;
}
