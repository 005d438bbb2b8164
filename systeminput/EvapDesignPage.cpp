#include "systeminput/EvapDesignPage.h"

#include "cabinetinput/WizardMessages.h"
#include "core/AnalysisApp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertyPagePicture.h"
#include "platform/ui/Prompts.h"
#include "resources/systeminput/SystemInputPictures.h"
#include "systeminput/SystemInputMessages.h"

namespace {

using A = CAnalysisApp;

constexpr int kFinRadios = 3;

const EvapDesignFieldSet kLowerFields = {
    .kind = EvapDesignKind::Lower,
    .templateId = 137,
    .superheatEdit = 1021,
    .airSideCheck = 1696,
    .firstFinRadio = 1037,
    .fanPowerEdit = 1027,
    .efficiencyEdit = 2126,
    .airFlowEdit = 1028,
    .fanCyclesCheck = 1999,
    .doorOpenCheck = 2000,
    .pulseFractionEdit = 2287,
    .pulsePowerEdit = 2283,
    .superheat = &A::m_evapSuperheat,
    .fanPower = &A::m_evapFanPower,
    .efficiency = &A::m_evapFanEfficiency,
    .airFlow = &A::m_evapAirFlow,
    .pulseFraction = &A::m_evapFanPulsedFraction,
    .pulsePower = &A::m_evapFanPulsedPower,
    .ratedSpeed = &A::m_evapFanRatedSpeed,
    .speed = &A::m_evapFanSpeed,
    .airSide = &A::m_evapUserAirSide,
    .finType = &A::m_evapFinType,
    .fanCycles = &A::m_evapFanOffWithCompressor,
    .doorOpen = &A::m_evapFanOffDoorOpen,
    .efficiencyActive = &A::m_currentEvapFanEfficiency,
    .cyclesActive = &A::m_currentEvapFanOffWithCompressor,
    .arrangement = nullptr,
};

const EvapDesignFieldSet kUpperFields = {
    .kind = EvapDesignKind::Upper,
    .templateId = 159,
    .superheatEdit = 1115,
    .airSideCheck = 1700,
    .firstFinRadio = 1116,
    .fanPowerEdit = 1119,
    .efficiencyEdit = 2127,
    .airFlowEdit = 1120,
    .fanCyclesCheck = 2001,
    .doorOpenCheck = 2002,
    .pulseFractionEdit = 2285,
    .pulsePowerEdit = 2286,
    .superheat = &A::m_evapSuperheatFF,
    .fanPower = &A::m_evapFanPowerFF,
    .efficiency = &A::m_evapFanEfficiencyFF,
    .airFlow = &A::m_evapAirFlowFF,
    .pulseFraction = &A::m_evapFanPulsedFractionFF,
    .pulsePower = &A::m_evapFanPulsedPowerFF,
    .ratedSpeed = &A::m_evapFanRatedSpeedFF,
    .speed = &A::m_evapFanSpeedFF,
    .airSide = &A::m_evapUserAirSideFF,
    .finType = &A::m_evapFinTypeFF,
    .fanCycles = &A::m_evapFanOffWithCompressorFF,
    .doorOpen = &A::m_evapFanOffDoorOpenFF,
    .efficiencyActive = &A::m_currentEvapFanEfficiencyFF,
    .cyclesActive = &A::m_currentEvapFanOffWithCompressorFF,
    .arrangement = nullptr,
};

const EvapDesignFieldSet kChestFields = {
    .kind = EvapDesignKind::Chest,
    .templateId = 339,
    .superheatEdit = 1731,
    .airSideCheck = 1732,
    .firstFinRadio = 1733,
    .fanPowerEdit = 1736,
    .efficiencyEdit = 2129,
    .airFlowEdit = 1737,
    .fanCyclesCheck = 2003,
    .doorOpenCheck = 2004,
    .pulseFractionEdit = 2287,
    .pulsePowerEdit = 2283,
    .superheat = &A::m_chestSuperheat,
    .fanPower = &A::m_chestFanPower,
    .efficiency = &A::m_chestFanEfficiency,
    .airFlow = &A::m_chestAirFlow,
    .pulseFraction = &A::m_evapFanPulsedFraction,
    .pulsePower = &A::m_evapFanPulsedPower,
    .ratedSpeed = nullptr,
    .speed = nullptr,
    .airSide = &A::m_chestUserAirSide,
    .finType = &A::m_chestFinType,
    .fanCycles = &A::m_chestFanOffWithCompressor,
    .doorOpen = &A::m_chestFanOffDoorOpen,
    .efficiencyActive = &A::m_currentEvapFanEfficiency,
    .cyclesActive = &A::m_currentEvapFanOffWithCompressor,
    .arrangement = nullptr,
};

// The milk cooler's stored fan speed (file item 489) is its rated speed; the running speed is
// kept beside it, outside the file.
const EvapDesignFieldSet kMilkFields = {
    .kind = EvapDesignKind::Milk,
    .templateId = 370,
    .superheatEdit = 1816,
    .airSideCheck = 1817,
    .firstFinRadio = 1818,
    .fanPowerEdit = 1821,
    .efficiencyEdit = 2131,
    .airFlowEdit = 1822,
    .fanCyclesCheck = 1991,
    .doorOpenCheck = 1992,
    .pulseFractionEdit = 2133,
    .pulsePowerEdit = 2283,
    .superheat = &A::m_milkSuperheat,
    .fanPower = &A::m_milkFanPower,
    .efficiency = &A::m_milkFanEfficiency,
    .airFlow = &A::m_milkAirFlow,
    .pulseFraction = &A::m_evapFanPulsedFraction,
    .pulsePower = &A::m_evapFanPulsedPower,
    .ratedSpeed = &A::m_milkFanSpeed,
    .speed = &A::m_milkFanRatedSpeed,
    .airSide = &A::m_evapUserAirSide,
    .finType = &A::m_milkFinType,
    .fanCycles = &A::m_milkFanOffWithCompressor,
    .doorOpen = &A::m_milkFanOffDoorOpen,
    .efficiencyActive = &A::m_currentEvapFanEfficiency,
    .cyclesActive = &A::m_currentEvapFanOffWithCompressor,
    .arrangement = &A::m_evapArrangementMilk,
};

constexpr int kFanForced = 0;
constexpr int kColdWall = 1;
constexpr int kDualEvaporatorCycle = 2;

}  // namespace

