// The Compartments sheet opened as the main view opens it, for tests that drive it as a user.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>

#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "cabinetinput/pages/Compartments.h"
#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "platform/ui/Prompts.h"

class CompartmentsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    OnFileNew(App(), true);
    App().m_bEnglishUnits = 1;
  }

  // Opens the sheet as the view does, with its title, and runs the script while it is open.
  WizardOutcome Run(int type, const std::function<void(CCompartments&)>& script) {
    App().m_nCabinetType = type;
    App().m_sheetTitle = "Cabinet Compartments: test";
    prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      script(dynamic_cast<CCompartments&>(dialog));
      ProcessPostedMessages();
    });
    const WizardOutcome outcome = RunCompartments(&windows.view, windows.workArea);
    ProcessPostedMessages();
    return outcome;
  }

  static bool Shown(CWnd& window, int id) {
    CWnd* control = dynamic_cast<CDialog&>(window).GetDlgItem(id);
    return control->Widget()->isVisibleTo(window.Widget());
  }
  static bool NextShown(CCompartments& sheet) { return Shown(sheet, ID_WIZNEXT); }
  static bool BackEnabled(CCompartments& sheet) {
    return sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled();
  }
  static void Press(CCompartments& sheet, UINT id) {
    sheet.PressButton(static_cast<int>(id));
    ProcessPostedMessages();
  }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

inline void ClickControl(CDialog& page, int id) {
  QTest::mouseClick(page.GetDlgItem(id)->Widget(), Qt::LeftButton);
}

// What a user types into a control of a page, and the field that must hold it after Finish.
struct Typed {
  int control;
  const char* text;
  std::string CAnalysisApp::*field;
};

inline void TypeAll(CDialog& page, std::initializer_list<Typed> entries) {
  for (const Typed& entry : entries) TypeInto(page, entry.control, entry.text);
}

inline void ExpectStored(std::initializer_list<Typed> entries) {
  for (const Typed& entry : entries) {
    EXPECT_EQ(App().*entry.field, entry.text) << "control " << entry.control;
  }
}
