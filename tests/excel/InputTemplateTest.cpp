// The prepared input template read back by an independent reader (openpyxl): the wizard's
// choices stand in the rows of the form, and the rest of the form is the blank one.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "PythonRunner.h"
#include "ScratchFolder.h"
#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "excel/InputTemplateWriter.h"
#include "excel/InputWorkbookBlank.h"
#include "excel/InputWorkbookRows.h"
#include "platform/workbook/CellNumbers.h"

namespace {

// Takes the workbook's path and then the coordinates, and prints one line per cell: coordinate,
// value and openpyxl's type letter, parted by bars. A number cell gives "C77|1|n", a text
// "C189|R404A|s", and a blank cell has nothing between its bars.
const char* kReadScript = R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for coordinate in sys.argv[2:]:
    value = ws[coordinate].value
    print(f"{coordinate}|{'' if value is None else value}|{ws[coordinate].data_type}")
)";

class InputTemplate : public ::testing::Test {
 protected:
  InputTemplate() {
    OnFileNew(m_app, false);
    // These four are set on the model itself and not among the wizard's choices. They differ from
    // one another, so a value that lands in a wrong row of C478, C479, C481 and C482 shows.
    m_app.m_evapFanPulsedFraction = "0.25";
    m_app.m_evapFanPulsedPower = "3.5";
    m_app.m_evapFanPulsedFractionFF = "0.5";
    m_app.m_evapFanPulsedPowerFF = "2";
    // The form is made afresh in the scratch folder, under the same archive/blank.xlsx that the
    // program folder uses, and has to stand there before a test writes its template.
    std::filesystem::create_directories(m_folder.Path() / "archive");
    inputbook::WriteBlankForm(m_folder.Path() / "archive" / "blank.xlsx");
  }

  // Writes the template and reads the cells back: coordinate -> value as openpyxl sees it.
  std::map<std::string, std::string> WriteAndRead(const std::vector<std::string>& coordinates) {
    const inputbook::Paths paths = inputbook::PathsFor(m_folder.Path(), {});
    std::tm when{};
    // A fixed time makes C2 predictable. Years count from 1900 and months from 0, so 126 and 11
    // are December 2026. The weekday is set by hand, since nothing here derives it from the date;
    // 14:05 has to read as 02:05 PM.
    when.tm_year = 126;
    when.tm_mon = 11;
    when.tm_mday = 17;
    when.tm_wday = 4;
    when.tm_hour = 14;
    when.tm_min = 5;
    CWorkbookCells cells;
    inputbook::WriteInputTemplate(cells, m_app, m_doc, paths, when);
    std::vector<std::string> args = {paths.result.string()};
    args.insert(args.end(), coordinates.begin(), coordinates.end());
    std::istringstream out(RunPython(kReadScript, args));
    std::map<std::string, std::string> read;
    for (std::string line; std::getline(out, line);) {
      // The first bar ends the coordinate and the last one starts the type, so a value may hold
      // bars of its own. In "C77|1|n" they stand at 3 and 5, which leaves the one character "1" as
      // the value.
      const auto bar = line.find('|');
      const auto last = line.rfind('|');
      // Numbers are number cells, so that formulas count them; every other value is a text.
      const std::string value = line.substr(bar + 1, last - bar - 1);
      double number = 0;
      // The expected type follows from the value's own text: "0.25" must come from a number cell,
      // "R404A" from a text cell. The parsed number itself is not used.
      const char* kind = workbook::ParseDecimal(value, number) ? "n" : "s";
      // Blank cells are left out, because openpyxl gives them the type "n" although they hold no
      // number. A mismatch is recorded without ending the loop, so one run lists every wrong cell.
      if (last > bar && !value.empty() && line.substr(last + 1) != kind) {
        ADD_FAILURE() << "not a " << (*kind == 'n' ? "number" : "text") << ": " << line;
      }
      read[line.substr(0, bar)] = value;
    }
    return read;
  }

  ScratchFolder m_folder;
  CAnalysisApp m_app;
  CCycleDoc m_doc{std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "data" /
                  "Refrigerants.txt"};
};

