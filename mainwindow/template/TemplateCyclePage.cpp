/*
 * Lets the user pick refrigerants, compressor maps and design options for a prepared template, and
 * on Finish writes them to CAnalysisApp::m_newModel. The cabinet type already held there decides
 * which controls apply. A click on a box runs one round: controls into m_choices, UpdateControls,
 * ApplyExclusions, then m_choices back to the controls. A change of refrigerant refills the map
 * lists from m_maps, which FillLists must have read before.
 */
#include <algorithm>
#include <utility>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/RefrigerantList.h"
#include "mainwindow/template/TemplatePages.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "wizard/WizardMessages.h"

namespace {

using C = CSelectCycle;
using N = NewModelChoices;

// Each entry ties a control id to the NewModelChoices member it sets, so one table serves the
// click handlers, the data exchange and the storing on Finish. A box missing here would be neither
// read nor stored.
const std::vector<TemplateCheck> kLowerChecks = {
    {C::kColdWallEvap, &N::coldWallEvap},
    {C::kLowerCondUserAirSide, &N::lowerCondUserAirSide},
    {C::kCyclingLosses, &N::cyclingLosses},
    {C::kLowerEvapUserAirSide, &N::lowerEvapUserAirSide},
    {C::kLowerMicrochannel, &N::lowerMicrochannel},
    {C::kShellInletTemp, &N::shellInletTemp},
    {C::kLowerWireFin, &N::lowerWireFin},
};
const std::vector<TemplateCheck> kUpperChecks = {
    {C::kUpperCondUserAirSide, &N::upperCondUserAirSide},
    {C::kUpperEvapUserAirSide, &N::upperEvapUserAirSide},
    {C::kUpperMicrochannel, &N::upperMicrochannel},
    {C::kUpperWireFin, &N::upperWireFin},
};

// Boxes of which at most one may be ticked: the condenser kinds of each column, and the cold
// wall against the user-given air side of the lower evaporator.
const std::vector<std::vector<TemplateCheck>> kExclusiveSets = {
    {{C::kLowerCondUserAirSide, &N::lowerCondUserAirSide},
     {C::kLowerWireFin, &N::lowerWireFin},
     {C::kLowerMicrochannel, &N::lowerMicrochannel}},
    {{C::kUpperCondUserAirSide, &N::upperCondUserAirSide},
     {C::kUpperWireFin, &N::upperWireFin},
     {C::kUpperMicrochannel, &N::upperMicrochannel}},
    {{C::kColdWallEvap, &N::coldWallEvap}, {C::kLowerEvapUserAirSide, &N::lowerEvapUserAirSide}},
};

std::vector<TemplateCheck> AllChecks() {
  std::vector<TemplateCheck> all = kLowerChecks;
  all.insert(all.end(), kUpperChecks.begin(), kUpperChecks.end());
  return all;
}

// The selected entry of a list, or -1 and "" when it has none.
std::pair<int, std::string> Selection(const CComboBox& list) {
  const int index = list.GetCurSel();
  if (index < 0 || index >= list.GetCount()) return {-1, {}};
  return {index, list.GetLBText(index)};
}

}  // namespace

CSelectCycle::CSelectCycle() : CTemplatePage(kTemplateId, kHelpTopic) {
  // UpdateControls goes first because it may refuse a cold wall just ticked. ApplyExclusions then
  // finds that box clear and leaves lowerEvapUserAirSide alone; in the other order that choice
  // would be lost for nothing.
  OnChecksClicked(AllChecks(), [this](int clicked) {
    UpdateControls();
    ApplyExclusions(clicked);
  });
  for (const int list : {kRefrigerantRight, kRefrigerantLeft}) {
    MapCommand(list, [this] { FillMapLists(); });
  }
}

void CSelectCycle::DoDataExchange(CDataExchange* pDX) {
  CTemplatePage::DoDataExchange(pDX);
  DDX_Control(pDX, kRefrigerantRight, m_refrigerantRight);
  DDX_Control(pDX, kRefrigerantLeft, m_refrigerantLeft);
  DDX_Control(pDX, kLowerMapList, m_lowerMaps);
  DDX_Control(pDX, kUpperMapList, m_upperMaps);
  ExchangeChecks(pDX, AllChecks());
}

BOOL CSelectCycle::OnInitDialog() {
  CTemplatePage::OnInitDialog();
  FillLists();
  // FillMapLists filters by the selected index, so a refrigerant has to be selected before it
  // runs.
  for (CComboBox* list : {&m_refrigerantRight, &m_refrigerantLeft}) {
    if (list->GetCount() > 0) list->SetCurSel(0);
  }
  FillMapLists();
  // UpdateControls works on m_choices, not on the boxes, so the boxes are read before it and
  // written after it.
  UpdateData(true);
  UpdateControls();
  UpdateData(false);
  return TRUE;
}

void CSelectCycle::FillLists() {
  for (CComboBox* list : {&m_refrigerantRight, &m_refrigerantLeft}) {
    list->ResetContent();
    for (const RefrigerantRecord& record : BuiltInRefrigerants()) list->AddString(record.m_name);
  }
  // The maps as the compressor pages read them; a file that is no whole map is no choice.
  m_maps.clear();
  // The scan needs the document. Without one m_maps stays empty, both map lists do too, and Finish
  // stores index -1 with an empty title.
  if (!m_pApp->m_pDoc) return;
  for (MapFileRow& row : ScanMapFiles(*m_pApp->m_pDoc, kListedMaps).rows) {
    if (row.fault.empty()) m_maps.push_back(std::move(row));
  }
}

