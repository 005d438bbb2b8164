// The evaporator named in the report and the results workbook is the one the run models: the
// cabinet type's own page decides its fin, its given air side and its cold wall.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "core/InputTable.h"
#include "engine/run/ResultFigures.h"

namespace {

struct KindCase {
  const char* name;
  int type;
  Input field;  // set to `value` on a new model of `type`
  int value;
  bool upper;
  const char* report;
  const char* workbook;
};

const KindCase kCases[] = {
    {"UprightsOwnFin", CabinetType::uprightCoilHousing, Input::uprightFinType, 2, false,
     "Tube and herringbone fin", "Tube and herringbone fin"},
    {"InteriorCoilsOwnFin", CabinetType::uprightInteriorCoil, Input::type2FinType, 1, false,
     "Tube and smooth wavy fin", "Tube and smooth wavy fin"},
    {"InteriorCoilsOwnAirSide", CabinetType::uprightInteriorCoil, Input::type2UserAirSide, 1,
     false, "Tube and user-specified area and U-value",
     "Tube and user-specified area and U-value"},
    {"InteriorCoilColdWall", CabinetType::uprightInteriorCoil, Input::evapArrangementType2, 1,
     false, "Cold wall", "Cold wall"},
    {"BottleCoolersOwnFin", CabinetType::bottleCooler, Input::chestFinType, 1, false,
     "Tube and smooth wavy fin", "Tube and smooth wavy fin"},
    {"BottleCoolersOwnAirSide", CabinetType::bottleCooler, Input::chestUserAirSide, 1, false,
     "Tube and user-specified area and U-value", "Tube and user-specified area and U-value"},
    {"MilkCoolersOwnFin", CabinetType::milkCooler, Input::milkFinType, 2, false,
     "Tube and herringbone fin", "Tube and herringbone fin"},
    {"MilkCoolerColdWall", CabinetType::milkCooler, Input::evapArrangementMilk, 1, false,
     "Cold wall", "Cold wall"},
    {"OverUnderLower", CabinetType::overUnder, Input::evapFinType, 1, false,
     "Tube and smooth wavy fin", "Tube and smooth wavy fin"},
    {"OverUnderUpper", CabinetType::overUnder, Input::evapFinTypeFF, 2, true, "Herringbone fin",
     "Tube and herringbone fin"},
    {"OverUnderUpperAirSide", CabinetType::overUnder, Input::evapUserAirSideFF, 1, true,
     "User-specified area and U-value", "Tube and user-specified area and U-value"},
};

class EvaporatorKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EvaporatorKind, IsTheOneTheRunModels) {
  const KindCase& c = GetParam();
  OnFileNew(App(), false);
  App().m_nCabinetType = c.type;
  // The general page's fin is left plain: only the type's own page may show.
  WholeOf(App(), c.field) = c.value;
  CCycleDoc doc{std::filesystem::path(VEMO_TEST_DATA_DIR) / "no-refrigerant-list.txt"};
  doc.ConvertInputs();
  EXPECT_EQ(EvaporatorKindText(App(), doc, c.upper, false), c.report);
  EXPECT_EQ(EvaporatorKindText(App(), doc, c.upper, true), c.workbook);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, EvaporatorKind, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
