/*
 * Builds and runs the wizard step that picks a condenser's heat-exchanger type, air-side fin, fan
 * and exit subcooling. Three tables of control ids, page numbers and application members turn one
 * page class into the single-loop, lower and upper variants. Opening copies the application's
 * values into the page, clicks reshape the controls, and Next checks the typed values, stores them
 * and asks the sheet to add the matching geometry page. The single-loop and lower tables point at
 * the same application members; the upper table has its own. The page keeps a reference to its
 * table, so the table must outlive it.
 */
#include "systeminput/CondDesignPage.h"

#include <sstream>

#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "core/CabinetTypes.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/systeminput/CoilPictures.h"
#include "resources/systeminput/CondenserPictures.h"
#include "resources/systeminput/SystemInputPictures.h"
#include "wizard/InputRangeRefusal.h"
#include "wizard/WizardMessages.h"

namespace {

using A = CAnalysisApp;

// The two zeros mark the missing static and hot-wall radios and make AllConfigs() false: radio
// index 0 then means tube and fin and 1 means microchannel, so the index is not the configuration
// code.
const CondDesignFieldSet kSingleFields = {
    .templateId = 170,
    .title = "Condenser Design: Select Heat Exchanger Configuration and Fin Type",
    .ownNumber = 0,
    .configRadios = {0, 1167, 0, 1168},
    .finRadios = {1170, 1172, 1174, 1171, 1173, 1175},
    .userAirSideCheck = 1692,
    .fanPowerEdit = 1161,
    .efficiencyEdit = 2132,
    .airFlowEdit = 1162,
    .subcoolingEdit = 1165,
    .subcoolingLabel = 1785,
    .airFlowLabel = 1786,
    .fanAlwaysEnabled = false,
    .writesConfigAtOnce = false,
    .wirePage = 2,
    .plateFinPage = 4,
    .hotWallPage = 0,
    .microPage = 11,
    .fanPower = &A::m_condFanPower,
    .efficiency = &A::m_condFanEfficiency,
    .ratedSpeed = &A::m_condFanRatedSpeed,
    .airFlow = &A::m_condAirFlow,
    .speed = &A::m_condFanSpeed,
    .subcooling = &A::m_subcooling,
    .finType = &A::m_condFinType,
    .config = &A::m_condConfig,
    .userAirSide = &A::m_condUserAirSide,
};

// Starts from the single-loop table, so the lower section edits the same members and leads to the
// same wire, plate-fin and microchannel pages. The two added radios are what make AllConfigs()
// true.
CondDesignFieldSet DualFields() {
  CondDesignFieldSet f = kSingleFields;
  f.templateId = 309;
  f.title = "Condenser Design, Dual Loop Cycle: Lower Section";
  f.configRadios[COND_STATIC] = 1166;
  f.configRadios[COND_HOTWALL] = 1169;
  f.subcoolingLabel = 1797;
  f.airFlowLabel = 1798;
  f.writesConfigAtOnce = true;
  f.hotWallPage = 9;
  return f;
}

// Must stay below kSingleFields: globals of one file are initialized in order of definition, and
// this one copies the other.
const CondDesignFieldSet kDualFields = DualFields();

const CondDesignFieldSet kUpperFields = {
    .templateId = 193,
    .title = "Condenser Design, Dual Loop Cycle: Upper Section",
    .ownNumber = 13,
    .configRadios = {1268, 1269, 1270, 1271},
    .finRadios = {1272, 1273, 1274, 1275, 1276, 1277},
    .userAirSideCheck = 1704,
    .fanPowerEdit = 1278,
    .efficiencyEdit = 2133,
    .airFlowEdit = 1279,
    .subcoolingEdit = 1282,
    .subcoolingLabel = 1797,
    .airFlowLabel = 1798,
    .fanAlwaysEnabled = true,
    .writesConfigAtOnce = true,
    .wirePage = 14,
    .plateFinPage = 16,
    .hotWallPage = 0,
    .microPage = 21,
    .fanPower = &A::m_condFanPowerFF,
    .efficiency = &A::m_condFanEfficiencyFF,
    .ratedSpeed = &A::m_condFanRatedSpeedFF,
    .airFlow = &A::m_condAirFlowFF,
    .speed = &A::m_condFanSpeedFF,
    .subcooling = &A::m_subcoolingFF,
    .finType = &A::m_condFinTypeFF,
    .config = &A::m_condConfigFF,
    .userAirSide = &A::m_condUserAirSideFF,
};

constexpr const char* kConfigCaptions[] = {"Static ", "Tube and Fin", "Hotwall", "Mircochannel"};
constexpr const char* kFinCaptions[] = {"Wire",  "Smooth Wavy", "Slit",
                                        "Plain", "Herringbone", "Louver"};

// Appends one CONTROL line. No blank is written after the closing quote, so flags must bring their
// own: the fan power edit becomes CONTROL edit 1161 150 162 50 12 "" group.
void Control(std::ostringstream& out, const char* kind, int id, int x, int y, int w, int h,
             const std::string& text, const char* flags = "") {
  out << "CONTROL " << kind << ' ' << id << ' ' << x << ' ' << y << ' ' << w << ' ' << h << " \""
      << text << '"' << flags << '\n';
}

DialogTemplate MakeTemplate(const CondDesignFieldSet& f) {
  std::ostringstream out;
  out << "DIALOG " << f.templateId << " 0 0 410 211 \"" << f.title << "\"\n";
  Control(out, "groupbox", -1, 7, 4, 200, 62, "Heat Exchanger Configuration");
  // The single-loop page lists tube and fin before the microchannel; the others by code.
  const int order[] = {COND_STATIC, COND_TUBE_FIN, COND_HOTWALL, COND_MICROCHANNEL};
  // A hidden radio takes the current row without using it up: on the lower page static and tube
  // and fin both sit at y 17, hot wall and microchannel both at 31.
  int y = 17;
  bool first = true;
  for (const int config : order) {
    const int id = f.configRadios[config];
    if (id == 0) continue;
    const bool hidden = config == COND_STATIC || config == COND_HOTWALL;
    // Hidden radios are created rather than left out so that they still count in the radio index,
    // which keeps it equal to the configuration code.
    Control(out, "radio", id, 15, y, 150, 10, kConfigCaptions[config],
            hidden ? (first ? " hidden group" : " hidden") : (first ? " group" : ""));
    first = false;
    if (!hidden) y += 14;
  }
  Control(out, "groupbox", -1, 7, 70, 200, 76, "Air-side Fin Configuration");
  Control(out, "check", f.userAirSideCheck, 15, 83, 185, 10,
          "Specify air-side area and heat transfer", " group");
  for (int k = 0; k < 6; ++k) {
    Control(out, "radio", f.finRadios[k], k < 3 ? 15 : 110, 101 + 14 * (k % 3), 90, 10,
            kFinCaptions[k], k == 0 ? " group" : "");
  }
  Control(out, "groupbox", -1, 7, 150, 200, 56, "Condenser Fan");
  Control(out, "static", -1, 15, 164, 130, 10, "Rated fan power (W)");
  Control(out, "edit", f.fanPowerEdit, 150, 162, 50, 12, "", " group");
  Control(out, "static", -1, 15, 178, 130, 10, "Fan motor efficiency (0-1)");
  Control(out, "edit", f.efficiencyEdit, 150, 176, 50, 12, "");
  Control(out, "static", f.airFlowLabel, 15, 192, 130, 10, "Rated air flow rate (Liter/s)");
  Control(out, "edit", f.airFlowEdit, 150, 190, 50, 12, "");
  Control(out, "picture", CCondDesignPage::kPictureControl, 213, 4, 190, 138, "");
  Control(out, "groupbox", -1, 213, 150, 190, 30, "Exit Condition");
  Control(out, "static", f.subcoolingLabel, 221, 164, 110, 10, "Subcooling (C)");
  Control(out, "edit", f.subcoolingEdit, 340, 162, 50, 12, "");
  return *ParseDialogTemplate(out.str());
}

}  // namespace

