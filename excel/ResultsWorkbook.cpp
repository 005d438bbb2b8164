/*
 * Builds the results workbook of a run and saves it under a name made from the model's title and
 * the run time. WriteExcelReport adds a workbook, has FillResultsSheet write it, saves it and
 * closes it on success and failure alike. The sheet grows downwards: each block writer takes its
 * first row and returns its last, from which the next block's start is counted. Values are
 * converted to English units just before they are written, and the over-under type adds columns
 * and a second cycle table for its upper section.
 */
#include "excel/ResultsWorkbook.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/NumberText.h"
#include "core/UnitConversion.h"
#include "core/Windows1252Text.h"
#include "engine/cycle/StatePointLabels.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/ResultFigures.h"
#include "excel/InputWorkbookLayout.h"
#include "excel/ResultsSheetRows.h"

namespace {

double Power(double watts) { return ToEnglishUnits(UNIT_POWER, watts); }

// The description as rows: a line is broken at its first blank from the 81st character on.
std::vector<std::string> DescriptionRows(const std::string& description) {
  // The first pass puts in line breaks and the second splits at them. The blank where a line
  // breaks is dropped. A blank as 80th character stays and one as 81st breaks the line; a longer
  // word is never cut, so a row can exceed 80 characters.
  std::string broken;
  int count = 0;
  for (const char c : description) {
    ++count;
    if (c == '\n') {
      // A line break in the text restarts the count, so only the current line's length matters.
      count = 0;
    } else if (c == ' ' && count > 80) {
      // Both characters are needed, because the second pass splits at the carriage return and
      // skips the character that follows it.
      broken += "\r\n";
      count = 0;
      continue;
    }
    broken += c;
  }
  // Starting with one row means that an empty description still takes one empty row on the sheet.
  std::vector<std::string> rows(1);
  for (std::size_t i = 0; i < broken.size(); ++i) {
    if (broken[i] == '\r') {
      rows.emplace_back();
      ++i;  // the line feed after it
    } else {
      rows.back() += broken[i];
    }
  }
  return rows;
}

// The loads and energy of the summary, one or two section columns and their total.
int WriteSummary(ResultsSheet& s, const ResultsWorkbookInputs& in, int t) {
  const bool dual = in.app.m_nCabinetType == CabinetType::overUnder;
  std::vector<SummaryColumn> columns = {SummaryFigures(in.app, in.doc, in.loads, in.solver, 0)};
  if (dual) columns.push_back(SummaryFigures(in.app, in.doc, in.loads, in.solver, 1));
  // Column 1 holds labels and the sections start at column 2, so two sections put the total in
  // column 4. With one section no total is written and this value goes unused.
  const int totalColumn = 2 + static_cast<int>(columns.size());

  s.BoldText(t, 1, "Thermal Loads (Btu/hr)");
  const std::vector<std::string> heads =
      dual ? std::vector<std::string>{"Lower Cab", "Upper Cab", "Total"}
           : std::vector<std::string>{"Cabinet"};
  for (std::size_t k = 0; k < heads.size(); ++k) {
    s.BoldText(t, 2 + static_cast<int>(k), heads[k]);
    s.Right(t, 2 + static_cast<int>(k));
  }
  s.Text(t + 1, 1, "Set Points (F)");
  // Set points are stored as text and written as entered, without conversion or fixed decimals.
  s.Text(t + 1, 2, in.app.m_tempLowCompartment);
  if (dual) s.Text(t + 1, 3, in.app.m_tempMediumCompartment);

  // A row of per-column values; `total` adds the sum column of the dual model.
  const auto row = [&](int r, const char* label, const std::function<double(const SummaryColumn&)>& value,
                       bool total) {
    s.Text(r, 1, label);
    // The sum is gathered for every row but shown only where adding sections makes sense: loads
    // and energies have a total, while capacity, flow, COP and duty cycle pass false.
    double sum = 0;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const double v = value(columns[k]);
      sum += v;
      s.Number(r, 2 + static_cast<int>(k), v);
    }
    if (dual && total) s.Number(r, totalColumn, sum);
  };
  // The load lines start at t + 3 and the total stands at t + 16, so at most 13 lines fit before
  // they would run into it.
  for (int i = 0; i < kLoadLines; ++i)
    row(t + 3 + i, kSummaryLoadLabels[static_cast<std::size_t>(i)],
        [i](const SummaryColumn& c) { return Power(c.loads[static_cast<std::size_t>(i)]); }, true);
  row(t + 16, "Total Thermal Loads", [](const SummaryColumn& c) { return Power(c.TotalLoad()); },
      true);
  s.BoldText(t + 18, 1, "Refrigeration Cycle");
  row(t + 19, "Evaporator Capacity (Btu/hr)",
      [](const SummaryColumn& c) { return Power(c.capacity); }, false);
  row(t + 20, "Mass Flow Rate (lb/hr)",
      [](const SummaryColumn& c) { return ToEnglishUnits(UNIT_MASS, c.massFlow); }, false);
  row(t + 21, "COP - Steady State", [](const SummaryColumn& c) { return c.copSteady; }, false);
  row(t + 22, "COP - Cycling", [](const SummaryColumn& c) { return c.copCycling; }, false);
  row(t + 23, "Duty Cycle", [](const SummaryColumn& c) { return c.duty; }, false);
  row(t + 25, "Compressor (kWh/day)", [](const SummaryColumn& c) { return c.energy.compressor; },
      true);
  row(t + 26, "Fans (kWh/day)", [](const SummaryColumn& c) { return c.energy.fans; }, true);
  row(t + 27, "Heaters (kWh/day)", [](const SummaryColumn& c) { return c.energy.heaters; }, true);
  row(t + 28, "Accessories (kWh/day)", [](const SummaryColumn& c) { return c.energy.accessories; },
      true);
  row(t + 29, "Defrost (kWh/day)", [](const SummaryColumn& c) { return c.energy.defrost; }, true);
  row(t + 31, "Total (kWh/day)", [](const SummaryColumn& c) { return c.energy.Total(); }, true);
  // The row of the last line written. The caller places the next block from it, so it must change
  // along with the offsets above.
  return t + 31;
}

