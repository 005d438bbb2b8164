/*
 * Edits the defrost settings and the accessory powers as texts held in page members. One table
 * ties each edit to its member and to its field in the application object, and loading, exchange
 * and storing all run over it. The defrost choice and the cabinet type decide which controls are
 * enabled, shown or renamed. The settings are written back only on Finish.
 */
#include "cabinetinput/pages/ControlsHeat.h"

#include "cabinetinput/estimators/PageFields.h"
#include "cabinetinput/pages/CabinetPageIds.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "platform/ui/DataExchange.h"
#include "wizard/WizardMessages.h"

namespace {

using namespace controls_heat;

// The eleven edits with their texts, in the order of the page and of the application object.
using EditField = PageField<CControlsHeat, std::string>;
// The application's accessory names differ by their ending: 2 for those that cycle, none for the
// constant ones, 3 for the door. m_edits has 11 elements to match the rows, so a new row needs a
// larger array too.
constexpr EditField kEditFields[] = {
    {kIntervalEdit, &CControlsHeat::m_defrostInterval, &CAnalysisApp::m_defrostInterval},
    {kOnTimeEdit, &CControlsHeat::m_defrostHeaterOnTime, &CAnalysisApp::m_defrostHeaterOnTime},
    {kPowerEdit, &CControlsHeat::m_defrostPower, &CAnalysisApp::m_defrostHeaterPower},
    {kCycleOutsideEdit, &CControlsHeat::m_accCycleOutsideW, &CAnalysisApp::m_accessoryOutside2},
    {kCycleInsideEdit, &CControlsHeat::m_accCycleLowerW, &CAnalysisApp::m_accessoryInsideLower2},
    {kCycleUpperEdit, &CControlsHeat::m_accCycleUpperW, &CAnalysisApp::m_accessoryInsideUpper2},
    {kConstantOutsideEdit, &CControlsHeat::m_accConstOutsideW, &CAnalysisApp::m_accessoryOutside},
    {kConstantInsideEdit, &CControlsHeat::m_accConstLowerW, &CAnalysisApp::m_accessoryInsideLower},
    {kConstantUpperEdit, &CControlsHeat::m_accConstUpperW, &CAnalysisApp::m_accessoryInsideUpper},
    {kDoorInsideEdit, &CControlsHeat::m_accDoorOpenLowerW, &CAnalysisApp::m_accessoryInsideLower3},
    {kDoorUpperEdit, &CControlsHeat::m_accDoorOpenUpperW, &CAnalysisApp::m_accessoryInsideUpper3},
};

}  // namespace

CControlsHeat::CControlsHeat() : CWizardPage(kTemplateId, kHelpTopic) {
  MapCommand(kManualRadio, [this] { OnDefrostType(); });
  MapCommand(kElectricRadio, [this] { OnDefrostType(); });
}

void CControlsHeat::DoDataExchange(CDataExchange* pDX) {
  CWizardPage::DoDataExchange(pDX);
  ExchangeFields(pDX, *this, kEditFields, m_edits);
  // DDX_Radio is given the first button of the group and exchanges the index of the chosen one, so
  // manual has to stay first for 0 to mean manual.
  DDX_Radio(pDX, kManualRadio, m_defrostType);
  DDX_Check(pDX, kRunTimeCheck, m_defrostOnRunTime);
}

BOOL CControlsHeat::PreTranslateMessage(MSG* msg) {
  return PagePreTranslateF4(msg);
}

BOOL CControlsHeat::OnInitDialog() {
  CWizardPage::OnInitDialog();
  const CAnalysisApp& app = *m_pApp;
  LoadFields(*this, app, kEditFields);
  m_defrostType = app.m_manualDefrost;
  m_defrostOnRunTime = app.m_defrostOnRunTime;
  // Comes after the members are loaded, as it reads the defrost type and ends by writing all the
  // members to the controls.
  UpdateControls();
  m_pApp->m_nHelpContext = kHelpTopic;
  return TRUE;
}

void CControlsHeat::OnDefrostType() {
  // Takes in what has been typed so far; without it the UpdateData(false) at the end of
  // UpdateControls would put the old texts back.
  UpdateData(true);
  UpdateControls();
}

void CControlsHeat::UpdateControls() {
  const auto enable = [this](int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
  };
  const auto show = [this](int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(on ? SW_SHOW : SW_HIDE);
  };
  // Enabling everything first lets a change from manual back to electric restore the edits that
  // manual had disabled.
  for (const int id :
       {kManualRadio, kElectricRadio, kIntervalEdit, kOnTimeEdit, kPowerEdit, kRunTimeCheck}) {
    enable(id, true);
  }
  // A stored cycle defrost is shown and kept as electric defrost.
  if (m_defrostType == 2) m_defrostType = 1;
  if (m_defrostType == 0) {
    for (const int id : {kIntervalEdit, kOnTimeEdit, kPowerEdit, kRunTimeCheck}) enable(id, false);
  }
  if (m_pApp->m_nCabinetType == CabinetType::overUnder) {
    SetDlgItemText(kCycleInsideLabel, "Inside lower section (W)");
    SetDlgItemText(kConstantInsideLabel, "Inside lower section (W)");
    SetDlgItemText(kDoorInsideLabel, "Inside lower section (W)");
    enable(kCycleUpperLabel, true);
    show(kDoorUpperLabel, true);
    show(kDoorUpperEdit, true);
  } else {
    SetDlgItemText(kCycleInsideLabel, "Inside the cabinet W)");
    show(kCycleUpperLabel, false);
    SetDlgItemText(kConstantInsideLabel, "Inside the cabinet (W)");
    SetDlgItemText(kDoorInsideLabel, "Inside the cabinet (W)");
    // Hidden, but their texts are still written back as they were.
    for (const int id : {kDoorUpperLabel, kDoorUpperEdit, kConstantUpperLabel, kCycleUpperEdit,
                         kConstantUpperEdit}) {
      show(id, false);
    }
  }
  // Also moves the radio buttons to the type as adjusted above.
  UpdateData(false);
}

void CControlsHeat::OnCancel() {
  PageOnCancel();
}

// A failed exchange returns FALSE, which keeps the page open with the application object
// unchanged.
BOOL CControlsHeat::OnWizardFinish() {
  if (!UpdateData(true)) return FALSE;
  CAnalysisApp& app = *m_pApp;
  StoreFields(*this, app, kEditFields);
  // A type loaded as 2 was turned into 1 by UpdateControls, so 1 is what gets stored.
  app.m_manualDefrost = m_defrostType;
  app.m_defrostOnRunTime = m_defrostOnRunTime;
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  return TRUE;
}
