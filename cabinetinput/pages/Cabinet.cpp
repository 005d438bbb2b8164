#include "cabinetinput/pages/Cabinet.h"

#include "core/AnalysisApp.h"

namespace {

// The model number and the eight texts count as changes; the section count alone does not.
std::vector<SnapshotField> CabinetSnapshot() {
  return {
      {Input::strFileTitle},        {Input::cabinetDimension},     {Input::cabinetDepth},
      {Input::cabinetHeight},       {Input::innerThickness},       {Input::innerConductivity},
      {Input::exteriorThickness},   {Input::exteriorConductivity}, {Input::cabinetWidth},
      {Input::doorSections, false}, {Input::nCabinetType},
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