// One line of the cabinet block, with the values of both sections. stepBefore is how far to move
// down before writing: 1 takes the next row, 2 leaves one blank row first.
struct LoadRow {
  const char* label;
  double lower, upper;  // W
  int stepBefore = 1;
};

// The cabinet's constant loads; returns the footnote's row.
int WriteCabinetBlock(ResultsSheet& s, const ResultsWorkbookInputs& in, int h) {
  const CCabinetLoads& q = in.loads;
  const int type = in.app.m_nCabinetType;
  const bool dual = type == CabinetType::overUnder;
  // The electric anti-sweat line is listed only when this setting is 0; the vapor-line one is
  // listed in either case.
  const bool electric = in.app.m_antiSweatCycleWithCompressor == 0;
  // Takes only arrays of exactly two values, the lower section first and the upper second; another
  // size would not compile.
  const auto both = [](const double (&v)[2]) { return std::make_pair(v[0], v[1]); };
  const auto line = [&](const char* label, std::pair<double, double> v) {
    return LoadRow{label, v.first, v.second};
  };
  // Door accessories and the other accessories are reported as one line, added section by section.
  const std::pair<double, double> accessories = {q.m_qDoorAccessories[0] + q.m_qAccessories[0],
                                                 q.m_qDoorAccessories[1] + q.m_qAccessories[1]};
  const std::pair<double, double> condensation = {q.m_qDoorCondensation, q.m_qDoorCondensationUpper};
  const std::pair<double, double> frost = {q.m_qDoorFrost, q.m_qDoorFrostUpper};
  const std::pair<double, double> none = {0.0, 0.0};

  std::vector<LoadRow> rows;
  // Appends to the rows, so it has to run after the list for the cabinet type is assigned; the
  // assignment would discard lines added earlier. Both branches below call it at the same place in
  // the order.
  const auto openDoor = [&] {
    rows.push_back(line("Open Door Sensible", both(q.m_qDoorSensible)));
    rows.push_back(line("Open Door Condensation", condensation));
    rows.push_back(line("Open Door Frost", frost));
    if (electric) rows.push_back(line("Cabinet Electric Anti-sweat", both(q.m_qElecAntiSweat)));
    rows.push_back(line("Cabinet Vapor-line Anti-sweat", both(q.m_qVaporAntiSweat)));
  };
  if (dual) {
    s.BoldText(h, 1, "CABINET LOADS*");
    const std::array<const char*, 3> heads = {"Lower Cab", "Upper Cab", "Total"};
    for (int k = 0; k < 3; ++k) {
      s.BoldText(h, 2 + k, heads[static_cast<std::size_t>(k)]);
      s.Right(h, 2 + k);
    }
    rows = {line("Top", both(q.m_qTop)),
            line("Side Walls", both(q.m_qSides)),
            line("Back Wall", both(q.m_qBack)),
            line("Bottom Wall", both(q.m_qBottom)),
            line("Front Doors", both(q.m_qFrontDoors)),
            line("Back Doors", both(q.m_qBackDoors)),
            line("Cabinet Thermal Breaks", both(q.m_qThermalBreak)),
            line("Door Gaskets", both(q.m_qGasket)),
            line("Cabinet Separator", both(q.m_qSeparator))};
    // Leaves a blank row under the column heads. The single-section lists keep the step of 1 and
    // start directly below their title.
    rows.front().stepBefore = 2;
    openDoor();
    rows.push_back(line("Glass Doors Anti-sweat", both(q.m_qGlassDoorAntiSweat)));
    rows.push_back(line("Accessories Heat", accessories));
    rows.push_back(line("Penetration Heat Leaks", both(q.m_qPenetration)));
  } else {
    s.BoldText(h, 1, "CABINET DATA*");
    // A single-section model prints only the lower value, so the zero just fills the pair.
    const std::pair<double, double> housing = {q.m_qHousing, 0.0};
    // Each cabinet type lists its own surfaces in its own order, and some types take a value from
    // fields the others do not use, such as the panels and the separate front and back walls of
    // the milk cooler.
    if (type == CabinetType::bottleCooler) {
      rows = {line("Top", both(q.m_qTop)),
              line("Side Walls", both(q.m_qSides)),
              line("Bottom Wall", both(q.m_qBottom)),
              line("Compressor Compartment", both(q.m_qCompCompartment)),
              line("Door", both(q.m_qFrontDoors)),
              line("Cabinet Thermal Breaks", both(q.m_qThermalBreak)),
              line("Door Gaskets", both(q.m_qGasket))};
    } else if (type == CabinetType::milkCooler) {
      rows = {line("Front Top Moveable Panel", {q.m_qFrontPanel, 0.0}),
              line("Back Top Moveable Panel", {q.m_qBackPanel, 0.0}),
              line("Evaporator Housing", housing),
              line("Side Walls", both(q.m_qSides)),
              line("Front Wall", {q.m_qFrontWall, 0.0}),
              line("Back Wall", {q.m_qBackWall, 0.0}),
              line("Bottom Wall", both(q.m_qBottom)),
              line("Compressor Compartment", none),
              line("Front Door", both(q.m_qFrontDoors)),
              line("Back Door", both(q.m_qBackDoors)),
              line("Cabinet Thermal Breaks", both(q.m_qThermalBreak)),
              line("Door Gaskets", both(q.m_qGasket))};
    } else {
      rows = {line("Top", both(q.m_qTop)),
              line("Evaporator Housing", housing),
              line("Side Walls", both(q.m_qSides)),
              line("Back Wall", both(q.m_qBack)),
              line("Bottom Wall", both(q.m_qBottom)),
              line("Compressor Compartment", both(q.m_qCompCompartment)),
              line("Front Doors", both(q.m_qFrontDoors)),
              line("Back Doors", both(q.m_qBackDoors)),
              line("Cabinet Thermal Breaks", both(q.m_qThermalBreak)),
              line("Door Gaskets", both(q.m_qGasket))};
    }
    openDoor();
    // The bottle and milk coolers have no line for glass door anti-sweat heat.
    if (type != CabinetType::bottleCooler && type != CabinetType::milkCooler)
      rows.push_back(line("Glass Doors Anti-sweat", both(q.m_qGlassDoorAntiSweat)));
    rows.push_back(line("Accessories Heat", accessories));
    rows.push_back(line("Penetration Heat Leaks", both(q.m_qPenetration)));
  }
  // The total is the one the load calculation holds, not a sum of the rows above. A line added to
  // or dropped from the lists therefore does not change it.
  LoadRow total = line("Total Constant Load", both(q.m_qTotal));
  total.stepBefore = 2;
  rows.push_back(total);

  int r = h;
  for (const LoadRow& row : rows) {
    // The step comes before the write. In the dual block with h = 50, the top goes to row 52 and
    // the side walls to row 53; the total's step of 2 sets it apart by a blank row.
    r += row.stepBefore;
    s.Text(r, 1, row.label);
    s.Number(r, 2, Power(row.lower));
    if (dual) {
      s.Number(r, 3, Power(row.upper));
      // The sections are added in watts and converted once, so the printed total may differ in the
      // last digit from the sum of the two rounded figures.
      s.Number(r, 4, Power(row.lower + row.upper));
    }
  }
  // The footnote stands one blank row below the total, and its row is returned as the end of the
  // block.
  r += 2;
  s.Text(r, 1, "* Btu/hr, not including cycle-dependent loads");
  return r;
}

