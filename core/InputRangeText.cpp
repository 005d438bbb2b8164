/*
 * Builds the message for a refused value from the row's name, unit and range, choosing the words
 * by whether the low bound counts and a high bound exists.
 */
#include "core/InputRangeText.h"


#include "core/InputTable.h"
#include "core/NumberText.h"

namespace {

std::string Number(double v, const char* unit) {
  std::string text = ShortestNumberText(v);
  if (*unit) text += std::string(" ") + unit;
  return text;
}

std::string RangeText(const InputRange& r, const char* unit) {
  // Infinity stands for no upper limit and would otherwise be printed as a bound.
  if (r.high == InputRange::kNoLimit) {
    return (r.lowIncluded ? "at least " : "greater than ") + Number(r.low, unit);
  }
  if (r.lowIncluded) return "between " + Number(r.low, unit) + " and " + Number(r.high, unit);
  return "greater than " + Number(r.low, unit) + " and at most " + Number(r.high, unit);
}

}  // namespace

std::string InputRangeMessage(const InputRow& row) {
  const InputQuantity& q = row.quantity;
  if (!q.name) return {};
  return std::string("   The ") + q.name + " must be " + RangeText(q.range, q.unit) + ".    ";
}