TEST_F(InputTemplate, MilkCoolerChoicesStandInTheirRows) {
  // A reference into m_app, so the choices set through it reach the writer; all of them must be
  // made before WriteAndRead is called.
  NewModelChoices& n = m_app.m_newModel;
  n.modelName = "MC-100";
  // The index counts from 0 and the form's cabinet types from 1, so 7 is expected as "8" in C4.
  n.cabinetTypeIndex = 7;
  n.lowerBackDoor = 1;
  n.automaticDefrost = 1;
  // Vapor anti-sweat heat is source 2 in C168; the electric choice in the over / under test gives
  // 1 in the same cell.
  n.lowerVaporAntiSweat = 1;
  n.refrigIndex = n.refrigIndexCopy = 3;
  n.coldWallEvap = 1;
  n.cyclingLosses = 1;
  // C248 shows the kind of condenser: 2 for this choice, 0 for the wire fin of the over / under
  // test, and 1 in the upright test, which chooses neither.
  n.lowerMicrochannel = 1;
  n.lowerCondUserAirSide = 1;
  n.shellInletTemp = 1;
  // The title carries no file ending; the template has to add ".cmp" to it in C314.
  n.lowerMapTitle = "Sample R404A 1.5cc";
  const auto cells = WriteAndRead({"C2", "C3", "C4", "C5", "C27", "C65", "C77", "C78", "C150",
                                   "C168", "C189", "C191", "C197", "C198", "C248", "C249",
                                   "C314", "C322", "C474", "C478", "C479", "C481", "C482",
                                   "B232", "B236", "B146", "C353"});
  // An empty string is a check too: the cell must be blank, as C474, the row of the second
  // refrigerant, is in a model with one loop.
  const std::map<std::string, std::string> expected = {
      {"C2", "Thursday, December, 17, 2026 at 02:05 PM"},
      {"C3", "MC-100"},
      {"C4", "8"},
      {"C5", "Milk Cooler"},
      {"C27", ""},  // no evaporator cover
      {"C65", ""},
      {"C77", "1"},
      {"C78", ""},
      {"C150", "1"},
      {"C168", "2"},
      {"C189", "R404A"},
      {"C191", "1"},
      {"C197", "1"},
      {"C198", ""},
      {"C248", "2"},
      {"C249", "1"},
      {"C314", "Sample R404A 1.5cc.cmp"},
      {"C322", "1"},
      {"C474", ""},
      {"C478", "0.25"},
      {"C479", "3.5"},
      {"C481", "0.5"},
      {"C482", "2"},
      {"B232", "Side Walls"},
      {"B236", "Front and Rear Walls"},
      {"B146", inputbook::BlankLabel(146)},  // the blank form's own label
      {"C353", ""},
  };
  // The maps are compared whole, so a coordinate that is asked for needs an entry above, and one
  // with an entry must be asked for. The order of the two lists doesn't matter.
  EXPECT_EQ(cells, expected);
}

TEST_F(InputTemplate, OverUnderModelFillsBothSectionsAndItsLabels) {
  NewModelChoices& n = m_app.m_newModel;
  n.modelName = "OU-2";
  n.cabinetTypeIndex = 8;
  n.lowerFrontGlass = n.upperFrontGlass = n.upperBackDoor = n.upperBackGlass = 1;
  n.lowerElectricAntiSweat = 1;
  // Index 0 is expected as R134a in C474 and index 2 below as R290 in C189. The two differ, so a
  // mix-up of the loops shows.
  n.refrigIndex = n.refrigIndexCopy = 0;  // the upper loop's
  n.secondRefrigIndex = 2;               // the lower loop's
  n.lowerEvapUserAirSide = 1;
  n.lowerWireFin = 1;
  n.upperEvapUserAirSide = 1;
  n.upperCondUserAirSide = 1;
  n.lowerMapTitle = "Sample R290 2cc";
  n.upperMapTitle = "Sample R134a 2cc";
  const auto cells = WriteAndRead({"C4", "C65", "C89", "C99", "C100", "C168", "C189", "C474",
                                   "C198", "C248", "C353", "C385", "C386", "C314", "C451",
                                   "B57", "B126", "B135", "B146", "B157", "B161", "B164", "B169",
                                   "B176", "B182", "B170", "B177", "B183", "A188"});
  // Besides the values, the labels in column B must name the lower section: B146 reads "Lower
  // compartment" here, while the milk cooler keeps the blank form's label in that row.
  const std::map<std::string, std::string> expected = {
      {"C4", "9"},
      {"C65", "1"},
      {"C89", "1"},
      {"C99", "1"},
      {"C100", "1"},
      {"C168", "1"},
      {"C189", "R290"},
      {"C474", "R134a"},
      {"C198", "1"},
      {"C248", "0"},
      {"C353", "1"},
      {"C385", "1"},
      {"C386", "1"},
      {"C314", "Sample R290 2cc.cmp"},
      {"C451", "Sample R134a 2cc.cmp"},
      {"B57", "Lower section penetration heat leak"},
      {"B126", "  Lower cabinet thermal break heat leak"},
      {"B135", "  Lower cabinet gasket heat leak"},
      {"B146", "Lower compartment"},
      {"B157", "Inside the lower cabinet"},
      {"B161", "Inside the lower cabinet"},
      {"B164", "Inside the lower cabinet"},
      {"B169", "  Average energy lower cabinet"},
      {"B176", "  Average energy lower cabinet"},
      {"B182", "  Average energy lower cabinet"},
      {"B170", "  Fraction heat leak to lower cabinet"},
      {"B177", "  Fraction heat leak to lower cabinet"},
      {"B183", "  Fraction heat leak to lower cabinet"},
      {"A188", "CYCLE DATA: Lower Section"},
  };
  EXPECT_EQ(cells, expected);
}

TEST_F(InputTemplate, UprightKeepsItsAirSideFlagWhereTheReaderLooksAndNoMapLeavesTheCellBlank) {
  NewModelChoices& n = m_app.m_newModel;
  n.modelName = "UP-3";
  n.cabinetTypeIndex = 2;
  // The choice that fills C198 in the over / under model belongs in C197 for this cabinet type,
  // and C198 has to stay blank.
  n.lowerEvapUserAirSide = 1;
  // No map title is set, so C314 must come back empty and not as a bare ".cmp".
  const auto cells = WriteAndRead({"C5", "C197", "C198", "C248", "C314", "C77"});
  const std::map<std::string, std::string> expected = {
      {"C5", "Roll-in with Coil Housing"}, {"C197", "1"}, {"C198", ""},
      {"C248", "1"},                       {"C314", ""},  {"C77", ""},
  };
  EXPECT_EQ(cells, expected);
}

}  // namespace
