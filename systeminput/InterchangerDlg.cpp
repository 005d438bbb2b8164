/*
 * Carries the interchanger settings from the application object through text members to the
 * controls and back. OnInitDialog sets the application pointer, loads the values and then sets
 * which edits are usable; the check box repeats that last step. OK reads the edits, checks ranges
 * and only then stores, while Cancel leaves the application object alone. The shell temperature is
 * the one value converted: it is stored in SI and shown in Fahrenheit when English units are on.
 */
#include "systeminput/InterchangerDlg.h"

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/UnitConversion.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/systeminput/InterchangerPicture.h"
#include "wizard/InputRangeRefusal.h"
#include "wizard/WizardMessages.h"

namespace {

constexpr int kPicture = 1731;

}  // namespace

CInterchangerDlg::CInterchangerDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
  MapCommand(kSpecifyInlet, [this] { OnSpecifyInlet(); });
  MapCommand(ID_HELP, [] {});
  // Hiding the dialog leaves the help context as it is; only showing it sets the topic.
  MapMessage(WM_SHOWWINDOW, [](WPARAM shown, LPARAM) {
    if (shown) App().m_nHelpContext = kHelpTopic;
    return LRESULT{0};
  });
}

void CInterchangerDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kEffectivenessFF, m_effectivenessFFEdit);
  DDX_Control(pDX, kShellTemp, m_shellTempEdit);
  DDX_Control(pDX, kEffectiveness, m_effectivenessEdit);
  DDX_Check(pDX, kSpecifyInlet, m_specifyInlet);
  DDX_Text(pDX, kShellTemp, m_shellTempText);
  DDX_Text(pDX, kEffectivenessFF, m_effectivenessFFText);
  DDX_Text(pDX, kEffectiveness, m_effectivenessText);
}

bool CInterchangerDlg::DualLoop() const {
  return m_pApp->m_cycleType == CycleType::dualLoop;
}

BOOL CInterchangerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Must be set before the title is chosen, since DualLoop and the loading and control methods all
  // dereference it.
  m_pApp = &App();
  SetWindowText(DualLoop() ? "Interchangers for Dual Loop Cycle" : "Interchanger");
  CenterInRect(m_viewRect);
  ShowWindow(SW_SHOW);
  if (CWnd* picture = GetDlgItem(kPicture)) SetPicture(*picture, DrawInterchangerPicture());
  LoadFromApp();
  UpdateControls();
  return TRUE;
}

void CInterchangerDlg::LoadFromApp() {
  const CAnalysisApp& app = *m_pApp;
  m_specifyInlet = app.m_ihxSpecifyInlet;
  m_shellTempText = app.m_ihxShellInletTemp;
  m_effectivenessFFText = app.m_ihxEffectivenessFF;
  m_effectivenessText = app.m_ihxEffectiveness;
  // The conversion works on the members, so it has to come before they are written to the edits;
  // otherwise an SI number would appear beside the Fahrenheit label.
  ConvertUnits(true);
  UpdateData(false);
}

// Nothing records which unit the text is in, so each direction must run once per load or store.
// With English units 25 C loads as 77 and is stored as 25 again.
void CInterchangerDlg::ConvertUnits(bool load) {
  if (!m_pApp->m_bEnglishUnits) return;
  m_shellTempText =
      load ? FormatToEnglish(UNIT_TEMP, m_shellTempText) : FormatToSI(UNIT_TEMP, m_shellTempText);
}

void CInterchangerDlg::UpdateControls() {
  const bool dual = DualLoop();
  SetDlgItemText(kEffectivenessLabel, dual ? "Lower section" : "Interchanger");
  if (dual) SetDlgItemText(kEffectivenessFFLabel, "Upper section");
  for (const int id : {kEffectivenessFF, kEffectivenessFFLabel}) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(dual ? SW_SHOW : SW_HIDE);
  }
  // The inlet temperature and the effectiveness are alternatives: ticking the box opens the first
  // and closes the second. A disabled edit keeps its text. The upper section's edit also needs a
  // dual loop.
  const bool inlet = m_specifyInlet != 0;
  m_shellTempEdit.EnableWindow(inlet);
  m_effectivenessEdit.EnableWindow(!inlet);
  m_effectivenessFFEdit.EnableWindow(!inlet && dual);
  if (m_pApp->m_bEnglishUnits) SetDlgItemText(kShellTempLabel, "Compressor shell inlet temp (F)");
}

void CInterchangerDlg::OnSpecifyInlet() {
  // The new tick must reach m_specifyInlet before UpdateControls reads it, or the edits would
  // follow the previous state.
  UpdateData(true);
  UpdateControls();
}

void CInterchangerDlg::CheckModified() {
  UpdateData(true);
  const CAnalysisApp& app = *m_pApp;
  m_modified = m_specifyInlet != app.m_ihxSpecifyInlet ||
               m_shellTempText != app.m_ihxShellInletTemp ||
               m_effectivenessFFText != app.m_ihxEffectivenessFF ||
               m_effectivenessText != app.m_ihxEffectiveness;
}

void CInterchangerDlg::StoreToApp() {
  // Reading the edits again brings back the displayed unit, so the conversion that follows starts
  // from the right text.
  UpdateData(true);
  ConvertUnits(false);
  CAnalysisApp& app = *m_pApp;
  app.m_ihxSpecifyInlet = m_specifyInlet;
  app.m_ihxShellInletTemp = m_shellTempText;
  app.m_ihxEffectivenessFF = m_effectivenessFFText;
  app.m_ihxEffectiveness = m_effectivenessText;
}

void CInterchangerDlg::OnOK() {
  // Besides setting the flag, this reads the edits into the members that the range checks use.
  CheckModified();
  // The converted temperature goes into a local, so a refusal leaves the member in the unit still
  // on screen.
  const std::string shellTemp =
      m_pApp->m_bEnglishUnits ? FormatToSI(UNIT_TEMP, m_shellTempText) : m_shellTempText;
  // The first refusal ends the chain and the method, so the dialog stays open and nothing is
  // stored.
  if (RefuseOutsideRangeIfEditable(*this, kShellTemp, &CAnalysisApp::m_ihxShellInletTemp,
                                   shellTemp) ||
      RefuseOutsideRangeIfEditable(*this, kEffectiveness, &CAnalysisApp::m_ihxEffectiveness,
                                   m_effectivenessText) ||
      RefuseOutsideRangeIfEditable(*this, kEffectivenessFF, &CAnalysisApp::m_ihxEffectivenessFF,
                                   m_effectivenessFFText)) {
    return;
  }
  StoreToApp();
  CDialog::OnOK();
}

void CInterchangerDlg::OnCancel() {
  // An OK that was refused may already have set the flag, so Cancel has to clear it.
  m_modified = 0;
  CDialog::OnCancel();
}

BOOL CInterchangerDlg::PreTranslateMessage(MSG* msg) {
  // A conversion calculator opened here stays open after OK or Cancel.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F4) {
    // The request is posted, so it is handled after this method returns. The key itself still goes
    // on to the base.
    if (CWnd* owner = GetParent()) owner->GetTopLevelParent()->PostMessage(WM_FRAME_OPEN_CONVERTER);
  }
  return CDialog::PreTranslateMessage(msg);
}
