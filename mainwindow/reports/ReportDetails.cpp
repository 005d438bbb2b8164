// The Simulation Details report: how the solution was reached and what the coil models
// computed.
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/NumberText.h"
#include "core/UnitConversion.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/run/ResultFigures.h"
#include "mainwindow/reports/ReportRenderer.h"

namespace {

// One kJ/h is 1000 J in 3600 s, or 0.2778 W. Only the mean U-values need this factor before the
// film conversion; the other coefficients go to it as they are.
constexpr double kWPerKJh = 0.2777777777777778;

// Draws its first heading on the current line without stepping, so the caller sets the gap above.
// It ends on the last interchanger row.
void DrawSolutionBlock(CReportRenderer& r, const ReportResults& res, const DetailsLoop& l) {
  const auto value = [&](int step, const char* label, double v, int decimals) {
    r.Step(step);
    r.Text(1, label);
    r.Number(v, decimals, 15, 6);
  };
  r.Text(1, "NUMBER OF ITERATIONS");
  // With 0 decimals Number prints a whole number, which suits the iteration counts.
  value(1, "Overall Solution Loop:", l.loopIterations, 0);
  value(1, "Last Condenser Loop:", l.condIterations, 0);
  value(1, "Last Evaporator Loop:", l.evapIterations, 0);
  r.Step(2);
  r.Text(1, "SOLUTION TOLERANCES");
  // The tolerances are kept as the text that was entered and are parsed here. They come from the
  // application and not from the loop, so both sections of a dual loop show the same three values.
  value(1, "Overall Solution Loop (F):", ParseNumber(res.app.m_tolLoopText), 2);
  value(1, "Last Condenser Loop (F):", ParseNumber(res.app.m_tolCondenserText), 2);
  value(1, "Last Evaporator Loop (F):", ParseNumber(res.app.m_tolEvaporatorText), 2);
  r.Step(2);
  r.Text(1, "COMPRESSOR");
  value(1, "Capacity Scaling Factor:", l.capacityMult, 3);
  value(1, "Power Scaling Factor:", l.powerMult, 3);
  value(1, "Relative Speed:", l.speedMult, 3);
  r.Step(2);
  r.Text(1, "INTERCHANGER");
  value(1, "Maximum Heat Exchange (Btu/hr):", ToEnglishUnits(UNIT_ENERGY, l.hxDutyMax), 3);
  value(1, "Actual Heat Exchange (Btu/hr):", ToEnglishUnits(UNIT_ENERGY, l.hxDuty), 3);
}

// Fills a table of two columns, evaporator and condenser. Each row steps down once through its
// label, and both cells are then drawn on that line, so a cell must never step by itself. The
// upper section differs in some labels, in its decimals and in how it treats air temperatures.
void DrawExchangerTable(CReportRenderer& r, const ReportResults& res, const DetailsLoop& l,
                        bool upper) {
  const int zoneDecimals = upper ? 2 : 3;
  // The blanks inside these texts count in the width that is centred. Trailing blanks push the
  // evaporator's text to the left and leading ones push the condenser's to the right.
  const auto evapNA = [&] { r.CentredBetween("N/A  ", 16, 17); };
  const auto condNA = [&] { r.CentredBetween("    N/A", 26, 27); };
  const auto evap = [&](double v, int decimals) { r.Number(v, decimals, 15, 6); };
  const auto cond = [&](double v, int decimals) { r.Number(v, decimals, 25, 8); };
  const auto label = [&](int step, const char* text) {
    r.Step(step);
    r.Text(1, text);
  };
  // An airflow of zero or less marks a coil without a fan. The air rows then print a word in place
  // of a number, and the NTU row prints N/A.
  const bool evapNatural = l.evapAirflow <= 0;
  const bool condNatural = l.condAirflow <= 0;
  // An air line: a number, or "Natural" for a coil without a fan.
  const auto airLine = [&](const char* text, double e, double c, bool naturalTest) {
    label(1, text);
    if (naturalTest && evapNatural)
      r.CentredBetween("Natural    ", 16, 17);
    else
      evap(e, 3);
    if (naturalTest && condNatural)
      r.CentredBetween("  Natural", 26, 27);
    else
      cond(c, 3);
  };
  const auto film = [](double v) { return ToEnglishUnits(UNIT_FILM_COEFF, v); };
  const auto area = [](double v) { return ToEnglishUnits(UNIT_AREA, v); };

  label(1, upper ? "UA Scaling Factor (-):" : "Area Scaling Factor (-):");
  evap(l.fe, upper ? 2 : 3);
  cond(l.fc, upper ? 2 : 3);
  label(1, "Total Air-side Area (ft2):");
  // For a user-given air side there is no modelled area or fin effectiveness to show, so both rows
  // print N/A. The effective area further down is still printed, as it comes from a different
  // field.
  if (l.evapUser)
    evapNA();
  else
    evap(area(l.evapAreaModel), 3);
  if (l.condUser)
    condNA();
  else
    cond(area(l.condAreaModel), 3);
  label(1, "Fin Effectiveness (-):");
  // A worktop cabinet shows no fin effectiveness for the evaporator in either case; its condenser
  // follows the ordinary test.
  if (res.app.m_nCabinetType == CabinetType::worktop || l.evapUser)
    evapNA();
  else
    evap(l.evap->finEfficiency, 3);
  if (l.condUser)
    condNA();
  else
    cond(l.cond->finEfficiency, 3);
  label(1, "Effective Air-side Area (ft2):");
  // The scaling factor is applied to the area here: a factor of 1.2 on 10 ft2 prints 12.000.
  evap(area(l.fe * l.evapArea), 3);
  cond(area(l.fc * l.condArea), 3);
  label(1, "Refrigerant-side Area (ft2):");
  evap(area(l.evap->insideArea), 3);
  cond(area(l.cond->insideArea), 3);
  label(1, "Refrigerant Flow Length (ft):");
  evap(ToEnglishUnits(UNIT_M_TO_FT, l.evapLength), 3);
  cond(ToEnglishUnits(UNIT_M_TO_FT, l.condLength), 3);
  airLine("Air Flow Rate (cfm):", ToEnglishUnits(UNIT_AIRFLOW, l.evapAirflow),
          ToEnglishUnits(UNIT_AIRFLOW, l.condAirflow), true);
  airLine("Air MCp (Btu/hr-F):", ToEnglishUnits(UNIT_RESISTANCE, l.evapAirCapacity),
          ToEnglishUnits(UNIT_RESISTANCE, l.condAirCapacity), true);
  // The last argument lets the lower section print Natural for the air temperatures of a coil
  // without a fan. The upper section passes false and prints the temperatures themselves, while
  // flow and MCp use the word in both sections.
  airLine("Inlet Air Temperature (F):", ToEnglishUnits(UNIT_TEMP, l.evapAirIn),
          ToEnglishUnits(UNIT_TEMP, l.condAirIn), !upper);
  airLine("Outlet Air Temperature (F):", ToEnglishUnits(UNIT_TEMP, l.evapAirOut),
          ToEnglishUnits(UNIT_TEMP, l.condAirOut), !upper);

  label(2, "Fraction in Vapor Regime (-):");
  evap(l.evapFracSuperheat, zoneDecimals);
  cond(l.condFracDesuperheat, zoneDecimals);
  label(1, "Fraction in Two-phase Regime (-):");
  evap(l.evapFracTwoPhase, zoneDecimals);
  cond(l.condFracTwoPhase, zoneDecimals);
  label(1, "Fraction in Liquid Regime (-):");
  // The evaporator is divided into a vapor and a two-phase part only, so its cell is N/A in all
  // three liquid rows.
  evapNA();
  cond(l.condFracSubcool, zoneDecimals);
  label(1, "Average Temperatures (F):");
  evap(ToEnglishUnits(UNIT_TEMP, l.EvaporatorMeanTemperature()), zoneDecimals);
  cond(ToEnglishUnits(UNIT_TEMP, l.CondenserMeanTemperature()), zoneDecimals);

  label(2, "Vapor HT Coefficient (Btu/hr-ft2-F):");
  evap(film(l.evap->hSuperheat), zoneDecimals);
  cond(film(l.cond->hVapour), zoneDecimals);
  label(1, "Two-phase HT Coefficient (Btu/hr-ft2-F):");
  evap(film(l.evap->hTwoPhase), zoneDecimals);
  cond(film(l.cond->hTwoPhase), zoneDecimals);
  label(1, "Liquid HT Coefficient (Btu/hr-ft2-F):");
  evapNA();
  cond(film(l.cond->hLiquid), zoneDecimals);
  label(1, "Air-side HT Coefficient (Btu/hr-ft2-F):");
  evap(film(l.evap->hAir), zoneDecimals);
  cond(film(l.cond->hAir), zoneDecimals);

  label(2, "Vapor-phase U-value (Btu/hr-ft2-F):");
  // The U-values are divided by the scaling factor that the effective area already includes. With
  // a factor of 1.25 a stored 50 becomes 40, and the effective area times this value still gives
  // the same UA as the plain area times 50. The factor must not be zero.
  evap(film(l.evap->uSuperheat / l.fe), zoneDecimals);
  cond(film(l.cond->uVapour / l.fc), zoneDecimals);
  label(1, "Two-phase U-value (Btu/hr-ft2-F):");
  evap(film(l.evap->uTwoPhase / l.fe), zoneDecimals);
  cond(film(l.cond->uTwoPhase / l.fc), zoneDecimals);
  label(1, "Liquid-phase U-value (Btu/hr-ft2-F):");
  evapNA();
  cond(film(l.cond->uLiquid / l.fc), zoneDecimals);
  label(1, upper ? "Average U-value (Btu/hr-ft2-F):" : "Average U-value (Btu/hr-ft2):");
  // The mean is converted from kJ/h to W first: a mean of 36 enters the film conversion as 10,
  // after the scaling factor has been divided out.
  evap(film(l.evapUMean / l.fe * kWPerKJh), zoneDecimals);
  cond(film(l.condUMean / l.fc * kWPerKJh), zoneDecimals);

  label(1, "Overall NTU (-):");
  // The NTU is worked out only for a coil with a positive airflow; otherwise the method is not
  // called.
  if (evapNatural)
    evapNA();
  else
    evap(l.EvaporatorNtu(), zoneDecimals);
  if (condNatural)
    condNA();
  else
    cond(l.CondenserNtu(), zoneDecimals);
}

void DrawUpperSection(CReportRenderer& r, const ReportResults& res) {
  // A whole print job starts this section on a new page under its own header. On other targets it
  // continues below whatever was drawn last.
  if (r.PrintingWholeReport()) r.PrintPageHeader(++r.m_nPageNumber);
  r.SelectFont(CReportRenderer::kTitleFont);
  r.Step(r.PrintingWholeReport() ? 1 : 3);
  r.Centred("Simulation Details");
  r.SelectFont(CReportRenderer::kHeadingFont);
  r.Step(1);
  r.Centred("Dual Loop Cycle");
  r.Step(1);
  r.Centred("Upper Section");
  r.SelectFont(r.BodyFont());
  r.Step(2);
  const DetailsLoop loop = DetailsLoopFigures(res.app, res.doc, res.solver, true);
  DrawSolutionBlock(r, res, loop);
  r.Step(2);
  // This heading spans both columns, from the evaporator's stop 15 to the condenser's stop 25, and
  // the column names follow two lines lower.
  r.CentredBetween("Heat Exchanger Parameters", 15, 25);
  r.Step(2);
  r.CentredBetween("Evaporator  ", 16, 17);
  r.CentredBetween("  Condenser", 26, 27);
  DrawExchangerTable(r, res, loop, true);
}

}  // namespace

