/*
 * Runs six evaporator design pages from one class. Each page is described by a table of control
 * ids, options and pointers to CAnalysisApp members, built from shared defaults. LoadFromApp and
 * StoreToApp move values through those pointers, converting units, and SetupControls and
 * ApplyFanCyclesRule grey or hide what the current choices do not use. Next checks the values,
 * stores them, and then tells the sheet which page follows, which depends on whether the
 * evaporator is a cold wall. A null pointer in a table means that the page lacks the item.
 */
#include "systeminput/EvapDesignPage.h"

#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "core/CabinetTypes.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/systeminput/SystemInputPictures.h"
#include "systeminput/SystemInputMessages.h"
#include "wizard/InputRangeRefusal.h"
#include "wizard/WizardMessages.h"

namespace {

using A = CAnalysisApp;

constexpr int kFinRadios = 3;

// Values shared by most pages; each table below names what differs.
constexpr EvapDesignFieldSet kCommon = {
    .templateId = 0,
    .ownNumber = 0,
    .nextPage = 1,
    .coldWallPage = 0,
    .nextShowsNext = true,
    .coldWallShowsFinish = false,
    .copiesFinType = true,
    .copiesAirSide = false,
    .pulseFrameFollows = true,
    .calculatedExit = false,
    .coldWallCheck = ColdWallCheck::None,
    .superheatEdit = 1021,
    .airSideCheck = 0,
    .firstFinRadio = 1037,
    .fanPowerEdit = 1027,
    .efficiencyEdit = 0,
    .airFlowEdit = 1028,
    .fanCyclesCheck = 0,
    .doorOpenCheck = 0,
    .pulseFractionEdit = 2287,
    .pulsePowerEdit = 2283,
    .pictureControl = 1823,
    .fanPicture = kEvaporatorCoilPicture,
    .coldWallPicture = 0,
    .fanForcedRadio = 0,
    .coldWallRadio = 0,
    .superheat = nullptr,
    .fanPower = nullptr,
    .efficiency = nullptr,
    .airFlow = nullptr,
    .pulseFraction = &A::m_evapFanPulsedFraction,
    .pulsePower = &A::m_evapFanPulsedPower,
    .ratedSpeed = nullptr,
    .speed = nullptr,
    .hiddenText = nullptr,
    .airSide = nullptr,
    .finType = nullptr,
    .fanCycles = nullptr,
    .doorOpen = nullptr,
    .efficiencyActive = &A::m_currentEvapFanEfficiency,
    .cyclesActive = &A::m_currentEvapFanOffWithCompressor,
    .arrangement = nullptr,
    .fanForcedArrangement = nullptr,
};

// Each table must set superheat, fanPower, efficiency, airFlow, airSide, finType, fanCycles and
// doorOpen, because LoadFromApp and StoreToApp follow these pointers without a null test. The
// speeds, hiddenText and the two arrangement pointers may stay null.
EvapDesignFieldSet LowerFields() {
  EvapDesignFieldSet f = kCommon;
  f.templateId = 137;
  f.nextShowsNext = false;
  // No copy is needed: this page's fin type is the general m_evapFinType itself.
  f.copiesFinType = false;
  f.calculatedExit = true;
  f.airSideCheck = 1696;
  f.efficiencyEdit = 2126;
  f.fanCyclesCheck = 1999;
  f.doorOpenCheck = 2000;
  f.superheat = &A::m_evapSuperheat;
  f.fanPower = &A::m_evapFanPower;
  f.efficiency = &A::m_evapFanEfficiency;
  f.airFlow = &A::m_evapAirFlow;
  f.ratedSpeed = &A::m_evapFanRatedSpeed;
  f.speed = &A::m_evapFanSpeed;
  f.airSide = &A::m_evapUserAirSide;
  f.finType = &A::m_evapFinType;
  f.fanCycles = &A::m_evapFanOffWithCompressor;
  f.doorOpen = &A::m_evapFanOffDoorOpen;
  return f;
}

EvapDesignFieldSet UpperFields() {
  EvapDesignFieldSet f = kCommon;
  f.templateId = 159;
  // A number other than 0 makes Back store the page and have the sheet remove it; the other tables
  // keep 0.
  f.ownNumber = 6;
  f.nextPage = 7;
  f.nextShowsNext = false;
  // The upper fin type has its own field; a copy on Next would overwrite the lower section's
  // m_evapFinType.
  f.copiesFinType = false;
  // The upper page's frame stays, empty, when its rows hide.
  f.pulseFrameFollows = false;
  f.superheatEdit = 1115;
  f.airSideCheck = 1700;
  f.firstFinRadio = 1116;
  f.fanPowerEdit = 1119;
  f.efficiencyEdit = 2127;
  f.airFlowEdit = 1120;
  f.fanCyclesCheck = 2001;
  f.doorOpenCheck = 2002;
  f.pulseFractionEdit = 2285;
  f.pulsePowerEdit = 2286;
  f.superheat = &A::m_evapSuperheatFF;
  f.fanPower = &A::m_evapFanPowerFF;
  f.efficiency = &A::m_evapFanEfficiencyFF;
  f.airFlow = &A::m_evapAirFlowFF;
  // These replace shared defaults that point at the lower section, as the two active fields below
  // do. Left out, storing this page would overwrite the lower fan's values.
  f.pulseFraction = &A::m_evapFanPulsedFractionFF;
  f.pulsePower = &A::m_evapFanPulsedPowerFF;
  f.ratedSpeed = &A::m_evapFanRatedSpeedFF;
  f.speed = &A::m_evapFanSpeedFF;
  f.airSide = &A::m_evapUserAirSideFF;
  f.finType = &A::m_evapFinTypeFF;
  f.fanCycles = &A::m_evapFanOffWithCompressorFF;
  f.doorOpen = &A::m_evapFanOffDoorOpenFF;
  f.efficiencyActive = &A::m_currentEvapFanEfficiencyFF;
  f.cyclesActive = &A::m_currentEvapFanOffWithCompressorFF;
  return f;
}

EvapDesignFieldSet ChestFields() {
  EvapDesignFieldSet f = kCommon;
  f.templateId = 339;
  // The air-side choice is kept in m_chestUserAirSide and also copied to m_evapUserAirSide on
  // storing; the fin type is copied on Next through the shared default.
  f.copiesAirSide = true;
  f.superheatEdit = 1731;
  f.airSideCheck = 1732;
  f.firstFinRadio = 1733;
  f.fanPowerEdit = 1736;
  f.efficiencyEdit = 2129;
  f.airFlowEdit = 1737;
  f.fanCyclesCheck = 2003;
  f.doorOpenCheck = 2004;
  f.superheat = &A::m_chestSuperheat;
  f.fanPower = &A::m_chestFanPower;
  f.efficiency = &A::m_chestFanEfficiency;
  f.airFlow = &A::m_chestAirFlow;
  f.airSide = &A::m_chestUserAirSide;
  f.finType = &A::m_chestFinType;
  f.fanCycles = &A::m_chestFanOffWithCompressor;
  f.doorOpen = &A::m_chestFanOffDoorOpen;
  return f;
}

// The milk cooler's stored fan speed (file item 489) is its rated speed; the running speed is
// kept beside it, outside the file. Its air-side box is the general evaporator's own.
EvapDesignFieldSet MilkFields() {
  EvapDesignFieldSet f = kCommon;
  f.templateId = 370;
  f.coldWallPage = 5;
  f.coldWallShowsFinish = true;
  f.coldWallCheck = ColdWallCheck::CabinetFlag;
  f.superheatEdit = 1816;
  f.airSideCheck = 1817;
  f.firstFinRadio = 1818;
  f.fanPowerEdit = 1821;
  f.efficiencyEdit = 2131;
  f.airFlowEdit = 1822;
  f.fanCyclesCheck = 1991;
  f.doorOpenCheck = 1992;
  f.pulseFractionEdit = 2133;
  f.fanPicture = kMilkFanForcedPicture;
  f.coldWallPicture = kMilkColdWallPicture;
  f.fanForcedRadio = CMilk::kFanForcedRadio;
  f.coldWallRadio = CMilk::kColdWallRadio;
  f.superheat = &A::m_milkSuperheat;
  f.fanPower = &A::m_milkFanPower;
  f.efficiency = &A::m_milkFanEfficiency;
  f.airFlow = &A::m_milkAirFlow;
  f.ratedSpeed = &A::m_milkFanSpeed;
  f.speed = &A::m_milkFanRatedSpeed;
  f.airSide = &A::m_evapUserAirSide;
  f.finType = &A::m_milkFinType;
  f.fanCycles = &A::m_milkFanOffWithCompressor;
  f.doorOpen = &A::m_milkFanOffDoorOpen;
  f.arrangement = &A::m_evapArrangementMilk;
  return f;
}

// Its two speeds (file items 45 and 49) and an arrangement always stored as fan-forced.
EvapDesignFieldSet UprightFields() {
  EvapDesignFieldSet f = kCommon;
  f.templateId = 148;
  f.airSideCheck = 1699;
  f.efficiencyEdit = 2128;
  f.fanCyclesCheck = 1997;
  f.doorOpenCheck = 1998;
  f.superheat = &A::m_uprightSuperheat;
  f.fanPower = &A::m_uprightFanPower;
  f.efficiency = &A::m_uprightFanEfficiency;
  f.airFlow = &A::m_uprightAirFlow;
  f.ratedSpeed = &A::m_uprightFanRatedSpeed;
  f.speed = &A::m_uprightFanSpeed;
  f.airSide = &A::m_evapUserAirSide;
  f.finType = &A::m_uprightFinType;
  f.fanCycles = &A::m_uprightFanOffWithCompressor;
  f.doorOpen = &A::m_uprightFanOffDoorOpen;
  // The page has no arrangement radios, so arrangement stays null and ColdWallChosen is false;
  // this pointer only receives the fixed value on storing.
  f.fanForcedArrangement = &A::m_evapArrangementUpright;
  return f;
}

// A cold wall continues with the two cold-wall tubing pages, the first showing Next.
EvapDesignFieldSet InteriorCoilFields() {
  EvapDesignFieldSet f = kCommon;
  f.templateId = 383;
  f.coldWallPage = 5;
  f.copiesAirSide = true;
  f.coldWallCheck = ColdWallCheck::BackDoors;
  f.superheatEdit = 1854;
  f.airSideCheck = 1852;
  f.firstFinRadio = 1855;
  f.fanPowerEdit = 1858;
  f.efficiencyEdit = 2130;
  f.airFlowEdit = 1859;
  f.fanCyclesCheck = 1995;
  f.doorOpenCheck = 1996;
  f.pictureControl = 1847;
  f.coldWallPicture = kUprightColdWallPicture;
  f.fanForcedRadio = CType2EvapDef::kFanForcedRadio;
  f.coldWallRadio = CType2EvapDef::kColdWallRadio;
  f.superheat = &A::m_type2Superheat;
  f.fanPower = &A::m_type2FanPower;
  f.efficiency = &A::m_type2FanEfficiency;
  f.airFlow = &A::m_type2AirFlow;
  // This text has no control here: it is loaded and written back without unit conversion.
  f.hiddenText = &A::m_type2FanSpeed;
  f.airSide = &A::m_type2UserAirSide;
  f.finType = &A::m_type2FinType;
  f.fanCycles = &A::m_type2FanOffWithCompressor;
  f.doorOpen = &A::m_type2FanOffDoorOpen;
  f.arrangement = &A::m_evapArrangementType2;
  return f;
}

const EvapDesignFieldSet kLowerFields = LowerFields();
const EvapDesignFieldSet kUpperFields = UpperFields();
const EvapDesignFieldSet kChestFields = ChestFields();
const EvapDesignFieldSet kMilkFields = MilkFields();
const EvapDesignFieldSet kUprightFields = UprightFields();
const EvapDesignFieldSet kInteriorCoilFields = InteriorCoilFields();

constexpr int kFanForced = 0;
constexpr int kColdWall = 1;
// The back-door choice "None" of the upright cabinets' door page.
constexpr int kNoBackDoors = 4;

}  // namespace

