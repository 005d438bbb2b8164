#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/RefrigerantList.h"
#include "platform/base/ProgramFolder.h"

namespace {

RefrigerantList Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseRefrigerantList(in, BuiltInRefrigerantList());
}

TEST(RefrigerantList, ReadsEntriesWithCrLfLinesAndStopsAtTheDashLine) {
  auto list = ReadRefrigerantListFile(VEMO_TEST_DATA_DIR "/refrigerants_crlf.txt");
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->count, 2);
  const RefrigerantRecord& blend = list->records[1];
  EXPECT_EQ(list->records[0].m_name, "R134a");
  EXPECT_EQ(blend.m_name, "Blend");
  EXPECT_EQ(blend.m_number, 1);
  EXPECT_EQ(blend.m_componentCount, 2);
  EXPECT_FLOAT_EQ(blend.m_fraction[0], 0.25f);
  EXPECT_FLOAT_EQ(blend.m_fraction[1], 0.75f);
  EXPECT_EQ(blend.m_componentFile[0], "R32.fld");
  EXPECT_EQ(blend.m_componentFile[1], "R125.fld");
  EXPECT_FLOAT_EQ(blend.m_value[0], 100.5f);
  EXPECT_FLOAT_EQ(blend.m_value[1], 4000.0f);
  EXPECT_FLOAT_EQ(blend.m_value[2], 350.0f);
  EXPECT_FLOAT_EQ(blend.m_value[3], 200.0f);
  // Entry 7 stands after the dash line and is never read.
  EXPECT_TRUE(list->records[7].m_name.empty());
}

TEST(RefrigerantList, MissingFileGivesNothing) {
  EXPECT_FALSE(ReadRefrigerantListFile(VEMO_TEST_DATA_DIR "/no such list.txt").has_value());
}

TEST(RefrigerantList, CommentLinesInsideAnEntryAreData) {
  // The "/" line stands where the name belongs, so it is the entry's name.
  auto list = Parse("0\n/x\n1\n1\nR32.fld\n52\n5782\n351\n136\n\n-\n");
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.records[0].m_name, "/x");
  EXPECT_EQ(list.records[0].m_componentFile[0], "R32.fld");
}

TEST(RefrigerantList, NumberOnlyEntryCountsAndKeepsTheBuiltInData) {
  auto list = Parse("0\n\n1\nMine\n1\n1\nR32.fld\n52\n5782\n351\n136\n\n-\n");
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(list.records[0].m_name, "R134a");
  EXPECT_GT(list.records[0].m_value[0], 100.0f);
  EXPECT_EQ(list.records[1].m_name, "Mine");
}

TEST(RefrigerantList, ASecondNameBlockOverwritesItsEntry) {
  auto list = Parse("8\nFirst\n1\n1\nR32.fld\n1\n2\n3\n4\nSecond\n1\n1\nR125.fld\n5\n6\n7\n8\n\n");
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.records[8].m_name, "Second");
  EXPECT_EQ(list.records[8].m_componentFile[0], "R125.fld");
  EXPECT_FLOAT_EQ(list.records[8].m_value[3], 8.0f);
}

TEST(RefrigerantList, ARepeatedNumberCountsOnceIsReportedOnceAndTheLaterEntryWins) {
  const std::string entry = "\n1\n1\nR32.fld\n1\n2\n3\n4\n\n";
  std::string text;
  for (int n = 0; n <= 6; ++n) text += std::to_string(n) + "\nR" + std::to_string(n) + entry;
  text += "3\nAgain" + entry + "3\nLast" + entry + "5\nFive" + entry + "7\nSeven" + entry + "-\n";
  auto list = Parse(text);
  EXPECT_EQ(list.count, 8);
  EXPECT_EQ(list.records[3].m_name, "Last");
  EXPECT_EQ(list.records[5].m_name, "Five");
  EXPECT_EQ(list.records[7].m_name, "Seven");
  EXPECT_EQ(list.repeated, (std::vector<int>{3, 5}));
  EXPECT_EQ(RefrigerantListNotice(list),
            "\"Refrigerants.txt\" gives entries 3 and 5 more than once; the last entry of each "
            "number is used.");
  EXPECT_TRUE(RefrigerantListNotice(Parse("0\nA" + entry)).empty());
}

