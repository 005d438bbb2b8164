// The simulation details blocks of the results workbook: how the solution was reached and
// what the coil models computed, for the lower (or only) loop and the upper loop.
#include <string>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"
#include "core/UnitConversion.h"
#include "engine/run/ResultFigures.h"
#include "excel/ResultsSheetRows.h"
#include "excel/ResultsWorkbook.h"

namespace {

// One kJ/h is 1000 J in 3600 s, which gives this 1/3.6; a figure of 36 kJ/h becomes 10 W.
constexpr double kWPerKJh = 0.2777777777777778;

// Lays out one block at fixed offsets from the row cursor read on entry, so a row inserted or
// dropped means renumbering every offset below it, the final cursor value included. With the
// cursor at 10 the heading goes to row 13 and the last figure to row 63.
void WriteBlock(CWorkbookCells& cells, workbook::Worksheet& sheet, const ResultsWorkbookInputs& in,
                bool upper) {
  ResultsSheet s{cells, sheet};
  const CAnalysisApp& app = in.app;
  // All figures of the chosen loop are collected here once; evap and cond are dereferenced further
  // down without a check, so both must point at coil results by then.
  const DetailsLoop l = DetailsLoopFigures(app, in.doc, in.solver, upper);
  const int R = cells.m_nReportRow;

  s.BoldText(R + 3, 1, "SIMULATION DETAILS");
  // The upper flag is tested first, so the cabinet type matters to the lower block alone.
  s.BoldText(R + 3, 2,
             upper                                          ? "Upper Section"
             : app.m_nCabinetType == CabinetType::overUnder ? "Lower Section"
                                                            : "");
  s.BoldText(R + 5, 1, "Number of Iterations");
  // The count goes in as text without decimals. The shared m_pRange is then pointed at the same
  // cell before its format is set, and it stays on the last count written.
  const auto count = [&](int r, const char* label, int passes) {
    s.Text(r, 1, label);
    s.Text(r, 2, FormatNumber(passes, 0));
    cells.m_pRange = sheet.Cells(r, 2);
    cells.m_pRange->SetNumberFormat("#,##0");
  };
  count(R + 6, "Overall Solution Loop:", l.loopIterations);
  count(R + 7, "Last Condenser Loop:", l.condIterations);
  count(R + 8, "Last Evaporator Loop:", l.evapIterations);
  const auto text = [&](int r, const char* label, const std::string& value) {
    s.Text(r, 1, label);
    s.Text(r, 2, value);
  };
  const auto number = [&](int r, const char* label, double value) {
    s.Text(r, 1, label);
    s.Number(r, 2, value);
  };
  s.BoldText(R + 10, 1, "Solution Tolerances");
  // The tolerances are written as the texts the model holds, with no unit conversion. They come
  // from the model rather than from the loop, so both blocks show the same three.
  text(R + 11, "Overall Solution Loop (F):", app.m_tolLoopText);
  text(R + 12, "Last CondenserLoop (F):", app.m_tolCondenserText);
  text(R + 13, "Last Evaporator Loop (F):", app.m_tolEvaporatorText);
  s.BoldText(R + 15, 1, "Compressor");
  number(R + 16, "Capacity Scaling Factor:", l.capacityMult);
  number(R + 17, "Power Scaling Factor:", l.powerMult);
  number(R + 18, "Relative Speed:", l.speedMult);
  s.BoldText(R + 20, 1, "Interchanger");
  number(R + 21, "Maximum Heat Exchange (Btu/hr):", ToEnglishUnits(UNIT_ENERGY, l.hxDutyMax));
  number(R + 22, "Actual Heat Exchange (Btu/hr):", ToEnglishUnits(UNIT_ENERGY, l.hxDuty));
  s.BoldText(R + 24, 1, "Cold Walls");
  // The solver's cold wall figure belongs to the lower block; the upper one writes a fixed text
  // and never reads the solver here.
  if (upper) {
    text(R + 25, "Room to Cold Wall (Btu/hr-F):", "0.0");
  } else {
    // A conductance (W/K): the inverse of the resistance unit's factor, as on the screen.
    number(R + 25, "Room to Cold Wall (Btu/hr-F):",
           in.solver.m_coldWallUA / ToEnglishUnits(UNIT_RESISTANCE, 1.0));
  }

  // The heat-exchanger table: the evaporator in B, the condenser in D.
  s.BoldText(R + 27, 1, "Heat Exchange Parameters");
  s.BoldText(R + 27, 2, "Evap");
  s.Right(R + 27, 2);
  s.BoldText(R + 27, 4, "Cond");
  s.Right(R + 27, 4);
  // Calls fill this by position, so the evaporator's figure must come first: the row helpers put
  // evap in column 2 and cond in column 4.
  struct Pair {
    double evap, cond;
  };
  const auto pair = [&](int r, const char* label, Pair v) {
    s.Text(r, 1, label);
    s.Number(r, 2, v.evap);
    s.Number(r, 4, v.cond);
  };
  // A row whose cell of an exchanger reads `words` (right-aligned) where `instead` holds.
  const auto either = [&](int r, const char* label, Pair v, bool evapInstead, bool condInstead,
                          const char* words) {
    s.Text(r, 1, label);
    // The two cells are decided independently. Both figures of v are worked out by the caller
    // before the flags are looked at, so a 0 passed beside a true flag is only a filler that never
    // reaches the sheet.
    if (evapInstead)
      s.RightText(r, 2, words);
    else
      s.Number(r, 2, v.evap);
    if (condInstead)
      s.RightText(r, 4, words);
    else
      s.Number(r, 4, v.cond);
  };
  const auto area = [](double m2) { return ToEnglishUnits(UNIT_AREA, m2); };
  const auto film = [](double w) { return ToEnglishUnits(UNIT_FILM_COEFF, w); };
  // Exactly zero airflow marks a coil as having no fan flow, and its four air rows then read
  // "Natural" instead of a number.
  const bool evapNatural = l.evapAirflow == 0;
  const bool condNatural = l.condAirflow == 0;
  pair(R + 28, "Area Scaling Factor(-):", {l.fe, l.fc});
  // This row takes the model's own areas, unscaled, and drops a coil's figure when its user flag
  // is set; the effective area below uses evapArea and condArea and is always shown.
  either(R + 29, "Total Air-side Area (ft2):", {area(l.evapAreaModel), area(l.condAreaModel)},
         l.evapUser != 0, l.condUser != 0, "N/A ");
  // The worktop cabinet type blanks the evaporator's cell only; the condenser's depends on its
  // user flag alone.
  either(R + 30, "Fin Effectiveness (-):", {l.evap->finEfficiency, l.cond->finEfficiency},
         app.m_nCabinetType == CabinetType::worktop || l.evapUser != 0, l.condUser != 0, "N/A");
  // The scaling factors multiply the areas here and divide the U-values further down, so area
  // times U is unchanged. With a factor of 1.25, 2 m2 at 50 W/m2-K is shown as the equivalent of
  // 2.5 m2 at 40, and both products are 100 W/K.
  pair(R + 31, "Effective Air-side Area (ft2):", {area(l.fe * l.evapArea), area(l.fc * l.condArea)});
  pair(R + 32, "Refrigerant-side Area (ft2):", {area(l.evap->insideArea), area(l.cond->insideArea)});
  pair(R + 33, "Refrigerant Flow Length (ft):",
       {ToEnglishUnits(UNIT_M_TO_FT, l.evapLength), ToEnglishUnits(UNIT_M_TO_FT, l.condLength)});
  const auto air = [&](int r, const char* label, Pair v) {
    either(r, label, v, evapNatural, condNatural, "Natural");
  };
  air(R + 34, "AirFlow Rate (cfm):",
      {ToEnglishUnits(UNIT_AIRFLOW, l.evapAirflow), ToEnglishUnits(UNIT_AIRFLOW, l.condAirflow)});
  air(R + 35, "Air MCp (Btu/hr-F):",
      {ToEnglishUnits(UNIT_RESISTANCE, l.evapAirCapacity),
       ToEnglishUnits(UNIT_RESISTANCE, l.condAirCapacity)});
  air(R + 36, "Inlet Air Temperature (F):",
      {ToEnglishUnits(UNIT_TEMP, l.evapAirIn), ToEnglishUnits(UNIT_TEMP, l.condAirIn)});
  air(R + 37, "Outlet Air Temperature (F):",
      {ToEnglishUnits(UNIT_TEMP, l.evapAirOut), ToEnglishUnits(UNIT_TEMP, l.condAirOut)});

  pair(R + 39, "Fraction in Vapor Regime (-):", {l.evapFracSuperheat, l.condFracDesuperheat});
  pair(R + 40, "Fraction in Two-phase Regime (-):", {l.evapFracTwoPhase, l.condFracTwoPhase});
  // The evaporator has no liquid regime in this table, so its cell is always "N/A" in the three
  // liquid rows, while the condenser's is always a number.
  either(R + 41, "Fraction in Liquid Regime (-):", {0, l.condFracSubcool}, true, false, "N/A");
  pair(R + 42, "Average Temperatures (F):",
       {ToEnglishUnits(UNIT_TEMP, l.EvaporatorMeanTemperature()),
        ToEnglishUnits(UNIT_TEMP, l.CondenserMeanTemperature())});

  // The film coefficients are shown as the coil models give them, without the area scaling factors
  // that the U-values are divided by.
  pair(R + 44, "Vapor HT Coefficient (Btu/hr-ft2-F):",
       {film(l.evap->hSuperheat), film(l.cond->hVapour)});
  pair(R + 45, "Two-phase HT Coefficient (Btu/hr-ft2-F):",
       {film(l.evap->hTwoPhase), film(l.cond->hTwoPhase)});
  either(R + 46, "Liquid HT Coefficient (Btu/hr-ft2-F):", {0, film(l.cond->hLiquid)}, true, false,
         "N/A");
  pair(R + 47, "Air-side HT Coefficient (Btu/hr-ft2-F):", {film(l.evap->hAir), film(l.cond->hAir)});
  pair(R + 49, "Vapor-phase U-value (Btu/hr-ft2-F):",
       {film(l.evap->uSuperheat / l.fe), film(l.cond->uVapour / l.fc)});
  pair(R + 50, "Two-phase U-value (Btu/hr-ft2-F):",
       {film(l.evap->uTwoPhase / l.fe), film(l.cond->uTwoPhase / l.fc)});
  either(R + 51, "Liquid-phase U-value (Btu/hr-ft2-F):", {0, film(l.cond->uLiquid / l.fc)}, true,
         false, "N/A");
  // Unlike the regime U-values above, the means are held per kJ/h and need the extra factor to
  // reach watts before the film conversion: 72 with a scaling factor of 1 becomes 20 W/m2-K.
  pair(R + 52, "Average U-value (Btu/hr-ft2-F):",
       {film(l.evapUMean / l.fe * kWPerKJh), film(l.condUMean / l.fc * kWPerKJh)});
  // Both NTU functions are called even when the cell ends up as "N/A", so they have to cope with
  // an airflow of zero.
  either(R + 53, "Overall NTU(-):", {l.EvaporatorNtu(), l.CondenserNtu()}, l.evapAirflow <= 0, l.condAirflow <= 0,
         "N/A");
  // Set from the entry value, not counted up, so it must equal the last offset used above; a
  // following block then puts its heading at R + 56.
  cells.m_nReportRow = R + 53;
}

}  // namespace

void WriteSimulationDetailsLower(CWorkbookCells& cells, workbook::Worksheet& sheet,
                                 const ResultsWorkbookInputs& in) {
  WriteBlock(cells, sheet, in, false);
}

// The flag changes three things against the lower block: the source of the loop figures, the
// section title and the cold wall row.
void WriteSimulationDetailsUpper(CWorkbookCells& cells, workbook::Worksheet& sheet,
                                 const ResultsWorkbookInputs& in) {
  WriteBlock(cells, sheet, in, true);
}