CEvapDesignPage::CEvapDesignPage(const EvapDesignFieldSet& fields)
    : CWizardPage(fields.templateId, kHelpTopic), m_fields(fields) {
  MapCommand(static_cast<UINT>(fields.airSideCheck), [this] { OnChoiceClicked(); });
  // Without an arrangement both radio ids are 0, so there is nothing to map.
  if (fields.arrangement) {
    MapCommand(static_cast<UINT>(fields.fanForcedRadio), [this] { OnArrangementClicked(); });
    MapCommand(static_cast<UINT>(fields.coldWallRadio), [this] { OnArrangementClicked(); });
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
CUpDef::CUpDef() : CEvapDesignPage(kUprightFields) {}
CType2EvapDef::CType2EvapDef() : CEvapDesignPage(kInteriorCoilFields) {}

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
  if (f.arrangement) DDX_Radio(pDX, f.fanForcedRadio, m_arrangement);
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
  // The running speed starts from the rated speed, replacing the value just loaded. With 3000
  // rated and 2500 running in the app, m_speed becomes 3000, and StoreToApp writes that back.
  if (m_fields.ratedSpeed) m_speed = m_ratedSpeed;
  SetupControls();
  if (m_fields.calculatedExit && m_pApp->m_cycleType > CycleType::dualLoop) {
    // The natural-convection loop decides the exit condition of the lower evaporator.
    SetDlgItemText(kSuperheatLabel, "Exit Condition Calculated");
    // Only the box hides; its text is still read and stored with the rest of the page.
    Show(m_fields.superheatEdit, false);
  }
  UpdateData(false);
  m_pApp->m_nHelpContext = kHelpTopic;
  return TRUE;
}

void CEvapDesignPage::ConvertUnits(bool store) {
  // Superheat is a temperature difference, so it scales without the 32-degree offset: 5 C becomes
  // 9 F, not 41 F. The other texts of the page are left as typed.
  const UnitText texts[] = {{&m_superheat, UNIT_TEMP_DIFF}, {&m_airFlow, UNIT_AIRFLOW}};
  CWizardPage::ConvertUnits(texts, store);
}

// Goes through the same fields as StoreToApp. A field added to one must be added to the other, or
// the user's entry is lost or a stale value stored.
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
  if (f.hiddenText) m_hiddenText = app.*f.hiddenText;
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
  // The controls hold display units, so each call must read them again before converting.
  // Afterwards the members are in SI and, with English units on, no longer match the screen; read
  // the controls again before using them as typed values.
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
  if (f.hiddenText) app.*f.hiddenText = m_hiddenText;
  app.*f.airSide = m_airSide;
  app.*f.finType = m_finType;
  app.*f.fanCycles = m_fanCycles;
  app.*f.doorOpen = m_doorOpen;
  if (f.arrangement) app.*f.arrangement = m_arrangement;
  if (f.fanForcedArrangement) app.*f.fanForcedArrangement = kFanForced;
  if (f.copiesAirSide) app.m_evapUserAirSide = m_airSide;
  // This pair mirrors whichever page was stored last, since the pages share it; only the upper
  // section has a pair of its own.
  app.*f.efficiencyActive = m_efficiency;
  app.*f.cyclesActive = m_fanCycles ? 1 : 0;
}

