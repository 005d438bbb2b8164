// The smoothed map as it is shown and saved, and the saved map in the analysis program.
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/MapFolderRead.h"
#include "engine/run/RunSequence.h"
#include "mapper/analysis/SmoothedMap.h"
#include "tests/mapper/analysis/MapAnalysisFixture.h"

namespace fs = std::filesystem;

TEST(SmoothedMapTexts, CellsBelowOneAreSavedEmptyAndTemperaturesKeepTheirValue) {
  const std::pair<double, const char*> cells[] = {{0.94, ""}, {0.96, "1.0"}, {0, ""},
                                                  {-5, ""},   {1.0, "1.0"},  {1234.56, "1234.6"}};
  for (const auto& [value, text] : cells) EXPECT_EQ(SavedCellText(value), text) << value;
  EXPECT_EQ(BlankBelowOne("0.9"), "");
  EXPECT_EQ(BlankBelowOne("12"), "12");

  CompressorMapModel model;
  model.m_analysis.condTemp = {127.9, -3.7, 100, 0.4, -0.6, 55, 60};
  const char* typed[] = {"127.9", "-3.70", "100.0", "0.4", "-.6", "55", "60"};
  for (int r = 0; r < 7; ++r) {
    model.m_condTemp[2 * r] = typed[r];
    model.m_condTemp[2 * r + 1] = "1";  // the power block's text follows the capacity block's
  }
  SmoothedMap map;
  map.capacity[0] = 2000;
  map.power[0] = 300;
  map.capacity[9] = 0.5;         // 1.0 after the multiplier
  model.m_capacity[55] = "999";  // outside the map: saved from the page's 0
  PutSmoothedMap(model, map, 2.0, 1.5);
  EXPECT_EQ(model.m_capacity[0], "4000.0");
  EXPECT_EQ(model.m_power[0], "450.0");
  EXPECT_EQ(model.m_capacity[9], "1.0");
  EXPECT_EQ(model.m_capacity[55], "");
  // Whole temperatures as integers; a fractional one keeps the text its values were computed at.
  const char* cond[] = {"127.9", "-3.70", "100", "0.4", "-.6", "55", "60"};
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(model.m_condTemp[2 * r], cond[r]);
    EXPECT_EQ(model.m_condTemp[2 * r + 1], cond[r]);
  }
  EXPECT_EQ(MapTemperatureHeading(-3.7, true), "-3 F");
  EXPECT_EQ(MapTemperatureHeading(45.5, false), "45 C");
}

TEST(SmoothedMapTexts, MethodInWords) {
  EXPECT_EQ(SmoothingMethodText(0, 1), "Original map data");
  EXPECT_EQ(SmoothingMethodText(1, 0),
            "Linear volumetric efficiency only smoothing for all temperatures");
  EXPECT_EQ(SmoothingMethodText(2, 1),
            "Linear isentropic efficiency, smoothing for all temperatures");
  EXPECT_EQ(SmoothingMethodText(3, 0),
            "Quadratic isentropic efficiency, smoothing for each condenser temperature");
  EXPECT_EQ(SmoothingMethodText(4, 1), "");
}

TEST_F(MapAnalysisTest, SmoothedMapIsTheOneTheAnalysisPageComputed) {
  for (int method : {1, 2, 3}) {
    for (bool allPoints : {true, false}) {
      MapReduction& r = Reduce();
      r.ApplyOption(method, allPoints);
      r.HandOverOnNext();
      model.m_smoothingMethod = method;
      model.m_fitAllPoints = allPoints ? 1 : 0;
      const SmoothedMap map = ComputeSmoothedMap(model, fluid);
      EXPECT_TRUE(map.problems.empty());
      for (int k : {0, 3, 9, 18}) {
        EXPECT_NEAR(map.capacity[k] / r.m_capacity[k], 1, 1e-12) << method << " " << k;
        EXPECT_NEAR(map.power[k] / r.m_power[k], 1, 1e-12) << method << " " << k;
      }
      EXPECT_EQ(map.capacity[4], 0);  // outside the map's columns
    }
  }
  // The original map data are the handed-over values.
  model.m_smoothingMethod = 0;
  model.m_analysis.capacity[1] = 1234.5;
  EXPECT_EQ(ComputeSmoothedMap(model, fluid).capacity[1], 1234.5);
}

