/*
 * Checks the plot descriptions (values, axis ranges, titles and legends) that are computed from
 * plain arrays, with no page or fluid library involved. SmallMap supplies a 3 by 4 map inside the
 * full 7 by 8 arrays, and its Input() passes it to CapacityOrPowerPlot with the unit flags.
 * EfficiencyPlot is fed separately, with pressure ratios, volume flows, efficiencies and an
 * optional flow at ratio 0. Entries outside the small map hold conspicuous numbers, so reading too
 * far shows up in the results.
 */
#include <gtest/gtest.h>

#include <array>

#include "mapper/model/MapPlots.h"

namespace {

// Three rows by four columns of an English map, cells at 8r + c.
struct SmallMap {
  // Only the first three are rows of the map, yet the legends use six. 127.9 and -3.7 tell cutting
  // toward zero from rounding and from flooring.
  std::array<double, 7> condTemp = {90, 100, 127.9, -3.7, 140, 150, 0};
  std::array<double, 8> evapTemp = {-12.5, 0, 10, 20.7, 99, 99, 99, 99};
  std::array<double, 56> capacity{};
  std::array<double, 56> power{};
  SmallMap() {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) {
        // The last cell in use, r = 2 and c = 3, gets 2345 + 3000 - 200 = 5145, and its power is
        // 400 + 30 + 100 = 530.
        capacity[static_cast<std::size_t>(8 * r + c)] = 2345 + 1000 * c - 100 * r;
        power[static_cast<std::size_t>(8 * r + c)] = 400 + 10 * c + 50 * r;
      }
    capacity[7] = 1e6;  // beyond the map's columns: not plotted
  }
  // The unit flags are independent: both may be set, and the titles then carry both units.
  MapPlotInput Input(bool english, bool si) const {
    return {3, 4, english, si, condTemp, evapTemp, capacity, power};
  }
};

TEST(MapPlots, CapacityIsOneLinePerCondensingTemperature) {
  const SmallMap map;
  const MapPlot plot = CapacityOrPowerPlot(kPlotCapacity, map.Input(true, false));
  EXPECT_TRUE(plot.lines);
  EXPECT_EQ(plot.sets, 3);
  EXPECT_EQ(plot.points, 4);
  // Positions are cut toward zero, -12.5 to -12 and 20.7 to 20, but the axis below reaches 30
  // because it is taken from the uncut 20.7.
  EXPECT_EQ(plot.xPositions, (std::vector<double>{-12, 0, 10, 20}));
  // Values run line by line: the first four belong to the 90 F row.
  EXPECT_EQ(plot.values, (std::vector<double>{2345, 3345, 4345, 5345, 2245, 3245, 4245, 5245,
                                              2145, 3145, 4145, 5145}));
  EXPECT_EQ(plot.xTitle, "Evaporator Temperature (F)");
  EXPECT_EQ(plot.yTitle, "Capacity (Btuh)");
  // -12.5 .. 20.7 out to tens; 2145 .. 5345 out to hundreds.
  EXPECT_EQ(plot.xAxis, (PlotAxisRange{-20, 30, 5}));
  // The 1e6 beyond the columns must not stretch this range either.
  EXPECT_EQ(plot.yAxis, (PlotAxisRange{2100, 5400, 5}));
  EXPECT_TRUE(plot.legendShown);
  // Six legends, whatever the rows; temperatures cut toward zero.
  EXPECT_EQ(plot.legends, (std::array<std::string, 6>{"90", "100", "127", "-3", "140", "150"}));
  EXPECT_EQ(plot.colours, (std::array<int, 6>{1, 4, 9, 3, 12, 0}));
}

TEST(MapPlots, AxisTitlesCarryTheUnitsOfTheMap) {
  const SmallMap map;
  const struct {
    bool english, si;
    int type;
    const char* x;
    const char* y;
    const char* legend;  // the legends are the condensing temperatures
  } cases[] = {
      {false, true, kPlotCapacity, "Evaporator Temperature (C)", "Capacity (Kcalh)",
       "Condenser temp (C)"},
      {true, true, kPlotCapacity, "Evaporator Temperature (F) (C)", "Capacity (Btuh) (Kcalh)",
       "Condenser temp (F) (C)"},
      {true, false, kPlotPower, "Evaporator Temperature (F)", "Power (W)", "Condenser temp (F)"},
      {false, true, kPlotPower, "Evaporator Temperature (C)", "Power (W)", "Condenser temp (C)"},
  };
  for (const auto& c : cases) {
    const MapPlot plot = CapacityOrPowerPlot(c.type, map.Input(c.english, c.si));
    EXPECT_EQ(plot.xTitle, c.x);
    EXPECT_EQ(plot.yTitle, c.y);
    EXPECT_EQ(plot.legendTitle, c.legend);
  }
  const MapPlot power = CapacityOrPowerPlot(kPlotPower, map.Input(true, false));
  EXPECT_EQ(power.values.front(), 400);
  EXPECT_EQ(power.values.back(), 530);
  // 530 goes out to 600, while 400 is already a whole hundred and stays.
  EXPECT_EQ(power.yAxis, (PlotAxisRange{400, 600, 5}));
}

TEST(MapPlots, EfficienciesAreMarkersAgainstPressureRatio) {
  const std::array<double, 3> ratio = {2.0, 4.5, 7.4};
  const std::array<double, 3> volume = {1.8, 1.5, 1.2};
  const std::array<double, 3> isentropic = {0.55, 0.62, 0.58};

  const MapPlot isen = EfficiencyPlot(kPlotIsentropicEfficiency, {ratio, volume, isentropic, 2.0});
  EXPECT_FALSE(isen.lines);
  EXPECT_EQ(isen.sets, 1);
  EXPECT_EQ(isen.points, 3);
  EXPECT_EQ(isen.xTitle, "Pressure Ratio");
  EXPECT_EQ(isen.yTitle, "Isentropic Efficiency");
  EXPECT_EQ(isen.values, (std::vector<double>{0.55, 0.62, 0.58}));
  EXPECT_EQ(isen.xAxis, (PlotAxisRange{0, 10, 5}));
  EXPECT_EQ(isen.yAxis, (PlotAxisRange{0, 1, 5}));
  EXPECT_FALSE(isen.legendShown);

  // Volume flow times 0.98 over the flow at ratio 0.
  const MapPlot vol = EfficiencyPlot(kPlotVolumetricEfficiency, {ratio, volume, isentropic, 2.0});
  EXPECT_EQ(vol.yTitle, "Volumetric Efficiency");
  ASSERT_EQ(vol.values.size(), 3u);
  // 1.8 * 0.98 / 2.0 = 0.882, where 2.0 is the last argument.
  EXPECT_DOUBLE_EQ(vol.values[0], 0.882);
  EXPECT_DOUBLE_EQ(vol.values[1], 0.735);
  EXPECT_DOUBLE_EQ(vol.values[2], 0.588);
  // Pressure ratios keep their fractions, unlike the evaporator temperatures.
  EXPECT_EQ(vol.xPositions, (std::vector<double>{2.0, 4.5, 7.4}));

  // Without a volume-flow line there is no volumetric efficiency to show.
  const MapPlot none =
      EfficiencyPlot(kPlotVolumetricEfficiency, {ratio, volume, isentropic, std::nullopt});
  // The plot is empty, but its axis range is still set, so the frame can be drawn without points.
  EXPECT_EQ(none.points, 0);
  EXPECT_TRUE(none.values.empty());
  EXPECT_EQ(none.xAxis, (PlotAxisRange{0, 10, 5}));
}

}  // namespace
