// A typed map is not lost without a question: Exit, the close box, New and Open ask to save a
// changed map; Yes saves as Save does, No discards, Cancel stays with the map.
#include <functional>

#include "mapper/MapEntryPage.h"
#include "mapper/MapIds.h"
#include "MapUtilityDriver.h"

namespace fs = std::filesystem;

namespace {

constexpr int kManufacturer = 1123, kNextDescription = 1128, kBack = 1120;
constexpr const char* kQuestion = "The map has been changed. Do you wish to save the changes?";

class MapSaveQuestionTest : public MapUtilityDriver {
 protected:
  CMapEntryPage& MapPage() { return dynamic_cast<CMapEntryPage&>(Page()); }
  fs::path MapFile() const { return m_dir / "Maps" / "six digits.cmp"; }
  std::string CapacityInFile(const fs::path& file, std::size_t cell) {
    CompressorMapModel read;
    EXPECT_TRUE(ReadMapFile(read, file).done);
    return read.m_capacity[cell];
  }
  bool Open() { return Frame().Widget() && Frame().Widget()->isVisible(); }
};

TEST_F(MapSaveQuestionTest, ExitCloseNewAndOpenAskAndDoWhatTheAnswerSays) {
  const fs::path other = m_dir / "Maps" / "other.cmp";
  {
    CompressorMapModel map;
    NewMap(map);
    map.m_manufacturer = "Other";
    ASSERT_TRUE(WriteMapFile(map, other).done);
  }
  const auto closed = [this] { return !Open(); };
  const auto showsDescriptionOf = [this](const char* manufacturer) {
    return Frame().CurrentPage() == ID_PAGE_DESCRIPTION &&
           Page().GetDlgItemText(kManufacturer) == manufacturer;
  };
  const struct {
    const char* name;
    std::function<void()> run;
    // What it did once the question let it go on.
    std::function<bool()> done;
  } commands[] = {
      {"Exit", [this] { Command(ID_APP_EXIT); }, closed},
      {"close box", [this] { Frame().Widget()->close(); }, closed},
      {"New", [this] { Command(ID_FILE_NEW); }, [&] { return showsDescriptionOf("Manufacturer"); }},
      {"Open",
       [this, &other] {
         m_prompts.m_files.push_back(other);
         Command(ID_FILE_OPEN);
       },
       [&] { return showsDescriptionOf("Other"); }},
  };
  // Each case starts from the map file as the driver writes it.
  const std::string before = "120000.5";
  for (const auto& command : commands) {
    for (const int answer : {IDCANCEL, IDNO, IDYES}) {
      SCOPED_TRACE(std::string(command.name) + " answered " + std::to_string(answer));
      ASSERT_TRUE(StartWithSixDigitMap());
      // Typed on the map page and still in its grid: the page has not stored it yet.
      Click(kNextDescription);
      ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
      TypeIntoCell(MapPage().CapacityGrid(), 1, 1, "4321.5");
      m_prompts.m_messages.clear();
      m_prompts.m_fileRequests.clear();
      m_prompts.m_answers.assign({answer});
      command.run();
      ASSERT_EQ(m_prompts.m_messages.size(), 1u);
      EXPECT_EQ(m_prompts.m_messages[0].text, kQuestion);
      EXPECT_EQ(m_prompts.m_messages[0].Buttons(), UINT(MB_YESNOCANCEL));
      EXPECT_EQ(m_prompts.m_messages[0].Icon(), UINT(MB_ICONQUESTION));
      // Yes writes the map where it came from, through Save: no name is asked.
      EXPECT_EQ(CapacityInFile(MapFile(), 0), answer == IDYES ? "4321.5" : before);
      if (answer == IDCANCEL) {
        EXPECT_TRUE(Open());
        EXPECT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
        EXPECT_EQ(MapPage().CapacityGrid().GetItemText(1, 1), "4321.5");
        // Open did not get as far as its file dialog.
        EXPECT_TRUE(m_prompts.m_fileRequests.empty());
        m_prompts.m_files.clear();
      } else {
        EXPECT_TRUE(command.done());
      }
    }
  }
}

// Yes saves through Save's cell check: a map that may not be written stays, with its cells named,
// and nothing is asked when the map is as it was last made, read or written.
TEST_F(MapSaveQuestionTest, YesToABadMapStaysAndAnUnchangedMapIsNotAskedAbout) {
  ASSERT_TRUE(StartWithSixDigitMap());
  Click(kNextDescription);
  TypeIntoCell(MapPage().CapacityGrid(), 2, 3, "nan");
  m_prompts.m_answers.assign({IDYES});
  Command(ID_APP_EXIT);
  ASSERT_EQ(m_prompts.m_messages.size(), 2u);
  EXPECT_EQ(m_prompts.m_messages[0].text, kQuestion);
  EXPECT_EQ(m_prompts.m_messages[1].Icon(), UINT(MB_ICONERROR));
  EXPECT_NE(m_prompts.m_messages[1].text.find("capacity \"nan\""), std::string::npos);
  EXPECT_TRUE(Open());
  EXPECT_EQ(CapacityInFile(MapFile(), 8 + 2), "135500.5");

  // Put back as it was: the map equals the file again.
  TypeIntoCell(MapPage().CapacityGrid(), 2, 3, "135500.5");
  m_prompts.m_messages.clear();
  Click(kBack);
  Command(ID_FILE_NEW);
  EXPECT_TRUE(m_prompts.m_messages.empty());
  // A new map walked through its pages untouched, then saved after a change.
  Click(kNextDescription);
  Click(kBack);
  Command(ID_FILE_NEW);
  EXPECT_TRUE(m_prompts.m_messages.empty());
  const fs::path saved = m_dir / "Maps" / "saved.cmp";
  for (int k = 0; k < 48; ++k) {
    Model().m_capacity[static_cast<std::size_t>(k)] = "3000.5";
    Model().m_power[static_cast<std::size_t>(k)] = "400.5";
  }
  m_prompts.m_files.push_back(saved);
  Command(ID_FILE_SAVE);
  ASSERT_TRUE(fs::exists(saved));
  m_prompts.m_messages.clear();
  Command(ID_APP_EXIT);
  EXPECT_TRUE(m_prompts.m_messages.empty());
  EXPECT_FALSE(Open());
}

// After New, Save no longer writes to the file read before: the new map would replace it.
TEST_F(MapSaveQuestionTest, SaveAfterNewAsksForANameAndAfterOpenWritesTheFileOpened) {
  ASSERT_TRUE(StartWithSixDigitMap());
  const std::string before = CapacityInFile(MapFile(), 0);
  Command(ID_FILE_NEW);
  for (int k = 0; k < 48; ++k) {
    Model().m_capacity[static_cast<std::size_t>(k)] = "3000.5";
    Model().m_power[static_cast<std::size_t>(k)] = "400.5";
  }
  const fs::path named = m_dir / "Maps" / "named.cmp";
  m_prompts.m_files.push_back(named);
  Command(ID_FILE_SAVE);
  EXPECT_EQ(m_prompts.m_fileRequests.size(), 1u);
  EXPECT_EQ(CapacityInFile(MapFile(), 0), before);
  EXPECT_EQ(CapacityInFile(named, 0), "3000.5");

  m_prompts.m_files.push_back(MapFile());
  Command(ID_FILE_OPEN);
  Model().m_capacity[0] = "2222.5";
  Command(ID_FILE_SAVE);
  EXPECT_EQ(m_prompts.m_fileRequests.size(), 2u);
  EXPECT_EQ(CapacityInFile(MapFile(), 0), "2222.5");
  EXPECT_EQ(CapacityInFile(named, 0), "3000.5");
}

}  // namespace