// A used cell that would be saved empty or not as a number is named before anything is saved:
// the analysis program refuses such a map.
TEST(SmoothedMapTexts, CellsThatWouldBeSavedEmptyAreNamed) {
  CompressorMapModel model;
  model.m_englishUnits = 1;
  model.m_condRows = 2;
  model.m_evapColumns = 2;
  model.m_analysis.condTemp[0] = 100;
  model.m_analysis.condTemp[1] = 110;
  model.m_analysis.evapTemp[0] = -10;
  model.m_analysis.evapTemp[1] = 0;
  SmoothedMap map;
  for (int k : {0, 1, 8, 9}) {
    map.capacity[k] = 2000;
    map.power[k] = 300;
  }
  EXPECT_TRUE(UnsavableCells(model, map, 1.0, 1.0).empty());
  map.capacity[1] = -12.5;
  map.power[8] = std::nan("");
  map.capacity[9] = 0.96;  // saved as "1.0"
  map.capacity[2] = -1;    // outside the map
  EXPECT_EQ(UnsavableCells(model, map, 1.0, 1.0),
            (std::vector<std::string>{"Condenser 100.0 F, evaporator 0.0 F: capacity -12.5",
                                      "Condenser 110.0 F, evaporator -10.0 F: power nan"}));
  // A multiplier of 0 empties every cell it scales.
  EXPECT_EQ(UnsavableCells(model, map, 1.0, 0.0).size(), 1u + 4u);
}

// The English sample map above its 90 F liquid, smoothed and saved as the utility does, read by
// the analysis program and run on the upright cabinet of the samples.
TEST_F(MapAnalysisTest, SavedSmoothedMapRunsInTheAnalysisProgram) {
  const fs::path folder = fs::temp_directory_path() / ("vemomap-save-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "Maps");
  ASSERT_TRUE(ReadMapFile(model, kSourceDataFolder / "Maps" / "Sample R134a 3cc English.cmp").done);
  // Rows 100 to 130 F only.
  for (int r = 0; r < 4; ++r) {
    model.m_condTemp[2 * r] = model.m_condTemp[2 * r + 1] = model.m_condTemp[2 * (r + 2)];
    for (int c = 0; c < 8; ++c) {
      model.m_capacity[8 * r + c] = model.m_capacity[8 * (r + 2) + c];
      model.m_power[8 * r + c] = model.m_power[8 * (r + 2) + c];
    }
  }
  model.m_condRows = 4;
  model.m_suctionNumber = ParseNumber(model.m_suctionValue);
  model.m_liquidNumber = ParseNumber(model.m_liquidValue);
  ASSERT_TRUE(WriteMapFile(model, folder / "Maps" / "as entered.cmp").done);

  MapReduction& r = Reduce();
  r.ApplyOption(kQuadraticIsentropic, true);
  r.HandOverOnNext();
  model.m_smoothingMethod = kQuadraticIsentropic;
  model.m_fitAllPoints = 1;
  PutSmoothedMap(model, ComputeSmoothedMap(model, fluid), 1.0, 1.0);
  ASSERT_TRUE(WriteMapFile(model, MapSaveAsTarget(folder / "Maps" / "smoothed.cmp")).done);

  // The analysis program's reader takes the saved texts as they stand.
  CCycleDoc doc(kSourceDataFolder / "Refrigerants.txt");
  App().m_szProgramFolder = folder;
  ASSERT_TRUE(ReadCompressorMapFile(doc, "smoothed.cmp"));
  EXPECT_EQ(App().m_cmpCondRows, 4);
  EXPECT_EQ(App().m_mapCondTemp[0], "100");
  EXPECT_EQ(App().m_mapCapacity[8 * 3 + 7], model.m_capacity[8 * 3 + 7]);

  auto run = [&](const char* map) {
    SampleRun sample(CabinetType::uprightCoilHousing);
    App().m_szProgramFolder = folder;
    App().m_mapFile = map;
    return sample.Run();
  };
  const RunOutcome entered = run("as entered.cmp");
  const RunOutcome smoothed = run("smoothed.cmp");
  ASSERT_TRUE(entered.Succeeded());
  ASSERT_TRUE(smoothed.Succeeded()) << (smoothed.messages.empty() ? "" : smoothed.messages[0]);
  // Smoothing a map made from smooth efficiencies changes the day's energy little.
  EXPECT_NEAR(smoothed.energy.Total() / entered.energy.Total(), 1, 0.03);
  fs::remove_all(folder);
}
