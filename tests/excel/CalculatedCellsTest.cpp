// "Calculated" cells of an input workbook get the heat-leak models' values, and map files named
// in a workbook are looked up in the Maps folder only.
#include <gtest/gtest.h>

#include <fstream>

#include "ScratchFolder.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "engine/doorframe/DoorFrameLeak.h"
#include "engine/doorframe/ThermalBreakCalc.h"
#include "excel/CalculatedCells.h"
#include "excel/InputWorkbookLayout.h"

namespace {

using inputbook::kCalculated;

// The rows of the workbook layout that may read "Calculated", and the anti-sweat rows.
namespace rows {
constexpr int kThermalBreak = 126;
constexpr int kThermalBreakSecond = 127;
constexpr int kGasketLower = 135;
constexpr int kGasketUpper = 136;
constexpr int kAntiSweatSource = 168;
constexpr int kAntiSweatRateLower = 169;
constexpr int kAntiSweatFractionLower = 170;
}  // namespace rows

CAnalysisApp NewModel(int cabinetType) {
  CAnalysisApp app;
  OnFileNew(app, false);
  app.m_nCabinetType = cabinetType;
  return app;
}

// A sheet with the given column C texts, as the reader leaves it after reading the rows.
class SheetFixture : public ::testing::Test {
 protected:
  SheetFixture() {
    m_cells.m_pWorkbook = m_cells.m_pExcelApp->GetWorkbooks().Add();
    m_sheet = &m_cells.m_pWorkbook->ActiveSheet();
  }
  void Put(int row, const std::string& text) {
    m_cells.PutCellText(row, inputbook::kValueColumn, text, *m_sheet);
  }
  CalculatedCellsOutcome Evaluate(CAnalysisApp& app) {
    app.m_doorLeaksComputed = 0;
    return EvaluateCalculatedCells(app, m_cells, *m_sheet);
  }

