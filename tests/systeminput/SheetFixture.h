// A new model and the windows around a wizard sheet, which a script drives as a user would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "platform/ui/Prompts.h"
#include "wizard/WizardSheet.h"

class SheetFixture : public ::testing::Test {
 protected:
  void SetUp() override { OnFileNew(App(), true); }

  // Runs the sheet as the view does, the script standing in for the user.
  template <typename Sheet>
  WizardOutcome Run(const std::function<void(Sheet&)>& script) {
    prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      script(dynamic_cast<Sheet&>(dialog));
      ProcessPostedMessages();
    });
    const WizardOutcome outcome =
        RunWizardSheet<Sheet>("Evaporator", &windows.view, windows.workArea);
    ProcessPostedMessages();
    return outcome;
  }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};
