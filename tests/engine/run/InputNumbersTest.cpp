// The checks before a run and the run itself take one number from each input text: what a check
// judges is what the conversion to SI hands the engine.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <variant>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "core/InputFile.h"
#include "core/InputTable.h"
#include "core/SiConversion.h"
#include "platform/base/Archive.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

bool IsText(const InputRow& row) {
  return std::holds_alternative<std::string CAnalysisApp::*>(row.member);
}

// Each SI field the conversion fills from a text against the number the checks read from that
// text, taken through the same unit conversion.
void ExpectRunTakesWhatTheChecksRead(CCycleDoc& doc, const std::string& model) {
  const CAnalysisApp& app = App();
  doc.ConvertInputs();
  for (const InputRow& row : InputTable()) {
    if (!IsText(row)) continue;
    for (const InputSiField& si : row.si) {
      if (!si.number) continue;
      EXPECT_EQ(doc.*si.number, ToSi(si.conversion, NumberOf(app, row.id)))
          << model << ": input " << static_cast<int>(row.id) << " \"" << TextOf(app, row.id)
          << '"';
    }
  }
}

TEST(InputNumbers, EveryTextOfFileNewAndOfEverySampleReadsAsTheRunReadsIt) {
  CCycleDoc doc{kSourceDataFolder / "Refrigerants.txt"};
  OnFileNew(App(), false);
  ASSERT_EQ(TextOf(App(), Input::evapWavyFinDepthFF), "0,071");
  EXPECT_DOUBLE_EQ(NumberOf(App(), Input::evapWavyFinDepthFF), 0.071);
  ExpectRunTakesWhatTheChecksRead(doc, "File New");

  int samples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDataFolder / "Samples")) {
    if (entry.path().extension() != ".zeb") continue;
    StartFreshProgram();
    CArchive ar(entry.path());
    ASSERT_TRUE(ReadInputFile(ar, App()).Succeeded()) << entry.path();
    ExpectRunTakesWhatTheChecksRead(doc, entry.path().filename().string());
    ++samples;
  }
  EXPECT_GT(samples, 0);
}

// Texts as a user with a decimal comma, a stray blank or an exponent types them, each with the
// number it holds, worked out by hand; in the C locale and in a decimal-comma one.
TEST(InputNumbers, TypedTextsReadAsTheRunReadsThem) {
  struct Case {
    const char* text;
    double number;
  };
  const Case cases[] = {{"23,5", 23.5},  {" 0,5", 0.5},   {"1e2", 100},    {"0,071", 0.071},
                        {"8,0e1", 80},   {"2.5E-1", 0.25}, {"\t12 in", 12}, {"1,234.5", 1.2345},
                        {"-4", -4},      {"", 0},          {"abc", 0}};
  CCycleDoc doc{kSourceDataFolder / "Refrigerants.txt"};
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale << "; scripts/setup makes it";
    for (const Case& c : cases) {
      OnFileNew(App(), false);
      for (const InputRow& row : InputTable()) {
        if (IsText(row)) TextOf(App(), row.id) = c.text;
      }
      EXPECT_DOUBLE_EQ(NumberOf(App(), Input::frontDoorWidth), c.number)
          << '"' << c.text << "\" in " << locale;
      ExpectRunTakesWhatTheChecksRead(
          doc, std::string("every text \"") + c.text + "\" in " + locale);
    }
  }
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
