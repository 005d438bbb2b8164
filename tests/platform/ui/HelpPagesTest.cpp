// Every help topic of the analysis program has its page, so F1 never answers "There is no help
// page for topic ...". Pages, sheets and dialogs take their topics as HelpTopic, which only a
// number of the topic table makes; what could still pass the table by is a help context set
// from a bare number, which the sources are searched for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/HelpTopics.h"
#include "platform/ui/ResourceFiles.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(VEMO_TEST_DATA_DIR).parent_path().parent_path();

TEST(HelpPages, EveryTopicOfTheTableHasItsPage) {
  for (const HelpTopicEntry& topic : kHelpTopics) {
    const auto page = ReadResourceFile("help/" + std::to_string(topic.id) + ".html");
    ASSERT_TRUE(page.has_value()) << "topic " << topic.id << ", " << topic.subject;
    EXPECT_NE(page->find("<h2>"), std::string::npos) << topic.id << " has no heading";
  }
}

TEST(HelpPages, NoHelpContextIsSetFromABareNumber) {
  // An assignment of a number, or a topic constant kept as an int.
  static const std::regex bare(
      R"((m_nHelpContext|m_nSavedHelpContext)\s*=\s*\d|constexpr\s+int\s+k\w*Topic\w*\s*=)");
  int files = 0;
  for (const char* folder :
       {"cabinetinput", "systeminput", "mainwindow", "calculators", "wizard"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      ++files;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      std::smatch found;
      EXPECT_FALSE(std::regex_search(source, found, bare))
          << entry.path().filename() << ": " << found.str();
    }
  }
  ASSERT_GT(files, 30) << "the sources were not found";
}

}  // namespace
