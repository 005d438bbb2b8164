#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "core/WholeNumber.h"

namespace {

struct ParseCase {
  std::string text;
  double value;
};

TEST(NumberTextTest, ParseNumberReadsEitherDecimalConvention) {
  const std::vector<ParseCase> cases = {
      {"1,5", 1.5},
      {"1.2.3", 1.23},
      {"1,234.5", 1.2345},
      {"-4", -4},
      {"4-2", 42},
      {" -5", 5},
      {"", 0},
      {"abc", 0},
      {"12abc", 12},
      {"+2.5", 2.5},
      {"\t 7", 7},
      {"-.5", -0.5},
      {".", 0},
      {"-", 0},
      {"2.5e3", 2500},
      {"1e", 1},
      {"3450 rpm", 3450},
      {"0.000", 0},
      {"1,5e-3", 0.0015},
      {"1e-5", 1e-5},
      {"1E+2", 100},
      {"e5", 0},
      {"0x10", 0},
      {"inf", 0},
      {"nan", 0},
      {"-x1", 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
  }
  EXPECT_EQ(ParseNumber("1e999"), std::numeric_limits<double>::infinity());
}

struct FormatCase {
  double value;
  int decimals;
  std::string text;
};

TEST(NumberTextTest, FormatNumberByDecimalsCode) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<FormatCase> cases = {
      {2.5, 0, "2"},
      {2.7, 0, "2"},
      {-2.7, 0, "-2"},
      {-0.4, 0, "0"},
      {2.5, 1, "       2.5"},
      {2.5, -2, "2.50"},
      {3.14159, 2, "      3.14"},
      {3.14159, -3, "3.142"},
      {3.14159, 5, "   3.14159"},
      {-3.14159, -1, "-3.1"},
      {0.125, -2, "0.12"},  // an exact tie rounds to even, as printf does
      {2.675, -2, "2.67"},  // 2.675 is stored a little below
      {1234567.891, 3, "1234567.891"},
      {1.0, -7, "1.00000"},
      {1.0, 9, "   1.00000"},
      {2147483647.9, 0, "2147483647"},
      {-2147483648.5, 0, "-2147483648"},
      {3e9, 0, "3000000000"},
      {-1e15, 0, "-1000000000000000"},
      {nan, 0, "nan"},
      {-nan, -3, "nan"},
      {nan, 3, "       nan"},
      {inf, -3, "inf"},
      {-inf, 0, "-inf"},
      {-inf, 2, "      -inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  }
}

TEST(NumberTextTest, IntToStringGivesDecimalDigits) {
  EXPECT_EQ(IntToString(-17), "-17");
  EXPECT_EQ(IntToString(0), "0");
  EXPECT_EQ(IntToString(INT_MIN), "-2147483648");
}

// A decimal comma and a thousands separator, as a German user's settings have them.
class CommaDecimals : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumberTextTest, TheUsersLocaleChangesNothing) {
  const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaDecimals));
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"de_DE.UTF-8", "de_DE", "C.UTF-8"}) {
    if (std::setlocale(LC_ALL, name)) break;
  }
  EXPECT_DOUBLE_EQ(ParseNumber("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(ParseNumber("1234.5"), 1234.5);
  EXPECT_EQ(WholeNumber("1234.5"), 1234.5);
  EXPECT_EQ(FormatNumber(1234.5, -3), "1234.500");
  EXPECT_EQ(FormatNumber(2.5, 1), "       2.5");
  EXPECT_EQ(FormatNumber(1234567, 0), "1234567");
  EXPECT_EQ(IntToString(1234567), "1234567");
  std::setlocale(LC_ALL, previousC.c_str());
  std::locale::global(previous);
}

TEST(WholeNumber, ReadsOnlyATextThatIsOneNumber) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"12", 12},        {" -3.5\t", -3.5}, {"1234,5", 1234.5}, {"+2e3", 2000},
      {".5", 0.5},       {"1e308", 1e308},   {"", {}},          {"   ", {}},
      {"nan", {}},       {"inf", {}},        {"1e999", {}},     {"12 kW", {}},
      {"1,234.5", {}},   {"1.2.3", {}},      {"5-", {}},        {"0x1A", {}},
      {"-", {}},         {"e5", {}}};
  for (const auto& [text, value] : cases) EXPECT_EQ(WholeNumber(text), value) << '"' << text << '"';
}

TEST(LeadingInteger, ReadsTheIntegerAtTheFront) {
  const std::pair<const char*, int> cases[] = {
      {"12", 12},  {"  -3 zones", -3}, {"\t+7", 7}, {"\n1", 1},         {"7.9", 7},
      {"", 0},     {"zones", 0},       {"- 4", 0},   {"99999999999", 0}, {"-2147483648", INT_MIN}};
  for (const auto& [text, value] : cases) EXPECT_EQ(LeadingInteger(text), value) << text;
}

}  // namespace
