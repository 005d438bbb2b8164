#include "cabinetinput/estimators/VacuumPanelDlg.h"

#include "cabinetinput/estimators/CalculatorControls.h"
#include "core/NumberText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/EstimatorPictures.h"

namespace {

using Dlg = CVacuumPanelDlg;

struct Text {
  int id;
  std::string Dlg::*text;
};
constexpr Text kTexts[] = {
    {1610, &Dlg::m_strSide1},           {1611, &Dlg::m_strSide2},
    {1612, &Dlg::m_strInsulation},      {1613, &Dlg::m_strFoamResistivity},
    {1614, &Dlg::m_strCoverage},        {1615, &Dlg::m_strPanelFraction},
    {1616, &Dlg::m_strPanelResistivity}, {1617, &Dlg::m_strEnclosureThickness},
    {1618, &Dlg::m_strEnclosureConductivity}, {1714, &Dlg::m_strAreaPerimeter},
    {Dlg::kResult, &Dlg::m_strNetResistivity},
};
// The enclosure's own inputs count only when the panel resistivity leaves the shunt out.
constexpr int kEnclosureControls[] = {1710, 1617, 1711, 1618, 1715, 1714};

}  // namespace

CVacuumPanelDlg::CVacuumPanelDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
  MapCommand(kCalculate, [this] { OnCalculate(); });
  MapCommand(kShuntIncluded, [this] { OnShuntIncluded(); });
  MapCommand(1712, [this] { UpdateData(true); });
  MapCommand(1713, [this] { UpdateData(true); });
}

void CVacuumPanelDlg::DoDataExchange(CDataExchange* pDX) {
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    DDX_Control(pDX, kTexts[i].id, m_edits[i]);
    DDX_Text(pDX, kTexts[i].id, this->*kTexts[i].text);
  }
  DDX_Check(pDX, kShuntIncluded, m_bShuntIncluded);
  DDX_Radio(pDX, 1713, m_nPanelLocation);
}

BOOL CVacuumPanelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* picture = GetDlgItem(1619)) SetPicture(*picture, DrawEstimatorPicture(288));
  // The section's values and the result are shown, not typed.
  PassFocusOn(*this, {1610, 1611, 1612, kResult}, 1613);
  OnShuntIncluded();
  return TRUE;
}

void CVacuumPanelDlg::OnShuntIncluded() {
  UpdateData(true);
  for (const int id : kEnclosureControls) GetDlgItem(id)->EnableWindow(m_bShuntIncluded == 0);
}

void CVacuumPanelDlg::OnCalculate() {
  UpdateData(true);
  // Shares above the whole are taken as the whole, and shown so.
  if (ParseNumber(m_strCoverage) > 1.0) m_strCoverage = "1.0";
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
    UpdateData(false);
    AfxMessageBox(r.message, MB_ICONERROR);
    return;
  }
  m_strNetResistivity = FormatNumber(r.netResistivity, -3);
  UpdateData(false);
  m_bCalculated = 1;
}
