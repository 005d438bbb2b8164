// "Calculated" cells of an input workbook and the heat-leak models behind them.
#include "excel/CalculatedCells.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calculators/GasketEstimate.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "engine/doorframe/DoorFrameLeak.h"
#include "engine/doorframe/ThermalBreakCalc.h"
#include "excel/InputRowLookup.h"
#include "excel/InputWorkbookLayout.h"

namespace {

constexpr int kModeHeatLeak = 1;
constexpr int kModeOverUnder = 2;
constexpr int kModeFractions = 4;
constexpr int kModeMilkCooler = 6;

// A text the run can take: a number, not "nan" or "inf".
bool IsNumberText(const std::string& text) {
  const std::optional<double> value = ParseLeadingNumber(text);
  return value && std::isfinite(*value);
}

void AddOnce(std::vector<std::string>& list, const std::string& text) {
  if (!text.empty() && std::find(list.begin(), list.end(), text) == list.end()) {
    list.push_back(text);
  }
}

// The rows that may read "Calculated", and the anti-sweat rates that decide the fractions, as
// the row table places them: row 126 holds the bottle cooler's breaker conductivity, row 127
// its thermal break or the upper section's.
struct CalculatedRows {
  int thermalBreak =
      inputbook::RowOfInput(Input::breakerHeatLower, CabinetType::uprightCoilHousing);
  int thermalBreakSecond = inputbook::RowOfInput(Input::breakerHeatUpper, CabinetType::overUnder);
  int gasketLower =
      inputbook::RowOfInput(Input::gasketHeatLower, CabinetType::uprightCoilHousing);
  int gasketUpper = inputbook::RowOfInput(Input::gasketHeatUpper, CabinetType::overUnder);
  int rateLower =
      inputbook::RowOfInput(Input::antiSweatLowerRate, CabinetType::uprightCoilHousing);
  int fractionLower =
      inputbook::RowOfInput(Input::antiSweatLowerFraction, CabinetType::uprightCoilHousing);
  int rateUpper = inputbook::RowOfInput(Input::antiSweatUpperRate, CabinetType::overUnder);
  int fractionUpper = inputbook::RowOfInput(Input::antiSweatUpperFraction, CabinetType::overUnder);
};

const CalculatedRows& Rows() {
  static const CalculatedRows rows;
  return rows;
}

class CalculatedCellReader {
 public:
  CalculatedCellReader(const CWorkbookCells& cells, workbook::Worksheet& sheet)
      : m_cells(cells), m_sheet(sheet) {}
  std::string Text(int row) const {
    return m_cells.GetCellText(row, inputbook::kValueColumn, m_sheet);
  }
  bool Calculated(int row) const { return Text(row) == inputbook::kCalculated; }

