// A desktop in a decimal-comma language: after start-up the programs read and write numbers
// with a point, and keep the desktop's language for everything else.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ui/NumberLocale.h"

TEST(NumberLocale, StartUpKeepsTheDecimalPointOnADecimalCommaDesktop) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  // What the toolkit does when it starts on such a desktop.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the locale de_DE.UTF-8 is missing; scripts/setup makes it";
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", 115.779);
  ASSERT_STREQ(text, "115,779");

  UseDecimalPointNumbers();
  std::snprintf(text, sizeof text, "%.3f", 115.779);
  EXPECT_STREQ(text, "115.779");
  EXPECT_EQ(std::strtod("0.704", nullptr), 0.704);
  EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "de_DE.UTF-8");
  std::setlocale(LC_ALL, before.c_str());
}
