// The Doors sheet opened as the main view opens it, and the means to drive it as a user does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <functional>
#include <string>
#include <vector>

#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "cabinetinput/pages/Doors.h"
#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "platform/ui/Prompts.h"


class DoorsSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    OnFileNew(App(), true);
    App().m_bEnglishUnits = 1;
    App().m_doorSections = 1;
    App().m_sheetTitle = "Doors: test cabinet";
  }

  WizardOutcome Run(int type, const std::function<void(CDoors&)>& script) {
    App().m_nCabinetType = type;
    prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      auto& sheet = dynamic_cast<CDoors&>(dialog);
      script(sheet);
      ProcessPostedMessages();
    });
    const WizardOutcome outcome = RunDoors(&windows.view, windows.workArea);
    ProcessPostedMessages();
    return outcome;
  }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

inline bool Shown(CDialog& parent, int id) {
  return parent.GetDlgItem(id)->Widget()->isVisibleTo(parent.Widget());
}
inline bool Enabled(CDialog& parent, int id) {
  return parent.GetDlgItem(id)->IsWindowEnabled();
}
// Which of Next and Finish the sheet offers.
inline std::string Offered(CDoors& sheet) {
  const bool next = Shown(sheet, ID_WIZNEXT);
  const bool finish = Shown(sheet, ID_WIZFINISH);
  return next && !finish ? "Next" : (finish && !next ? "Finish" : "both or none");
}
inline void Choose(CDialog& page, int id, int index) {
  qobject_cast<QComboBox*>(page.GetDlgItem(id)->Widget())->setCurrentIndex(index);
}
inline std::vector<std::string> Entries(CDialog& page, int id) {
  auto* combo = qobject_cast<QComboBox*>(page.GetDlgItem(id)->Widget());
  std::vector<std::string> entries;
  for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i).toStdString());
  return entries;
}
// Types into an edit and leaves it, as a user does with the Tab key or the mouse.
inline void TypeAndLeave(CDialog& page, int id, const std::string& text) {
  TypeInto(page, id, text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(page.GetDlgItem(id)->Widget(), &out);
}
inline void Back(CDoors& sheet) {
  sheet.PressButton(ID_WIZBACK);
  ProcessPostedMessages();
}

// Next from the page before onto the heat-leak paths page, which ends every flow: its own
// title and help topic, Finish offered and Back open.
inline void GoToHeatLeakPage(CDoors& sheet) {
  sheet.PressButton(ID_WIZNEXT);
  ProcessPostedMessages();
  EXPECT_EQ(sheet.GetActivePage(), &sheet.m_doorFlange);
  EXPECT_EQ(sheet.GetWindowText(), "Door Heat Leak Paths and Opening Schedules");
  EXPECT_EQ(App().m_nHelpContext, CDoorFlange::kHelpTopic);
  EXPECT_EQ(Offered(sheet), "Finish");
  EXPECT_TRUE(Enabled(sheet, ID_WIZBACK));
}
inline void FinishOnHeatLeakPage(CDoors& sheet) {
  GoToHeatLeakPage(sheet);
  sheet.PressButton(ID_WIZFINISH);
}
