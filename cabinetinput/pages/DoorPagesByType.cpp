/*
 * Fills, checks and stores the door pages that depend on the cabinet type. In each page a constant
 * table ties edit boxes to model texts: OnInitDialog loads through it with LoadTexts, and Next or
 * Finish writes back with StoreTexts, followed in the bottle and milk pages by door codes and
 * counts. Next asks the sheet to add the page that follows, while Back posts the removal of the
 * page it leaves. CDoorMullion leads to COver for the base model and otherwise straight to the
 * flange page.
 */
#include "cabinetinput/pages/DoorPagesByType.h"

#include "cabinetinput/pages/CabinetPageIds.h"
#include "cabinetinput/pages/DoorLayout.h"
#include "core/CabinetTypes.h"
#include "platform/ui/DataExchange.h"
#include "wizard/WizardMessages.h"

namespace {

using namespace door_pages;

constexpr int kLength = 12;
constexpr int kResistivity = 19;

// ---- Tables of the pages

constexpr PageTextField kBottleTexts[] = {
    {kBottleDoorThicknessEdit, &CAnalysisApp::m_bottleDoorThickness, kLength},
    {kBottleDoorSeparationEdit, &CAnalysisApp::m_bottleDoorSeparation, kNoUnit},
    {kBottleFrameWidthEdit, &CAnalysisApp::m_doorFrameWidth, kNoUnit},
    {kBottleFrameLipEdit, &CAnalysisApp::m_doorFrameFrontLip, kNoUnit},
    {kBottleDoorResistivityEdit, &CAnalysisApp::m_bottleDoorResistivity, kResistivity},
};
constexpr std::pair<int, const char*> kBottleEnglish[] = {
    {kDoorThicknessLabel, "Door thickness (in)"},
    {kDoorResistivityLabel, "Door resistivity (ft2-F/Btu-in)"}};
const DoorPictureViews kBottlePictures = {
    522, "Press F5 to View Door Frame and Front Lip Detail", 523,
    "Press F5 to View Horizontal Sliding Door(s)",
    "Press F5 to View Door Frame and Front Lip Details"};

// Front edits, then back edits, row by row.
constexpr PageTextField kMilkTexts[] = {
    {kMilkFrontHeightEdit, &CAnalysisApp::m_milkDoorHeight2, kLength},
    {kMilkFrontThicknessEdit, &CAnalysisApp::m_milkDoorThickness2, kLength},
    {kMilkFrontResistivityEdit, &CAnalysisApp::m_milkDoorResistivity2, kResistivity},
    {kMilkBackHeightEdit, &CAnalysisApp::m_milkDoorHeight, kLength},
    {kMilkBackThicknessEdit, &CAnalysisApp::m_milkDoorThickness, kLength},
    {kMilkBackResistivityEdit, &CAnalysisApp::m_milkDoorResistivity, kResistivity},
};
// Half the length of kMilkTexts: entry row is a front edit and entry row + 3 the back edit of the
// same quantity, so front thickness at 1 pairs with back thickness at 4. A new quantity needs an
// entry in both halves and a higher count here.
constexpr int kMilkRows = 3;
constexpr std::pair<int, const char*> kMilkEnglish[] = {
    {kMilkDoorHeightLabel, "Height of door (in)"},
    {kDoorThicknessLabel, "Average door thickness (in)"},
    {kDoorResistivityLabel, "Solid door resistivity (hr-ft2-F/Btu-in)"}};
const DoorPictureViews kMilkPictures = {414, "Press F5 to Change View", 413,
                                        "Press F5 to Change View", "Press F5 to Change View"};
// Position of "None" in the back list, which must match the order of the AddString calls in
// OnInitDialog.
constexpr int kMilkBackNone = 1;

constexpr PageTextField kMullionTexts[] = {
    {kMullionVerticalWidthEdit, &CAnalysisApp::m_verticalMullionWidth, kLength},
    {kMullionVerticalThicknessEdit, &CAnalysisApp::m_verticalMullionThickness, kLength},
    {kMullionHorizontalHeightEdit, &CAnalysisApp::m_horizontalMullionHeight, kLength},
    {kMullionHorizontalThicknessEdit, &CAnalysisApp::m_horizontalMullionThickness, kLength},
    {kMullionResistivityEdit, &CAnalysisApp::m_mullionResistivity, kResistivity},
};
const DoorPictureViews kMullionPictures = {
    454, "Press F5 to View Multiple-Door Vertical Mullion Top Section", 457,
    "Press F5 to View Half-Door \n Mullion Overlap",
    "Press F5 to View Multiple-Door Vertical Mullion Top Section"};

constexpr PageTextField kOverTexts[] = {
    {kOverDoorHeightEdit, &CAnalysisApp::m_overDoorHeight, kNoUnit},
    {kOverDoorWidthEdit, &CAnalysisApp::m_overDoorWidth, kNoUnit},
    {kOverFaceMullionWidthEdit, &CAnalysisApp::m_overDoorFaceMullion, kNoUnit},
};
const DoorPictureViews kOverPictures = {483, "Press F5 to View Details of the Door ", 484,
                                        "Press F5 to View Cabinet",
                                        "Press F5 to View Details of the Door "};
// The front doors' properties, shown and never typed into.
constexpr int kOverShown[] = {kOverTypeEdit, kOverDoorThicknessEdit, kOverDoorResistanceEdit,
                              kOverGlassPackUEdit, kOverGlassFrameWidthEdit};

}  // namespace

