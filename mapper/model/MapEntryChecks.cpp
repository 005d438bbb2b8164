#include "mapper/model/MapEntryChecks.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/NumberText.h"
#include "core/WholeNumber.h"
#include "mapper/model/CompressorMapModel.h"

namespace {

constexpr int kEntryRows = 6;

// Why a cell's text is refused, with the text the user typed.
std::string Refusal(const std::string& what, const std::string& text, const std::string& wanted) {
  if (text.find_first_not_of(" \t") == std::string::npos)
    return "the " + what + " is empty; enter " + wanted + ".";
  return "the " + what + " \"" + text + "\" is not " + wanted + ".";
}

// The temperatures of the rows and columns in use; those that are no number stay empty and are
// told in `faults`.
struct EntryTemperatures {
  int rows = 0;
  int columns = 0;
  std::array<std::optional<double>, kEntryRows> cond{};
  std::array<std::optional<double>, kMapEvapColumns> evap{};
  std::vector<std::string> faults;
};

EntryTemperatures ReadTemperatures(const CompressorMapModel& model) {
  EntryTemperatures t;
  t.rows = std::clamp(model.m_condRows, 0, kEntryRows);
  t.columns = std::clamp(model.m_evapColumns, 0, kMapEvapColumns);
  for (int r = 0; r < t.rows; ++r) {
    const std::string& text = model.m_condTemp[static_cast<std::size_t>(2 * r)];
    auto& value = t.cond[static_cast<std::size_t>(r)];
    value = WholeNumber(text);
    if (!value) {
      t.faults.push_back("Condenser row " + IntToString(r + 1) + ": " +
                         Refusal("temperature", text, "a number"));
    }
  }
  for (int c = 0; c < t.columns; ++c) {
    const std::string& text = model.m_evapTemp[static_cast<std::size_t>(c)];
    auto& value = t.evap[static_cast<std::size_t>(c)];
    value = WholeNumber(text);
    if (!value) {
      t.faults.push_back("Evaporator column " + IntToString(c + 1) + ": " +
                         Refusal("temperature", text, "a number"));
    }
  }
  return t;
}

// The capacity and power cells in use that are no number above 0 and up to kLargestMapValue,
// row by row; a cell is named by its temperatures where they are numbers.
std::vector<std::string> CellFaults(const CompressorMapModel& model, const EntryTemperatures& t) {
  std::vector<std::string> faults;
  const bool english = model.m_englishUnits == 1;
  for (int r = 0; r < t.rows; ++r) {
    for (int c = 0; c < t.columns; ++c) {
      const auto k = static_cast<std::size_t>(kMapEvapColumns * r + c);
      const auto& cond = t.cond[static_cast<std::size_t>(r)];
      const auto& evap = t.evap[static_cast<std::size_t>(c)];
      const std::string cell = cond && evap ? MapPointName(english, *cond, *evap)
                                            : "Condenser row " + IntToString(r + 1) +
                                                  ", evaporator column " + IntToString(c + 1);
      for (const auto& [what, text] : {std::pair{"capacity", &model.m_capacity[k]},
                                       std::pair{"power", &model.m_power[k]}}) {
        const std::optional<double> value = WholeNumber(*text);
        if (!value || !(*value > 0) || *value > kLargestMapValue)
          faults.push_back(cell + ": " + Refusal(what, *text, "a number above 0 and up to 1e9"));
      }
    }
  }
  return faults;
}

}  // namespace

std::string MapRowName(bool english, double condTemp) {
  return "Condenser " + FormatNumber(condTemp, -1) + (english ? " F" : " C");
}

std::string MapPointName(bool english, double condTemp, double evapTemp) {
  return MapRowName(english, condTemp) + ", evaporator " + FormatNumber(evapTemp, -1) +
         (english ? " F" : " C");
}

std::string MapEntryFault(const CompressorMapModel& model) {
  static const std::string kRefused = "The map is not analysed";
  const EntryTemperatures t = ReadTemperatures(model);
  if (!t.faults.empty()) return UnsavableMapCellsMessage(model, kRefused);
  if (model.m_liquidIsTemperature == 1 && t.rows > 0 && *t.cond[0] < model.m_liquidNumber)
    return "Minimum allowed condenser temperature is " + model.m_liquidValue;
  bool inOrder = true;
  for (std::size_t r = 1; r < static_cast<std::size_t>(t.rows); ++r)
    inOrder = inOrder && *t.cond[r] > *t.cond[r - 1];
  for (std::size_t c = 1; c < static_cast<std::size_t>(t.columns); ++c)
    inOrder = inOrder && *t.evap[c] > *t.evap[c - 1];
  if (!inOrder) return "   Condenser and evaporator temperatures must be in ascending order   ";
  return UnsavableMapCellsMessage(model, kRefused);
}

std::vector<std::string> UnsavableMapCells(const CompressorMapModel& model) {
  const EntryTemperatures t = ReadTemperatures(model);
  std::vector<std::string> faults = t.faults;
  const std::vector<std::string> cells = CellFaults(model, t);
  faults.insert(faults.end(), cells.begin(), cells.end());
  return faults;
}

std::string ListedProblems(const std::string& heading, const std::vector<std::string>& lines) {
  // More would not fit on the screen.
  constexpr std::size_t kShown = 12;
  std::string text = heading;
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) text += "\n" + lines[i];
  if (lines.size() > kShown)
    text += "\n... and " + std::to_string(lines.size() - kShown) + " more.";
  return text;
}

std::string UnsavableMapCellsMessage(const CompressorMapModel& model, const std::string& refused) {
  const std::vector<std::string> cells = UnsavableMapCells(model);
  if (cells.empty()) return {};
  return ListedProblems(refused + ": every temperature in use needs a number, and every "
                                  "capacity and power in use a number above 0.",
                        cells);
}
