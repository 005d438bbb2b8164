/*
 * Feeds tables of values to the plot axis functions and compares the whole range they return, so
 * low end, high end and tick count must all match. Each table row carries a text that names it
 * when it fails. The tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mapper/model/PlotAxes.h"

// Failures print the range rather than its bytes.
static void PrintTo(const PlotAxisRange& r, std::ostream* os) {
  *os << r.minimum << ".." << r.maximum << " in " << r.ticks;
}

namespace {

struct AxisCase {
  const char* what;
  std::vector<double> values;
  PlotAxisRange expected;
};

// A top already on a ten stays there, as 60 does, unless it is also the low end: a single 20
// widens to 20..30 so that the axis has a length.
TEST(PlotAxes, EvaporatingTemperaturesRoundOutToTens) {
  const AxisCase cases[] = {
      {"English defaults", {-10, 0, 10, 20, 30, 40, 50, 60}, {-10, 60, 5}},
      {"SI defaults", {-20, -15, -10, -5, 0, 5, 10, 15}, {-20, 20, 5}},
      {"between tens", {-12.5, 57}, {-20, 60, 5}},
      {"all below zero", {-40, -25, -10}, {-40, -10, 5}},
      // Up to 0 the count is a tenth of the span; above 0 a tenth of the low end.
      {"down to -100", {-100, 0}, {-100, 0, 10}},
      {"-60 to 60", {-60, 60}, {-60, 60, 6}},
      {"one temperature", {20}, {20, 30, 5}},
      {"nothing to show", {}, {0, 10, 5}},
  };
  for (const AxisCase& c : cases) EXPECT_EQ(TemperatureAxis(c.values), c.expected) << c.what;
}

// The top moves to the next hundred strictly above the largest value, so 9876 gives 9900.
TEST(PlotAxes, CapacitiesAndPowersRoundOutToHundreds) {
  const AxisCase cases[] = {
      {"capacities", {5000, 2345, 9876, 4000}, {2300, 9900, 5}},
      {"a whole hundred on top still gets the next", {300, 9900}, {300, 10000, 5}},
      {"empty cells read 0", {0, 812.4}, {0, 900, 5}},
      {"a negative smoothed value stays inside", {-50, 400}, {-100, 500, 5}},
      {"a value that is no number is left out", {std::nan(""), 150, 420}, {100, 500, 5}},
  };
  for (const AxisCase& c : cases) EXPECT_EQ(MapValueAxis(c.values), c.expected) << c.what;
}

// The top is the next ten strictly above, and the ticks are a tenth of it but at least 5: 23 gives
// 30 with 5, 123 gives 130 with 13.
TEST(PlotAxes, PressureRatiosFromZeroToTheTensAbove) {
  const AxisCase cases[] = {
      {"7.4", {2.1, 7.4, 3.3}, {0, 10, 5}},
      {"23.0", {23.0, 4}, {0, 30, 5}},
      {"exactly 10", {10}, {0, 20, 5}},
      {"123", {123}, {0, 130, 13}},
      {"no valid point", {}, {0, 10, 5}},
      {"an infinite ratio is left out", {std::numeric_limits<double>::infinity(), 4.2}, {0, 10, 5}},
  };
  for (const AxisCase& c : cases) EXPECT_EQ(PressureRatioAxis(c.values), c.expected) << c.what;
  EXPECT_EQ(EfficiencyAxis(), (PlotAxisRange{0, 1, 5}));
}

}  // namespace
