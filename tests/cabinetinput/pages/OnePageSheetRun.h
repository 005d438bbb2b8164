// Runs one of the one-page Cabinet Data sheets as the view does, with a script while it is open.
#pragma once

#include <functional>

#include "WizardTestWindows.h"
#include "cabinetinput/pages/OnePageSheets.h"
#include "platform/ui/Prompts.h"

template <typename Sheet>
WizardOutcome RunOnePageSheet(ScriptedPrompts& prompts, WizardTestWindows& windows,
                              WizardOutcome (*run)(CWnd*, const CRect&),
                              const std::function<void(Sheet&)>& script) {
  prompts.m_modalScripts.push_back([script](CDialog& dialog) {
    script(dynamic_cast<Sheet&>(dialog));
    ProcessPostedMessages();
  });
  const WizardOutcome outcome = run(&windows.view, windows.workArea);
  ProcessPostedMessages();
  return outcome;
}

// Whether a control of a page is shown within its page.
inline bool ShownOnPage(CDialog& page, int id) {
  return page.GetDlgItem(id)->Widget()->isVisibleTo(page.Widget());
}