// A map is matched by comparing its refrigerant number with a position in the refrigerant list, so
// both must count in the same order. With right 3 and left 1, an over-under cabinet gets maps of 3
// in the upper list and of 1 in the lower; other cabinets get maps of 3 in both.
void CSelectCycle::FillMapLists() {
  const bool overUnder = m_pApp->m_newModel.CabinetType() == CabinetType::overUnder;
  // The right list is the only loop's refrigerant, or the upper loop's; the left the lower's.
  const int upper = m_refrigerantRight.GetCurSel();
  const int lower = overUnder ? m_refrigerantLeft.GetCurSel() : upper;
  for (const auto& [list, refrigerant] :
       {std::pair{&m_lowerMaps, lower}, std::pair{&m_upperMaps, upper}}) {
    list->ResetContent();
    for (const MapFileRow& row : m_maps) {
      if (row.refrigerant == refrigerant) list->AddString(row.Title());
    }
    // Refilling drops the earlier choice, so the first matching map takes its place.
    if (list->GetCount() > 0) list->SetCurSel(0);
  }
}

void CSelectCycle::UpdateControls() {
  const NewModelChoices& cabinet = m_pApp->m_newModel;
  const int type = cabinet.CabinetType();
  const bool overUnder = type == CabinetType::overUnder;
  // These boxes are disabled below. A tick left in one would still be stored on Finish, with no
  // way for the user to clear it.
  if (!overUnder) {
    for (const TemplateCheck& check : kUpperChecks) m_choices.*check.field = 0;
  }
  SetDlgItemText(kFirstHeading, overUnder ? "Lower Cab" : "Cabinet");
  SetDlgItemText(kLowerMapLabel, overUnder ? "Lower Cabinet Compressor File" : "Compressor File");
  for (int id : {kUpperHeading, kUpperMapList, kUpperMapLabel}) EnableControl(id, overUnder);
  for (const TemplateCheck& check : kUpperChecks) EnableControl(check.id, overUnder);
  for (int id : {kRefrigerantLeft, kRefrigerantLeftLabel}) ShowControl(id, overUnder);

  const bool coldWallPossible =
      type == CabinetType::uprightInteriorCoil || type == CabinetType::milkCooler;
  EnableControl(kColdWallEvap, coldWallPossible);
  // The checks below concern the cold wall alone, so there is nothing left to do for the other
  // cabinet types.
  if (!coldWallPossible) {
    m_choices.coldWallEvap = 0;
    return;
  }
  if (m_choices.coldWallEvap && type == CabinetType::uprightInteriorCoil && cabinet.lowerBackDoor) {
    AfxMessageBox(
        "    A coldwall evaporator cannot be present in an upright cabinet with a back door    ",
        MB_ICONERROR);
    m_choices.coldWallEvap = 0;
  }
  if (m_choices.coldWallEvap && type == CabinetType::milkCooler && cabinet.milkEvapCover) {
    AfxMessageBox(
        "    A coldwall evaporator cannot be present in a milk cooler with a evaporator cover    ",
        MB_ICONERROR);
    m_choices.coldWallEvap = 0;
  }
}

// The box just clicked wins over the rest of its set. Ticking kLowerWireFin clears
// lowerCondUserAirSide and lowerMicrochannel and leaves the other two sets alone; unticking it
// clears nothing, so a set may be wholly empty.
void CSelectCycle::ApplyExclusions(int clicked) {
  for (const auto& set : kExclusiveSets) {
    const auto hit = std::find_if(set.begin(), set.end(),
                                  [clicked](const TemplateCheck& c) { return c.id == clicked; });
    if (hit == set.end() || !(m_choices.*hit->field)) continue;
    for (const TemplateCheck& other : set) {
      if (other.id != clicked) m_choices.*other.field = 0;
    }
  }
}

BOOL CSelectCycle::OnWizardFinish() {
  UpdateData(true);
  NewModelChoices& chosen = m_pApp->m_newModel;
  std::tie(chosen.lowerMapListIndex, chosen.lowerMapTitle) = Selection(m_lowerMaps);
  std::tie(chosen.upperMapListIndex, chosen.upperMapTitle) = Selection(m_upperMaps);
  // A list without a selection gives -1, which becomes 0, the first refrigerant. The map indexes
  // above keep their -1 instead.
  chosen.refrigIndex = std::max(m_refrigerantRight.GetCurSel(), 0);
  chosen.refrigIndexCopy = chosen.refrigIndex;
  chosen.secondRefrigIndex = std::max(m_refrigerantLeft.GetCurSel(), 0);
  for (const TemplateCheck& check : AllChecks()) chosen.*check.field = m_choices.*check.field;
  return TRUE;
}

// Nothing is stored on the way back; m_newModel gets this page's choices only on Finish. The
// messages are posted, not sent, so the page is not removed while its own handler runs.
LRESULT CSelectCycle::OnWizardBack() {
  PostToSheet(WM_SHEET_SHOW_NEXT);
  PostToSheet(WM_SHEET_REMOVE_PAGE, kTemplateCyclePage);
  return 0;
}