CCondDesignPage::CCondDesignPage(const CondDesignFieldSet& fields)
    : CWizardPage(MakeTemplate(fields), kHelpTopic), m_fields(fields) {
  for (const int config : {COND_STATIC, COND_TUBE_FIN, COND_HOTWALL, COND_MICROCHANNEL}) {
    // The hidden radios of the upper page have no handler.
    const int id = fields.configRadios[config];
    if (id == 0 || (fields.ownNumber != 0 && (config == COND_STATIC || config == COND_HOTWALL))) {
      continue;
    }
    MapCommand(static_cast<UINT>(id), [this, config] { OnConfigClicked(config); });
  }
  for (const int id : fields.finRadios) {
    MapCommand(static_cast<UINT>(id), [this] { OnFinClicked(); });
  }
  MapCommand(static_cast<UINT>(fields.userAirSideCheck), [this] { OnUserAirSide(); });
}

CCondDef::CCondDef() : CCondDesignPage(kSingleFields) {}
CCondDual::CCondDual() : CCondDesignPage(kDualFields) {}
CCondDefFF::CCondDefFF() : CCondDesignPage(kUpperFields) {}

void CCondDesignPage::DoDataExchange(CDataExchange* pDX) {
  CWizardPage::DoDataExchange(pDX);
  const CondDesignFieldSet& f = m_fields;
  DDX_Control(pDX, f.fanPowerEdit, m_fanPowerEdit);
  // The single-loop page's efficiency takes any text.
  if (AllConfigs()) DDX_Control(pDX, f.efficiencyEdit, m_efficiencyEdit);
  DDX_Control(pDX, f.airFlowEdit, m_airFlowEdit);
  DDX_Control(pDX, f.subcoolingEdit, m_subcoolingEdit);
  DDX_Radio(pDX, AllConfigs() ? f.configRadios[COND_STATIC] : f.configRadios[COND_TUBE_FIN],
            m_configRadio);
  DDX_Check(pDX, f.userAirSideCheck, m_userAirSide);
  DDX_Radio(pDX, f.finRadios[0], m_finType);
  DDX_Text(pDX, f.fanPowerEdit, m_fanPower);
  DDX_Text(pDX, f.efficiencyEdit, m_efficiency);
  DDX_Text(pDX, f.airFlowEdit, m_airFlow);
  DDX_Text(pDX, f.subcoolingEdit, m_subcooling);
  // An index of -1, no radio checked, leaves m_config alone. On the single-loop page the index is
  // not the code, so there m_config changes only through loading or a click.
  if (AllConfigs() && pDX->m_bSaveAndValidate && m_configRadio >= 0) m_config = m_configRadio;
}

