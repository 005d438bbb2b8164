// The Summary Data report: the cabinet's loads by component, the cycle's capacity and
// efficiency, and the daily energy by use.
#include <array>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/NumberText.h"
#include "core/UnitConversion.h"
#include "engine/CabinetLoads.h"
#include "engine/CycleSolver.h"
#include "engine/RunSequenceEnergy.h"
#include "mainwindow/ReportRenderer.h"

namespace {

constexpr double kWPerKJh = 0.2777777777777778;
constexpr int kLoadLines = 12;

// The values of one number column.
struct SummaryColumn {
  double setPoint = 0;
  std::array<double, kLoadLines> loads{};  // W, "Wall and Closed Door Loads" to the cold wall
  double capacity = 0;                     // W
  double massFlow = 0;                     // kg/h
  double copSteady = 0;
  double copCycling = 0;
  double duty = 0;
  DailyEnergy energy;
  double TotalLoad() const {
    double sum = 0;
    for (double v : loads) sum += v;
    return sum;
  }
};

SummaryColumn SectionColumn(const ReportResults& res, int s) {
  const CAnalysisApp& app = res.app;
  const CCycleDoc& doc = res.doc;
  const CCabinetLoads& q = res.loads;
  const CCycleSolver& v = res.solver;
  const bool dual = app.m_nCabinetType == 9;
  const double d0 = v.m_dutyCycle;
  const double ds = s ? v.m_dutyCycleFF : d0;
  SummaryColumn c;
  c.setPoint = ParseNumber(s ? app.m_tempMediumCompartment : app.m_tempLowCompartment);

  double walls = q.m_qTop[s] + q.m_qSides[s] + q.m_qBack[s] + q.m_qFrontDoors[s] +
                 q.m_qBackDoors[s] + q.m_qBottom[s] + q.m_qCompCompartment[s] + q.m_qSeparator[s];
  if (!dual)
    walls += q.m_qHousing + q.m_qFrontPanel + q.m_qBackPanel + q.m_qFrontWall + q.m_qBackWall;
  const double defrost = app.m_defrostOnRunTime ? v.m_defrostPower * d0 : v.m_defrostPower;
  const double elecAntiSweat =
      app.m_antiSweatCycleWithCompressor ? q.m_qElecAntiSweat[s] * ds : q.m_qElecAntiSweat[s];
  const double accessories = (s ? doc.m_accessoryInsideUpper2 : doc.m_accessoryInsideLower2) * ds +
                             q.m_qDoorAccessories[s] + q.m_qAccessories[s];
  double fanHeat = 0;
  if (dual) {
    const double heat = s ? v.m_evapFanHeatFF : v.m_evapFanHeat;
    fanHeat =
        (s ? app.m_evapFanOffWithCompressorFF : app.m_evapFanOffWithCompressor) ? heat * ds : heat;
  } else {
    fanHeat = v.m_countOffCycleHeat ? v.m_evapFanHeat * d0 + v.m_offCycleHeat[0] : v.m_evapFanHeat;
  }
  c.loads = {walls,
             q.m_qThermalBreak[s] + q.m_qGasket[s],
             q.m_qDoorSensible[s] + (s ? q.m_qDoorCondensationUpper : q.m_qDoorCondensation),
             s ? q.m_qDoorFrostUpper : q.m_qDoorFrost,
             s ? 0.0 : defrost,
             q.m_qPenetration[s],
             fanHeat,
             accessories,
             elecAntiSweat,
             q.m_qVaporAntiSweat[s] * ds,
             q.m_qGlassDoorAntiSweat[s],
             dual ? 0.0 : (v.m_coldWallHeatW - v.m_coldWallCabinetHeat) * d0};

  const double capacity = s ? v.m_capacityFF : v.m_capacity;
  const double power = s ? v.m_compressorPowerFF : v.m_compressorPower;
  const int refrigerant = s ? doc.m_refrigIndexFF : doc.m_refrigIndex;
  const double molarMass =
      refrigerant >= 0 && refrigerant < static_cast<int>(doc.m_dMolarMass.size())
          ? doc.m_dMolarMass[static_cast<std::size_t>(refrigerant)]
          : 0.0;
  c.capacity = capacity * kWPerKJh;
  c.massFlow = (s ? v.m_massFlowFF : v.m_massFlow) * molarMass;
  c.copSteady = capacity / power;
  c.copCycling = c.copSteady * v.m_cyclingFactor;
  c.duty = ds;
  c.energy = ComputeDailyEnergy(app, doc, q, v, s);
  return c;
}

constexpr std::array<const char*, kLoadLines> kLoadLabels = {"Wall and Closed Door Loads",
                                                             "Thermal Break and Gasket Loads",
                                                             "Door Opening Loads",
                                                             "Frosting Loads",
                                                             "Electric Defrost",
                                                             "Penetrations",
                                                             "Fan Heat",
                                                             "Accessories",
                                                             "Electric Antisweat",
                                                             "Refrigerant Line Antisweat",
                                                             "Glass Door Antisweat",
                                                             "Ambient to Coldwall, Increment"};

// The body of the layout: labels at one stop, one or three number columns.
void DrawBody(CReportRenderer& r, const ReportResults& res, int labelStop,
              const std::vector<int>& stops, const std::vector<SummaryColumn>& columns,
              bool withTotal) {
  const auto row = [&](const std::string& label, auto value, bool total) {
    r.Text(labelStop, label);
    for (std::size_t k = 0; k < columns.size(); ++k) r.Number(value(columns[k]), 3, stops[k], 2);
    if (withTotal && total) {
      double sum = 0;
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
  row(
      "Set Points (F)", [](const SummaryColumn& c) { return c.setPoint; }, false);
  for (std::size_t i = 0; i < kLoadLines; ++i) {
    r.Step(i == 0 ? 2 : 1);
    row(
        kLoadLabels[i], [&](const SummaryColumn& c) { return power(c.loads[i]); }, true);
  }
  r.Step(2);
  row(
      "Total Thermal Loads", [&](const SummaryColumn& c) { return power(c.TotalLoad()); }, true);
  if (res.capacityWarning) {
    r.Step(2);
    r.Text(labelStop, res.capacityWarningText);
  }
  r.Step(2);
  r.Text(labelStop, "REFRIGERATION CYCLE");
  r.Step(1);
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
    if (columns[k].duty >= 1.0) r.Text(stops[k], ">", -6);
  }
  r.Step(2);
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
  DrawTitleBlock(r, app, "Summary Data", 4, "Over / Under Dual-Temp Model",
                 CReportRenderer::kHeadingFont, false);
  r.SelectFont(r.BodyFont());
  r.Step(4);
  if (DrawNoSolution(r, app, 5.7)) return;
  if (type == 9) {
    DrawBody(r, res, 1, {17, 24, 31}, {SectionColumn(res, 0), SectionColumn(res, 1)}, true);
  } else if (type >= 1 && type <= 8) {
    DrawBody(r, res, 11, {27}, {SectionColumn(res, 0)}, false);
  }
}