// The cycle data table of a loop whose first row is c; returns its last row.
int WriteCycleData(ResultsSheet& s, const ResultsWorkbookInputs& in, int c, bool upper) {
  const CAnalysisApp& app = in.app;
  const CycleLoopView loop = CycleLoopFigures(in.doc, in.solver, upper);
  // The loop's enthalpy, entropy and flow are on a molar basis. Dividing the first two by the
  // molar mass, and multiplying the flow by it, gives the figures per mass that the headings name.
  const double M = MolarMassOf(in.doc, loop.refrigerant);
  // The upper table follows the lower one, so it shows only its section name and does not repeat
  // the block title.
  if (upper) {
    s.BoldText(c, 2, "Upper Section");
  } else {
    s.BoldText(c, 1, "CYCLE DATA");
    if (app.m_nCabinetType == CabinetType::overUnder) s.BoldText(c, 2, "Lower Section");
  }
  static constexpr std::array<const char*, 6> kHeads = {"Temp",     "Press",   "Density",
                                                        "Enthalpy", "Entropy", "Quality"};
  static constexpr std::array<const char*, 6> kUnits = {"(F)  ",     "(psi) ",     "(lb/ft3)",
                                                        "(Btu/lb)", "(Btu/lb-F)", "(-)  "};
  s.BoldText(c + 2, 1, "State Point");
  for (int k = 0; k < 6; ++k) {
    s.BoldText(c + 2, 2 + k, kHeads[static_cast<std::size_t>(k)]);
    s.Right(c + 2, 2 + k);
    s.RightText(c + 3, 2 + k, kUnits[static_cast<std::size_t>(k)]);
  }
  // State points run down from c + 5, while the rows after them are fixed from c + 18 on. More
  // than 13 state points would be overwritten by the refrigerant line.
  int r = c + 5;
  for (const StatePointLabel& label : kStatePointLabels) {
    // Point numbers count from 1 and the loop's arrays from 0, so point 1 reads element 0.
    const auto i = static_cast<std::size_t>(label.point - 1);
    s.Text(r, 1, WorkbookStatePointText(label));
    // The loop holds kelvin and the conversion starts from Celsius: 273.15 K becomes 0 C and is
    // printed as 32 F.
    s.Number(r, 2, ToEnglishUnits(UNIT_TEMP, loop.T[i] - 273.15));
    s.Number(r, 3, ToEnglishUnits(UNIT_PRESSURE, loop.P[i]));
    s.Number(r, 4, ToEnglishUnits(UNIT_DENSITY, loop.rho[i]));
    s.Number(r, 5, ToEnglishUnits(UNIT_ENTHALPY, loop.h[i] / M));
    s.Number(r, 6, ToEnglishUnits(UNIT_ENTROPY, loop.s[i] / M));
    s.Number(r, 7, loop.x[i]);
    ++r;
  }
  s.Text(c + 18, 1, "Refrigerant");
  const auto& names = in.doc.m_strRefrigNames;
  // An index outside the name list leaves the refrigerant's cell empty and the label standing
  // alone.
  if (loop.refrigerant >= 0 && loop.refrigerant < static_cast<int>(names.size()))
    s.RightText(c + 18, 2, names[static_cast<std::size_t>(loop.refrigerant)]);
  s.Text(c + 19, 1, "Cabinet Temperature (F)");
  s.Text(c + 19, 2, upper ? app.m_tempMediumCompartment : app.m_tempLowCompartment);
  s.Text(c + 20, 1, "Room Temperature (F)");
  s.Text(c + 20, 2, app.m_tempRoomAir);
  s.Text(c + 22, 1, "Compressor File:");
  s.Text(c + 22, 2, upper ? app.m_mapFileFF : app.m_mapFile);
  s.Text(c + 23, 1, "Evaporator:");
  s.Text(c + 23, 2, EvaporatorKindText(app, in.doc, upper, true));
  s.Text(c + 24, 1, "Condenser:");
  s.Text(c + 24, 2, upper ? CondenserKindText(app.m_condConfigFF, app.m_condFinTypeFF,
                                                app.m_condUserAirSideFF)
                          : CondenserKindText(app.m_condConfig, app.m_condFinType,
                                              app.m_condUserAirSide));
  const auto value = [&](int r2, const char* label, double v) {
    s.Text(r2, 1, label);
    s.Number(r2, 2, v);
  };
  // Heat flows and compressor power come in kJ/h here, unlike the watts of the summary and cabinet
  // blocks, so they need this conversion and not Power.
  const auto energy = [](double kJh) { return ToEnglishUnits(UNIT_ENERGY, kJh); };
  value(c + 26, "Mass Flow Rate (lb/hr):", ToEnglishUnits(UNIT_MASS, loop.massFlow * M));
  value(c + 27, "Evaporator Capacity (Btu/hr):", energy(loop.capacity));
  value(c + 28, "Condenser Heat Rejection (Btu/hr):", energy(loop.condHeat));
  value(c + 29,
        upper ? "Compressor Shell Rejection (Btu/hr):" : "Compressor Shell Heat Rejection (Btu/hr):",
        energy(loop.shellHeat));
  value(c + 31, "Compressor Capacity (Btu/hr):", energy(loop.mapCapacity));
  value(c + 32, "Compressor Power (Btu/hr):", energy(loop.power));
  // Both figures have the same unit, so the ratio needs no conversion. A power of zero gives a
  // value that is not finite, which ResultNumber prints as "N/A".
  value(c + 33, "Compressor COP (-):", loop.mapCapacity / loop.power);
  // Uses the evaporator capacity of the cycle, where the line above uses the compressor's own
  // capacity; the two ratios differ whenever those capacities do.
  value(c + 34, "Cycle COP (-):", loop.capacity / loop.power);
  value(c + 36, "Compression Ratio (-):", loop.pressureRatio);
  value(c + 37, "Compressor Isentropic Efficiency (-):", loop.isentropic);
  return c + 37;
}