  CWorkbookCells m_cells;
  workbook::Worksheet* m_sheet = nullptr;
};

using CalculatedCells = SheetFixture;

TEST(GasketHeatLeak, ClosedFormAgreesWithHandFigures) {
  // Worked by hand from the closed form: films 11/6 hr-ft2-F/Btu, still air 0.014 Btu/hr-ft-F.
  struct Case {
    int type;
    const char* inputs[6];  // rows 129 to 134
    const char* expected;
  };
  const Case cases[] = {
      // 0.847 + 1.300 + 0.720
      {CabinetType::uprightCoilHousing, {"0.75", "0.5", "0.25", "0.05", "0.1", "0.1"}, "2.867"},
      {CabinetType::overUnder, {"0.75", "0.5", "0.25", "0.05", "0.1", "0.1"}, "2.867"},
      {CabinetType::bottleCooler, {"1.0", "0.5", "0.1", "10", "10", "0.1"}, "2.207"},
      // The taper would close: its top is held at a quarter of its base.
      {CabinetType::bottleCooler, {"1.2", "0.4", "0.15", "30", "5", "0.12"}, "3.682"},
  };
  for (const Case& c : cases) {
    CAnalysisApp app = NewModel(c.type);
    std::string* fields[6] = {&app.m_gasketFaceWidth,     &app.m_gasketBillowsHeight,
                              &app.m_gasketMagnetHeight,  &app.m_gasketBaseThickness,
                              &app.m_gasketMagnetConductivity, &app.m_gasketConductivity};
    if (c.type == CabinetType::bottleCooler) {
      fields[0] = &app.m_wiperTotalHeight;
      fields[1] = &app.m_wiperTaperHeight;
      fields[2] = &app.m_wiperTaperBaseThickness;
      fields[3] = &app.m_wiperLeftTaperAngle;
      fields[4] = &app.m_wiperRightTaperAngle;
    }
    for (int i = 0; i < 6; ++i) *fields[i] = c.inputs[i];
    const GasketHeatLeakText q = ComputeGasketHeatLeak(app);
    EXPECT_EQ(q.text, c.expected) << "type " << c.type << ": " << q.message;
  }
}

TEST_F(CalculatedCells, GasketCellsTakeTheClosedFormAndAFailureNamesItsRow) {
  CAnalysisApp app = NewModel(CabinetType::overUnder);
  app.m_gasketFaceWidth = "0.75";
  app.m_gasketBillowsHeight = "0.5";
  app.m_gasketMagnetHeight = "0.25";
  app.m_gasketBaseThickness = "0.05";
  app.m_gasketMagnetConductivity = "0.1";
  app.m_gasketConductivity = "0.1";
  Put(rows::kGasketLower, kCalculated);
  Put(rows::kGasketUpper, kCalculated);
  CalculatedCellsOutcome out = Evaluate(app);
  EXPECT_TRUE(out.failures.empty());
  EXPECT_EQ(app.m_gasketHeatLower, "2.867");
  EXPECT_EQ(app.m_gasketHeatUpper, "2.867");

  // A conductivity that is no number counts 0, an insulator; through a base wall of no
  // thickness that is no value, never "inf" or "nan".
  app.m_gasketConductivity = "n/a";
  app.m_gasketBaseThickness = "0";
  app.m_gasketHeatLower = app.m_gasketHeatUpper = kCalculated;
  out = Evaluate(app);
  ASSERT_EQ(out.failures.size(), 2u);
  EXPECT_EQ(out.failures[0].rfind("Row 135", 0), 0u) << out.failures[0];
  EXPECT_EQ(out.failures[1].rfind("Row 136", 0), 0u) << out.failures[1];
  EXPECT_EQ(app.m_gasketHeatLower, kCalculated);
}

TEST_F(CalculatedCells, DoorFrameModelRunsOnceAndItsValuesReplaceTypedOnes) {
  CAnalysisApp app = NewModel(CabinetType::uprightCoilHousing);
  app.m_antiSweatUseSource1 = 1;
  app.m_antiSweatUseSource2 = 0;
  // What the engine's model gives for the same inputs, run by itself.
  CAnalysisApp engine = app;
  CDoorFrameLeak model;
  engine.m_doorModelMode = 1;
  ASSERT_EQ(model.Compute(engine), "");
  engine.m_doorModelMode = 4;
  ASSERT_EQ(model.Compute(engine), "");

  // Row 126 typed, the anti-sweat fraction calculated: both take the model's values.
  app.m_breakerHeatLower = "9.999";
  app.m_antiSweatLowerFraction = kCalculated;
  Put(rows::kThermalBreak, "9.999");
  Put(rows::kAntiSweatSource, "1");
  Put(rows::kAntiSweatRateLower, "25");
  Put(rows::kAntiSweatFractionLower, kCalculated);
  CalculatedCellsOutcome out = Evaluate(app);
  EXPECT_TRUE(out.failures.empty());
  EXPECT_EQ(app.m_breakerHeatLower, engine.m_breakerHeatLower);
  EXPECT_NE(app.m_breakerHeatLower, "9.999");
  EXPECT_EQ(app.m_antiSweatLowerFraction, engine.m_antiSweatLowerFraction);
  EXPECT_EQ(app.m_doorModelMode, 4);
  EXPECT_EQ(app.m_doorLeaksComputed, 1);

  // Both cells calculated: still one run; a second call within the read does nothing.
  Put(rows::kThermalBreak, kCalculated);
  app.m_doorLeaksComputed = 0;
  app.m_doorModelMode = 0;
  EXPECT_TRUE(EvaluateCalculatedCells(app, m_cells, *m_sheet).failures.empty());
  EXPECT_EQ(app.m_doorModelMode, 4);
  app.m_breakerHeatLower = "1.0";
  EXPECT_TRUE(RunHeatLeakModels(app).empty());
  EXPECT_EQ(app.m_breakerHeatLower, "1.0");

  // No anti-sweat energy: the fraction is not computed and keeps the marker as read.
  CAnalysisApp idle = NewModel(CabinetType::uprightCoilHousing);
  idle.m_antiSweatLowerFraction = kCalculated;
  Put(rows::kThermalBreak, "2.0");
  Put(rows::kAntiSweatRateLower, "0");
  out = Evaluate(idle);
  EXPECT_TRUE(out.failures.empty());
  EXPECT_EQ(idle.m_doorLeaksComputed, 0);
  EXPECT_EQ(idle.m_antiSweatLowerFraction, kCalculated);
}

TEST_F(CalculatedCells, BottleCoolerThermalBreakAndItsFailure) {
  CAnalysisApp app = NewModel(CabinetType::bottleCooler);
  CAnalysisApp engine = app;
  ASSERT_EQ(CBreakerHeatCalc().Run(engine), "");
  app.m_breakerHeatLower = kCalculated;
  Put(rows::kThermalBreakSecond, kCalculated);
  CalculatedCellsOutcome out = Evaluate(app);
  EXPECT_TRUE(out.failures.empty());
  EXPECT_EQ(app.m_breakerHeatLower, engine.m_breakerHeatLower);
  EXPECT_EQ(app.m_antiSweatLowerFraction, engine.m_antiSweatLowerFraction);
  EXPECT_EQ(app.m_doorModelMode, 1);

  // Cabinet as warm as the room: the network has no solution and the row is named.
  CAnalysisApp warm = NewModel(CabinetType::bottleCooler);
  warm.m_tempLowCompartment = warm.m_tempRoom;
  warm.m_breakerHeatLower = kCalculated;
  out = Evaluate(warm);
  ASSERT_EQ(out.failures.size(), 1u);
  EXPECT_EQ(out.failures[0].rfind("Row 127", 0), 0u) << out.failures[0];
  EXPECT_EQ(warm.m_breakerHeatLower, kCalculated);
  EXPECT_FALSE(out.notes.empty());

  // Row 126 of the bottle cooler is the breaker conductivity, an input.
  Put(rows::kThermalBreakSecond, "3.0");
  Put(rows::kThermalBreak, kCalculated);
  CAnalysisApp input = NewModel(CabinetType::bottleCooler);
  out = Evaluate(input);
  ASSERT_EQ(out.failures.size(), 1u);
  EXPECT_EQ(out.failures[0].rfind("Row 126", 0), 0u) << out.failures[0];
}

class MapLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    OnFileNew(App(), false);
    m_savedFolder = App().m_szProgramFolder;
    App().m_szProgramFolder = m_folder.Path();
    std::filesystem::create_directories(Maps());
    std::filesystem::copy_file(kSamples / "Sample R290 2cc.cmp", Maps() / "abc.cmp");
    std::filesystem::copy_file(kSamples / "Sample R134a 2cc.cmp", Maps() / "Aardvark.cmp");
    std::filesystem::copy_file(kSamples / "Sample R134a 2cc.cmp", m_folder.Path() / "outside.cmp");
  }
  void TearDown() override { App().m_szProgramFolder = m_savedFolder; }
  std::filesystem::path Maps() const { return m_folder.Path() / "Maps"; }

  // The program's own data folder of the source tree.
  inline static const std::filesystem::path kData =
      std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "data";
  inline static const std::filesystem::path kSamples = kData / "Maps";
  ScratchFolder m_folder;
  std::filesystem::path m_savedFolder;
  CCycleDoc m_doc{kData / "Refrigerants.txt"};
};