// ---- Bottle cooler

CBottle::CBottle() : CDoorTextsPage(419, 175, kBottlePictures, true, kBottleTexts) {}

BOOL CBottle::OnInitDialog() {
  CDoorTextsPage::OnInitDialog();
  LoadTexts();
  // In other units the captions of the dialog template stay as they are.
  if (m_pApp->m_bEnglishUnits) SetCaptions(kBottleEnglish);
  // The sliding doors are the sections: one door has nothing to separate.
  EnableControl(kBottleDoorSeparationEdit, m_pApp->m_doorSections > 1);
  UpdateData(false);
  m_pApp->m_nHelpContext = m_nHelpTopic;
  return TRUE;
}

void CBottle::StoreToApp() {
  StoreTexts();
  m_pApp->m_doorLayout5 = 1;
}

bool CBottle::LeaveForward() {
  // The boxes are read before the range check, and both come before StoreToApp, so a refused value
  // leaves the model untouched.
  if (!UpdateData(true) || !TypedValuesHold()) return false;
  StoreToApp();
  CAnalysisApp& app = *m_pApp;
  // Sliding doors are solid.
  app.m_doorFlagA1 = app.m_doorFlagA2 = app.m_doorFlagA3 = app.m_doorFlagA4 = 0;
  // The cooler counts as one half door however many sliding sections it has.
  app.m_nHalfDoors = 1;
  app.m_nFullDoors = 0;
  return true;
}

LRESULT CBottle::OnWizardNext() {
  // -1 keeps the wizard on this page; no sheet message has been sent by then.
  if (!LeaveForward()) return -1;
  SendToSheet(WM_SHEET_ADD_PAGE, kDoorFlangePage);
  SendToSheet(WM_SHEET_ENABLE_BACK);
  SendToSheet(WM_SHEET_SHOW_FINISH);
  return 0;
}

BOOL CBottle::OnWizardFinish() {
  if (!LeaveForward()) return FALSE;
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  return TRUE;
}

void CBottle::OnCancel() {
  PageOnCancel();
}

// ---- Milk cooler

CMilkDoors::CMilkDoors() : CDoorTextsPage(447, 180, kMilkPictures, true, kMilkTexts) {
  MapCommand(kMilkBackList, [this] { OnBackDoorsChange(); });
  // The handlers capture the two ids by value, since row is gone by the time a box loses the
  // focus. Each row is mapped in both directions, so the side edited last overwrites the other.
  for (int row = 0; row < kMilkRows; ++row) {
    const int front = kMilkTexts[row].control;
    const int back = kMilkTexts[row + kMilkRows].control;
    MapKillFocus(front, [this, front, back] { CopyRow(front, back); });
    MapKillFocus(back, [this, front, back] { CopyRow(back, front); });
  }
}

void CMilkDoors::DoDataExchange(CDataExchange* pDX) {
  CDoorTextsPage::DoDataExchange(pDX);
  DDX_Control(pDX, kMilkFrontList, m_frontList);
  DDX_Control(pDX, kMilkBackList, m_backList);
}

