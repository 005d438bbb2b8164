// The Cycle Data report: the state points of a loop, what the loop is made of, and the
// compressor's flows, heats and efficiencies.
#include <algorithm>
#include <array>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/UnitConversion.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/cycle/StatePointLabels.h"
#include "engine/run/ResultFigures.h"
#include "mainwindow/reports/ReportRenderer.h"

namespace {

// The refrigerant code of a loop indexes this list. DrawDescription tests the code against a
// literal 7 before it looks here, so a new name needs that limit raised as well.
constexpr std::array<const char*, 7> kRefrigerantNames = {"R134a", "R152a", "R290", "R404A",
                                                          "R507A", "R600a", "R744"};

// The loop carries enthalpy and entropy per mole, so both are divided by the molar mass M to get
// the values per unit of mass that the headings promise. The cursor starts on the heading line and
// is left on the last row, from where the caller's next step counts.
void DrawStateTable(CReportRenderer& r, const CycleLoopView& loop, double M, bool upper) {
  r.Text(1, "State Point");
  r.Text(9, " Temp");
  r.Text(15, upper ? "Press" : " Press");
  r.Text(20, upper ? "Density" : " Density");
  r.Text(25, "Enthalpy");
  r.Text(30, "Entropy");
  r.Text(35, "Quality");
  r.Step(1);
  r.Text(9, "   (F)");
  r.Text(15, " (psi)");
  r.Text(20, " (lb/ft3)");
  r.Text(25, "(Btu/lb)");
  r.Text(30, "(Btu/lb-F)");
  r.Text(35, "    (-)");
  r.Step(2);
  // The step comes before each row but the first, because the headings have already moved the
  // cursor to the first row.
  bool first = true;
  for (const StatePointLabel& label : kStatePointLabels) {
    if (!first) r.Step(1);
    first = false;
    // Labels number the state points from 1 and the loop arrays count from 0, so point 7 reads
    // index 6.
    const int i = label.point - 1;
    r.Text(1, ReportStatePointText(label));
    // Temperatures are held in kelvin and the converter takes Celsius: 293.15 K goes in as 20 and
    // prints as 68.00.
    r.Number(ToEnglishUnits(UNIT_TEMP, loop.T[i] - 273.15), 2, 10, 3);
    r.Number(ToEnglishUnits(UNIT_PRESSURE, loop.P[i]), 2, 15, 6);
    r.Number(ToEnglishUnits(UNIT_DENSITY, loop.rho[i]), 2, 20, 7);
    r.Number(ToEnglishUnits(UNIT_ENTHALPY, loop.h[i] / M), 2, 25, 7);
    r.Number(ToEnglishUnits(UNIT_ENTROPY, loop.s[i] / M), 3, 30, 7);
    r.Number(loop.x[i], 3, 35, 6);
  }
}


void DrawDescription(CReportRenderer& r, const ReportResults& res, const CycleLoopView& loop,
                     bool upper) {
  const CAnalysisApp& app = res.app;
  const int type = app.m_nCabinetType;
  r.Step(4);
  r.Text(1, "Refrigerant:");
  // A code outside 0 to 6 leaves the label without a name instead of reading past the list.
  if (loop.refrigerant >= 0 && loop.refrigerant < 7) {
    r.Text(15, upper && loop.refrigerant == 2
                   ? "  R290"
                   : kRefrigerantNames[static_cast<std::size_t>(loop.refrigerant)]);
  }
  r.Step(2);
  r.Text(1, "Cabinet Type:");
  r.Text(15, ReportCabinetName(type, "Over / Under"));
  // When this test fails, the step is skipped along with the text, so the room temperature moves
  // up and no gap is left.
  if (IsCabinetType(type)) {
    r.Step(1);
    r.Text(1, "Cabinet Temperature (F):");
    r.Text(15, upper ? app.m_tempMediumCompartment : app.m_tempLowCompartment);
  }
  r.Step(1);
  r.Text(1, "Room Temperature (F):");
  r.Text(15, app.m_tempRoomAir);
  r.Step(2);
  r.Text(1, "Compressor File:");
  r.Text(15, upper ? app.m_mapFileFF : app.m_mapFile);
  r.Step(1);
  // The lower section names its evaporator as the freezer's for every cycle but the single
  // evaporator one; the upper section uses the plain label.
  r.Text(1, !upper && res.doc.m_cycleConfig != CycleType::singleEvaporator ? "Freezer evaporator:" : "Evaporator:");
  r.Text(15, EvaporatorKindText(app, res.doc, upper, false));
  r.Step(1);
  r.Text(1, "Condenser:");
  r.Text(15, upper ? CondenserKindText(app.m_condConfigFF, app.m_condFinTypeFF, app.m_condUserAirSideFF)
                   : CondenserKindText(app.m_condConfig, app.m_condFinType, app.m_condUserAirSide));
}

void DrawCompressor(CReportRenderer& r, const CycleLoopView& loop, double M) {
  // Steps first and draws afterwards, so a step of 2 leaves one blank line above the row. A null
  // unit marks a ratio, which gets no text after its number.
  const auto line = [&](int step, const char* label, double value, const char* unit) {
    r.Step(step);
    r.Text(1, label);
    r.Number(value, 2, 15, 6);
    // One average character after the number at the least, however narrow the report.
    if (unit) r.TextAt(std::max(r.Stop(17) + r.m_nCharWidth, r.Stop(15) + 7 * r.m_nCharWidth), unit);
  };
  const auto energy = [](double kJh) { return ToEnglishUnits(UNIT_ENERGY, kJh); };
  // The flow is molar, and multiplying by M turns it into a mass flow before the conversion.
  line(2, "Mass Flow Rate:", ToEnglishUnits(UNIT_MASS, loop.massFlow * M), "lb/hr");
  line(1, "Evaporator Capacity:", energy(loop.capacity), "Btu/hr");
  line(1, "Condenser Heat Rejection:", energy(loop.condHeat), "Btu/hr");
  line(1, "Compressor Shell Heat Rejection:", energy(loop.shellHeat), "Btu/hr");
  line(2, "Compressor Capacity:", energy(loop.mapCapacity), "Btu/hr");
  line(1, "Compressor Power:", energy(loop.power), "Btu/hr");
  // The two COPs share the same power but not the same capacity: this one takes mapCapacity, the
  // next the loop's own capacity. Both divide unconverted figures, as the units cancel: 600 over
  // 400 prints 1.50.
  line(1, "Compressor COP:", loop.mapCapacity / loop.power, nullptr);
  line(1, "Cycle COP:", loop.capacity / loop.power, nullptr);
  line(2, "Compression Ratio:", loop.pressureRatio, nullptr);
  line(1, "Compressor Isentropic Efficiency:", loop.isentropic, nullptr);
}

void DrawUpperSection(CReportRenderer& r, const ReportResults& res) {
  // In a whole print job this section gets its own page. The number is raised before the call
  // because the header begins a new page only for numbers above 1.
  if (r.PrintingWholeReport()) r.PrintPageHeader(++r.m_nPageNumber);
  r.SelectFont(CReportRenderer::kTitleFont);
  // A fresh page needs just one line under its header; elsewhere four lines part the title from
  // the lower section above.
  r.Step(r.PrintingWholeReport() ? 1 : 4);
  r.Centred("Cycle Data");
  r.SelectFont(CReportRenderer::kHeadingFont);
  r.Step(2);
  r.Centred("Dual Loop Cycle");
  r.Step(1);
  r.Centred("Upper Section");
  r.SelectFont(r.BodyFont());
  // Step multiplies by the height of the font selected last, so the body font has to be chosen
  // before this gap is measured.
  r.Step(3);
  const CycleLoopView loop = CycleLoopFigures(res.doc, res.solver, true);
  // The molar mass is looked up again for this loop, since the two loops can hold different
  // refrigerants.
  const double M = MolarMassOf(res.doc, loop.refrigerant);
  DrawStateTable(r, loop, M, true);
  DrawDescription(r, res, loop, true);
  DrawCompressor(r, loop, M);
}

}  // namespace

