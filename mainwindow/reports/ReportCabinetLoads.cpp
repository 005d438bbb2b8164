// The Cabinet Loads report: the constant heat loads of the cabinet's components, in one of
// four layouts by cabinet type.
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/UnitConversion.h"
#include "engine/loads/CabinetLoads.h"
#include "mainwindow/reports/ReportRenderer.h"

namespace {

// The values are single bits, so one line can name several layouts: kStandard | kBottle is 3.
enum Layout { kStandard = 1, kBottle = 2, kMilk = 4 };

// A table row of the single-column report; the rows print in table order.
struct LoadLine {
  const char* label;
  double value;  // W
  int layouts;   // the layouts that print the line
};

// The asterisk answers the one in the report title. The caller passes the stop at which its own
// labels begin, so the note lines up with them.
void DrawNote(CReportRenderer& r, int stop) {
  r.Step(3);
  r.Text(stop, "* Btu/hr, not including cold-wall effects, electric defrost,");
  r.Step(1);
  r.Text(stop, "   fans, or other compressor cycle dependent loads");
}

// Draws the three layouts that have one cabinet column. A single table holds the lines of all of
// them, and the layout passed in must be one bit, not a combination.
void DrawSingleColumn(CReportRenderer& r, const ReportResults& res, int layout) {
  const CCabinetLoads& q = res.loads;
  // When the anti-sweat heater cycles with the compressor, its line gets the layout mask 0 and is
  // not printed in any layout, since the report lists constant loads.
  const bool cyclesAntiSweat = res.app.m_antiSweatCycleWithCompressor != 0;
  const int all = kStandard | kBottle | kMilk;
  // A value whose label differs by layout has several rows with separate masks: m_qFrontDoors[0]
  // prints as "Front Doors", "Door" or "Front Door". Where the value itself differs, the row
  // chooses it: the milk layout takes m_qBackWall for the back wall and prints zero for the
  // compressor compartment. A new row needs masks that do not overlap those of a row with the same
  // meaning, or the load appears twice.
  const std::vector<LoadLine> lines = {
      {"Front Top Moveable Panel", q.m_qFrontPanel, kMilk},
      {"Back Top Moveable Panel", q.m_qBackPanel, kMilk},
      {"Top", q.m_qTop[0], kStandard | kBottle},
      {res.app.m_coldWallCabinet ? "Top Stationary Panel" : "Evaporator Housing", q.m_qHousing,
       kMilk},
      {"Evaporator Housing", q.m_qHousing, kStandard},
      {"Side Walls", q.m_qSides[0], all},
      {"Front Wall", q.m_qFrontWall, kMilk},
      {"Back Wall", layout == kMilk ? q.m_qBackWall : q.m_qBack[0], kStandard | kMilk},
      {"Bottom Wall", q.m_qBottom[0], all},
      {"Compressor Compartment", layout == kMilk ? 0.0 : q.m_qCompCompartment[0], all},
      {"Front Doors", q.m_qFrontDoors[0], kStandard},
      {"Back Doors", q.m_qBackDoors[0], kStandard},
      {"Door", q.m_qFrontDoors[0], kBottle},
      {"Front Door", q.m_qFrontDoors[0], kMilk},
      {"Back Door", q.m_qBackDoors[0], kMilk},
      {"Cabinet Thermal Breaks ", q.m_qThermalBreak[0], all},
      {"Door Gaskets", q.m_qGasket[0], kStandard},
      {"Door Gasket", q.m_qGasket[0], kBottle | kMilk},
      {"Open Door Sensible", q.m_qDoorSensible[0], all},
      {"Open Door Condensation", q.m_qDoorCondensation, all},
      {"Open Door Frost", q.m_qDoorFrost, all},
      {"Cabinet Electric Anti-sweat", q.m_qElecAntiSweat[0], cyclesAntiSweat ? 0 : all},
      {"Cabinet Vapor-line Anti-sweat", 0.0, all},
      {"Glass Doors Anti-sweat", q.m_qGlassDoorAntiSweat[0], kStandard},
      {"Accessories Heat", q.m_qDoorAccessories[0] + q.m_qAccessories[0], all},
      {"Penetration Heat Leaks", q.m_qPenetration[0], kStandard},
      {"Penetrations", q.m_qPenetration[0], kBottle | kMilk},
  };
  for (const LoadLine& line : lines) {
    // For the bottle layout, 2, a row with mask 3 gives 3 & 2 = 2 and prints, while a milk row
    // gives 4 & 2 = 0 and is skipped. Skipping comes before the step, so no blank line is left.
    if ((line.layouts & layout) == 0) continue;
    r.Step(1);
    r.Text(11, line.label);
    r.Number(ToEnglishUnits(UNIT_POWER, line.value), 3, 27, 2);
  }
  r.Step(2);
  r.Text(11, "Total Constant Load");
  // The total is the one stored with the loads, not a sum of the rows above, so adding or hiding a
  // row does not change it.
  r.Number(ToEnglishUnits(UNIT_POWER, q.m_qTotal[0]), 3, 27, 2);
  DrawNote(r, 11);
}

// Prints the lower and upper cabinets side by side. In the load arrays, index 0 is the lower
// cabinet and index 1 the upper; condensation and frost have separate members for the upper one.
void DrawDualColumns(CReportRenderer& r, const ReportResults& res) {
  const CCabinetLoads& q = res.loads;
  struct DualLine {
    const char* label;
    double lower, upper;
  };
  std::vector<DualLine> lines = {
      {"Top", q.m_qTop[0], q.m_qTop[1]},
      {"Side Walls", q.m_qSides[0], q.m_qSides[1]},
      {"Back Wall", q.m_qBack[0], q.m_qBack[1]},
      {"Bottom Wall", q.m_qBottom[0], q.m_qBottom[1]},
      {"Front Doors", q.m_qFrontDoors[0], q.m_qFrontDoors[1]},
      {"Back Doors", q.m_qBackDoors[0], q.m_qBackDoors[1]},
      {"Cabinet Thermal Breaks", q.m_qThermalBreak[0], q.m_qThermalBreak[1]},
      {"Door Gasket", q.m_qGasket[0], q.m_qGasket[1]},
      {"Cabinet Separator", q.m_qSeparator[0], q.m_qSeparator[1]},
      {"Open Door Sensible", q.m_qDoorSensible[0], q.m_qDoorSensible[1]},
      {"Open Door Condensation", q.m_qDoorCondensation, q.m_qDoorCondensationUpper},
      {"Open Door Frost", q.m_qDoorFrost, q.m_qDoorFrostUpper},
  };
  // This row is left out under the same condition as in the single-column report. The rows after
  // it are appended one by one so that it keeps its place in the printed order.
  if (!res.app.m_antiSweatCycleWithCompressor) {
    lines.push_back({"Cabinet Electric Anti-sweat", q.m_qElecAntiSweat[0], q.m_qElecAntiSweat[1]});
  }
  lines.push_back({"Cabinet Vapor-line Anti-sweat", 0.0, 0.0});
  lines.push_back(
      {"Glass Doors Anti-sweat", q.m_qGlassDoorAntiSweat[0], q.m_qGlassDoorAntiSweat[1]});
  lines.push_back({"Accessories Heat", q.m_qDoorAccessories[0] + q.m_qAccessories[0],
                   q.m_qDoorAccessories[1] + q.m_qAccessories[1]});
  lines.push_back({"Penetrations", q.m_qPenetration[0], q.m_qPenetration[1]});

  r.Step(1);
  r.Text(23, "Lower Cab", -6);
  r.Text(29, "Upper Cab", -8);
  // Loads and totals share this helper, so their figures stay under the headings at stops 23 and
  // 29. It does not step to a new line; the caller does that first.
  const auto row = [&](const char* label, double lower, double upper) {
    r.Text(9, label);
    r.Number(ToEnglishUnits(UNIT_POWER, lower), 3, 23, 2);
    r.Number(ToEnglishUnits(UNIT_POWER, upper), 3, 29, 2);
  };
  for (const DualLine& line : lines) {
    r.Step(1);
    row(line.label, line.lower, line.upper);
  }
  r.Step(2);
  row("Total Constant Load", q.m_qTotal[0], q.m_qTotal[1]);
  DrawNote(r, 9);
}

}  // namespace