BOOL CMilkDoors::OnInitDialog() {
  CDoorTextsPage::OnInitDialog();
  // The entry counts match the lists filled below. With one front entry the front code comes out
  // as 0 whatever the model holds; a back code of 2 also falls to 0, "Solid Full".
  m_frontCode = DoorCodeWithin(m_pApp->m_doorLayout8, 1);
  m_backCode = DoorCodeWithin(m_pApp->m_doorLayoutBack8, 2);
  LoadTexts();
  UpdateData(true);
  // While this flag is up OnBackDoorsChange returns at once, so filling and preselecting the list
  // cannot change m_backCode.
  m_bSelecting = true;
  m_frontList.AddString("Solid Full");
  m_backList.AddString("Solid Full");
  m_backList.AddString("None");
  m_frontList.SetCurSel(m_frontCode);
  m_backList.SetCurSel(m_backCode);
  m_bSelecting = false;
  if (m_pApp->m_bEnglishUnits) SetCaptions(kMilkEnglish);
  // Has to follow the reading of m_backCode, which decides whether the back edits show.
  ShowBackColumn();
  UpdateData(false);
  return TRUE;
}

// Hiding the back edits does not clear them: their texts are still read and stored with the rest.
void CMilkDoors::ShowBackColumn() {
  for (int row = 0; row < kMilkRows; ++row) {
    ShowControl(kMilkTexts[row + kMilkRows].control, m_backCode != kMilkBackNone);
  }
}

void CMilkDoors::OnBackDoorsChange() {
  if (m_bSelecting) return;
  // GetCurSel is negative when nothing is selected; the previous code then stays in force.
  if (const int selected = m_backList.GetCurSel(); selected >= 0) m_backCode = selected;
  ShowBackColumn();
}

void CMilkDoors::CopyRow(int from, int to) {
  if (!m_pApp->m_bSyncFrontBackDoors) return;
  // All boxes are read first because UpdateData(false) rewrites all of them: without this, text
  // typed elsewhere on the page would revert to what the members last held. Both ids come from
  // kMilkTexts, so TextOf finds them.
  UpdateData(true);
  *TextOf(to) = *TextOf(from);
  UpdateData(false);
}

void CMilkDoors::StoreToApp() {
  StoreTexts();
  CAnalysisApp& app = *m_pApp;
  app.m_doorLayout8 = m_frontCode;
  app.m_doorLayoutBack8 = m_backCode;
  app.m_nHalfDoors = 0;
  // The derived values follow the back code: "None" (1) gives wall side 1 and one full door,
  // "Solid Full" (0) gives wall side 0 and two.
  const bool singleService = m_backCode == kMilkBackNone;
  app.m_milkWallSide = singleService ? 1 : 0;
  app.m_nFullDoors = singleService ? 1 : 2;
}

LRESULT CMilkDoors::OnWizardNext() {
  if (!UpdateData(true) || !TypedValuesHold()) return -1;
  StoreToApp();
  SendToSheet(WM_SHEET_ADD_PAGE, kDoorFlangePage);
  SendToSheet(WM_SHEET_ENABLE_BACK);
  SendToSheet(WM_SHEET_SHOW_FINISH);
  return 0;
}

BOOL CMilkDoors::OnWizardFinish() {
  if (!UpdateData(true) || !TypedValuesHold()) return FALSE;
  StoreToApp();
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  return TRUE;
}

void CMilkDoors::OnCancel() {
  PageOnCancel();
}

// ---- Door mullions

CDoorMullion::CDoorMullion()
    : CDoorTextsPage(455, 185, kMullionPictures, true, kMullionTexts) {}

BOOL CDoorMullion::OnInitDialog() {
  CDoorTextsPage::OnInitDialog();
  LoadTexts();
  const CAnalysisApp& app = *m_pApp;
  // Vertical mullions stand between door sections (the base model's also beside the door over
  // its compressor compartment); horizontal ones between half doors.
  const bool vertical = app.m_doorSections != 1 || app.m_nCabinetType == CabinetType::baseModel;
  EnableControl(kMullionVerticalThicknessEdit, vertical);
  EnableControl(kMullionVerticalWidthEdit, vertical);
  // Either flag alone opens the horizontal boxes. CDoors::OnInitDialog clears
  // m_hasHorizontalMullion when the sheet opens, so a value left from an earlier run does not
  // count.
  const bool horizontal = app.m_hasVerticalMullion || app.m_hasHorizontalMullion;
  EnableControl(kMullionHorizontalThicknessEdit, horizontal);
  EnableControl(kMullionHorizontalHeightEdit, horizontal);
  return TRUE;
}

