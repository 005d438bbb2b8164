#include <gtest/gtest.h>

#include "mainwindow/reports/ReportRenderer.h"

namespace {

// Words of five letters and a blank: the 96th character of a line is the blank after the 16th
// word, where the line breaks.
std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::string("abcde");
  return text;
}

TEST(ReportWrap, BreaksAtTheFirstBlankFromThe96thCharacter) {
  const std::vector<std::string> lines = WrapDescriptionLines(Words(34));  // 203 characters
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], Words(16));
  EXPECT_EQ(lines[1], Words(16));
  EXPECT_EQ(lines[2], Words(2));
}

TEST(ReportWrap, KeepsTypedBreaksAndNeverSplitsAWord) {
  EXPECT_EQ(WrapDescriptionLines("first\r\nsecond"), (std::vector<std::string>{"first", "second"}));
  const std::string word(150, 'x');
  EXPECT_EQ(WrapDescriptionLines(word), std::vector<std::string>{word});
  EXPECT_EQ(WrapDescriptionLines(""), std::vector<std::string>{""});
}

}  // namespace