// Tests the table first: a page without arrangement radios counts as fan-forced whatever
// m_arrangement holds.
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
  if (CWnd* picture = GetDlgItem(f.pictureControl)) {
    // Only pages with an arrangement can reach coldWallPicture; the others leave it 0.
    const int bitmap = ColdWallChosen() ? f.coldWallPicture : f.fanPicture;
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
  // The three radios have consecutive ids, on the upper page 1116 to 1118. They are live only when
  // the evaporator is fan-forced and the air side is not specified, so an m_airSide of 1 greys
  // them.
  for (int k = 0; k < kFinRadios; ++k) Enable(f.firstFinRadio + k, fanForced && !m_airSide);
  // Posted, so the message box waits until the current handler is done. SetupControls runs at
  // opening and on clicks of the air-side box or the arrangement radios, so the check repeats each
  // time.
  if (f.coldWallCheck == ColdWallCheck::CabinetFlag) PostMessage(WM_PAGE_CHECK_COLD_WALL);
}

void CEvapDesignPage::ApplyFanCyclesRule() {
  // Hidden edits keep their text, which is still stored; TypedValuesHold skips their range check
  // while the box is off.
  const bool shown = m_fanCycles != 0;
  for (const int id : {m_fields.pulseFractionEdit, m_fields.pulsePowerEdit, 1573, 2284}) {
    Show(id, shown);
  }
  if (m_fields.pulseFrameFollows) Show(kPulseGroup, shown);
}