void DrawDetailsReport(CReportRenderer& r, const ReportResults& res, bool upperOnly) {
  const CAnalysisApp& app = res.app;
  const bool dual = app.m_cycleType == CycleType::dualLoop;
  // The upper section can be asked for as a page of its own; without a dual loop that page stays
  // empty.
  if (upperOnly) {
    if (dual) DrawUpperSection(r, res);
    return;
  }
  const int type = app.m_nCabinetType;
  DrawTitleBlock(r, app, "Simulation Details", r.PrintingWholeReport() ? 1 : 4,
                 "Over / Under model", CReportRenderer::kHeadingFont, true);
  r.SelectFont(r.BodyFont());
  r.Step(2);
  // The figures below are taken from the solver only once the run is known to have a solution.
  if (DrawNoSolution(r, res, 9)) return;

  const DetailsLoop loop = DetailsLoopFigures(res.app, res.doc, res.solver, false);
  DrawSolutionBlock(r, res, loop);
  // Cabinets with one section get an extra block for the cold wall conductance, and the rest of
  // the report moves down by its height.
  if (HasOneSection(type)) {
    r.Step(2);
    r.Text(1, "COLD WALLS");
    r.Step(1);
    r.Text(1, "Room to Cold Wall (Btu/hr-F):");
    // A conductance (W/K): the inverse of the resistance unit's factor.
    r.Number(res.solver.m_coldWallUA / ToEnglishUnits(UNIT_RESISTANCE, 1.0), 3, 15, 6);
  }
  r.Step(2);
  // The heading and the two column names share one line. No step follows, because the table's
  // first row steps by itself.
  r.Text(1, "HEAT EXCHANGER PARAMETERS");
  r.CentredBetween("Evaporator  ", 16, 17);
  r.CentredBetween("  Condenser", 26, 27);
  DrawExchangerTable(r, res, loop, false);
  // A single preview page leaves the upper section out, since that has a report kind of its own.
  // The screen and a whole print job draw it directly after the lower one.
  if (dual && !(r.Printing() && !r.PrintingWholeReport())) DrawUpperSection(r, res);
}
