/*
 * Runs the wizard page that takes the name, cabinet type and feature checks of a new model. Input
 * goes into the page's own m_choices; UpdateControls then disables and clears what the chosen type
 * rules out. The shared m_newModel of the application is written only in OnWizardNext, which then
 * asks the sheet for the cycle page.
 */
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/TextLimits.h"
#include "mainwindow/template/TemplatePages.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "wizard/WizardMessages.h"

namespace {

using C = CSelectCab;
using N = NewModelChoices;

// The seven choices of the cabinet (or lower) column and the five of the upper column, in the
// order the record keeps them.
const std::vector<TemplateCheck> kLowerChecks = {
    {C::kLowerBackGlass, &N::lowerBackGlass},  {C::kLowerFrontGlass, &N::lowerFrontGlass},
    {C::kAutomaticDefrost, &N::automaticDefrost}, {C::kMilkEvapCover, &N::milkEvapCover},
    {C::kLowerBackDoor, &N::lowerBackDoor},    {C::kLowerElectric, &N::lowerElectricAntiSweat},
    {C::kLowerVapor, &N::lowerVaporAntiSweat},
};
const std::vector<TemplateCheck> kUpperChecks = {
    {C::kUpperBackDoor, &N::upperBackDoor},     {C::kUpperElectric, &N::upperElectricAntiSweat},
    {C::kUpperVapor, &N::upperVaporAntiSweat},  {C::kUpperBackGlass, &N::upperBackGlass},
    {C::kUpperFrontGlass, &N::upperFrontGlass},
};

// Electric and vapor anti-sweat heat exclude each other within a column.
struct ExclusivePair {
  int id;
  int N::*ticked;
  int N::*other;
};
// Each pair is listed in both directions, so the box ticked last wins whichever of the two it is.
constexpr ExclusivePair kAntiSweatPairs[] = {
    {C::kLowerElectric, &N::lowerElectricAntiSweat, &N::lowerVaporAntiSweat},
    {C::kLowerVapor, &N::lowerVaporAntiSweat, &N::lowerElectricAntiSweat},
    {C::kUpperElectric, &N::upperElectricAntiSweat, &N::upperVaporAntiSweat},
    {C::kUpperVapor, &N::upperVaporAntiSweat, &N::upperElectricAntiSweat},
};

// The data exchange, the click handling and the copy in OnWizardNext all use this list, so a check
// added to either table reaches all three.
std::vector<TemplateCheck> AllChecks() {
  std::vector<TemplateCheck> all = kLowerChecks;
  all.insert(all.end(), kUpperChecks.begin(), kUpperChecks.end());
  return all;
}

}  // namespace

CSelectCab::CSelectCab() : CTemplatePage(kTemplateId, kHelpTopic) {
  OnChecksClicked(AllChecks(), [this](int clicked) {
    for (const ExclusivePair& pair : kAntiSweatPairs) {
      if (pair.id == clicked && m_choices.*pair.ticked) m_choices.*pair.other = 0;
    }
    UpdateControls();
  });
  // The nine type radios need consecutive ids. The new type must be read before UpdateControls
  // uses it, and the checks it clears show only after the final UpdateData(false).
  for (int radio = 0; radio < 9; ++radio) {
    MapCommand(kFirstTypeRadio + radio, [this] {
      UpdateData(true);
      UpdateControls();
      UpdateData(false);
    });
  }
}

void CSelectCab::DoDataExchange(CDataExchange* pDX) {
  CTemplatePage::DoDataExchange(pDX);
  DDX_Text(pDX, kModelName, m_choices.modelName);
  DDV_Fault(pDX, kModelName,
            TextLengthFault("The model name", m_choices.modelName, kMaxModelNumberLength));
  DDX_Radio(pDX, kFirstTypeRadio, m_choices.cabinetTypeIndex);
  ExchangeChecks(pDX, AllChecks());
}

BOOL CSelectCab::OnInitDialog() {
  CTemplatePage::OnInitDialog();
  UpdateControls();
  UpdateData(false);
  return TRUE;
}

// Clears fields in m_choices but not the boxes on screen, so OnInitDialog and the radio handler
// call UpdateData(false) afterwards.
void CSelectCab::UpdateControls() {
  const int type = m_choices.CabinetType();
  const bool singleDoorFront =
      HasCompressorCompartment(type) && type != CabinetType::backBar;
  const bool milk = type == CabinetType::milkCooler;
  const bool overUnder = type == CabinetType::overUnder;
  EnableControl(kMilkEvapCover, milk);
  EnableControl(kLowerBackDoor, !singleDoorFront);
  EnableControl(kLowerFrontGlass, !milk);
  EnableControl(kLowerBackGlass, !singleDoorFront && !milk);
  if (singleDoorFront) m_choices.lowerBackDoor = m_choices.lowerBackGlass = 0;
  if (milk) m_choices.lowerFrontGlass = m_choices.lowerBackGlass = 0;

  EnableControl(kUpperHeading, overUnder);
  for (const TemplateCheck& check : kUpperChecks) {
    EnableControl(check.id, overUnder);
    if (!overUnder) m_choices.*check.field = 0;
  }
  SetDlgItemText(kFirstHeading, overUnder ? "Lower Cab" : "Cabinet");

  // Back glass needs a back door. This must follow the enabling above, which it overrides: for an
  // over-under cabinet with lowerBackDoor 0, kLowerBackGlass is first enabled, then cleared and
  // disabled here.
  if (!m_choices.lowerBackDoor || milk) ClearAndDisable(&N::lowerBackGlass, kLowerBackGlass);
  if (!m_choices.upperBackDoor) ClearAndDisable(&N::upperBackGlass, kUpperBackGlass);
  if (!milk) m_choices.milkEvapCover = 0;
}

// Returning -1 keeps the wizard on this page. The empty name is refused here because
// DoDataExchange also runs on radio clicks, when no name may have been typed yet.
LRESULT CSelectCab::OnWizardNext() {
  if (!UpdateData(true)) return -1;
  NewModelChoices& chosen = m_pApp->m_newModel;
  for (const TemplateCheck& check : AllChecks()) chosen.*check.field = m_choices.*check.field;
  chosen.modelName = m_choices.modelName;
  chosen.cabinetTypeIndex = m_choices.cabinetTypeIndex;
  if (m_choices.modelName.empty()) {
    AfxMessageBox("     Please enter the name of the model     ", MB_ICONERROR);
    return -1;
  }
  SendToSheet(WM_SHEET_SHOW_FINISH);
  SendToSheet(WM_SHEET_ADD_PAGE, kTemplateCyclePage);
  return 0;
}

// The result of UpdateData is ignored, so a name that is too long does not stop the user from
// going back. The page's removal is posted, not sent, so that it waits until this handler has
// returned.
LRESULT CSelectCab::OnWizardBack() {
  UpdateData(true);
  SendToSheet(WM_SHEET_DISABLE_BACK);
  SendToSheet(WM_SHEET_SHOW_NEXT);
  PostToSheet(WM_SHEET_REMOVE_PAGE, kTemplateCabPage);
  return 0;
}
