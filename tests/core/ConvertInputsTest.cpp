#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"

namespace {

class ConvertInputsTest : public ::testing::Test {
 protected:
  CCycleDoc doc{VEMO_TEST_DATA_DIR "/refrigerants_crlf.txt"};
  CAnalysisApp& app = App();
};

// The worked conversions of the model, each with its own exact hand value.
TEST_F(ConvertInputsTest, WorkedConversionsHold) {
  app.m_evapTubeOD = "0,071";
  app.m_tempRoomAir = "90.0";
  app.m_condDP = "1.0";
  app.m_evapDP = "0.0";
  app.m_storageVolume = "10.00";
  app.m_initialCondenserTemp = "40";
  doc.ConvertInputs();
  EXPECT_NEAR(doc.m_evapTubeODMm, 1.8034, 1e-12);
  EXPECT_NEAR(doc.m_tempRoomAirK, 305.37, 1e-9);  // not 305.372
  EXPECT_NEAR(doc.m_condDPKpa, 6.894757, 1e-12);
  EXPECT_EQ(doc.m_evapDPKpa, 0.0);
  EXPECT_NEAR(doc.m_storageVolumeM3, 10 * 0.001 / 0.035315, 1e-15);
  EXPECT_NEAR(doc.m_initialCondenserTempK, 313.15, 1e-9);
}

// Each kind of conversion against the exact definition of its units: 1 in = 0.0254 m,
// 1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 Btu(IT) = 1055.05585262 J, 1 F = 5/9 K; the
// model's rounded factors agree to the tolerance given.
TEST_F(ConvertInputsTest, ConversionsAgreeWithUnitDefinitions) {
  const double btuPerHour = 1055.05585262 / 3600;  // W
  const double foot = 0.3048;
  const double inch = 0.0254;
  const double rankine = 5.0 / 9.0;
  const double poundForcePerSquareInch = 0.45359237 * 9.80665 / (inch * inch) / 1000;  // kPa
  struct Case {
    std::string CAnalysisApp::*source;
    double CCycleDoc::*target;
    double expectedPerUnit;
    double relativeTolerance;
  };
  const Case cases[] = {
      {&CAnalysisApp::m_cabinetHeight, &CCycleDoc::m_cabinetHeightM, inch, 1e-15},
      {&CAnalysisApp::m_condTubeOD, &CCycleDoc::m_condTubeODMm, 1000 * inch, 1e-15},
      {&CAnalysisApp::m_wirePitchW, &CCycleDoc::m_wirePitchWCm, 100 * inch, 1e-15},
      {&CAnalysisApp::m_evapSuperheat, &CCycleDoc::m_evapSuperheatK, rankine, 1e-15},
      {&CAnalysisApp::m_tolLoopText, &CCycleDoc::m_tolLoop, rankine, 1e-15},
      {&CAnalysisApp::m_housingArea, &CCycleDoc::m_housingAreaM2, foot * foot, 1e-6},
      {&CAnalysisApp::m_evapAirFlow, &CCycleDoc::m_evapAirFlowLps, foot * foot * foot * 1000 / 60,
       2e-4},
      {&CAnalysisApp::m_innerConductivity, &CCycleDoc::m_innerConductivitySi,
       btuPerHour / (foot * rankine), 1e-6},
      {&CAnalysisApp::m_breakerHeatLower, &CCycleDoc::m_breakerHeatLowerSi,
       btuPerHour / (foot * rankine), 1e-4},
      {&CAnalysisApp::m_frontGlassUValue, &CCycleDoc::m_frontGlassUValueSi,
       btuPerHour / (foot * foot * rankine), 1e-3},
      {&CAnalysisApp::m_wallResistivity, &CCycleDoc::m_wallResistivitySi,
       foot * foot * rankine / (btuPerHour * inch), 1e-3},
      {&CAnalysisApp::m_condDP, &CCycleDoc::m_condDPKpa, poundForcePerSquareInch, 1e-6},
      {&CAnalysisApp::m_cabPenetrationHeat, &CCycleDoc::m_cabPenetrationHeatW, btuPerHour, 1e-5},
      {&CAnalysisApp::m_storageVolume, &CCycleDoc::m_storageVolumeM3, foot * foot * foot, 1e-5},
      {&CAnalysisApp::m_capacityMult, &CCycleDoc::m_capacityMult, 1.0, 0},
  };
  for (const Case& c : cases) {
    app.*c.source = "2.5";
    doc.ConvertInputs();
    const double expected = 2.5 * c.expectedPerUnit;
    EXPECT_NEAR(doc.*c.target, expected, std::abs(expected) * c.relativeTolerance + 1e-15)
        << "target value " << doc.*c.target;
  }
}

TEST_F(ConvertInputsTest, FahrenheitTemperaturesBecomeKelvin) {
  // 32 F is the ice point 273.15 K; the model's offset 255.37 puts it at 273.148... K.
  app.m_tempCondenserAir = "32";
  app.m_ihxShellInletTemp = "-40";
  doc.ConvertInputs();
  EXPECT_NEAR(doc.m_tempCondenserAirK, 273.15, 0.005);
  EXPECT_NEAR(doc.m_ihxShellInletTempK, 233.15, 0.005);  // -40 F = -40 C
}

TEST_F(ConvertInputsTest, FinsPerInchGiveCountAndPitch) {
  app.m_evapPlainFinsPerInch = "8.46";
  app.m_condSlitFinsPerInchFF = "12,7";
  doc.ConvertInputs();
  EXPECT_DOUBLE_EQ(doc.m_evapPlainFinsPerInch, 8.46);
  EXPECT_NEAR(doc.m_evapPlainFinsPerInchPitchMm, 25.4 / 8.46, 1e-12);
  EXPECT_NEAR(doc.m_condSlitFinsPerInchFFPitchMm, 2.0, 1e-12);
}

// No text typed into a fin count or any other field may put an infinity or a NaN into the
// SI model: a pitch without fins is 0, which the pre-run checks reject with the zero count.
TEST_F(ConvertInputsTest, NoTypedTextGivesAnInfinityOrNan) {
  for (const char* text : {"0", "", "abc", "-3", "0.0", "1e-320", "1e400", "-1e400"}) {
    SCOPED_TRACE(text);
    app.m_evapBoneFinsPerInchFF = text;
    app.m_cabinetWidth = text;
    doc.ConvertInputs();
    EXPECT_TRUE(std::isfinite(doc.m_evapBoneFinsPerInchFFPitchMm));
    EXPECT_GE(doc.m_evapBoneFinsPerInchFFPitchMm, 0.0);
    EXPECT_TRUE(std::isfinite(doc.m_evapBoneFinsPerInchFF));
    EXPECT_TRUE(std::isfinite(doc.m_cabinetWidthM));
  }
  app.m_evapBoneFinsPerInchFF = "0";
  doc.ConvertInputs();
  EXPECT_EQ(doc.m_evapBoneFinsPerInchFFPitchMm, 0.0);
}

TEST_F(ConvertInputsTest, DesuperheatZonesTakeTheLeadingInteger) {
  const std::pair<const char*, int> cases[] = {{"10", 10}, {"3 zones", 3}, {"7.9", 7},
                                               {"", 0},    {"zones", 0},   {"99999999999", 0}};
  for (const auto& [text, zones] : cases) {
    app.m_desuperheatZones = text;
    doc.ConvertInputs();
    EXPECT_EQ(doc.m_desuperheatZones, zones) << text;
  }
}

TEST_F(ConvertInputsTest, ChoicesAreCopiedAndSpecialFieldsSet) {
  app.m_cycleType = CycleType::dualLoop;
  app.m_ihxSpecifyInlet = 1;
  app.m_nCabinetType = CabinetType::overUnder;
  app.m_condSlitsPerRowFF = 4;
  app.m_strFileTitle = "Model A";
  doc.m_iceBoxOption = 0;
  doc.ConvertInputs();
  EXPECT_EQ(doc.m_cycleConfig, 1);
  EXPECT_EQ(doc.m_ihxSpecifyInlet2, 1);
  EXPECT_EQ(doc.m_nCabinetType, CabinetType::overUnder);
  EXPECT_EQ(doc.m_condSlitsPerRowFF, 4);
  EXPECT_EQ(doc.m_strModelName, "Model A");
  EXPECT_EQ(doc.m_iceBoxOption, 1);
}

TEST_F(ConvertInputsTest, UpperSectionTwinsShareTheirFactor) {
  app.m_condTubeWall = "0.5";
  app.m_condTubeWallFF = "0.5";
  app.m_evapUserArea = "2";
  app.m_evapUserAreaFF = "2";
  doc.ConvertInputs();
  EXPECT_EQ(doc.m_condTubeWallMm, doc.m_condTubeWallFFMm);
  EXPECT_NEAR(doc.m_condTubeWallMm, 12.7, 1e-12);
  EXPECT_EQ(doc.m_evapUserAreaM2, doc.m_evapUserAreaFFM2);
}

TEST_F(ConvertInputsTest, ConvertingTwiceGivesTheSameModel) {
  app.m_evapTubeOD = "0.375";
  app.m_tempLowCompartment = "0";
  doc.ConvertInputs();
  const double tube = doc.m_evapTubeODMm;
  const double temperature = doc.m_tempLowCompartmentK;
  doc.ConvertInputs();
  EXPECT_EQ(doc.m_evapTubeODMm, tube);
  EXPECT_EQ(doc.m_tempLowCompartmentK, temperature);
  EXPECT_NEAR(tube, 9.525, 1e-12);
}

}  // namespace
