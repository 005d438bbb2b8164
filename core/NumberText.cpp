#include "core/NumberText.h"
#include "core/WholeNumber.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t kFieldWidth = 10;  // of the right-aligned codes 1 to 5

std::string ToChars(double value, int precision) {
  // Wide enough for every digit of the largest double.
  std::array<char, 400> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, precision);
  return std::string(buffer.data(), result.ptr);
}

std::string TruncatedText(double value) {
  const double truncated = std::trunc(value);
  if (truncated >= std::numeric_limits<int32_t>::min() &&
      truncated <= std::numeric_limits<int32_t>::max()) {
    return std::to_string(static_cast<int32_t>(truncated));
  }
  return ToChars(truncated, 0);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The cleaned text of ParseNumber: stray minus signs and all decimal marks after the first go,
// a comma becomes a point. A minus that signs an exponent ("1e-5") stays.
std::string CleanNumberText(const std::string& text) {
  std::string cleaned;
  bool markSeen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '-' && i > 0) {
      const bool signsExponent = (text[i - 1] == 'e' || text[i - 1] == 'E') && i > 1 &&
                                 (IsDigit(text[i - 2]) || text[i - 2] == '.' || text[i - 2] == ',');
      if (!signsExponent) continue;
    }
    if (c == ',') c = '.';
    if (c == '.') {
      if (markSeen) continue;
      markSeen = true;
    }
    cleaned.push_back(c);
  }
  return cleaned;
}

// The length of the decimal number at the front of text[start..]: sign, digits, point,
// digits, exponent. 0 when there is none. Hexadecimal, "inf" and "nan" are not numbers here.
std::size_t DecimalNumberLength(const std::string& text, std::size_t start) {
  std::size_t p = start;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  std::size_t digits = 0;
  for (; p < text.size() && IsDigit(text[p]); ++p) ++digits;
  if (p < text.size() && text[p] == '.') {
    ++p;
    for (; p < text.size() && IsDigit(text[p]); ++p) ++digits;
  }
  if (digits == 0) return 0;
  if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
    std::size_t q = p + 1;
    if (q < text.size() && (text[q] == '+' || text[q] == '-')) ++q;
    if (q < text.size() && IsDigit(text[q])) {
      while (q < text.size() && IsDigit(text[q])) ++q;
      p = q;
    }
  }
  return p - start;
}

double ToDoubleInCLocale(const std::string& number) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(number.c_str(), nullptr, cLocale);
}

}  // namespace

std::string ShortestNumberText(double value) {
  // Fifteen digits at least, so that a count reads 3000000000 and not 3e+09.
  std::array<char, 32> buffer;
  std::string text;
  for (int digits = 15; digits <= 17; ++digits) {
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, digits).ptr;
    text.assign(buffer.data(), end);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (back == value) break;
  }
  return text;
}

std::string IntToString(int value) {
  return std::to_string(value);
}

std::string FormatNumber(double value, int decimals) {
  decimals = std::clamp(decimals, -5, 5);
  std::string text;
  if (std::isnan(value)) {
    text = "nan";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-inf" : "inf";
  } else if (decimals == 0) {
    text = TruncatedText(value);
  } else {
    text = ToChars(value, std::abs(decimals));
  }
  if (decimals > 0 && text.size() < kFieldWidth) text.insert(0, kFieldWidth - text.size(), ' ');
  return text;
}

std::optional<double> ParseLeadingNumber(const std::string& text) {
  const std::string cleaned = CleanNumberText(text);
  std::size_t start = 0;
  while (start < cleaned.size() && IsBlank(cleaned[start])) ++start;
  const std::size_t length = DecimalNumberLength(cleaned, start);
  if (length == 0) return std::nullopt;
  return ToDoubleInCLocale(cleaned.substr(start, length));
}

double ParseNumber(const std::string& text) {
  return ParseLeadingNumber(text).value_or(0.0);
}

std::optional<double> WholeNumber(const std::string& text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && IsBlank(text[start])) ++start;
  while (end > start && IsBlank(text[end - 1])) --end;
  std::string number = text.substr(start, end - start);
  const auto marks = std::count_if(number.begin(), number.end(),
                                   [](char c) { return c == '.' || c == ','; });
  if (marks > 1) return std::nullopt;
  std::replace(number.begin(), number.end(), ',', '.');
  if (number.empty() || DecimalNumberLength(number, 0) != number.size()) return std::nullopt;
  const double value = ToDoubleInCLocale(number);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

int LeadingInteger(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return 0;
  return value;
}
