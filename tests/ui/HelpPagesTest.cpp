// Every help topic that a page, sheet or dialog of the analysis program sets has its page, so F1
// never answers "There is no help page for topic ...". The topics are read from the sources:
// named topic constants and help-context assignments, the sections' topic table, and the topic
// that a page's constructor is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "platform/ui/ResourceFiles.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(VEMO_TEST_DATA_DIR).parent_path().parent_path();

// Topic number and the first file that sets it.
std::map<int, std::string> TopicsSetInSources() {
  static const std::regex assigned(R"(\w*(?:Help|Topic|HelpContext)\s*=\s*(\d+)\s*[;,])");
  static const std::regex constructed(R"(Page\(\s*\d+\s*,\s*(\d+)\s*[,)])");
  static const std::regex table(R"(kSectionHelp\s*=\s*\{([^}]*)\})");
  static const std::regex number(R"(\d+)");
  std::map<int, std::string> topics;
  for (const char* folder : {"cabinetinput", "systeminput", "mainwindow", "calculators"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      const auto take = [&](const std::string& digits) {
        topics.emplace(std::stoi(digits), entry.path().filename().string());
      };
      for (const std::regex* r : {&assigned, &constructed}) {
        for (std::sregex_iterator m(source.begin(), source.end(), *r), end; m != end; ++m)
          take((*m)[1]);
      }
      for (std::sregex_iterator m(source.begin(), source.end(), table), end; m != end; ++m) {
        const std::string list = (*m)[1];
        for (std::sregex_iterator n(list.begin(), list.end(), number); n != end; ++n)
          take(n->str());
      }
    }
  }
  return topics;
}

TEST(HelpPages, EveryTopicThatIsSetHasItsPage) {
  const std::map<int, std::string> topics = TopicsSetInSources();
  ASSERT_GT(topics.size(), 30u) << "the sources were not found";
  for (const auto& [topic, file] : topics) {
    EXPECT_TRUE(ReadResourceFile("help/" + std::to_string(topic) + ".html").has_value())
        << "topic " << topic << ", set in " << file;
  }
  // The report pages' topics are computed from the report kind.
  for (const int topic : {700, 710, 720, 730})
    EXPECT_TRUE(ReadResourceFile("help/" + std::to_string(topic) + ".html").has_value());
}

}  // namespace