CEvapDesignPage::CEvapDesignPage(const EvapDesignFieldSet& fields)
    : CWizardPage(fields.templateId, kHelpTopic), m_fields(fields) {
  MapCommand(static_cast<UINT>(fields.airSideCheck), [this] { OnChoiceClicked(); });
  if (fields.arrangement) {
    MapCommand(kFanForcedRadio, [this] { OnChoiceClicked(); });
    MapCommand(kColdWallRadio, [this] { OnChoiceClicked(); });
  }
  MapCommand(static_cast<UINT>(fields.fanCyclesCheck), [this] { OnFanCyclesClicked(); });
  // The door-open box needs no handling of its own.
  MapCommand(static_cast<UINT>(fields.doorOpenCheck), EmptyMessageHandler);
  MapMessage(WM_PAGE_CHECK_COLD_WALL, [this](WPARAM, LPARAM) {
    OnCheckColdWall();
    return LRESULT{0};
  });
}

CEvapDef::CEvapDef() : CEvapDesignPage(kLowerFields) {}
CEvapDefFF::CEvapDefFF() : CEvapDesignPage(kUpperFields) {}
CChestDef::CChestDef() : CEvapDesignPage(kChestFields) {}
CMilk::CMilk() : CEvapDesignPage(kMilkFields) {}