void DrawCycleDataReport(CReportRenderer& r, const ReportResults& res, bool upperOnly) {
  const CAnalysisApp& app = res.app;
  const bool dual = app.m_cycleType == CycleType::dualLoop;
  // A request for the upper section alone draws nothing unless the cycle is a dual loop.
  if (upperOnly) {
    if (dual) DrawUpperSection(r, res);
    return;
  }
  DrawTitleBlock(r, app, "Cycle Data", r.PrintingWholeReport() ? 1 : 4, "Over / Under model",
                 CReportRenderer::kHeadingFont, true);
  r.SelectFont(r.BodyFont());
  r.Step(3);
  // After a failed run the message replaces the body, and the return keeps the loop figures from
  // being worked out at all.
  if (DrawNoSolution(r, res, 9)) return;

  const CycleLoopView loop = CycleLoopFigures(res.doc, res.solver, false);
  const double M = MolarMassOf(res.doc, loop.refrigerant);
  DrawStateTable(r, loop, M, false);
  // Index 6 is state point 7, and 293.15 K is 20 C, the 68 F of the text.
  if (res.doc.m_antiSweatUseSource2 && loop.T[6] < 293.15) {
    r.Step(2);
    r.Text(1, "WARNING:  Temperature leaving the liquid line is < 68 F");
    // DrawDescription opens with a step of four lines. Going back one puts it three lines below
    // the warning, or five below the table instead of the usual four.
    r.Step(-1);
  }
  DrawDescription(r, res, loop, false);
  DrawCompressor(r, loop, M);
  // The upper loop follows on the screen and on page 2 of a print job; a preview asks for it
  // as a page of its own.
  if (dual && r.m_nKind != kReportCycleDataUpper && !(r.Printing() && !r.PrintingWholeReport())) {
    DrawUpperSection(r, res);
  }
}
