/*
 * Works out the net resistivity of foam insulation that holds vacuum panels and shows it in the
 * dialog. One table exchanges the texts, while the liner and shell thicknesses and conductivities
 * are members passed on without a control of their own. OnCalculate reads the controls, caps the
 * two shares, fills VacuumPanelInputs and calls ComputeVacuumPanel, then shows either its message
 * or the result. m_bCalculated is set only on the path that gives a result.
 */
#include "cabinetinput/estimators/VacuumPanelDlg.h"

#include "cabinetinput/estimators/CalculatorControls.h"
#include "cabinetinput/estimators/EstimatorIds.h"
#include "core/NumberText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/EstimatorPictures.h"

namespace {

using namespace vacuum_panel;

using Dlg = CVacuumPanelDlg;

struct Text {
  int id;
  std::string Dlg::*text;
};
// Row i is bound to m_edits[i], so that array needs at least as many elements as there are rows
// here. The result is exchanged in the same way as the inputs.
constexpr Text kTexts[] = {
    {kOuterAreaEdit, &Dlg::m_strSide1},
    {kInnerAreaEdit, &Dlg::m_strSide2},
    {kInsulationThicknessEdit, &Dlg::m_strInsulation},
    {kFoamResistivityEdit, &Dlg::m_strFoamResistivity},
    {kCoverageEdit, &Dlg::m_strCoverage},
    {kPanelFractionEdit, &Dlg::m_strPanelFraction},
    {kPanelResistivityEdit, &Dlg::m_strPanelResistivity},
    {kEnclosureThicknessEdit, &Dlg::m_strEnclosureThickness},
    {kEnclosureConductivityEdit, &Dlg::m_strEnclosureConductivity},
    {kAreaPerimeterEdit, &Dlg::m_strAreaPerimeter},
    {Dlg::kResult, &Dlg::m_strNetResistivity},
};
// The enclosure's own inputs count only when the panel resistivity leaves the shunt out.
constexpr int kEnclosureControls[] = {kEnclosureThicknessLabel,    kEnclosureThicknessEdit,
                                      kEnclosureConductivityLabel, kEnclosureConductivityEdit,
                                      kAreaPerimeterLabel,         kAreaPerimeterEdit};

}  // namespace

CVacuumPanelDlg::CVacuumPanelDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
  MapCommand(kCalculate, [this] { OnCalculate(); });
  MapCommand(kShuntIncluded, [this] { OnShuntIncluded(); });
  MapCommand(kHelpButton, RequestHelp);
  MapCommand(kLinerRadio, [this] { UpdateData(true); });
  MapCommand(kShellRadio, [this] { UpdateData(true); });
}

void CVacuumPanelDlg::DoDataExchange(CDataExchange* pDX) {
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    DDX_Control(pDX, kTexts[i].id, m_edits[i]);
    DDX_Text(pDX, kTexts[i].id, this->*kTexts[i].text);
  }
  DDX_Check(pDX, kShuntIncluded, m_bShuntIncluded);
  // DDX_Radio is given the first button of the group and counts from it, so 0 stands for the
  // shell.
  DDX_Radio(pDX, kShellRadio, m_nPanelLocation);
}

BOOL CVacuumPanelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* picture = GetDlgItem(kPicture)) SetPicture(*picture, DrawEstimatorPicture(288));
  // The section's values and the result are shown, not typed.
  PassFocusOn(*this, {kOuterAreaEdit, kInnerAreaEdit, kInsulationThicknessEdit, kResult},
              kFoamResistivityEdit);
  // Called directly because no click has happened yet: it greys the enclosure controls to match
  // the initial check box. It reads the controls, so the base call must have filled them first.
  OnShuntIncluded();
  return TRUE;
}

void CVacuumPanelDlg::OnShuntIncluded() {
  UpdateData(true);
  // A checked box disables the enclosure controls but leaves their texts, which OnCalculate still
  // passes on beside shuntIncluded; clearing the box brings them back as they were.
  for (const int id : kEnclosureControls) GetDlgItem(id)->EnableWindow(m_bShuntIncluded == 0);
}

void CVacuumPanelDlg::OnCalculate() {
  UpdateData(true);
  // Shares above the whole are taken as the whole, and shown so.
  if (ParseNumber(m_strCoverage) > 1.0) m_strCoverage = "1.0";
  // With 1.3 typed the text itself becomes 1.0, so the parsing below and the UpdateData(false)
  // that follows both use the cap; 0.8 stays as typed.
  if (ParseNumber(m_strPanelFraction) > 1.0) m_strPanelFraction = "1.0";
  VacuumPanelInputs in;
  in.side1Cm = ParseNumber(m_strSide1);
  in.side2Cm = ParseNumber(m_strSide2);
  in.insulationCm = ParseNumber(m_strInsulation);
  in.foamResistivity = ParseNumber(m_strFoamResistivity);
  in.panelResistivity = ParseNumber(m_strPanelResistivity);
  in.coverage = ParseNumber(m_strCoverage);
  in.panelFraction = ParseNumber(m_strPanelFraction);
  in.enclosureMm = ParseNumber(m_strEnclosureThickness);
  in.enclosureConductivity = ParseNumber(m_strEnclosureConductivity);
  in.shuntIncluded = m_bShuntIncluded != 0;
  in.linerThickness = m_linerThickness;
  in.linerConductivity = m_linerConductivity;
  in.shellThickness = m_shellThickness;
  in.shellConductivity = m_shellConductivity;
  const VacuumPanelResult r = ComputeVacuumPanel(in);
  if (!r.message.empty()) {
    // Written back on failure too, so that capped shares are visible behind the message. The net
    // resistivity and m_bCalculated keep what an earlier calculation left.
    UpdateData(false);
    AfxMessageBox(r.message, MB_ICONERROR);
    return;
  }
  m_strNetResistivity = FormatNumber(r.netResistivity, -3);
  UpdateData(false);
  m_bCalculated = 1;
}