 private:
  const CWorkbookCells& m_cells;
  workbook::Worksheet& m_sheet;
};

// The input a "Calculated" cell stands for; none where the row holds an input.
std::optional<Input> TargetInput(const CAnalysisApp& app, int row, int antiSweatSource) {
  const CalculatedRows& rows = Rows();
  const int t = WholeOf(app, Input::nCabinetType);
  const bool vapor = antiSweatSource == 2;
  if (row == rows.thermalBreak) {
    if (t == CabinetType::bottleCooler) return std::nullopt;
    return Input::breakerHeatLower;
  }
  if (row == rows.thermalBreakSecond) {
    return t == CabinetType::bottleCooler ? Input::breakerHeatLower : Input::breakerHeatUpper;
  }
  if (row == rows.gasketLower) return Input::gasketHeatLower;
  if (row == rows.gasketUpper) return Input::gasketHeatUpper;
  if (row == rows.fractionLower) {
    return vapor ? Input::antiSweatLowerCycleFraction : Input::antiSweatLowerFraction;
  }
  if (row == rows.fractionUpper) {
    return vapor ? Input::antiSweatUpperCycleFraction : Input::antiSweatUpperFraction;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> RunHeatLeakModels(CAnalysisApp& app) {
  std::vector<std::string> said;
  if (app.m_doorLeaksComputed) return said;
  const int t = WholeOf(app, Input::nCabinetType);
  app.m_doorModelMode = t == CabinetType::overUnder    ? kModeOverUnder
                        : t == CabinetType::milkCooler ? kModeMilkCooler
                                                       : kModeHeatLeak;
  if (t == CabinetType::bottleCooler) {
    AddOnce(said, CBreakerHeatCalc().Run(app));
  } else {
    CDoorFrameLeak model;
    AddOnce(said, model.Compute(app));
    app.m_doorModelMode = kModeFractions;
    AddOnce(said, model.Compute(app));
  }
  app.m_doorLeaksComputed = 1;
  return said;
}

GasketHeatLeakText ComputeGasketHeatLeak(const CAnalysisApp& app) {
  const auto number = [&app](Input input) { return NumberOf(app, input); };
  const double kg = number(Input::gasketConductivity);
  const HeatLeakEstimate e =
      WholeOf(app, Input::nCabinetType) == CabinetType::bottleCooler
          ? EstimateWiperHeat({number(Input::wiperTotalHeight), number(Input::wiperTaperHeight),
                               number(Input::wiperTaperBaseThickness),
                               number(Input::wiperLeftTaperAngle),
                               number(Input::wiperRightTaperAngle), kg})
          : EstimateGasketHeat({number(Input::gasketFaceWidth),
                                number(Input::gasketBillowsHeight),
                                number(Input::gasketMagnetHeight),
                                number(Input::gasketBaseThickness),
                                number(Input::gasketMagnetConductivity), kg});
  if (!e.message.empty()) return {{}, e.message};
  return {FormatNumber(e.value, -3), {}};
}

CalculatedCellsOutcome EvaluateCalculatedCells(CAnalysisApp& app, const CWorkbookCells& cells,
                                               workbook::Worksheet& sheet) {
  const CalculatedCellReader cell(cells, sheet);
  const CalculatedRows& rows = Rows();
  const int t = WholeOf(app, Input::nCabinetType);
  CalculatedCellsOutcome out;
  std::vector<int> modelRows;  // "Calculated" rows whose value the heat-leak models give
  const auto runModels = [&](int row) {
    modelRows.push_back(row);
    for (const std::string& text : RunHeatLeakModels(app)) AddOnce(out.notes, text);
  };

  if (cell.Calculated(rows.thermalBreak)) runModels(rows.thermalBreak);
  if ((t == CabinetType::bottleCooler || t == CabinetType::overUnder) &&
      cell.Calculated(rows.thermalBreakSecond)) {
    runModels(rows.thermalBreakSecond);
  }

  std::vector<int> gasketRows;
  if (cell.Calculated(rows.gasketLower)) gasketRows.push_back(rows.gasketLower);
  if (t == CabinetType::overUnder && cell.Calculated(rows.gasketUpper))
    gasketRows.push_back(rows.gasketUpper);
  if (!gasketRows.empty()) {
    const GasketHeatLeakText gasket = ComputeGasketHeatLeak(app);
    for (int row : gasketRows) {
      if (!gasket.message.empty()) {
        out.failures.push_back("Row " + IntToString(row) +
                               ": the gasket heat leak cannot be calculated: " + gasket.message);
      } else {
        TextOf(app, *TargetInput(app, row, 0)) = gasket.text;
      }
    }
  }

  const int source = static_cast<int>(ParseNumber(cell.Text(inputbook::kRowAntiSweatSource)));
  if (source == 1 || source == 2) {
    if (ParseNumber(cell.Text(rows.rateLower)) > 0 &&
        cell.Calculated(rows.fractionLower)) {
      runModels(rows.fractionLower);
    }
    if (t == CabinetType::overUnder && ParseNumber(cell.Text(rows.rateUpper)) > 0 &&
        cell.Calculated(rows.fractionUpper)) {
      runModels(rows.fractionUpper);
    }
  }

  // A model that failed, or a cell that holds an input, leaves no number behind.
  for (int row : modelRows) {
    const std::optional<Input> target = TargetInput(app, row, source);
    const std::string* field = target ? &TextOf(app, *target) : nullptr;
    if (field && IsNumberText(*field)) continue;
    std::string why = field ? "the heat-leak model gave no value" : "it holds an input, not a result";
    if (field && !out.notes.empty()) why += " (" + out.notes.front() + ")";
    out.failures.push_back("Row " + IntToString(row) + " cannot be calculated: " + why);
  }
  return out;
}
