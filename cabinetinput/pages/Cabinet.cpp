#include "cabinetinput/pages/Cabinet.h"

#include "core/AnalysisApp.h"

namespace {

// The model number and the eight texts count as changes; the section count alone does not.
std::vector<SnapshotField> CabinetSnapshot() {
  return {
      {&CAnalysisApp::m_strFileTitle},      {&CAnalysisApp::m_cabinetDimension},
      {&CAnalysisApp::m_cabinetDepth},      {&CAnalysisApp::m_cabinetHeight},
      {&CAnalysisApp::m_innerThickness},    {&CAnalysisApp::m_innerConductivity},
      {&CAnalysisApp::m_exteriorThickness}, {&CAnalysisApp::m_exteriorConductivity},
      {&CAnalysisApp::m_cabinetWidth},      {&CAnalysisApp::m_doorSections, false},
      {&CAnalysisApp::m_nCabinetType},
  };
}

}  // namespace

CCabinet::CCabinet(const std::string& caption, CWnd* parent, int selectPage)
    : CWizardSheet(caption, parent, selectPage, WizardSheetStyle{}, CabinetSnapshot()) {
  AddPage(&m_shell);
}

WizardOutcome RunCabinetDesign(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CCabinet>("Cabinet Design", view, viewRect);
}