TEST(RefrigerantList, EntriesOutsideTheFormatAreSkippedOrCut) {
  const std::string longName(40, 'N');
  const std::string longFile(40, 'f');
  // Entry 31 lies outside the table; entry 2 claims nine components; entry 3 has a name
  // and a fluid file longer than their fields. The entries after each still read right.
  auto list = Parse(
      "31\nFar\n1\n1\nR32.fld\n1\n2\n3\n4\n\n"
      "2\nMany\n9\n0.1\n0.2\nR32.fld\n\n"
      "3\n" +
      longName + "\n1\n1\n" + longFile +
      "\n1\n2\n3\n4\n\n"
      "9\nAfter\n1\n1\nR32.fld\n1\n2\n3\n4\n\n-\n");
  EXPECT_EQ(list.count, 3);
  EXPECT_EQ(list.records[2].m_name, "R290");  // the built-in record stays
  EXPECT_EQ(list.records[2].m_componentCount, 1);
  EXPECT_EQ(list.records[3].m_name, longName.substr(0, 30));
  EXPECT_EQ(list.records[3].m_componentFile[0], longFile.substr(0, 31));
  EXPECT_EQ(list.records[9].m_name, "After");
}

TEST(RefrigerantList, FileEndingInsideAnEntryDropsThatEntry) {
  auto list = Parse("0\nA\n1\n1\nR32.fld\n1\n2\n3\n4\n\n1\nCut\n1\n1\nR32.fld\n1\n");
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.records[1].m_name, "R152a");
}

TEST(RefrigerantList, ListWithoutDashLineEndsAtTheEndOfFile) {
  auto list = Parse("0\nA\n1\n1\nR32.fld\n1\n2\n3\n4");
  EXPECT_EQ(list.count, 1);
  EXPECT_FLOAT_EQ(list.records[0].m_value[3], 4.0f);
}

// Molar masses from the standard atomic weights (C 12.011, H 1.008, F 18.998, O 15.999).
const std::map<std::string, double> kMolarMassFromFormula = {
    {"R134a.fld", 2 * 12.011 + 2 * 1.008 + 4 * 18.998},    // C2H2F4
    {"R152a.fld", 2 * 12.011 + 4 * 1.008 + 2 * 18.998},    // C2H4F2
    {"propane.fld", 3 * 12.011 + 8 * 1.008},               // C3H8
    {"isobutan.fld", 4 * 12.011 + 10 * 1.008},             // C4H10
    {"CO2.fld", 12.011 + 2 * 15.999},                      // CO2
    {"R125.fld", 2 * 12.011 + 1.008 + 5 * 18.998},         // C2HF5
    {"R143a.fld", 2 * 12.011 + 3 * 1.008 + 3 * 18.998},    // C2H3F3
    {"R32.fld", 12.011 + 2 * 1.008 + 2 * 18.998},          // CH2F2
    {"R1234yf.fld", 3 * 12.011 + 2 * 1.008 + 4 * 18.998},  // C3H2F4
};

void ExpectConsistentWithFormulas(const RefrigerantRecord& r) {
  SCOPED_TRACE(r.m_name);
  ASSERT_GE(r.m_componentCount, 1);
  double fractionSum = 0;
  double molarMass = 0;
  for (int i = 0; i < r.m_componentCount; ++i) {
    ASSERT_TRUE(kMolarMassFromFormula.count(r.m_componentFile[i])) << r.m_componentFile[i];
    fractionSum += r.m_fraction[i];
    molarMass += r.m_fraction[i] * kMolarMassFromFormula.at(r.m_componentFile[i]);
  }
  EXPECT_NEAR(fractionSum, 1.0, 2e-5);
  // A mixture's molar mass is the mole-fraction average of its components'.
  EXPECT_NEAR(r.m_value[0], molarMass, 0.01);
  EXPECT_GT(r.m_value[1], 3000.0f);       // critical pressure, kPa
  EXPECT_GT(r.m_value[2], 300.0f);        // critical temperature, K
  EXPECT_LT(r.m_value[3], r.m_value[2]);  // lowest temperature, K
}

TEST(RefrigerantList, BuiltInRefrigerantsAgreeWithTheirFormulas) {
  const char* names[] = {"R134a", "R152a", "R290", "R404A", "R507A", "R600a", "R744"};
  for (int i = 0; i < kBuiltInRefrigerants; ++i) {
    EXPECT_EQ(BuiltInRefrigerants()[i].m_name, names[i]);
    ExpectConsistentWithFormulas(BuiltInRefrigerants()[i]);
  }
}

TEST(RefrigerantList, ShippedListAgreesWithFormulasAndBuiltIns) {
  auto list = ReadRefrigerantListFile(VEMO_PROGRAM_DIR "/Refrigerants.txt");
  ASSERT_TRUE(list.has_value());
  EXPECT_GE(list->count, kBuiltInRefrigerants);
  for (int i = 0; i < list->count; ++i) {
    const RefrigerantRecord& r = list->records[i];
    EXPECT_EQ(r.m_number, i);
    ExpectConsistentWithFormulas(r);
    if (i < kBuiltInRefrigerants) {
      const RefrigerantRecord& b = BuiltInRefrigerants()[i];
      EXPECT_EQ(r.m_name, b.m_name);
      EXPECT_EQ(r.m_value, b.m_value);
      EXPECT_EQ(r.m_fraction, b.m_fraction);
      EXPECT_EQ(r.m_componentFile, b.m_componentFile);
    }
  }
}