// Draws the title, then picks the layout by cabinet type.
void DrawCabinetLoadsReport(CReportRenderer& r, const ReportResults& res) {
  const CAnalysisApp& app = res.app;
  const int type = app.m_nCabinetType;
  DrawTitleBlock(r, app, "Cabinet Loads*", r.PrintingWholeReport() ? 1 : 4, "Over / Under model",
                 r.Printing() ? CReportRenderer::kPaperFont : CReportRenderer::kHeadingFont, false);
  r.SelectFont(r.BodyFont());
  r.Step(3);
  // Without a solution there are no loads to print, so the report ends below its title.
  if (DrawNoSolution(r, res, 9)) return;
  switch (type) {
    case CabinetType::uprightCoilHousing:
    case CabinetType::uprightInteriorCoil:
    case CabinetType::rollInCoilHousing:
    case CabinetType::backBar:
    case CabinetType::worktop:
    case CabinetType::baseModel: DrawSingleColumn(r, res, kStandard); break;
    case CabinetType::bottleCooler: DrawSingleColumn(r, res, kBottle); break;
    case CabinetType::milkCooler: DrawSingleColumn(r, res, kMilk); break;
    case CabinetType::overUnder: DrawDualColumns(r, res); break;
    // A type not listed above gets the title block and no load lines, so a new cabinet type must
    // be added to one of the cases.
    default:
      break;
  }
}