BOOL CCondDesignPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  LoadFromApp();
  // A static condenser is not offered on these pages; it opens as tube and fin.
  if (m_config == COND_STATIC) {
    m_config = COND_TUBE_FIN;
    if (m_fields.writesConfigAtOnce) m_pApp->*m_fields.config = COND_TUBE_FIN;
  }
  // Replaces the speed just loaded, so storing this page writes the rated speed to both
  // application fields.
  m_speed = m_ratedSpeed;
  SetupControls();
  if (m_userAirSide) OnUserAirSide();
  return TRUE;
}

// Only these two texts depend on the unit system; fan power stays in watts and efficiency is a
// fraction. store is false after loading and true before writing back.
void CCondDesignPage::ConvertUnits(bool store) {
  const UnitText texts[] = {{&m_airFlow, UNIT_AIRFLOW}, {&m_subcooling, UNIT_TEMP_DIFF}};
  CWizardPage::ConvertUnits(texts, store);
}

void CCondDesignPage::LoadFromApp() {
  CAnalysisApp& app = *m_pApp;
  const CondDesignFieldSet& f = m_fields;
  m_fanPower = app.*f.fanPower;
  m_efficiency = app.*f.efficiency;
  m_ratedSpeed = app.*f.ratedSpeed;
  m_airFlow = app.*f.airFlow;
  m_speed = app.*f.speed;
  m_finType = app.*f.finType;
  m_subcooling = app.*f.subcooling;
  m_config = app.*f.config;
  m_userAirSide = app.*f.userAirSide;
  // The dual-loop pages keep neither a static nor a hot-wall condenser.
  if (AllConfigs() && app.m_cycleType == CycleType::dualLoop &&
      (m_config == COND_STATIC || m_config == COND_HOTWALL)) {
    m_config = COND_TUBE_FIN;
    // Written back at once because OnFinClicked on the lower page reads the configuration from the
    // application.
    app.*f.config = COND_TUBE_FIN;
  }
  ConvertUnits(false);
  UpdateData(false);
}

