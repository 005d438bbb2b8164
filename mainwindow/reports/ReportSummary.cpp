// The Summary Data report: the cabinet's loads by component, the cycle's capacity and
// efficiency, and the daily energy by use.
#include <array>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/NumberText.h"
#include "core/UnitConversion.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/ResultFigures.h"
#include "mainwindow/reports/ReportRenderer.h"

namespace {


// The body of the layout: labels at one stop, one or three number columns.
void DrawBody(CReportRenderer& r, const ReportResults& res, int labelStop,
              const std::vector<int>& stops, const std::vector<SummaryColumn>& columns,
              bool withTotal) {
  // Applies one function to each column and prints the results at the matching stops. When a total
  // is wanted, stops must hold one entry more than columns, because the sum goes to the last one.
  // The row does not step, so callers move the line before each row.
  const auto row = [&](const std::string& label, auto value, bool total) {
    r.Text(labelStop, label);
    for (std::size_t k = 0; k < columns.size(); ++k) r.Number(value(columns[k]), 3, stops[k], 2);
    if (withTotal && total) {
      double sum = 0;
      // The sum uses the unrounded values, so it can differ from the printed cells in the last
      // digit: two cells of 1.0004 print 1.000 each and total 2.001.
      for (const SummaryColumn& c : columns) sum += value(c);
      r.Number(sum, 3, stops.back(), 2);
    }
  };
  const auto power = [](double w) { return ToEnglishUnits(UNIT_POWER, w); };

  r.Text(labelStop, "THERMAL LOADS (Btu/hr)");
  if (withTotal) {
    r.CentredBetween("Lower Cab", 16, 17);
    r.CentredBetween("Upper Cab", 23, 24);
    r.CentredBetween("Total", 30, 31);
  } else {
    r.CentredBetween("Cabinet", 26, 27);
  }
  r.Step(1);
  // Set points are not added up, as a sum of temperatures has no meaning.
  row(
      "Set Points (F)", [](const SummaryColumn& c) { return c.setPoint; }, false);
  for (std::size_t i = 0; i < kLoadLines; ++i) {
    // The first load leaves a blank line under the set points; the others follow line by line.
    r.Step(i == 0 ? 2 : 1);
    row(
        kSummaryLoadLabels[i], [&](const SummaryColumn& c) { return power(c.loads[i]); }, true);
  }
  r.Step(2);
  row(
      "Total Thermal Loads", [&](const SummaryColumn& c) { return power(c.TotalLoad()); }, true);
  // The warning takes up two lines of its own, so everything below it moves down when it is shown.
  if (res.capacityWarning) {
    r.Step(2);
    r.Text(labelStop, res.capacityWarningText);
  }
  r.Step(2);
  r.Text(labelStop, "REFRIGERATION CYCLE");
  r.Step(1);
  // Capacity, mass flow, both COPs and the duty cycle describe one loop each, so their rows leave
  // the total column empty.
  row(
      "Evaporator Capacity (Btu/hr)", [&](const SummaryColumn& c) { return power(c.capacity); },
      false);
  r.Step(1);
  row(
      "Mass Flow Rate (lb/hr)",
      [](const SummaryColumn& c) { return ToEnglishUnits(UNIT_MASS, c.massFlow); }, false);
  r.Step(1);
  row(
      "COP - Steady State", [](const SummaryColumn& c) { return c.copSteady; }, false);
  r.Step(1);
  row(
      "COP - Cycling", [](const SummaryColumn& c) { return c.copCycling; }, false);
  r.Step(1);
  row(
      "Duty Cycle", [](const SummaryColumn& c) { return c.duty; }, false);
  // The cycle cannot meet the load: the solver holds the duty cycle at 1.
  for (std::size_t k = 0; k < columns.size(); ++k) {
    // No step has been made since the duty row, so the mark lands on that line. The number ends
    // two characters right of the stop, and starting six to the left puts the mark in front of it.
    if (columns[k].duty >= 1.0) r.Text(stops[k], ">", -6);
  }
  r.Step(2);
  // From here on the rows are daily energies, which do add up across the columns.
  row(
      "Compressor (kWh/day)", [](const SummaryColumn& c) { return c.energy.compressor; }, true);
  r.Step(1);
  row(
      "Fans (kWh/day)", [](const SummaryColumn& c) { return c.energy.fans; }, true);
  r.Step(1);
  row(
      "Heaters (kWh/day)", [](const SummaryColumn& c) { return c.energy.heaters; }, true);
  r.Step(1);
  row(
      "Accessories (kWh/day)", [](const SummaryColumn& c) { return c.energy.accessories; }, true);
  r.Step(1);
  row(
      "Defrost (kWh/day)", [](const SummaryColumn& c) { return c.energy.defrost; }, true);
  r.Step(2);
  row(
      "Total (kWh/day)", [](const SummaryColumn& c) { return c.energy.Total(); }, true);
}

}  // namespace

void DrawSummaryReport(CReportRenderer& r, const ReportResults& res) {
  const CAnalysisApp& app = res.app;
  const int type = app.m_nCabinetType;
  // The last argument makes the cycle line follow the cabinet type and not the cycle type, unlike
  // in the other two reports.
  DrawTitleBlock(r, app, "Summary Data", 4, "Over / Under Dual-Temp Model",
                 CReportRenderer::kHeadingFont, false);
  r.SelectFont(r.BodyFont());
  r.Step(4);
  // Checked before SummaryFigures is called, so no figures are gathered from a run without a
  // solution.
  if (DrawNoSolution(r, res, 5.7)) return;
  if (type == CabinetType::overUnder) {
    // Two columns and three stops: section 0 stands under the lower cabinet, section 1 under the
    // upper, and stop 31 takes the total. The labels start at stop 1 to make room.
    DrawBody(r, res, 1, {17, 24, 31}, {SummaryFigures(res.app, res.doc, res.loads, res.solver, 0), SummaryFigures(res.app, res.doc, res.loads, res.solver, 1)}, true);
  } else if (HasOneSection(type)) {
    // A single column needs less width, so the labels move in to stop 11. A type that meets
    // neither test gets the title block alone.
    DrawBody(r, res, 11, {27}, {SummaryFigures(res.app, res.doc, res.loads, res.solver, 0)}, false);
  }
}
