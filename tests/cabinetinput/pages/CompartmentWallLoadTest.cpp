// Walls typed on the Compartments pages reach the windowless load model: the changed wall
// carries the heat that a hand calculation of U·A·ΔT gives for it.
#include <filesystem>

#include "CompartmentsFixture.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/NumberText.h"
#include "engine/loads/CabinetLoads.h"

namespace {

// Unit factors worked by hand: in to m, ft2 to m2, F difference to K, and a resistivity of
// 1 hr-ft2-F/Btu per inch of insulation (0.17611 m2-K/W over 0.0254 m) in m-K/W.
constexpr double kInch = 0.0254;
constexpr double kSquareFoot = 0.3048 * 0.3048;
constexpr double kKelvinPerF = 5.0 / 9.0;
constexpr double kResistivity = 0.17611 / 0.0254;
// An inside air film of 1.0 Btu/hr-ft2-F as an area resistance.
constexpr double kInsideFilm = 0.17611;

class CompartmentWallLoad : public CompartmentsFixture {
 protected:
  // Converts the model as a run does and computes the loads of its type.
  CCabinetLoads Loads() {
    CCycleDoc doc{std::filesystem::path(VEMO_TEST_DATA_DIR) / "no-refrigerant-list.txt"};
    doc.ConvertInputs();
    CCabinetLoads loads;
    loads.LoadInputs(doc);
    EXPECT_TRUE(loads.m_inputError.empty()) << loads.m_inputError;
    if (App().m_nCabinetType == CabinetType::overUnder) {
      loads.ComputeDualTemp();
    } else {
      loads.ComputeGeneral();
    }
    return loads;
  }
};

TEST_F(CompartmentWallLoad, SeparatorTypedOnItsPageCarriesUATimesTheTemperatureDifference) {
  App().m_nCabinetType = CabinetType::overUnder;
  App().m_tempLowCompartment = "0.0";
  App().m_tempMediumCompartment = "38.0";
  const double before = Loads().m_qSeparator[1];
  Run(CabinetType::overUnder, [](CCompartments& sheet) {
    for (int i = 0; i < 3; ++i) Press(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_separator, 1516, "1.5");
    TypeInto(sheet.m_separator, 1517, "5");
    Press(sheet, ID_WIZFINISH);
  });
  const CCabinetLoads loads = Loads();
  // Upper compartment with back doors: the separator spans the inner width and the full depth.
  ASSERT_EQ(loads.m_hasBackDoorsUpper, 1);
  const double area = (26.00 - 2 * 3.00) * kInch * 32.00 * kInch;
  const double resistance = 5 * kResistivity * 1.5 * kInch + 2 * kInsideFilm;
  const double dT = (0.0 - 38.0) * kKelvinPerF;
  const double hand = area * dT / resistance;  // -5.210 W: the lower section gains it
  EXPECT_NEAR(hand, -5.210, 5e-3);
  EXPECT_NEAR(loads.m_qSeparator[1], hand, 1e-3 * std::abs(hand));
  EXPECT_DOUBLE_EQ(loads.m_qSeparator[0], -loads.m_qSeparator[1]);
  EXPECT_LT(std::abs(before), 0.8 * std::abs(loads.m_qSeparator[1])) << "thicker, better before";
}

TEST_F(CompartmentWallLoad, CoilHousingAndTopWallTypedOnTheSingleSectionPages) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  const CCabinetLoads before = Loads();
  Run(CabinetType::uprightCoilHousing, [](CCompartments& sheet) {
    TypeInto(sheet.m_cabinets, 1775, "4");
    TypeInto(sheet.m_cabinets, 1776, "2");
    TypeInto(sheet.m_cabinets, 1777, "5");
    Press(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_cabinetWalls, 1466, "3");
    Press(sheet, ID_WIZFINISH);
  });
  const CCabinetLoads loads = Loads();
  // The housing panel: insulation in series with the two air films of a panel (0.323 m2-K/W),
  // between the compressor space (100 F) and the cabinet (38 F).
  const double area = 4 * kSquareFoot;
  const double resistance = 5 * kResistivity * 2 * kInch + 0.323;
  const double dT = (100.0 - 38.0) * kKelvinPerF;
  const double hand = area * dT / resistance;  // 6.142 W
  EXPECT_NEAR(hand, 6.142, 5e-3);
  EXPECT_NEAR(loads.m_qHousing, hand, 1e-3 * hand);
  EXPECT_NE(before.m_qHousing, loads.m_qHousing);
  // A top wall half as thick lets in more heat; the bottom, whose area the top does not change,
  // is as it was.
  EXPECT_GT(loads.m_qTop[0], 1.5 * before.m_qTop[0]);
  EXPECT_DOUBLE_EQ(loads.m_qBottom[0], before.m_qBottom[0]);
}

}  // namespace
