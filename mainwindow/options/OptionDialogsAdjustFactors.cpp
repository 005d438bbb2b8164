#include "mainwindow/options/OptionDialogsAdjustFactors.h"

#include "core/AnalysisApp.h"
#include "core/UnitConversion.h"
#include "platform/ui/DataExchange.h"

namespace {

struct TextField {
  int id;
  std::string CAnalysisApp::*field;
  bool pressure;  // a pressure drop in psi, shown through the display hooks
};

constexpr std::array<TextField, CAdjustFactorsDlg::kTextCount> kTextFields = {{
    {1626, &CAnalysisApp::m_evapUAMult, false},
    {1628, &CAnalysisApp::m_evapDPMult, false},
    {1627, &CAnalysisApp::m_evapUAMultFF, false},
    {1629, &CAnalysisApp::m_evapDPMultFF, false},
    {1630, &CAnalysisApp::m_condUAMult, false},
    {1631, &CAnalysisApp::m_condDPMult, false},
    {1632, &CAnalysisApp::m_condUAMultFF, false},
    {1633, &CAnalysisApp::m_condDPMultFF, false},
    {1679, &CAnalysisApp::m_evapDP, true},
    {1680, &CAnalysisApp::m_evapDPFF, true},
    {1682, &CAnalysisApp::m_condDP, true},
    {1683, &CAnalysisApp::m_condDPFF, true},
}};

constexpr int kOverUnderCabinet = 9;

// The upper-section controls with their labels, hidden for a single-section cabinet.
constexpr std::array<int, 12> kUpperSectionControls = {1627, 1629, 1632, 1633, 1680, 1683,
                                                       1636, 1637, 1640, 1641, 1684, 1685};

const char* const kInformation =
    "\r\n"
    "VEMO will determine the evaporator and condenser heat transfer "
    "rates and pressure drops from the component input data. "
    "The calculated values are shown in the Details report.\r\n\r\n"
    "Adjustments to the heat exchanger capacities and "
    "pressure drops may be made, to match experimental data, using the "
    "multipliers in this dialog.  The default value for each multiplier "
    "is 1.0 (no adjustment).\r\n\r\n"
    "The mass flow rate can be scaled using the compressor dialog.";

}  // namespace

CAdjustFactorsDlg::CAdjustFactorsDlg(CWnd* parent) : COptionDialog(299, 560, parent) {
  MapCheckBoxes({1678, 1681}, [this] { SetLabelsAndStates(); });
}

BOOL CAdjustFactorsDlg::OnInitDialog() {
  const CAnalysisApp& app = App();
  const bool english = app.m_bEnglishUnits != 0;
  for (std::size_t i = 0; i < kTextCount; ++i) {
    const std::string& text = app.*kTextFields[i].field;
    m_texts[i] = english && kTextFields[i].pressure ? FormatToEnglish(UNIT_PRESSURE, text) : text;
  }
  m_overrideEvapDP = app.m_overrideEvapDP;
  m_overrideCondDP = app.m_overrideCondDP;
  const BOOL result = COptionDialog::OnInitDialog();
  SetLabelsAndStates();
  if (m_information.CreateOver(*this, 1625)) {
    m_information.SetMargins(4, 4);
    m_information.SetText(kInformation);
  }
  return result;
}

void CAdjustFactorsDlg::SetLabelsAndStates() {
  const CAnalysisApp& app = App();
  const bool overUnder = app.m_nCabinetType == kOverUnderCabinet;
  const auto enable = [this](int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
  };
  const bool evapOverride = m_overrideEvapDP != 0;
  const bool condOverride = m_overrideCondDP != 0;
  enable(1628, !evapOverride);
  enable(1679, evapOverride);
  enable(1631, !condOverride);
  enable(1682, condOverride);
  if (overUnder) {
    for (int id : {1634, 1638}) SetDlgItemText(id, "Lower cab loop UA");
    for (int id : {1635, 1639}) SetDlgItemText(id, "Lower cab loop pressure drop");
    for (int id : {1636, 1640}) SetDlgItemText(id, "Upper cab loop UA");
    for (int id : {1637, 1641}) SetDlgItemText(id, "Upper cab loop pressure drop");
    for (int id : {1750, 1751}) SetDlgItemText(id, "Lower cab loop pressure drop (kPa)");
    for (int id : {1684, 1685}) SetDlgItemText(id, "Upper cab loop pressure drop (kPa)");
    enable(1629, !evapOverride);
    enable(1680, evapOverride);
    enable(1633, !condOverride);
    enable(1683, condOverride);
  } else {
    SetDlgItemText(1634, "Evaporator UA");
    SetDlgItemText(1635, "Evaporator pressure drop");
    SetDlgItemText(1638, "Condenser UA");
    SetDlgItemText(1639, "Condenser pressure drop");
    SetDlgItemText(1750, "Evaporator pressure drop (kPa)");
    SetDlgItemText(1751, "Condenser pressure drop (kPa)");
    for (int id : kUpperSectionControls) {
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
  }
  if (app.m_bEnglishUnits) {
    if (overUnder) {
      SetDlgItemText(1750, "Lower cab pressure drop (psi)");
      SetDlgItemText(1684, "Upper cab pressure drop (psi)");
      SetDlgItemText(1751, "Lower cab loop pressure drop (psi)");
      SetDlgItemText(1685, "Upper cab loop pressure drop (psi)");
    } else {
      SetDlgItemText(1750, "Evaporator pressure drop (psi)");
      SetDlgItemText(1751, "Condenser pressure drop (psi)");
    }
  }
}

void CAdjustFactorsDlg::DoDataExchange(CDataExchange* pDX) {
  for (std::size_t i = 0; i < kTextCount; ++i) {
    DDX_Control(pDX, kTextFields[i].id, m_edits[i]);
    DDX_Text(pDX, kTextFields[i].id, m_texts[i]);
  }
  DDX_Check(pDX, 1678, m_overrideEvapDP);
  DDX_Check(pDX, 1681, m_overrideCondDP);
}

void CAdjustFactorsDlg::OnAccepted() {
  CAnalysisApp& app = App();
  const bool english = app.m_bEnglishUnits != 0;
  m_modified = m_overrideEvapDP != app.m_overrideEvapDP || m_overrideCondDP != app.m_overrideCondDP;
  for (std::size_t i = 0; i < kTextCount; ++i) {
    const std::string text =
        english && kTextFields[i].pressure ? FormatToSI(UNIT_PRESSURE, m_texts[i]) : m_texts[i];
    if (text != app.*kTextFields[i].field) m_modified = 1;
    app.*kTextFields[i].field = text;
  }
  app.m_overrideEvapDP = m_overrideEvapDP;
  app.m_overrideCondDP = m_overrideCondDP;
}
