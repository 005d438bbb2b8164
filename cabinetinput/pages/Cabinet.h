// The Cabinet Design sheet: one page, captioned by its opener and never retitled.
#pragma once

#include "cabinetinput/pages/Shell.h"
#include "wizard/WizardSheet.h"

class CCabinet : public CWizardSheet {
 public:
  CCabinet(const std::string& caption, CWnd* parent, int selectPage = 0);

  CShell m_shell;
};

// Runs the sheet for the main view; the caption is "Cabinet Design".
WizardOutcome RunCabinetDesign(CWnd* view, const CRect& viewRect);
