// Cancel gives back the model as it was when a Cabinet Data sheet opened, after a walk through
// its pages that typed into every edit: a field a page stores and the sheet's list misses shows
// here as a field left changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CancelWalk.h"
#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "cabinetinput/pages/Cabinet.h"
#include "cabinetinput/pages/Compartments.h"
#include "cabinetinput/pages/Doors.h"
#include "cabinetinput/pages/OnePageSheets.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "platform/ui/Prompts.h"

namespace {

class CabinetSheetCancel : public ::testing::TestWithParam<int> {
 protected:
  // Walks the sheet that `run` opens, then cancels; the model must be as the sheet found it
  // (a page may derive a flag when it opens).
  void WalkThenCancel(const std::string& name, WizardOutcome (*run)(CWnd*, const CRect&)) {
    OnFileNew(App(), true);
    App().m_nCabinetType = GetParam();
    const std::string walk = name + ", cabinet type " + std::to_string(GetParam());
    std::vector<FieldValue> before;
    prompts.m_modalScripts.push_back([this, &walk, &before](CDialog& dialog) {
      auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
      before = ModelValues();
      WalkTyping(sheet, prompts, walk);
      PressAndSettle(sheet, IDCANCEL);
    });
    const WizardOutcome outcome = run(&windows.view, windows.workArea);
    ProcessPostedMessages();
    EXPECT_EQ(outcome.result, IDCANCEL) << walk;
    ExpectUnchanged(before, walk);
  }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

TEST_P(CabinetSheetCancel, RestoresWhatAWalkStores) {
  WalkThenCancel("cabinet design", RunCabinetDesign);
  WalkThenCancel("compartments", [](CWnd* view, const CRect& rect) {
    return RunCompartments(view, rect);
  });
  WalkThenCancel("doors", [](CWnd* view, const CRect& rect) { return RunDoors(view, rect); });
  WalkThenCancel("temperatures", RunTemperatures);
  WalkThenCancel("controls", RunAccessories);
  WalkThenCancel("anti-sweat heat", RunAntiSweat);
}

INSTANTIATE_TEST_SUITE_P(EveryCabinetType, CabinetSheetCancel,
                         ::testing::Range<int>(CabinetType::uprightCoilHousing,
                                          CabinetType::overUnder + 1));

}  // namespace
