// The template wizard: the kind of input template, and for a prepared one the cabinet and the
// refrigeration system it starts from. It edits no input, so it keeps no snapshot.
#pragma once

#include "mainwindow/template/TemplatePages.h"
#include "wizard/WizardSheet.h"

class CTemplate : public CWizardSheet {
 public:
  CTemplate(const std::string& caption, CWnd* parent, int selectPage = 0);

  CSelectType m_selectType;
  CSelectCab m_selectCab;
  CSelectCycle m_selectCycle;

 protected:
  CPropertyPage* MemberPage(int number) override;
};

// Runs the wizard for the main view; the caption is "Template".
WizardOutcome RunTemplateWizard(CWnd* view, const CRect& viewRect);
