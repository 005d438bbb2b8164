// Every Help button of the analysis program opens the page that F1 opens in its dialog, and
// that page exists. The dialogs are those whose templates carry a Help button.
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "cabinetinput/estimators/ConvertDlg.h"
#include "cabinetinput/estimators/VacuumPanelDlg.h"
#include "core/CabinetTypes.h"
#include "mainwindow/frame/ResultsFolderDlg.h"
#include "mainwindow/options/OptionDialogsAdjustFactors.h"
#include "mainwindow/options/OptionDialogsConvergence.h"
#include "mainwindow/options/OptionDialogsDescription.h"
#include "mainwindow/options/OptionDialogsInitialConditions.h"
#include "mainwindow/options/PropQueryDlg.h"
#include "mainwindow/options/PropRoutineDlg.h"
#include "mainwindow/summary/InputSummaryDlg.h"
#include "platform/ui/ResourceFiles.h"
#include "systeminput/CycleParamsDlg.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

// The topic of the window behind, which a dialog without a topic of its own leaves in place.
constexpr int kViewTopic = 75;

// One row of the table that both tests of the dialogs use: the first compares the template numbers
// with the resource files, the second builds each dialog through make and compares the topics
// opened by F1 and by helpButton with topic. The row holds a factory and not a dialog because the
// parent view exists only after Start.
struct HelpButtonCase {
  int templateId;
  int helpButton;
  // The topic F1 opens: the dialog's own, or the view's.
  int topic;
  std::function<std::unique_ptr<CDialog>(CWnd*)> make;
};

// Hides the dialog's type behind CDialog so that different classes fit in one table. Dialog must
// be constructible from a CWnd*.
template <typename Dialog>
std::function<std::unique_ptr<CDialog>(CWnd*)> Make() {
  return [](CWnd* parent) { return std::make_unique<Dialog>(parent); };
}

// Rows with kViewTopic are dialogs expected to leave the view's topic in place. A template that
// gains a Help button needs a row here, or the set comparison fails.
std::vector<HelpButtonCase> Cases() {
  return {{218, 1362, 85, Make<CDescriptionDlg>()},
          {258, 1526, 90, Make<CInputSummaryDlg>()},
          {263, ID_HELP, 580, Make<CPropQueryDlg>()},
          {283, ID_HELP, 590, Make<CConvertDlg>()},
          {289, 1709, kViewTopic, Make<CVacuumPanelDlg>()},
          {299, ID_HELP, 560, Make<CAdjustFactorsDlg>()},
          {300, ID_HELP, 550, Make<CConvergenceDlg>()},
          {308, ID_HELP, 600, Make<CInitialConditionsDlg>()},
          {312, 1686, kViewTopic, Make<CPropRoutineDlg>()},
          {499, 1810, 610, Make<CResultsFolderDlg>()},
          {134, ID_HELP, 300, Make<CCycleParamsDlg>()}};
}

// The templates of the analysis program that have a button captioned "Help".
std::set<int> TemplatesWithAHelpButton() {
  // Two levels above the test data folder: from root/tests/data this gives root/resources.
  const fs::path resources = fs::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "resources";
  static const std::regex dialog(R"(^DIALOG\s+(\d+))");
  // Accepts plain and default buttons, and the caption with or without its mnemonic, "Help" or
  // "&Help".
  static const std::regex help(R"(^CONTROL\s+(def)?button\s+\d+.*"&?Help")");
  std::set<int> templates;
  for (const auto& entry : fs::recursive_directory_iterator(resources)) {
    if (entry.path().extension() != ".dlg") continue;
    // Skips templates with this text anywhere in their path, folder or file name.
    if (entry.path().string().find("vemomap") != std::string::npos) continue;
    std::ifstream in(entry.path());
    // Carries the number from a DIALOG line to the CONTROL lines below it, and starts afresh for
    // each file.
    int id = 0;
    for (std::string line; std::getline(in, line);) {
      std::smatch match;
      if (std::regex_search(line, match, dialog)) id = std::stoi(match[1]);
      if (std::regex_search(line, help)) templates.insert(id);
    }
  }
  return templates;
}

class HelpButtons : public ProgramFixture {};

TEST_F(HelpButtons, EveryDialogWithAHelpButtonIsChecked) {
  std::set<int> checked;
  for (const HelpButtonCase& c : Cases()) checked.insert(c.templateId);
  // Equality works both ways: it fails for a template without a row and for a row whose template
  // has no Help button.
  EXPECT_EQ(TemplatesWithAHelpButton(), checked);
}

TEST_F(HelpButtons, HelpOpensThePageThatF1Opens) {
  Start();
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  for (const HelpButtonCase& c : Cases()) {
    SCOPED_TRACE(c.templateId);
    // Set again for each dialog, so that one without a topic of its own is seen to leave exactly
    // this value.
    App().m_nHelpContext = kViewTopic;
    int byKey = 0;
    int byButton = 0;
    m_prompts.m_modalScripts.push_back([&](CDialog& dialog) {
      QWidget* window = dialog.Widget();
      window->show();
      // Topic 800 belongs to no row. Opening it before the key and again before the button keeps
      // an earlier page from passing as the result of a press that did nothing.
      ShowHelpTopic(800);
      QTest::keyClick(window, Qt::Key_F1);
      byKey = LastHelpTopic();
      ShowHelpTopic(800);
      dialog.PressButton(c.helpButton);
      byButton = LastHelpTopic();
      if (c.templateId == 258) {
        window->grab().save(QString::fromStdString(
            (fs::path(VEMO_PROGRAM_DIR).parent_path() / "screenshots" / "summary-help.png")
                .string()));
      }
      dialog.EndDialog(IDCANCEL);
    });
    std::unique_ptr<CDialog> dialog = c.make(&View());
    dialog->DoModal();
    EXPECT_EQ(byKey, c.topic) << "F1";
    EXPECT_EQ(byButton, c.topic) << "the Help button";
    // The page is found by its number, so topic 85 needs help/85.html.
    EXPECT_TRUE(ReadResourceFile("help/" + std::to_string(c.topic) + ".html").has_value());
  }
}

// The summary's page says what the summary itself says: a double-click changes a value.
TEST_F(HelpButtons, TheSummarysPageTellsHowToChangeAValue) {
  const auto page = ReadResourceFile("help/90.html");
  ASSERT_TRUE(page.has_value());
  EXPECT_NE(page->find("double-click"), std::string::npos);
  // Checked separately, because a page could mention the double-click and still deny that values
  // change.
  EXPECT_EQ(page->find("Nothing can be changed"), std::string::npos);
}

}  // namespace
