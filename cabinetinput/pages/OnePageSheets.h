// The one-page sheets of the Cabinet Data section: Temperatures (CTemperatures, its page
// CCabTemps), Accessories (CControls, CControlsHeat) and Anti-sweat (CAntisweat, CLiquidline).
// Each shows Finish from the start, takes the sheet title that the view prepared, and snapshots
// the fields its page edits.
#pragma once

#include "cabinetinput/pages/CabTemps.h"
#include "cabinetinput/pages/ControlsHeat.h"
#include "cabinetinput/pages/Liquidline.h"
#include "wizard/WizardSheet.h"

template <typename Page>
class COnePageSheet : public CWizardSheet {
 public:
  COnePageSheet(const std::string& caption, CWnd* parent, int selectPage,
                std::vector<SnapshotField> snapshotFields)
      : CWizardSheet(caption, parent, selectPage, {.showsSheetTitle = true},
                     std::move(snapshotFields)) {
    AddPage(&m_page);
  }

  Page m_page;
};

class CTemperatures : public COnePageSheet<CCabTemps> {
 public:
  CTemperatures(const std::string& caption, CWnd* parent, int selectPage = 0);
};

class CControls : public COnePageSheet<CControlsHeat> {
 public:
  CControls(const std::string& caption, CWnd* parent, int selectPage = 0);
};

class CAntisweat : public COnePageSheet<CLiquidline> {
 public:
  CAntisweat(const std::string& caption, CWnd* parent, int selectPage = 0);
};

// Run the sheets for the main view, with the captions "Cabinet Temperatures", "Controls" and
// "Antisweat Heat".
WizardOutcome RunTemperatures(CWnd* view, const CRect& viewRect);
WizardOutcome RunAccessories(CWnd* view, const CRect& viewRect);
WizardOutcome RunAntiSweat(CWnd* view, const CRect& viewRect);