const char* const kUntitled = "Untitled";

// A file name's bytes on the usual file systems, when the folder cannot tell its own.
constexpr std::size_t kFileNameBytes = 255;

char FileNameCharacter(char c) {
  // A plain char may be signed, and bytes from 0x80 on would then be negative and fail the range
  // tests below.
  const auto byte = static_cast<unsigned char>(c);
  // Control characters, and the bytes 0x80 to 0x9F that stand for controls or for nothing.
  static const std::string kAssigned = "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                                        "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F";
  if (byte < 0x20 || byte == 0x7F ||
      (byte >= 0x80 && byte <= 0x9F && kAssigned.find(c) == std::string::npos))
    return '_';
  // Windows does not accept these characters in file names, and a slash would also split the name
  // into folders.
  switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
      return '_';
    default:
      return c;
  }
}

}  // namespace

std::string ResultNumber(double value) {
  return std::isfinite(value) ? FormatNumber(value, -3) : "N/A";
}

// The name is the cleaned title, then the stamp, then the extension. The stamp goes down to
// minutes, so two runs of one title within the same minute give the same path.
std::filesystem::path ResultsWorkbookPath(const std::filesystem::path& folder,
                                          const std::string& title, const std::tm& runTime,
                                          bool xlsx) {
  // A title with nothing a user could read in a file name ("???" of a new model, "*", blanks,
  // dots) names the workbook "Untitled"; such a name also never leaves the folder.
  const bool readable = std::any_of(title.begin(), title.end(), [](char c) {
    // One character is enough if it is neither a blank nor a dot and passes the filter unchanged:
    // "A*" is readable and becomes "A_", while "* ." is not.
    return c != ' ' && c != '.' && FileNameCharacter(c) == c;
  });
  std::string name = readable ? std::string() : kUntitled;
  if (readable) {
    for (const char c : title) name += FileNameCharacter(c);
  }
  char stamp[32];
  // The time structure counts years from 1900 and months from 0, so tm_year 124 with tm_mon 2
  // prints as 202403. The stamp comes to 14 characters.
  std::snprintf(stamp, sizeof stamp, "_%04d%02d%02d-%02d%02d", runTime.tm_year + 1900,
                runTime.tm_mon + 1, runTime.tm_mday, runTime.tm_hour, runTime.tm_min);
  const std::string tail = std::string(stamp) + (xlsx ? ".xlsx" : ".xls");
  // A long title is cut so that the name fits the file system; the stamp stays whole.
  const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
  // The system call returns -1 when there is no limit or it cannot tell, and the usual value is
  // then used. The length is measured after conversion to a file name, where a character may take
  // more than one byte. With 255 bytes and a tail of 14 + 5 for ".xlsx", 236 bytes are left for
  // the title.
  const std::size_t nameMax = limit > 0 ? static_cast<std::size_t>(limit) : kFileNameBytes;
  while (!name.empty() && FileNameOfText(name + tail).native().size() > nameMax) name.pop_back();
  return folder / FileNameOfText(name + tail);
}

