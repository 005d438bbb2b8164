// What the map page refuses before a map is analysed, on the fixture's valid 3 x 4 map (100 to
// 120 F condensing, -10 to 20 F evaporating, rated at a 90 F liquid).
#include "mapper/model/MapEntryChecks.h"
#include "tests/mapper/analysis/MapAnalysisFixture.h"

namespace {

constexpr const char* kWanted = " is not a number above 0 and up to 1e9.";
const std::string kNotAnalysed =
    "The map is not analysed: every temperature in use needs a number, and every capacity and "
    "power in use a number above 0.\n";

}  // namespace

TEST_F(MapAnalysisTest, MapPageRefusesCellsThatAreNoPositiveNumberNamingThem) {
  EXPECT_EQ(MapEntryFault(model), "");
  const std::string at100m10 = kNotAnalysed + "Condenser 100.0 F, evaporator -10.0 F: the ";
  const std::string at100p20 = kNotAnalysed + "Condenser 100.0 F, evaporator 20.0 F: the ";
  const struct {
    bool power;
    int k;  // cell 8r + c
    const char* text;
    std::string message;  // empty: accepted
  } cells[] = {
      {false, 8 + 2, "nan",
       kNotAnalysed + "Condenser 110.0 F, evaporator 10.0 F: the capacity \"nan\"" + kWanted},
      {false, 0, "1e308", at100m10 + "capacity \"1e308\"" + kWanted},
      {false, 16 + 3, "0",
       kNotAnalysed + "Condenser 120.0 F, evaporator 20.0 F: the capacity \"0\"" + kWanted},
      {true, 8 + 1, "-500",
       kNotAnalysed + "Condenser 110.0 F, evaporator 0.0 F: the power \"-500\"" + kWanted},
      {true, 3, " ", at100p20 + "power is empty; enter a number above 0 and up to 1e9."},
      {true, 3, "450 W", at100p20 + "power \"450 W\"" + kWanted},
      {true, 3, "1e999", at100p20 + "power \"1e999\"" + kWanted},
      {false, 0, "2.345,5", at100m10 + "capacity \"2.345,5\"" + kWanted},
      {false, 0, " 2345,5 ", ""},
      {true, 3, "1e9", ""},
      // Beyond the map's rows and columns nothing is looked at.
      {false, 8 * 3, "nan", ""},
      {true, 4, "", ""},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.text);
    CompressorMapModel typed = model;
    (c.power ? typed.m_power : typed.m_capacity)[static_cast<std::size_t>(c.k)] = c.text;
    EXPECT_EQ(MapEntryFault(typed), c.message);
  }

  // Temperatures are numbers before they are compared; an SI map names its cells in C.
  CompressorMapModel typed = model;
  typed.m_condTemp[2] = "abc";
  EXPECT_EQ(MapEntryFault(typed),
            kNotAnalysed + "Condenser row 2: the temperature \"abc\" is not a number.");
  typed = model;
  typed.m_evapTemp[3] = "";
  EXPECT_EQ(MapEntryFault(typed),
            kNotAnalysed + "Evaporator column 4: the temperature is empty; enter a number.");
  typed = model;
  typed.m_condTemp[0] = "89.9";
  EXPECT_EQ(MapEntryFault(typed), "Minimum allowed condenser temperature is 90.0");
  typed.m_liquidIsTemperature = 0;
  EXPECT_EQ(MapEntryFault(typed), "");
  typed.m_condTemp[2] = "80";
  EXPECT_EQ(MapEntryFault(typed),
            "   Condenser and evaporator temperatures must be in ascending order   ");
  typed = model;
  typed.m_englishUnits = 0;
  typed.m_siUnits = 1;
  typed.m_power[0] = "0";
  EXPECT_EQ(MapEntryFault(typed),
            kNotAnalysed + "Condenser 100.0 C, evaporator -10.0 C: the power \"0\"" + kWanted);
}

// A save lists every cell in use that a map file must not hold, not only the first; a cell of
// a row or column whose temperature is no number is named by its place.
TEST_F(MapAnalysisTest, SaveListsEveryBadCellInUse) {
  EXPECT_TRUE(UnsavableMapCells(model).empty());
  CompressorMapModel typed = model;
  typed.m_condTemp[2] = "abc";
  typed.m_capacity[8 + 2] = "nan";
  typed.m_power[3] = "";
  typed.m_power[16 + 1] = "-1";
  // Out of order, or below the liquid temperature, a map is still a map file.
  typed.m_evapTemp[3] = "-20";
  // Beyond the map's rows and columns.
  typed.m_capacity[4] = "nan";
  EXPECT_EQ(UnsavableMapCells(typed),
            (std::vector<std::string>{
                "Condenser row 2: the temperature \"abc\" is not a number.",
                "Condenser 100.0 F, evaporator -20.0 F: the power is empty; enter a number above "
                "0 and up to 1e9.",
                std::string("Condenser row 2, evaporator column 3: the capacity \"nan\"") + kWanted,
                std::string("Condenser 120.0 F, evaporator 0.0 F: the power \"-1\"") + kWanted}));
}

// Next names every bad cell in use, as many as Save names, under its own heading; a
// temperature that is no number is named with the cells, ahead of the order checks.
TEST_F(MapAnalysisTest, NextNamesEveryBadCellAsSaveDoes) {
  CompressorMapModel typed = model;
  typed.m_capacity[8 + 2] = "nan";
  typed.m_power[3] = "";
  typed.m_power[16 + 1] = "-1";
  // Row by row, as Save lists them.
  const std::string cells =
      "Condenser 100.0 F, evaporator 20.0 F: the power is empty; enter a number above 0 and up "
      "to 1e9.\nCondenser 110.0 F, evaporator 10.0 F: the capacity \"nan\"" +
      std::string(kWanted) + "\nCondenser 120.0 F, evaporator 0.0 F: the power \"-1\"" + kWanted;
  EXPECT_EQ(MapEntryFault(typed), kNotAnalysed + cells);
  EXPECT_EQ(UnsavableMapCellsMessage(typed, "The map is not saved"),
            "The map is not saved: every temperature in use needs a number, and every capacity "
            "and power in use a number above 0.\n" + cells);

  typed.m_evapTemp[3] = "x";
  typed.m_condTemp[4] = "80";
  const std::string told = MapEntryFault(typed);
  EXPECT_TRUE(told.starts_with(kNotAnalysed + "Evaporator column 4: the temperature \"x\""))
      << told;
  EXPECT_NE(told.find("the capacity \"nan\""), std::string::npos) << told;

  // A whole map of empty cells: as many lines as Save shows, and the count of the rest.
  CompressorMapModel empty = model;
  empty.m_capacity.fill({});
  empty.m_power.fill({});
  const std::string all = MapEntryFault(empty);
  const std::string saved = UnsavableMapCellsMessage(empty, "The map is not saved");
  EXPECT_EQ(all.substr(kNotAnalysed.size()), saved.substr(saved.find('\n') + 1));
  EXPECT_TRUE(all.ends_with("\n... and 12 more.")) << all;
}
