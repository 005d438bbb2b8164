/*
 * Collects the compressor compartment or evaporator housing data and the storage volumes, and
 * picks the wall page that follows. On opening, the application object's values are copied into
 * page members, converted to the units shown and written to the controls; the cabinet type then
 * decides which captions, rows and picture appear. The inputs go back to the application object
 * only on Next, once the texts pass their checks, and the sheet is then told which page to add.
 * For the milk cooler, the cover box drives a cold-wall flag that also selects captions, the area
 * box and the pictures.
 */
#include "cabinetinput/pages/CompressorCompartmentPage.h"

#include <QLineEdit>
#include <array>

#include "cabinetinput/pages/CabinetPageIds.h"
#include "cabinetinput/pages/CompartmentWalls.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/CompartmentPictures.h"
#include "wizard/WizardMessages.h"

namespace {

using namespace compressor_compartment;

using A = CAnalysisApp;

// The storage volumes are plain boxes; a text that is no number is refused on leaving the page,
// as a stray letter would otherwise turn into another volume without a word.
constexpr PageTextField kFields[] = {
    {kHeightEdit, &A::m_compartmentHeight, UNIT_CM},
    {kWidthEdit, &A::m_compartmentWidth, UNIT_CM},
    {kWallHeightEdit, &A::m_dividingWallThickness, UNIT_CM},
    {kWallWidthEdit, &A::m_dividingWallThickness2, UNIT_CM},
    {kHousingArea, &A::m_housingArea, UNIT_AREA},
    {kInsulationThicknessEdit, &A::m_housingThickness, UNIT_CM},
    {kInsulationResistivityEdit, &A::m_housingResistivity, UNIT_RESISTIVITY},
    {kTopCoveredEdit, &A::m_housingTopFraction, kNoUnit},
    {kBottomOverCompressorEdit, &A::m_bottomOverCompartment, kNoUnit},
    {kStorageVolumeEdit, &A::m_storageVolume, UNIT_VOLUME, TextEdit::CheckedNumber},
    {kUpperStorageVolumeEdit, &A::m_storageVolumeUpper, UNIT_VOLUME, TextEdit::CheckedNumber},
};

// A line of text and the picture ids of one cabinet type. FirstView and SecondView read the row at
// type minus 1, so the rows must stay in type order: type 6 reads index 5 and gets 397 and 405.
struct TypeViews {
  const char* line;
  int first;
  int second;  // 0: no second view
};

// By cabinet type 1 to 9; the milk cooler's pictures follow its cold wall.
constexpr std::array<TypeViews, 9> kViews = {{
    {"Compressor on top of unit", 394, 0},
    {"Compressor on top of unit", 393, 0},
    {"Compressor on top of unit", 394, 0},
    {"Compressor outside refrigerated space", 398, 399},
    {"Compressor in side cutout", 400, 401},
    {"Compressor in back cutout", 397, 405},
    {"Compressor in side cutout", 402, 403},
    {"Compressor is located under cabinet on all models", 406, 407},
    {"Compressor on top of unit", 392, 0},
}};
// While m_bColdWall is set, these ids replace the milk cooler's row of kViews, 491 as the first
// view and 490 as the second.
constexpr int kMilkColdWallFirst = 491;
constexpr int kMilkColdWallSecond = 490;

}  // namespace

CCabinets::CCabinets() : CWizardPage(kTemplateId, kHelpTopic), m_fields(kFields) {
  MapCommand(kEvapCover, [this] { OnEvapCover(); });
}

// m_bColdWall is not exchanged here: OnEvapCover derives it from the cover box, so an UpdateData
// alone leaves it as it was.
void CCabinets::DoDataExchange(CDataExchange* pDX) {
  CWizardPage::DoDataExchange(pDX);
  DDX_Check(pDX, kEvapCover, m_bEvapCover);
  DDX_Check(pDX, kColdWallCheck, m_bColdWallCheck);
  m_fields.Exchange(pDX);
}

// Gives 0 without an application object; callers test the type with IsCabinetType before they use
// it as an index.
int CCabinets::Type() const {
  return m_pApp ? m_pApp->m_nCabinetType : 0;
}

