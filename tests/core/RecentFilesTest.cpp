#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AnalysisApp.h"

namespace {

struct ClearCase {
  std::vector<std::string> before;
  std::vector<std::string> after;
};

TEST(RecentFiles, ClearKeepsTheMostRecentOnlyWhenAnotherIsListed) {
  const ClearCase cases[] = {
      {{"A", "B", "C", ""}, {"A", "", "", ""}},
      {{"A", "B", "C", "D"}, {"A", "", "", ""}},
      {{"A", "", "", ""}, {"", "", "", ""}},
      {{"", "", "", ""}, {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    CAnalysisApp app;
    app.m_recentFiles = c.before;
    app.ClearRecentFileList();
    EXPECT_EQ(app.m_recentFiles, c.after);
  }
}

TEST(RecentFiles, AddPutsNewestFirstAndMovesARepeatedPathUp) {
  CAnalysisApp app;
  for (const char* path : {"A", "B", "C", "D", "E"}) app.AddToRecentFileList(path);
  EXPECT_EQ(app.m_recentFiles, (std::vector<std::string>{"E", "D", "C", "B"}));
  app.AddToRecentFileList("C");
  EXPECT_EQ(app.m_recentFiles, (std::vector<std::string>{"C", "E", "D", "B"}));
  EXPECT_EQ(app.GetRecentFileName(0), "C");
  EXPECT_EQ(app.GetRecentFileName(3), "B");
  EXPECT_EQ(app.GetRecentFileName(4), "");
  EXPECT_EQ(app.GetRecentFileName(-1), "");
}

}  // namespace