void CEvapDesignPage::DoDataExchange(CDataExchange* pDX) {
  CWizardPage::DoDataExchange(pDX);
  const EvapDesignFieldSet& f = m_fields;
  DDX_Control(pDX, f.superheatEdit, m_superheatEdit);
  DDX_Control(pDX, f.fanPowerEdit, m_fanPowerEdit);
  DDX_Control(pDX, f.efficiencyEdit, m_efficiencyEdit);
  DDX_Control(pDX, f.airFlowEdit, m_airFlowEdit);
  DDX_Control(pDX, f.pulseFractionEdit, m_pulseFractionEdit);
  DDX_Control(pDX, f.pulsePowerEdit, m_pulsePowerEdit);
  DDX_Text(pDX, f.superheatEdit, m_superheat);
  if (f.arrangement) DDX_Radio(pDX, kFanForcedRadio, m_arrangement);
  DDX_Check(pDX, f.airSideCheck, m_airSide);
  DDX_Radio(pDX, f.firstFinRadio, m_finType);
  DDX_Text(pDX, f.fanPowerEdit, m_fanPower);
  DDX_Text(pDX, f.efficiencyEdit, m_efficiency);
  DDX_Text(pDX, f.airFlowEdit, m_airFlow);
  DDX_Check(pDX, f.fanCyclesCheck, m_fanCycles);
  DDX_Check(pDX, f.doorOpenCheck, m_doorOpen);
  DDX_Text(pDX, f.pulseFractionEdit, m_pulseFraction);
  DDX_Text(pDX, f.pulsePowerEdit, m_pulsePower);
}

BOOL CEvapDesignPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  LoadFromApp();
  m_speed = m_ratedSpeed;
  SetupControls();
  if (m_fields.kind == EvapDesignKind::Lower && m_pApp->m_cycleType > 1) {
    // The natural-convection loop decides the exit condition of the lower evaporator.
    SetDlgItemText(kSuperheatLabel, "Exit Condition Calculated");
    Show(m_fields.superheatEdit, false);
  }
  UpdateData(false);
  m_pApp->m_nHelpContext = kHelpTopic;
  return TRUE;
}

void CEvapDesignPage::ConvertUnits(bool store) {
  const UnitText texts[] = {{&m_superheat, UNIT_TEMP_DIFF}, {&m_airFlow, UNIT_AIRFLOW}};
  CWizardPage::ConvertUnits(texts, store);
}

void CEvapDesignPage::LoadFromApp() {
  const CAnalysisApp& app = *m_pApp;
  const EvapDesignFieldSet& f = m_fields;
  m_superheat = app.*f.superheat;
  m_fanPower = app.*f.fanPower;
  m_efficiency = app.*f.efficiency;
  m_airFlow = app.*f.airFlow;
  m_pulseFraction = app.*f.pulseFraction;
  m_pulsePower = app.*f.pulsePower;
  if (f.ratedSpeed) m_ratedSpeed = app.*f.ratedSpeed;
  if (f.speed) m_speed = app.*f.speed;
  m_airSide = app.*f.airSide;
  m_finType = app.*f.finType;
  m_fanCycles = app.*f.fanCycles;
  m_doorOpen = app.*f.doorOpen;
  if (f.arrangement) m_arrangement = app.*f.arrangement;
  ConvertUnits(false);
  UpdateData(false);
  ApplyFanCyclesRule();
}

void CEvapDesignPage::StoreToApp() {
  UpdateData(true);
  ConvertUnits(true);
  CAnalysisApp& app = *m_pApp;
  const EvapDesignFieldSet& f = m_fields;
  app.*f.superheat = m_superheat;
  app.*f.fanPower = m_fanPower;
  app.*f.efficiency = m_efficiency;
  app.*f.airFlow = m_airFlow;
  app.*f.pulseFraction = m_pulseFraction;
  app.*f.pulsePower = m_pulsePower;
  if (f.ratedSpeed) app.*f.ratedSpeed = m_ratedSpeed;
  if (f.speed) app.*f.speed = m_speed;
  app.*f.airSide = m_airSide;
  app.*f.finType = m_finType;
  app.*f.fanCycles = m_fanCycles;
  app.*f.doorOpen = m_doorOpen;
  if (f.arrangement) app.*f.arrangement = m_arrangement;
  app.*f.efficiencyActive = m_efficiency;
  app.*f.cyclesActive = m_fanCycles ? 1 : 0;
}

bool CEvapDesignPage::ColdWallChosen() const {
  return m_fields.arrangement && m_arrangement == kColdWall;
}