// The test comes first because type minus 1 indexes a table of nine rows. A value that is no
// cabinet type gives 0 instead of a picture id.
int CCabinets::FirstView() const {
  const int t = Type();
  if (!IsCabinetType(t)) return 0;
  if (t == CabinetType::milkCooler && m_bColdWall) return kMilkColdWallFirst;
  return kViews[static_cast<std::size_t>(t - 1)].first;
}

int CCabinets::SecondView() const {
  const int t = Type();
  if (!IsCabinetType(t)) return 0;
  if (t == CabinetType::milkCooler && m_bColdWall) return kMilkColdWallSecond;
  return kViews[static_cast<std::size_t>(t - 1)].second;
}

// The id is recorded before the control is looked up, so PictureShown reports it even if the page
// has no picture control.
void CCabinets::ShowPicture(int resourceId) {
  m_pictureShown = resourceId;
  if (CWnd* picture = GetDlgItem(kPicture)) {
    SetPicture(*picture, DrawCompartmentPicture(resourceId));
  }
}

// F5 flips between the two views: for type 5 the first press goes from 400 to 401, the next back
// to 400. The key is not swallowed here but goes on to PagePreTranslateF4.
BOOL CCabinets::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F5 && m_bHasSecondView) {
    m_bFirstView = m_bFirstView ? 0 : 1;
    ShowPicture(m_bFirstView ? FirstView() : SecondView());
  }
  return PagePreTranslateF4(msg);
}

// The order of steps counts. LoadFromApp fills the members and the controls, OnEvapCover reads the
// cover box back from its control, and SetupControls branches on m_bCompCompartment, which must be
// set by then.
BOOL CCabinets::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // The display box of the milk cooler's calculated area never holds the focus.
  if (CWnd* calculate = GetDlgItem(kCalculate)) {
    if (auto* edit = qobject_cast<QLineEdit*>(calculate->Widget())) {
      edit->setReadOnly(true);
      edit->setFocusPolicy(Qt::NoFocus);
    }
  }
  LoadFromApp();
  OnEvapCover();

  const int t = Type();
  // Replaces the value LoadFromApp took from the application object: the cabinet type decides it,
  // and Next stores this one.
  m_bCompCompartment = HasCompressorCompartment(t) ? 1 : 0;
  // Must agree with kViews: F5 shows SecondView without testing for 0, so a type that passes here
  // needs a second id in its row.
  m_bHasSecondView = HasOneSection(t) && !IsUprightCabinet(t) ? 1 : 0;
  if (IsCabinetType(t)) {
    ShowPicture(FirstView());
    SetDlgItemText(kPictureLine, kViews[static_cast<std::size_t>(t - 1)].line);
  }
  ShowControl(*this, kViewHint, m_bHasSecondView != 0);
  SetupControls();
  if (t == CabinetType::milkCooler) {
    // The housing rows take the place of the compartment rows, which the milk cooler has not.
    for (const int id :
         {kAreaLabel, kResistivityStar, kInsulationThicknessStar, kHousingAreaStar, kHousingArea,
          kInsulationThicknessEdit, kInsulationResistivityEdit, kInsulationThicknessLabel,
          kInsulationResistivityLabel, kTopCoveredEdit, kTopCoveredLabel}) {
      MoveControlUp(*this, id, 48);
    }
    for (const int id : {kBottomOverCompressorEdit, kBottomOverCompressorLabel})
      MoveControlUp(*this, id, 60);
  }
  // Matches the picture already shown, so that the first F5 goes to the second view.
  m_bFirstView = 1;
  m_pApp->m_nHelpContext = kHelpTopic;
  return TRUE;
}

// The conversion has to come between Load and UpdateData: Load brings the stored texts, false
// turns them into the units shown, and only then are they written to the controls.
void CCabinets::LoadFromApp() {
  const CAnalysisApp& app = *m_pApp;
  m_fields.Load(app);
  m_bCompCompartment = app.m_compartmentInCabinet;
  m_bEvapCover = app.m_compartmentLocation;
  m_bColdWallCheck = app.m_coldWallCabinet;
  const std::vector<UnitText> texts = m_fields.UnitTexts();
  ConvertUnits(texts, false);
  m_bColdWall = app.m_coldWallCabinet;
  // Evap Cover always starts as the opposite of the cold wall.
  m_bEvapCover = m_bColdWall ? 0 : 1;
  UpdateData(false);
}