void FillResultsSheet(CWorkbookCells& cells, workbook::Worksheet& sheet,
                      const ResultsWorkbookInputs& in, const std::tm& runTime) {
  ResultsSheet s{cells, sheet};
  const CAnalysisApp& app = in.app;
  const int type = app.m_nCabinetType;
  sheet.SetStandardWidth(12.0);
  cells.m_pRange = sheet.Cells(1, 1);
  cells.m_pRange->SetColumnWidth(45.0);
  sheet.SetDefaultNumberFormat("#,##0.000");
  sheet.SetLandscape(true);
  sheet.SetFitToPagesWide(1);

  // The current file is a file name, not a text of the model.
  sheet.Cells(1, 1).PutValue("Report File: " + Utf8OfFileName(app.m_strCurrentFile));
  s.Text(2, 1, "VEMO Cabinet Loads and Cycle Analysis");
  // In English whatever language the desktop has, as the input workbook writes it.
  s.Text(3, 1, inputbook::WorkbookDateText(runTime));
  s.BoldText(6, 1, "DESCRIPTION OF ANALYSIS");
  int r = 7;
  for (const std::string& line : DescriptionRows(app.m_strDescription)) s.Text(r++, 1, line);
  // The description's length moves everything below it, with one blank row between. A single line
  // in row 7 leaves r at 8, so the summary heading goes to row 9 and the figures start at row 14.
  const int y = r + 1;
  s.BoldText(y, 1, "SUMMARY DATA");
  s.Text(y + 1, 1, CabinetTypeName(type, CabinetNameStyle::sentence));
  s.Text(y + 2, 1, "Cabinet model: " + app.m_strFileTitle);
  s.Text(y + 3, 1, type == CabinetType::overUnder ? "Dual Loop Cycle" : "Single Evaporator Cycle");

  int last = y + 5;
  if (in.noSolution) {
    s.Text(last, 1, "No Solution");
  } else {
    // Each call starts from the row the previous one returned, and the step of 3 leaves two blank
    // rows between blocks. The calls must keep this order, or blocks would overlap.
    last = WriteSummary(s, in, y + 5);
    last = WriteCabinetBlock(s, in, last + 3);
    last = WriteCycleData(s, in, last + 3, false);
  }
  if (type == CabinetType::overUnder) last = WriteCycleData(s, in, last + 3, true);
  // The end of the report is recorded before the detail writers run, as they are given no row of
  // their own. For the over-under type it already includes the upper cycle table.
  cells.m_nReportRow = last;
  WriteSimulationDetailsLower(cells, sheet, in);
  if (type == CabinetType::overUnder) WriteSimulationDetailsUpper(cells, sheet, in);
}

