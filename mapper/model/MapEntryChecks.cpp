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

}  // namespace

std::string MapRowName(bool english, double condTemp) {
  return "Condenser " + FormatNumber(condTemp, -1) + (english ? " F" : " C");
}

std::string MapPointName(bool english, double condTemp, double evapTemp) {
  return MapRowName(english, condTemp) + ", evaporator " + FormatNumber(evapTemp, -1) +
         (english ? " F" : " C");
}

std::string MapEntryFault(const CompressorMapModel& model) {
  const int rows = std::clamp(model.m_condRows, 0, kEntryRows);
  const int columns = std::clamp(model.m_evapColumns, 0, kMapEvapColumns);
  const bool english = model.m_englishUnits == 1;
  std::array<double, kEntryRows> cond{};
  std::array<double, kMapEvapColumns> evap{};
  for (int r = 0; r < rows; ++r) {
    const std::string& text = model.m_condTemp[static_cast<std::size_t>(2 * r)];
    const std::optional<double> t = WholeNumber(text);
    if (!t) {
      return "Condenser row " + IntToString(r + 1) + ": " +
             Refusal("temperature", text, "a number");
    }
    cond[static_cast<std::size_t>(r)] = *t;
  }
  for (int c = 0; c < columns; ++c) {
    const std::string& text = model.m_evapTemp[static_cast<std::size_t>(c)];
    const std::optional<double> t = WholeNumber(text);
    if (!t) {
      return "Evaporator column " + IntToString(c + 1) + ": " +
             Refusal("temperature", text, "a number");
    }
    evap[static_cast<std::size_t>(c)] = *t;
  }
  if (model.m_liquidIsTemperature == 1 && rows > 0 && cond[0] < model.m_liquidNumber)
    return "Minimum allowed condenser temperature is " + model.m_liquidValue;
  bool inOrder = true;
  for (std::size_t r = 1; r < static_cast<std::size_t>(rows); ++r)
    inOrder = inOrder && cond[r] > cond[r - 1];
  for (std::size_t c = 1; c < static_cast<std::size_t>(columns); ++c)
    inOrder = inOrder && evap[c] > evap[c - 1];
  if (!inOrder) return "   Condenser and evaporator temperatures must be in ascending order   ";

  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const auto k = static_cast<std::size_t>(kMapEvapColumns * r + c);
      for (const auto& [what, text] : {std::pair{"capacity", &model.m_capacity[k]},
                                       std::pair{"power", &model.m_power[k]}}) {
        const std::optional<double> value = WholeNumber(*text);
        if (!value || !(*value > 0) || *value > kLargestMapValue) {
          return MapPointName(english, cond[static_cast<std::size_t>(r)],
                              evap[static_cast<std::size_t>(c)]) +
                 ": " + Refusal(what, *text, "a number above 0 and up to 1e9");
        }
      }
    }
  }
  return {};
}