void CEvapDesignPage::Enable(int id, bool enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CEvapDesignPage::Show(int id, bool show) {
  if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CEvapDesignPage::SetupControls() {
  const EvapDesignFieldSet& f = m_fields;
  if (CWnd* picture = GetDlgItem(kPicture)) {
    const int bitmap = !f.arrangement ? kEvaporatorCoilPicture
                       : ColdWallChosen() ? kMilkColdWallPicture
                                          : kMilkFanForcedPicture;
    SetPicture(*picture, DrawSystemInputPicture(bitmap));
  }
  if (m_pApp->m_bEnglishUnits) {
    SetDlgItemText(kSuperheatLabel, "Exit superheat (F)");
    SetDlgItemText(kAirFlowLabel, "Rated air flow rate (cfm)");
  }
  // A cold wall has no fan and no fins; a specified air side needs no fin type, which is kept.
  const bool fanForced = !ColdWallChosen();
  for (const int id : {f.fanPowerEdit, f.efficiencyEdit, f.airFlowEdit, f.airSideCheck,
                       f.fanCyclesCheck, f.doorOpenCheck}) {
    Enable(id, fanForced);
  }
  for (int k = 0; k < kFinRadios; ++k) Enable(f.firstFinRadio + k, fanForced && !m_airSide);
  if (f.arrangement) PostMessage(WM_PAGE_CHECK_COLD_WALL);
}

void CEvapDesignPage::ApplyFanCyclesRule() {
  const bool shown = m_fanCycles != 0;
  for (const int id : {m_fields.pulseFractionEdit, m_fields.pulsePowerEdit, 1573, 2284}) {
    Show(id, shown);
  }
  // The upper section's frame stays, empty, when its rows hide.
  if (m_fields.kind != EvapDesignKind::Upper) Show(kPulseGroup, shown);
}

void CEvapDesignPage::OnChoiceClicked() {
  UpdateData(true);
  SetupControls();
}

void CEvapDesignPage::OnFanCyclesClicked() {
  UpdateData(true);
  ApplyFanCyclesRule();
}

void CEvapDesignPage::OnCheckColdWall() {
  // The user decides: the choice is reported, never corrected.
  const bool cabinetColdWall = m_pApp->m_coldWallCabinet != 0;
  if (m_arrangement == kFanForced && cabinetColdWall) {
    AfxMessageBox("     The cabinet has been defined as a cold wall.  Please review the data.    ",
                  MB_ICONERROR);
  } else if (m_arrangement == kColdWall && !cabinetColdWall) {
    AfxMessageBox("     The cabinet has been defined as fan forced.  Please review the data.    ",
                  MB_ICONERROR);
  }
}

LRESULT CEvapDesignPage::OnWizardNext() {
  if (!UpdateData(true)) return -1;
  StoreToApp();
  CAnalysisApp& app = *m_pApp;
  switch (m_fields.kind) {
    case EvapDesignKind::Lower:
      SendToSheet(WM_SHEET_ADD_PAGE, 1);
      break;
    case EvapDesignKind::Upper:
      SendToSheet(WM_SHEET_ADD_PAGE, 7);
      break;
    case EvapDesignKind::Chest:
      // The tube and fin pages read the general evaporator's choices.
      app.m_evapFinType = m_finType;
      app.m_evapUserAirSide = m_airSide;
      SendToSheet(WM_SHEET_SHOW_NEXT);
      SendToSheet(WM_SHEET_ADD_PAGE, 1);
      break;
    case EvapDesignKind::Milk:
      app.m_evapFinType = m_finType;
      if (m_arrangement == kColdWall) {
        SendToSheet(WM_SHEET_SHOW_FINISH);
        SendToSheet(WM_SHEET_ADD_PAGE, 5);
      } else {
        SendToSheet(WM_SHEET_SHOW_NEXT);
        SendToSheet(WM_SHEET_ADD_PAGE, 1);
      }
      break;
  }
  SendToSheet(WM_SHEET_ENABLE_BACK);
  return 0;
}

LRESULT CEvapDesignPage::OnWizardBack() {
  // Only the upper section's page has a page before it; the lower fin page keeps its Next.
  if (m_fields.kind != EvapDesignKind::Upper) return CWizardPage::OnWizardBack();
  if (!UpdateData(true)) return -1;
  StoreToApp();
  PostToSheet(WM_SHEET_REMOVE_PAGE, 6);
  return 0;
}

void CEvapDesignPage::OnCancel() {
  PageOnCancel();
}

BOOL CEvapDesignPage::PreTranslateMessage(MSG* msg) {
  return PagePreTranslateF4(msg);
}
