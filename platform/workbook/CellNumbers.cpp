/*
 * Converts between cell texts and numbers without consulting the locale. Both parsers check the
 * characters by hand first, then leave conversion and range to from_chars, and write the caller's
 * variable only on success. In the other direction, one function writes a double so that it reads
 * back unchanged, and another counts a text's decimals to build a number format.
 */
#include "platform/workbook/CellNumbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace workbook {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole text follows the decimal grammar.
bool MatchesDecimal(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  // One count serves both sides of the point, so "5." and ".5" pass while "." and "+" fail.
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == n;
}

std::string General(double value, int precision) {
  std::array<char, 64> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, precision);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

bool ParseDecimal(std::string_view text, double& value) {
  // This also stops the empty text, on which front() below would be undefined, and "inf" and
  // "nan", which from_chars would accept.
  if (!MatchesDecimal(text)) return false;
  // from_chars takes no plus sign and never looks at the locale.
  if (text.front() == '+') text.remove_prefix(1);
  double parsed = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

bool ParseUnsigned(std::string_view text, unsigned long long& value) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!IsDigit(c)) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::string DecimalText(double value) {
  std::string text = General(value, 15);
  double back = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
  // 0.1 survives 15 digits; 0.1 + 0.2 comes out as "0.3", a different double, and is written again
  // as "0.30000000000000004".
  if (result.ec != std::errc() || back != value) text = General(value, 17);
  return text;
}

std::string DigitsFormat(std::string_view text) {
  if (text.find_first_of("eE") != std::string_view::npos) return {};
  const std::size_t point = text.find('.');
  // "1.50" has 4 characters and its point at 1, so 4 - 1 - 1 = 2 decimals and the format "0.00".
  const std::size_t decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
  return decimals == 0 ? "0" : "0." + std::string(decimals, '0');
}

}  // namespace workbook