int CDoorMullion::NextPageNumber() const {
  return m_pApp->m_nCabinetType == CabinetType::baseModel ? kOverPage : kDoorFlangePage;
}

LRESULT CDoorMullion::OnWizardNext() {
  if (!UpdateData(true)) return -1;
  StoreTexts();
  const int next = NextPageNumber();
  // The base model adds page 5 and shows Next, because the flange page still follows; other types
  // add page 6 and show Finish.
  GoOn(next, next == kDoorFlangePage);
  return 0;
}

LRESULT CDoorMullion::OnWizardBack() {
  if (!UpdateData(true)) return -1;
  // Going back keeps what was typed here, unlike COver::OnWizardBack.
  StoreTexts();
  SendToSheet(WM_SHEET_SHOW_NEXT);
  // Posted rather than sent, so the page is removed after this handler has returned and not while
  // it is still running.
  PostToSheet(WM_SHEET_REMOVE_PAGE, kDoorMullionPage);
  // Before this page stands the upper section's page or the first page.
  if (m_pApp->m_nCabinetType != CabinetType::overUnder) {
    // Outside the over / under model the page before is the first one, so Back is switched off.
    // The title refresh is posted after the removal and is therefore handled after it.
    SendToSheet(WM_SHEET_DISABLE_BACK);
    PostToSheet(WM_SHEET_REFRESH_TITLE);
  }
  return 0;
}

BOOL CDoorMullion::OnWizardFinish() {
  if (!UpdateData(true)) return FALSE;
  StoreTexts();
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  return TRUE;
}

void CDoorMullion::OnCancel() {
  PageOnCancel();
}

// ---- The base model's door over the compressor compartment

COver::COver() : CDoorTextsPage(485, 190, kOverPictures, false, kOverTexts) {
  // A box that gains the focus passes it on to the picture at once. That keeps the boxes read-only
  // in practice even where OnInitDialog leaves them enabled.
  for (const int id : kOverShown) MapSetFocus(id, [this] {
    if (CWnd* picture = GetDlgItem(kPicture)) picture->SetFocus();
  });
}

void COver::DoDataExchange(CDataExchange* pDX) {
  CDoorTextsPage::DoDataExchange(pDX);
  // These five texts travel between members and boxes but are not in kOverTexts, so StoreTexts
  // does not write them to the model.
  DDX_Text(pDX, kOverTypeEdit, m_type);
  DDX_Text(pDX, kOverDoorThicknessEdit, m_thickness);
  DDX_Text(pDX, kOverDoorResistanceEdit, m_resistivity);
  DDX_Text(pDX, kOverGlassPackUEdit, m_glassU);
  DDX_Text(pDX, kOverGlassFrameWidthEdit, m_frameWidth);
}

BOOL COver::OnInitDialog() {
  CDoorTextsPage::OnInitDialog();
  const CAnalysisApp& app = *m_pApp;
  // Layout code 1 means glass; 0 and codes outside the two entries count as solid. The choice
  // decides which pair of boxes is enabled: thickness and resistivity, or U-value and frame width.
  const bool glass = DoorCodeWithin(app.m_doorLayout6, 2) == 1;
  m_type = glass ? "Glass" : "Solid";
  m_thickness = app.m_frontDoorThickness;
  m_resistivity = app.m_frontDoorResistivity;
  m_glassU = app.m_frontGlassUValue;
  m_frameWidth = app.m_frontFrameWidth;
  EnableControl(kOverDoorThicknessEdit, !glass);
  EnableControl(kOverDoorResistanceEdit, !glass);
  EnableControl(kOverGlassPackUEdit, glass);
  EnableControl(kOverGlassFrameWidthEdit, glass);
  // Comes last because its UpdateData(false) also puts the members set above into their boxes.
  LoadTexts();
  return TRUE;
}

LRESULT COver::OnWizardNext() {
  // StoreTexts reads the boxes itself, so no exchange is needed before it.
  StoreTexts();
  GoOn(kDoorFlangePage, true);
  return 0;
}

LRESULT COver::OnWizardBack() {
  // What was typed since the last Next is dropped.
  SendToSheet(WM_SHEET_SHOW_NEXT);
  PostToSheet(WM_SHEET_REMOVE_PAGE, kOverPage);
  return 0;
}

BOOL COver::OnWizardFinish() {
  StoreTexts();
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  return TRUE;
}