void CEvapDesignPage::OnChoiceClicked() {
  UpdateData(true);
  SetupControls();
}

void CEvapDesignPage::OnArrangementClicked() {
  OnChoiceClicked();
  // The back-door check runs on clicks only; the cabinet-flag check comes through SetupControls
  // and so also runs at opening.
  if (m_fields.coldWallCheck == ColdWallCheck::BackDoors) CheckColdWallDoors();
}

void CEvapDesignPage::CheckColdWallDoors() {
  // Every click checks again, the one on the radio already chosen too.
  if (m_arrangement == kColdWall && m_pApp->m_doorLayoutBack1 != kNoBackDoors) {
    // Any back layout other than 4 brings this message when cold wall is chosen; the radio stays
    // as the user set it.
    AfxMessageBox(
        "     The cabinet has doors on the back, and cannot be a cold wall.  Please review the "
        "data.    ",
        MB_ICONERROR);
  }
}

void CEvapDesignPage::OnFanCyclesClicked() {
  UpdateData(true);
  ApplyFanCyclesRule();
}

void CEvapDesignPage::OnCheckColdWall() {
  // The user decides: the choice is reported, never corrected.
  const bool cabinetColdWall = m_pApp->m_coldWallCabinet != 0;
  // A message comes only on a mismatch: fan forced (0) with the flag set, or cold wall (1) with it
  // clear. Matching pairs pass in silence.
  if (m_arrangement == kFanForced && cabinetColdWall) {
    AfxMessageBox("     The cabinet has been defined as a cold wall.  Please review the data.    ",
                  MB_ICONERROR);
  } else if (m_arrangement == kColdWall && !cabinetColdWall) {
    AfxMessageBox("     The cabinet has been defined as fan forced.  Please review the data.    ",
                  MB_ICONERROR);
  }
}