// Reads the controls afresh before converting, so a second call starts from the shown texts and
// converts nothing twice. Afterwards the two converted texts no longer match the controls until
// these are read again.
void CCondDesignPage::StoreToApp() {
  UpdateData(true);
  ConvertUnits(true);
  // An air side given directly is modelled over a smooth wavy fin.
  if (m_userAirSide) m_finType = COND_FIN_WAVY;
  CAnalysisApp& app = *m_pApp;
  const CondDesignFieldSet& f = m_fields;
  app.*f.fanPower = m_fanPower;
  app.*f.efficiency = m_efficiency;
  app.*f.ratedSpeed = m_ratedSpeed;
  app.*f.airFlow = m_airFlow;
  app.*f.speed = m_speed;
  app.*f.finType = m_finType;
  app.*f.subcooling = m_subcooling;
  app.*f.config = m_config;
  app.*f.userAirSide = m_userAirSide;
}

void CCondDesignPage::Enable(int id, bool enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

// A negative argument enables all six radios, 0 to 5 enables just that fin type, and 6 matches
// none and so disables them all.
void CCondDesignPage::EnableFins(int onlyEnabled) {
  for (int k = 0; k < 6; ++k) Enable(m_fields.finRadios[k], onlyEnabled < 0 || k == onlyEnabled);
}

void CCondDesignPage::ShowPicture(int resourceId) {
  m_pictureShown = resourceId;
  if (CWnd* control = GetDlgItem(kPictureControl)) {
    SetPicture(*control, DrawSystemInputPicture(resourceId));
  }
}

// Brings fin type, air-side check, enabled controls, picture and labels in line with m_config. It
// writes the members to the controls, so a handler must read the controls first or typed text is
// lost.
void CCondDesignPage::SetupControls() {
  const CondDesignFieldSet& f = m_fields;
  if (AllConfigs()) {
    Enable(f.configRadios[COND_STATIC], false);
    Enable(f.configRadios[COND_HOTWALL], false);
    if (m_pApp->m_cycleType == CycleType::dualLoop &&
        (m_config == COND_STATIC || m_config == COND_HOTWALL)) {
      m_config = COND_TUBE_FIN;
    }
    m_configRadio = m_config;
  } else if (m_config == COND_TUBE_FIN || m_config == COND_MICROCHANNEL) {
    // Maps the code to the index of the two radios present. Any other configuration leaves the
    // index as it was, -1 on a fresh page.
    m_configRadio = m_config == COND_TUBE_FIN ? 0 : 1;
  }
  const bool fanEnabled = f.fanAlwaysEnabled;
  switch (m_config) {
    case COND_TUBE_FIN:
      // The louver belongs to the microchannel, so going back to tube and fin falls to the wire
      // fin: slit, then microchannel, then tube and fin ends on wire, not slit.
      if (m_finType == COND_FIN_LOUVER) m_finType = COND_FIN_WIRE;
      ShowPicture(m_finType == COND_FIN_WIRE ? kWireTubeCondenserPicture
                                             : kPlateFinCondenserPicture);
      EnableFins(-1);
      Enable(f.finRadios[COND_FIN_LOUVER], false);
      Enable(f.fanPowerEdit, true);
      Enable(f.airFlowEdit, true);
      Enable(f.userAirSideCheck, true);
      break;
    case COND_MICROCHANNEL:
      ShowPicture(kMicrochannelCondenserPicture);
      m_finType = COND_FIN_LOUVER;
      EnableFins(COND_FIN_LOUVER);
      Enable(f.fanPowerEdit, true);
      Enable(f.airFlowEdit, true);
      // Cleared as well as disabled; a check left set would make StoreToApp replace the louver
      // with the smooth wavy fin.
      m_userAirSide = 0;
      Enable(f.userAirSideCheck, false);
      break;
    default:
      // A stored configuration the page does not offer keeps the controls as they stand.
      break;
  }
  if (fanEnabled) {
    Enable(f.fanPowerEdit, true);
    Enable(f.airFlowEdit, true);
  }
  if (m_pApp->m_bEnglishUnits) {
    SetDlgItemText(f.subcoolingLabel, "Subcooling (F)");
    SetDlgItemText(f.airFlowLabel, "Rated air flow rate (cfm)");
  }
  UpdateData(false);
  // Must follow the switch, which has enabled fin radios and drawn the fin's own picture; a direct
  // air side overrides both.
  if (m_userAirSide) {
    EnableFins(6);
    ShowPicture(kSpineFinPicture);
  }
}

// Sets m_config itself because reading the controls does not derive it on the single-loop page.
// UpdateData(true) then saves the typed texts before SetupControls writes the members back.
void CCondDesignPage::OnConfigClicked(int config) {
  m_config = config;
  if (m_fields.writesConfigAtOnce) m_pApp->*m_fields.config = config;
  UpdateData(true);
  SetupControls();
}

void CCondDesignPage::OnFinClicked() {
  UpdateData(true);
  // The single-loop and lower pages leave the picture alone on a louver click.
  if (m_fields.ownNumber == 0 && m_finType == COND_FIN_LOUVER) return;
  // Only the lower page meets both conditions; it takes the configuration from the application,
  // where a click has already put it. The other two use their own m_config.
  const int config = m_fields.ownNumber == 0 && m_fields.writesConfigAtOnce
                         ? m_pApp->*m_fields.config
                         : m_config;
  if (config == COND_TUBE_FIN) {
    ShowPicture(m_finType == COND_FIN_WIRE ? kWireTubeCondenserPicture
                                           : kPlateFinCondenserPicture);
  }
}

void CCondDesignPage::OnUserAirSide() {
  UpdateData(true);
  if (m_userAirSide) {
    EnableFins(6);
    ShowPicture(kSpineFinPicture);
  } else {
    SetupControls();
  }
}

// Checks the texts as typed, before StoreToApp converts them, which is why the subcooling goes in
// with its unit kind. The first refusal ends the checks.
bool CCondDesignPage::TypedValuesHold() {
  const CondDesignFieldSet& f = m_fields;
  if (RefuseShownOutsideRangeIfEditable(*this, f.subcoolingEdit, f.subcooling, m_subcooling,
                                        UNIT_TEMP_DIFF)) {
    return false;
  }
  // A fan's efficiency matters only when it draws power.
  if (RefuseOutsideRange(*this, f.fanPowerEdit, f.fanPower, m_fanPower)) return false;
  // A fan power of 0 that passes its own range skips the efficiency check; a positive power
  // requires it.
  return ParseNumber(m_fanPower) <= 0 ||
         !RefuseOutsideRange(*this, f.efficiencyEdit, f.efficiency, m_efficiency);
}

// Returning -1 keeps the wizard on this page. The values are stored before the next page is
// chosen, so the choice rests on the application's members, and the values stay stored even when
// no page fits.
LRESULT CCondDesignPage::OnWizardNext() {
  if (!UpdateData(true) || !TypedValuesHold()) return -1;
  StoreToApp();
  const CondDesignFieldSet& f = m_fields;
  const CAnalysisApp& app = *m_pApp;
  const int config = app.*f.config;
  if (config == COND_TUBE_FIN) {
    // With a direct air side StoreToApp has already set the smooth wavy fin, so that case takes
    // the plate-fin page.
    SendToSheet(WM_SHEET_ADD_PAGE,
                static_cast<WPARAM>(app.*f.finType == COND_FIN_WIRE ? f.wirePage : f.plateFinPage));
  } else if (config == COND_HOTWALL && f.hotWallPage != 0) {
    SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(f.hotWallPage));
    SendToSheet(app.m_hotWallOtherCount == 0 ? WM_SHEET_SHOW_FINISH : WM_SHEET_SHOW_NEXT);
  } else if (config == COND_MICROCHANNEL) {
    SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(f.microPage));
    SendToSheet(WM_SHEET_SHOW_NEXT);
  } else {
    // No page for this configuration: the user stays here until choosing one.
    return -1;
  }
  // Needed by the upper page's tube and fin branch, which sends no button message of its own;
  // after the microchannel branch it only repeats.
  if (f.ownNumber != 0) SendToSheet(WM_SHEET_SHOW_NEXT);
  SendToSheet(WM_SHEET_ENABLE_BACK);
  return 0;
}

LRESULT CCondDesignPage::OnWizardBack() {
  if (m_fields.ownNumber == 0) return CWizardPage::OnWizardBack();
  if (!UpdateData(true)) return -1;
  StoreToApp();
  SendToSheet(WM_SHEET_SHOW_NEXT);
  // Posted, not sent, so that the sheet removes this page after the handler has returned and not
  // while its code is still running.
  PostToSheet(WM_SHEET_REMOVE_PAGE, static_cast<WPARAM>(m_fields.ownNumber));
  return 0;
}

void CCondDesignPage::OnCancel() {
  PageOnCancel();
}

BOOL CCondDesignPage::PreTranslateMessage(MSG* msg) {
  return PagePreTranslateF4(msg);
}
