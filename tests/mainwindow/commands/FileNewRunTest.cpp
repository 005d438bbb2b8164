// File New of every cabinet type, its map chosen, run from the menu, as a new user does: a new
// model that cannot run says in figures what its check compared and where each figure is typed,
// and opens the sheet at the page that holds the box to change.
#include <QLabel>
#include <QRegularExpression>
#include <string>
#include <vector>

#include "SectionCommandsFixture.h"
#include "WizardTestWindows.h"
#include "core/CabinetTypes.h"
#include "engine/run/CheckFigures.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "tests/mainwindow/RunControlFixture.h"

namespace {

struct StopCase {
  int type;
  // The check's message as it always stood, then the figures, worked out by hand from File
  // New's values.
  std::vector<std::string> lines;
  // The page the sheet opens at, by words of its title, and the label of the box to change.
  std::string pageTitle;
  std::string box;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << "type " << c.type; }

// A label as the page shows it, without the note mark and the blanks around it.
std::string LabelWords(const QString& text) {
  QString words = text.trimmed();
  while (words.endsWith('*') || words.endsWith(' ')) words.chop(1);
  return words.toStdString();
}

std::vector<std::string> PageLabels(CPropertyPage& page) {
  std::vector<std::string> labels;
  for (const QLabel* label : page.Widget()->findChildren<QLabel*>()) {
    if (label->isVisibleTo(page.Widget())) labels.push_back(LabelWords(label->text()));
  }
  return labels;
}

bool Holds(const std::vector<std::string>& labels, const std::string& label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

class FileNewRun : public SectionCommandsFixture, public ::testing::WithParamInterface<StopCase> {
 protected:
  void SetUp() override {
    SectionCommandsFixture::SetUp();
    Begin();
  }

  // What the run showed and the sheet it opened: its title, the labels of its active page.
  struct Stop {
    std::vector<std::string> messages;
    std::string title;
    std::vector<std::string> labels;
    bool sheetOpened = false;
  };

  // Begin the Simulation from the menu with OK to the question and Continue in the summary; the
  // sheet that opens after the message is looked at and cancelled.
  Stop RunFromMenu(const std::string& screenshot) {
    Stop stop;
    m_prompts.m_messages.clear();
    m_prompts.m_answers.push_back(IDOK);
    m_prompts.m_modalScripts.push_back([](CDialog& dialog) { dialog.PressButton(IDOK); });
    m_prompts.m_modalScripts.push_back([&stop, screenshot](CDialog& dialog) {
      auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
      if (!sheet || !sheet->GetActivePage()) return;
      stop.sheetOpened = true;
      stop.title = sheet->GetWindowText();
      stop.labels = PageLabels(*sheet->GetActivePage());
      SaveScreenshot(*sheet, screenshot);
      sheet->PressButton(IDCANCEL);
    });
    Command(32786);
    for (const MessageBoxRecord& box : m_prompts.m_messages) stop.messages.push_back(box.text);
    return stop;
  }
};

TEST_P(FileNewRun, StopsNamingItsFiguresAndOpensThePageWithTheBox) {
  const StopCase& c = GetParam();
  FileNewOfType(c.type);
  ASSERT_NO_FATAL_FAILURE(ChooseTheSampleMaps(c.type));
  const Stop stop = RunFromMenu("file-new-stop-type" + std::to_string(c.type));
  ASSERT_EQ(stop.messages.size(), 2u) << "the question about unreviewed data, then the check";
  EXPECT_EQ(Lines(stop.messages[1]), c.lines);
  ASSERT_TRUE(stop.sheetOpened);
  EXPECT_NE(stop.title.find(c.pageTitle), std::string::npos) << stop.title;
  EXPECT_TRUE(Holds(stop.labels, c.box)) << c.box;
}

INSTANTIATE_TEST_SUITE_P(
    EveryTypeThatStops, FileNewRun,
    ::testing::Values(
        // 2 doors of 23 in with 0.5 in between: 46.5 in, in 26 in less the 11 in compartment.
        StopCase{CabinetType::backBar,
                 {"   The door is too wide for the cabinet    ",
                  "   The back doors are 2 x 23 + 0.5 = 46.5 in wide; the cabinet has 26 - 11 = "
                  "15 in for them.   ",
                  "   door sections: 2 (Cabinet Design, \"Number of door / drawer sections "
                  "(-)\")   ",
                  "   door width: 23 in (Doors, column \"Back doors\", \"Average door width "
                  "(in)\")   ",
                  "   door section separation: 0.5 in (Doors, column \"Back doors\", \"Average "
                  "door section separation (in)\")   ",
                  "   cabinet width: 26 in (Cabinet Design, \"Width of insulated cabinet "
                  "(in)\")   ",
                  "   compressor compartment width: 11 in (Compartments, \"Width (in)\")   "},
                 "Doors",
                 "Average door width (in)"},
        StopCase{CabinetType::bottleCooler,
                 {"   The door flange width must be greater than the side wall thickness    ",
                  "   The door frame is 1.5 in wide; the side wall is 4.76 in thick.   ",
                  "   door frame width: 1.5 in (Doors, \"Door frame width (in)\")   ",
                  "   side wall thickness: 4.76 in (Compartments, page \"Cabinet Section\", "
                  "\"Side wall thickness (in)\")   "},
                 "Doors",
                 "Door frame width (in)"},
        // 62.25 in high less a 6.03 in top wall leaves 56.22 in for a 60 in door.
        StopCase{CabinetType::worktop,
                 {"   The door is too long for the cabinet    ",
                  "   The front doors are 60 in high; the cabinet has 62.25 - 6.03 = 56.22 in for "
                  "them.   ",
                  "   door height: 60 in (Doors, column \"Front doors\", \"Average door height "
                  "(in)\")   ",
                  "   cabinet height: 62.25 in (Cabinet Design, \"Height of insulated cabinet  "
                  "(in)\")   ",
                  "   top wall: 6.03 in (Compartments, page \"Cabinet Section\", \"Top wall "
                  "thickness (in)\")   "},
                 "Doors",
                 "Average door height (in)"},
        StopCase{CabinetType::baseModel,
                 {"   The door is too wide for the cabinet    ",
                  "   The front doors are 23 in wide; the cabinet has 26 - 11 = 15 in for them.   ",
                  "   door sections: 1 (Cabinet Design, \"Number of door / drawer sections "
                  "(-)\")   ",
                  "   door width: 23 in (Doors, column \"Front doors\", \"Average door width "
                  "(in)\")   ",
                  "   cabinet width: 26 in (Cabinet Design, \"Width of insulated cabinet "
                  "(in)\")   ",
                  "   compressor compartment width: 11 in (Compartments, column \"Compartment\", "
                  "\"Width (in)\")   "},
                 "Doors",
                 "Average door width (in)"},
        // The upper section is 40 in high below a 3 in top wall: 37 in to the separating wall.
        StopCase{CabinetType::overUnder,
                 {"   The upper cabinet door does not overlap the cabinets separating wall    ",
                  "   The upper back doors are 30 in high; they must reach down to the separating "
                  "wall, 40 - 3 = 37 in.   ",
                  "   door height: 30 in (Doors, page \"Upper Section\", column \"Back doors\", "
                  "\"Average door height (in)\")   ",
                  "   height of upper section: 40 in (Compartments, page \"Cabinet Separator\", "
                  "\"Height of upper section (in)\")   ",
                  "   upper top wall: 3 in (Compartments, page \"Upper Section\", \"Top wall "
                  "thickness (in)\")   "},
                 "Upper Section",
                 "Average door height (in)"}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type); });

// Every place a door check names is a box of that label on the page of that title, the page
// the sheet opens at when asked for it.
class CheckPlaces : public SectionCommandsFixture {
 protected:
  void SetUp() override {
    SectionCommandsFixture::SetUp();
    Begin();
  }
};

TEST_F(CheckPlaces, EveryPlaceIsABoxOfThatLabelOnThatPage) {
  using enum Input;
  const std::vector<Input> oneSection = {
      cabinetHeight, cabinetWidth, doorSections, cabTopThickness, cabBottomThickness,
      cabSideThickness, frontDoorHeight, frontDoorWidth, frontDoorSectionSeparation,
      frontHalfDoorSeparation, backDoorHeight, backDoorWidth, backDoorSectionSeparation,
      backHalfDoorSeparation};
  std::vector<std::pair<int, std::vector<Input>>> byType = {
      {CabinetType::uprightCoilHousing, oneSection},
      {CabinetType::backBar, oneSection},
      {CabinetType::worktop, oneSection},
      {CabinetType::baseModel, oneSection},
      {CabinetType::bottleCooler, {doorSections, doorFrameWidth, cabSideThickness}},
      {CabinetType::overUnder,
       {cabinetHeight, cabinetWidth, doorSections, lowerSideThickness, lowerBottomThickness,
        upperTopThickness, upperSideThickness, topDistance, mullionWallThickness,
        frontDoorHeight, frontDoorWidth, frontDoorSectionSeparation, frontHalfDoorSeparation,
        backDoorHeight, backDoorWidth, backDoorSectionSeparation, backHalfDoorSeparation,
        upperFrontDoorHeight, upperFrontDoorWidth, upperDoorSectionSeparation,
        upperFrontHalfSeparation, upperBackDoorHeight}}};
  byType[1].second.push_back(compartmentWidth);
  byType[3].second.push_back(compartmentWidth);
  static const QRegularExpression kPage("page \"([^\"]*)\"");
  static const QRegularExpression kBox("\"([^\"]*)\"$");
  static const QRegularExpression kColumn("column \"([^\"]*)\"");
  for (const auto& [type, inputs] : byType) {
    FileNewOfType(type);
    for (const Input input : inputs) {
      const InputPlace place = PlaceOf(input, type);
      const QString words = QString::fromStdString(place.words);
      SCOPED_TRACE("type " + std::to_string(type) + ": " + place.words);
      ASSERT_GE(place.section, 1);
      ASSERT_LE(place.section, 3);
      const QRegularExpressionMatch box = kBox.match(words);
      ASSERT_TRUE(box.hasMatch());
      const std::string pageTitle = kPage.match(words).captured(1).toStdString();
      std::string title;
      std::vector<std::string> labels;
      int active = -1;
      m_prompts.m_modalScripts.push_back([&](CDialog& dialog) {
        auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
        title = sheet.GetWindowText();
        active = sheet.GetActiveIndex();
        labels = PageLabels(*sheet.GetActivePage());
        sheet.PressButton(IDCANCEL);
      });
      View().m_runControl->OpenSectionAt(place.section, place.page);
      ProcessPostedMessages();
      EXPECT_EQ(active, place.page);
      EXPECT_NE(title.find(pageTitle), std::string::npos) << title;
      EXPECT_TRUE(Holds(labels, box.captured(1).toStdString()));
      if (const QRegularExpressionMatch column = kColumn.match(words); column.hasMatch()) {
        EXPECT_TRUE(Holds(labels, column.captured(1).toStdString()));
      }
    }
  }
}

// A new model has no map yet: the run says where the map of each section is chosen, by the
// titles of the pages that list the maps.
class NoMapYet : public CheckPlaces, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(NoMapYet, TheRunSaysWhereTheMapIsChosen) {
  const auto& [type, where] = GetParam();
  FileNewOfType(type);
  m_prompts.m_messages.clear();
  BeginSimulationFromMenu(m_prompts, Frame());
  ProcessPostedMessages();
  ASSERT_EQ(m_prompts.m_messages.size(), 2u);
  EXPECT_EQ(m_prompts.m_messages[1].text,
            std::string("   A compressor map must be selected to make a simulation   \r\n") + where);
}

INSTANTIATE_TEST_SUITE_P(
    OneAndTwoCompressors, NoMapYet,
    ::testing::Values(
        std::pair{CabinetType::uprightCoilHousing,
                  "   Choose it in the Cycle Data menu, Compressor: click a map on the page "
                  "\"Compressor Map Files\", then Next and Finish.   "},
        std::pair{CabinetType::overUnder,
                  "   Choose the maps in the Cycle Data menu, Compressor: click a map on the page "
                  "\"Lower Section Compressor Map Files\" and one on \"Upper Section Compressor "
                  "Map Files\", then Finish.   "}),
    [](const auto& info) { return "Type" + std::to_string(info.param.first); });

}  // namespace