// Works on the members, so OnWizardNext must call UpdateData(true) first and StoreToApp after:
// storing converts superheat to SI, while this check takes it as shown. It stops at the first
// refusal.
bool CEvapDesignPage::TypedValuesHold() {
  const EvapDesignFieldSet& f = m_fields;
  if (f.superheat && RefuseShownOutsideRangeIfEditable(*this, f.superheatEdit, f.superheat,
                                                       m_superheat, UNIT_TEMP_DIFF)) {
    return false;
  }
  // A cold wall has no fan; a fan's efficiency matters only when it draws power.
  if (ColdWallChosen()) return true;
  if (RefuseOutsideRange(*this, f.fanPowerEdit, f.fanPower, m_fanPower)) return false;
  if (f.efficiencyEdit != 0 && ParseNumber(m_fanPower) > 0 &&
      RefuseOutsideRange(*this, f.efficiencyEdit, f.efficiency, m_efficiency)) {
    return false;
  }
  // With the fan-cycling box off the pulse edits are hidden, and a refusal would point at a box
  // the user cannot see.
  if (!m_fanCycles) return true;
  return !RefuseOutsideRange(*this, f.pulseFractionEdit, f.pulseFraction, m_pulseFraction) &&
         !RefuseOutsideRange(*this, f.pulsePowerEdit, f.pulsePower, m_pulsePower);
}

LRESULT CEvapDesignPage::OnWizardNext() {
  // Returning -1 keeps the wizard on this page, with nothing stored.
  if (!UpdateData(true) || !TypedValuesHold()) return -1;
  // Stores before any message goes to the sheet, so a page added below finds the new values in the
  // app.
  StoreToApp();
  const EvapDesignFieldSet& f = m_fields;
  // The tube pages read the general evaporator's choices.
  if (f.copiesFinType) m_pApp->m_evapFinType = m_finType;
  // A cold wall on the interior coil page sends show-Next and then page 5; the milk cooler sends
  // show-Finish and then page 5. Fan-forced, both go on to page 1.
  if (ColdWallChosen()) {
    SendToSheet(f.coldWallShowsFinish ? WM_SHEET_SHOW_FINISH : WM_SHEET_SHOW_NEXT);
    SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(f.coldWallPage));
  } else {
    if (f.nextShowsNext) SendToSheet(WM_SHEET_SHOW_NEXT);
    // The next page must be in the sheet before 0 is returned, because that lets the wizard
    // advance; hence it is sent, not posted.
    SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(f.nextPage));
  }
  SendToSheet(WM_SHEET_ENABLE_BACK);
  return 0;
}

LRESULT CEvapDesignPage::OnWizardBack() {
  // A first page has no Back; the upper section's goes back to the lower fin page, which
  // keeps its Next.
  if (m_fields.ownNumber == 0) return CWizardPage::OnWizardBack();
  if (!UpdateData(true)) return -1;
  StoreToApp();
  // Posted, so the sheet takes the page out after this handler returns and not while its code is
  // still running.
  PostToSheet(WM_SHEET_REMOVE_PAGE, static_cast<WPARAM>(m_fields.ownNumber));
  return 0;
}

void CEvapDesignPage::OnCancel() {
  PageOnCancel();
}

BOOL CEvapDesignPage::PreTranslateMessage(MSG* msg) {
  return PagePreTranslateF4(msg);
}