std::filesystem::path WriteExcelReport(CWorkbookCells& cells, const ResultsWorkbookInputs& in,
                                       const std::filesystem::path& resultsFolder,
                                       const std::tm& runTime) {
  // An empty folder would put the workbook wherever the program happens to run.
  if (resultsFolder.empty()) throw workbook::AutomationError("No results folder is set.");
  cells.m_pWorkbook = cells.m_pExcelApp->GetWorkbooks().Add();
  // The workbook is closed before the application quits. Success and failure share this, so the
  // application is not left running after an error.
  const auto closeAll = [&] {
    cells.m_pWorkbook->Close();
    cells.m_pExcelApp->Quit();
  };
  try {
    FillResultsSheet(cells, cells.m_pWorkbook->ActiveSheet(), in, runTime);
    const auto path = ResultsWorkbookPath(resultsFolder, in.app.m_strFileTitle, runTime,
                                          in.app.m_bXlsxFormat != 0);
    std::error_code ignored;
    // Clears away an earlier workbook of the same name. A missing file is no error, and a failed
    // removal is ignored because the save that follows decides whether the path can be written.
    std::filesystem::remove(path, ignored);
    cells.m_pWorkbook->SaveAs(path);
    closeAll();
    return path;
  } catch (...) {
    closeAll();
    // The caller gets the original error once the workbook is closed; a path is returned only
    // after a completed save.
    throw;
  }
}