// Mass composition to mole fractions by hand for the blends of the list.
TEST(RefrigerantList, ShippedBlendsHoldTheirMassComposition) {
  auto list = ReadRefrigerantListFile(VEMO_PROGRAM_DIR "/Refrigerants.txt");
  ASSERT_TRUE(list.has_value());
  const std::map<std::string, std::map<std::string, double>> massPercent = {
      {"R404A", {{"R125.fld", 44}, {"R134a.fld", 4}, {"R143a.fld", 52}}},
      {"R507A", {{"R125.fld", 50}, {"R143a.fld", 50}}},
      {"R410A", {{"R32.fld", 50}, {"R125.fld", 50}}},
      {"R407C", {{"R32.fld", 23}, {"R125.fld", 25}, {"R134a.fld", 52}}},
  };
  int found = 0;
  for (int i = 0; i < list->count; ++i) {
    const RefrigerantRecord& r = list->records[i];
    auto blend = massPercent.find(r.m_name);
    if (blend == massPercent.end()) continue;
    ++found;
    double mass = 0;
    for (int c = 0; c < r.m_componentCount; ++c)
      mass += r.m_fraction[c] * kMolarMassFromFormula.at(r.m_componentFile[c]);
    for (int c = 0; c < r.m_componentCount; ++c) {
      const double share =
          100 * r.m_fraction[c] * kMolarMassFromFormula.at(r.m_componentFile[c]) / mass;
      EXPECT_NEAR(share, blend->second.at(r.m_componentFile[c]), 0.01) << r.m_name;
    }
  }
  EXPECT_EQ(found, 4);
}

TEST(RefrigerantTable, DocumentTakesTheListFileIntoBothNameLists) {
  CCycleDoc doc(VEMO_TEST_DATA_DIR "/refrigerants_crlf.txt");
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_bRefrigTableLoaded, 1);
  EXPECT_EQ(app.m_nRefrigCount, 2);  // fewer than the seven built-in ones
  EXPECT_EQ(doc.m_nRefrigTableCount, 2);
  EXPECT_EQ(app.m_strRefrigNames[1], "Blend");  // no CR or LF left
  EXPECT_EQ(doc.m_strRefrigNames[1], "Blend");
  EXPECT_DOUBLE_EQ(doc.m_dMolarMass[0], 102.032f);
  EXPECT_DOUBLE_EQ(doc.m_dMolarMass[1], 100.5);
  EXPECT_DOUBLE_EQ(doc.m_dCritPressure[1], 4000.0);
  EXPECT_EQ(doc.m_pRefrigTable[1].m_componentFile[1], "R125.fld");
  EXPECT_EQ(app.m_strFileTitle, "*");
  EXPECT_TRUE(doc.m_strRefrigListNotice.empty());
}

TEST(RefrigerantTable, WithoutTheListFileTheBuiltInRefrigerantsKeepTheirData) {
  CCycleDoc doc(VEMO_TEST_DATA_DIR "/no such list.txt");
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_bRefrigTableLoaded, 0);
  EXPECT_EQ(app.m_nRefrigCount, 7);
  EXPECT_EQ(doc.m_nRefrigTableCount, 0);
  const char* names[] = {"R134a", "R152a", "R290", "R404A", "R507A", "R600a", "R744"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(app.m_strRefrigNames[i], names[i]);
    EXPECT_EQ(doc.m_strRefrigNames[i], names[i]);
    EXPECT_GT(doc.m_dMolarMass[i], 40.0) << names[i];
    EXPECT_GT(doc.m_dCritPressure[i], 3000.0) << names[i];
  }
  // Published critical pressure of CO2 (Span and Wagner 1996): 7.3773 MPa.
  EXPECT_NEAR(doc.m_dCritPressure[6], 7377.3, 0.01);
}

TEST(RefrigerantTable, DefaultDocumentReadsTheListOfTheProgramFolder) {
  SetProgramFolderForTests(VEMO_PROGRAM_DIR);
  CCycleDoc doc;
  SetProgramFolderForTests({});
  EXPECT_EQ(App().m_bRefrigTableLoaded, 1);
  EXPECT_GE(doc.m_nRefrigTableCount, 7);
  EXPECT_EQ(doc.m_strRefrigNames[3], "R404A");
}

}  // namespace
