// Runs a test program in the locale that VEMO_TEST_LOCALE names (all categories, as Qt sets
// them from a user's desktop), and proves that the locale took: a decimal-comma locale must
// print 0.5 as "0,5". A locale that cannot be set fails every test rather than passing in C.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class NumericLocale : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* name = std::getenv("VEMO_TEST_LOCALE");
    if (!name || !*name) return;
    ASSERT_NE(std::setlocale(LC_ALL, name), nullptr)
        << "the locale " << name << " is missing; scripts/setup makes it";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    ASSERT_STREQ(text, "0,5") << name << " is no decimal-comma locale";
  }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new NumericLocale);

}  // namespace