TEST_F(MapLookup, FindsTheNamedMapInListOrderAndReadsIt) {
  CAnalysisApp& app = App();
  ASSERT_TRUE(LoadCompressorMapByName(m_doc, "abc.cmp", 0));
  EXPECT_EQ(app.m_mapListIndex, 2);  // after "Aardvark" in the list
  EXPECT_EQ(app.m_mapChosen, 1);
  EXPECT_EQ(app.m_cmpRefrigerant, 2);  // R290
  ASSERT_TRUE(LoadCompressorMapByName(m_doc, "Aardvark.cmp", 1));
  EXPECT_EQ(app.m_mapListIndexFF, 1);
  EXPECT_EQ(app.m_mapChosenFF, 1);
  EXPECT_EQ(app.m_cmpRefrigerant, 0);  // R134a
}

TEST_F(MapLookup, MissingOrOutsideNamesAreNotFoundAndLeaveTheChoice) {
  CAnalysisApp& app = App();
  app.m_mapListIndex = 7;
  app.m_mapChosen = 1;
  for (const char* name : {"ABC.cmp", "abc", "missing.cmp", "", "..", "../outside.cmp",
                           "../Maps/abc.cmp", "Maps/abc.cmp", "/etc/passwd", "sub/abc.cmp"}) {
    EXPECT_FALSE(LoadCompressorMapByName(m_doc, name, 0)) << name;
    EXPECT_EQ(app.m_mapListIndex, 7) << name;
    EXPECT_EQ(app.m_mapChosen, 1) << name;
  }
}

TEST_F(MapLookup, OnlyTheFirstTwoHundredListedMapsCount) {
  for (int i = 0; i < 199; ++i) std::ofstream(Maps() / ("m" + std::to_string(1000 + i) + ".cmp"));
  std::filesystem::copy_file(Maps() / "abc.cmp", Maps() / "zz last.cmp");
  // "Aardvark", "abc", then 199 "m..." names: "zz last" is the 202nd.
  EXPECT_FALSE(LoadCompressorMapByName(m_doc, "zz last.cmp", 0));
  EXPECT_TRUE(LoadCompressorMapByName(m_doc, "abc.cmp", 0));
}

}  // namespace