// Reads the controls again before converting, because the conversion changes the page's own texts.
// If the user comes back and presses Next a second time, the text shown is converted, not the
// result of the first conversion.
void CCabinets::StoreToApp() {
  UpdateData(true);
  const std::vector<UnitText> texts = m_fields.UnitTexts();
  ConvertUnits(texts, true);
  m_bColdWallCheck = m_bColdWall;
  CAnalysisApp& app = *m_pApp;
  m_fields.Store(app);
  app.m_compartmentInCabinet = m_bCompCompartment;
  app.m_compartmentLocation = m_bEvapCover;
  app.m_coldWallCabinet = m_bColdWall;
}

// Works in layers, where a later step overrides an earlier one: general captions, then the types
// without a compartment, then single types, with the milk cooler last. Moving a block can bring
// back a control or caption that a later step replaces.
void CCabinets::SetupControls() {
  const int t = Type();
  const bool english = m_pApp->m_bEnglishUnits != 0;
  if (t == CabinetType::uprightCoilHousing || t == CabinetType::rollInCoilHousing) {
    SetDlgItemText(kHousingNote, "The compressor and evaporator housing are on top of the cabinet");
  }
  if (t == CabinetType::uprightInteriorCoil || t == CabinetType::overUnder) {
    SetDlgItemText(
        kHousingNote,
        "The compressor is on top of the cabinet and the evaporator coil is inside the cabinet");
  }
  // The back bar is taken out because its compartment has no dividing wall to enter; its own block
  // further down hides the wall edits and sets a note instead.
  const bool divided = HasCompressorCompartment(t) && t != CabinetType::backBar;
  ShowControl(*this, kCompartmentHeading, divided);
  ShowControl(*this, kDividingHeading, divided);
  for (const int id :
       {kTopCoveredEdit, kTopCoveredLabel, kBottomOverCompressorEdit, kBottomOverCompressorLabel}) {
    ShowControl(*this, id, t == CabinetType::milkCooler);
  }
  if (t == CabinetType::milkCooler)
    SetDlgItemText(kTopCoveredLabel, "Fraction of top area covered (-)");
  ShowControl(*this, kPleaseEnterNote, false);
  // Only English captions are set here; with metric units the controls keep the text they already
  // have.
  if (english) {
    SetDlgItemText(kAreaLabel, "Width (in)");
    SetDlgItemText(kHeightLabel, "Height (in)");
    SetDlgItemText(kWallHeading, "Wall (in) +");
    SetDlgItemText(kStorageVolumeLabel, "Storage volume (cu-ft)");
  }
  if (t == CabinetType::uprightCoilHousing || t == CabinetType::rollInCoilHousing)
    SetDlgItemText(kGroup, "Evaporator Coil Housing Data");
  if (t == CabinetType::uprightInteriorCoil || t == CabinetType::overUnder)
    SetDlgItemText(kGroup, "Compressor and Evaporator Locations");

  // The compartment rows are hidden first and some labels then brought back for the types with a
  // housing. kAreaLabel and kInsulationThicknessLabel are in both loops, so the loops cannot
  // change places.
  if (!m_bCompCompartment) {
    for (const int id : {kHeightEdit, kWidthEdit, kWallHeightEdit, kWallWidthEdit, kHeightLabel,
                         kAreaLabel, kInsulationThicknessLabel, kWallHeading}) {
      ShowControl(*this, id, false);
    }
    ShowControl(*this, kHousingNote, true);
    ShowControl(*this, kDividingWallNote, false);
    if (t == CabinetType::uprightCoilHousing || t == CabinetType::rollInCoilHousing ||
        t == CabinetType::milkCooler) {
      // The same label names a width for the compartment types and the housing area here, so its
      // text has to change with its use.
      SetDlgItemText(kAreaLabel, english ? (t == CabinetType::milkCooler
                                                ? "Exterior surface area of housing (ft2) *"
                                                : "Exterior surface area of housing (ft2)")
                                         : "Exterior surface area of housing (m2)");
      SetDlgItemText(kInsulationThicknessLabel,
                     english ? "Insulation thickness (in)" : "Insulation thickness (cm)");
      SetDlgItemText(kInsulationResistivityLabel, english
                                                      ? "Insulation resistivity (hr-ft2-F/Btu-in)"
                                                      : "Insulation resistivity (m2-C/W-cm)");
      for (const int id : {kAreaLabel, kInsulationThicknessLabel, kInsulationResistivityLabel,
                           kHousingArea, kInsulationThicknessEdit, kInsulationResistivityEdit}) {
        ShowControl(*this, id, true);
      }
    }
    if (t == CabinetType::uprightInteriorCoil || t == CabinetType::overUnder)
      ShowControl(*this, kNoHousingNote, true);
  }

  SetDlgItemText(kLowerHeading, t == CabinetType::overUnder ? "Lower" : "Cabinet");
  ShowControl(*this, kUpperHeading, t == CabinetType::overUnder);
  // Hiding the edit does not drop its value: its row in kFields is still loaded, exchanged and
  // stored for the other types.
  ShowControl(*this, kUpperStorageVolumeEdit, t == CabinetType::overUnder);

  if (t == CabinetType::backBar || t == CabinetType::bottleCooler || t == CabinetType::baseModel) {
    SetDlgItemText(kAreaLabel, english ? "Width (in)" : "Width (cm)");
    ShowControl(*this, kInsulationResistivityLabel, false);
  }
  if (t == CabinetType::backBar) {
    for (const int id : {kWallHeading, kWallHeightEdit, kWallWidthEdit})
      ShowControl(*this, id, false);
    SetDlgItemText(
        kDividingWallNote,
        "The compressor compartment is separate from the refrigerated cabinet space, but "
        "it is included in the definition of cabinet width");
  }
  if (t == CabinetType::milkCooler) {
    for (const int id : {kHousingNote, kColdWallLabel, kColdWallCheck})
      ShowControl(*this, id, false);
    ShowControl(*this, kEvapCover, true);
    // OnInitDialog has already come through here by way of OnEvapCover, but the steps above
    // rewrite kAreaLabel and can show kHousingArea again, so the cold-wall state is applied once
    // more at the end.
    ShowColdWallState();
  } else {
    for (const int id :
         {kCalculate, kStarLine, kResistivityStar, kColdWallLabel, kColdWallCheck, kEvapCover}) {
      ShowControl(*this, id, false);
    }
  }
}

// The calculated box and the area edit take turns. A hidden area edit keeps its text, which Next
// still stores.
void CCabinets::ShowColdWallState() {
  const bool cold = m_bColdWall != 0;
  ShowControl(*this, kCalculate, cold);
  ShowControl(*this, kHousingArea, !cold);
  SetDlgItemText(kAreaLabel, cold ? "Stationary member exterior area (ft2)*"
                                  : "Exterior surface area of housing (ft2)*");
  SetDlgItemText(kStarLine, cold ? "* The program will automatically calculate the area"
                                 : "* The evaporator housing area includes housing sides");
  SetDlgItemText(kGroup, cold ? "Top Stationary Member and Cabinet Bottom Information"
                              : "Evaporator Housing and Cabinet Bottom Information");
}

void CCabinets::OnEvapCover() {
  if (Type() != CabinetType::milkCooler) return;
  // Only the box is read: the texts are taken, and checked, when the page is left.
  CDataExchange read(this, true);
  DDX_Check(&read, kEvapCover, m_bEvapCover);
  // Cover and cold wall are opposites. With a stored cold wall of 1, LoadFromApp clears the box,
  // this reads 0 and sets the flag to 1 again, so opening the page does not change the state.
  m_bColdWall = m_bEvapCover ? 0 : 1;
  ShowColdWallState();
  // The pictures change with the flag, so the page returns to the first view whichever one was up;
  // a cold wall then shows 491.
  m_bFirstView = 1;
  ShowPicture(FirstView());
}

void CCabinets::OnCancel() {
  PageOnCancel();
}

// A refused text returns -1, which keeps the user on the page before anything is stored.
LRESULT CCabinets::OnWizardNext() {
  if (!UpdateData(true)) return -1;
  StoreToApp();
  const bool dual = Type() == CabinetType::overUnder;
  SendToSheet(WM_SHEET_SHOW_NEXT);
  SendToSheet(WM_SHEET_ENABLE_BACK);
  // The page has to be added before the return of 0 lets the sheet move on. The over / under model
  // gets page 1 and keeps Next, as more pages follow; the other types get page 3 with Finish.
  SendToSheet(WM_SHEET_ADD_PAGE, dual ? kLowerWallsPage : kCabinetWallsPage);
  SendToSheet(dual ? WM_SHEET_SHOW_NEXT : WM_SHEET_SHOW_FINISH);
  return 0;
}
