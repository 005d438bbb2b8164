/*
 * Runs four wizard pages for wall thicknesses and insulation from one page class driven by tables.
 * Each WallPageDesc lists the page's fields, English captions and the messages to issue on Next,
 * Back or Finish. Opening a page loads the application's texts and converts them for display;
 * leaving it reads, converts and stores them before the messages go out. Those messages add and
 * remove pages, so the wizard grows and shrinks as the user moves. Only the single-section page
 * adds behaviour of its own, because its controls depend on the cabinet type.
 */
#include "cabinetinput/pages/CompartmentWalls.h"

#include "cabinetinput/pages/CabinetPageIds.h"
#include "cabinetinput/pages/CabinetPictureDialogs.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/CompartmentPictures.h"
#include "wizard/WizardMessages.h"

namespace {

using namespace compartment_walls;

using A = CAnalysisApp;
using M = WallPageMessage;

constexpr UnitCode kCm = UNIT_CM;
constexpr UnitCode kResistivity = UNIT_RESISTIVITY;
constexpr HelpTopic kWallsHelp = 150;

// Sent messages are handled before the call returns, so the buttons are right when the wizard
// moves on. Posted ones wait in the queue until the current handler has finished.
constexpr M kShowNext{M::SendToSheet, WM_SHEET_SHOW_NEXT};
constexpr M kShowFinish{M::SendToSheet, WM_SHEET_SHOW_FINISH};
constexpr M kEnableBack{M::SendToSheet, WM_SHEET_ENABLE_BACK};
constexpr M kDisableBack{M::SendToSheet, WM_SHEET_DISABLE_BACK};
constexpr M kRefreshTitle{M::PostToSheet, WM_SHEET_REFRESH_TITLE};
constexpr M kCloseFlange{M::PostToFrame, WM_FRAME_CLOSE_FLANGE_ESTIMATOR};
constexpr M kCloseConverter{M::PostToFrame, WM_FRAME_CLOSE_CONVERTER};
// Sent, so the following page is in the sheet before the wizard turns to it.
constexpr M Add(int page) {
  return {M::SendToSheet, WM_SHEET_ADD_PAGE, static_cast<WPARAM>(page)};
}
// Posted, because the page to remove is the one whose Back handler is still running.
constexpr M Remove(int page) {
  return {M::PostToSheet, WM_SHEET_REMOVE_PAGE, static_cast<WPARAM>(page)};
}

constexpr PageTextField kLowerFields[] = {
    {kLowerSideWallEdit, &A::m_lowerSideThickness, kCm},
    {kLowerBackWallEdit, &A::m_lowerBackThickness, kCm},
    {kLowerBottomWallEdit, &A::m_lowerBottomThickness, kCm},
    {kLowerResistivityEdit, &A::m_lowerResistivity, kResistivity},
    {kLowerPenetrationHeatEdit, &A::m_lowerPenetrationHeat, kNoUnit},
};
// Applied only when English units are on; otherwise the template's metric captions stay.
constexpr WallCaption kLowerEnglish[] = {
    {kSectionSideWallLabel, "Side wall thickness (in)"},
    {kBackWallLabel, "Back wall thickness (in)*"},
    {kBottomWallLabel, "Bottom wall thickness (in)"},
    {kSectionResistivityLabel, "Resistivity (hr-ft2-F/Btu-in)"}};
// Next appends the upper section's page, whose own Back list removes it again. Changing one list
// means checking its counterpart.
constexpr M kLowerNext[] = {kShowNext, kCloseFlange, Add(kUpperWallsPage)};
// Back from here leads to the sheet's first page, so the Back button is disabled along with the
// removal.
constexpr M kLowerBack[] = {kShowNext, kDisableBack, Remove(kLowerWallsPage), kCloseFlange,
                            kRefreshTitle};

constexpr PageTextField kUpperFields[] = {
    {kUpperTopWallEdit, &A::m_upperTopThickness, kCm},
    {kUpperSideWallEdit, &A::m_upperSideThickness, kCm},
    {kUpperBackWallEdit, &A::m_upperBackThickness, kCm},
    {kUpperResistivityEdit, &A::m_upperResistivity, kResistivity},
    {kUpperPenetrationHeatEdit, &A::m_upperPenetrationHeat, kNoUnit},
};
constexpr WallCaption kUpperEnglish[] = {
    {kTopWallLabel, "Top wall thickness (in)"},
    {kSectionSideWallLabel, "Side wall thickness (in)"},
    {kBackWallLabel, "Back wall thickness (in)*"},
    {kSectionResistivityLabel, "Resistivity (hr-ft2-F/Btu-in)"}};
// The separator page ends the sequence, so Finish takes the place of Next as that page is added.
constexpr M kUpperNext[] = {kShowFinish, kCloseFlange, Add(kSeparatorPage)};
constexpr M kUpperBack[] = {kShowNext, kEnableBack, kCloseFlange, Remove(kUpperWallsPage)};

// The bottle cooler's bottom and top fraction share the places of the back and bottom walls;
// every text is exchanged, so the hidden ones go back unchanged.
constexpr PageTextField kCabinetFields[] = {
    {kCabinetTopWallEdit, &A::m_cabTopThickness, kCm},
    {kCabinetSideWallEdit, &A::m_cabSideThickness, kCm},
    {kCabinetBackWallEdit, &A::m_cabBackThickness, kCm},
    {kBottleBottomWallEdit, &A::m_bottleBottomThickness, kCm},
    {kCabinetBottomWallEdit, &A::m_cabBottomThickness, kCm},
    {kBottleTopFractionEdit, &A::m_bottleTopInsulatedFraction, kNoUnit},
    {kCabinetResistivityEdit, &A::m_wallResistivity, kResistivity},
    {kCabinetPenetrationHeatEdit, &A::m_cabPenetrationHeat, kNoUnit},
};
constexpr WallCaption kCabinetEnglish[] = {
    {kTopWallLabel, "Top wall thickness (in)"},
    {kSideWallLabel, "Side wall thickness (in)"},
    {kBackWallLabel, "Back wall thickness (in)*"},
    {kBottomWallLabel, "Bottom wall thickness (in)"},
    {kCabinetResistivityLabel, "Resistivity (hr-ft2-F/Btu-in)"}};
// Like the lower walls page, this one directly follows the first page, so its Back list disables
// Back too.
constexpr M kCabinetBack[] = {kShowNext, kDisableBack, Remove(kCabinetWallsPage), kCloseFlange,
                              kRefreshTitle};
constexpr M kCabinetFinish[] = {kCloseConverter, kCloseFlange};

// The side distance is kept in a hidden, disabled box and written back as it was.
constexpr PageTextField kSeparatorFields[] = {
    {kTopDistanceEdit, &A::m_topDistance, kCm},
    {kSeparatingWallEdit, &A::m_mullionWallThickness, kCm},
    {kSeparatingResistivityEdit, &A::m_mullionWallResistivity, kResistivity},
    {kSideDistanceEdit, &A::m_sideDistanceFF, kCm},
};
constexpr WallCaption kSeparatorEnglish[] = {
    {kTopDistanceLabel, "Height of upper section (in)"},
    {kSeparatingWallLabel, "Separating wall thickness (in)*"},
    {kSeparatingResistivityLabel, "Insulation resistivity (hr-ft2-F/Btu-lb)"}};
// Undoes what kUpperNext did: the button turns back from Finish to Next and the separator page
// goes.
constexpr M kSeparatorBack[] = {kShowNext, Remove(kSeparatorPage)};
constexpr M kSeparatorFinish[] = {kCloseConverter};

const WallPageDesc kLowerWalls{.templateId = 245,
                               .helpTopic = kWallsHelp,
                               .pictureControl = kPicture,
                               .picture = 503,
                               .fields = kLowerFields,
                               .englishCaptions = kLowerEnglish,
                               .next = kLowerNext,
                               .back = kLowerBack,
                               .cancel = WallPageDesc::PostRestoreCloseEstimator};
const WallPageDesc kUpperWalls{.templateId = 248,
                               .helpTopic = kWallsHelp,
                               .pictureControl = kPicture,
                               .picture = 502,
                               .fields = kUpperFields,
                               .englishCaptions = kUpperEnglish,
                               .next = kUpperNext,
                               .back = kUpperBack,
                               .cancel = WallPageDesc::RestoreCloseEstimator};
// No next list is given, so OnWizardNext uses the base class's handling after its checks. The
// picture is the default one; CCabWalls::PictureId replaces it for two cabinet types.
const WallPageDesc kCabinetWalls{.templateId = 249,
                                 .helpTopic = kWallsHelp,
                                 .pictureControl = kPicture,
                                 .picture = 467,
                                 .fields = kCabinetFields,
                                 .englishCaptions = kCabinetEnglish,
                                 .back = kCabinetBack,
                                 .finish = kCabinetFinish,
                                 .cancel = WallPageDesc::RestoreCloseEstimator,
                                 .pictureKey = true};
// The cancel here is a plain restore, and neither message list closes the flange estimator, unlike
// those of the wall pages.
const WallPageDesc kSeparator{.templateId = 250,
                              .helpTopic = 160,
                              .pictureControl = kPicture,
                              .picture = 444,
                              .fields = kSeparatorFields,
                              .englishCaptions = kSeparatorEnglish,
                              .back = kSeparatorBack,
                              .finish = kSeparatorFinish,
                              .cancel = WallPageDesc::Restore};

}  // namespace

CCompartmentWallPage::CCompartmentWallPage(const WallPageDesc& desc)
    : CWizardPage(desc.templateId, desc.helpTopic), m_desc(desc), m_fields(desc.fields) {}

void CCompartmentWallPage::DoDataExchange(CDataExchange* pDX) {
  CWizardPage::DoDataExchange(pDX);
  m_fields.Exchange(pDX);
}

BOOL CCompartmentWallPage::PreTranslateMessage(MSG* msg) {
  // Only the page with pictureKey set takes F5 as well as F4.
  return m_desc.pictureKey ? PagePreTranslateF4F5(msg) : PagePreTranslateF4(msg);
}

// The order matters: the texts are loaded in stored units, converted, and only then written to the
// controls. SetupControls follows, so captions and visibility match the cabinet type and units.
BOOL CCompartmentWallPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  m_fields.Load(*m_pApp);
  const std::vector<UnitText> texts = m_fields.UnitTexts();
  ConvertUnits(texts, false);
  UpdateData(false);
  SetupControls();
  // PictureId is virtual, so a derived page can choose the picture without repeating this method.
  m_pictureShown = PictureId();
  if (CWnd* picture = GetDlgItem(m_desc.pictureControl)) {
    SetPicture(*picture, DrawCompartmentPicture(m_pictureShown));
  }
  m_pApp->m_nHelpContext = m_nHelpTopic;
  return TRUE;
}

void CCompartmentWallPage::SetupControls() {
  ApplyEnglishCaptions();
}

void CCompartmentWallPage::ApplyEnglishCaptions() {
  if (!m_pApp->m_bEnglishUnits) return;
  for (const WallCaption& caption : m_desc.englishCaptions) {
    SetDlgItemText(caption.control, caption.text);
  }
}

// Reads the controls again before converting. The texts may still be in stored units from an
// earlier call, and converting those a second time would corrupt them.
void CCompartmentWallPage::StoreToApp() {
  UpdateData(true);
  const std::vector<UnitText> texts = m_fields.UnitTexts();
  ConvertUnits(texts, true);
  m_fields.Store(*m_pApp);
}

// Stores the page before issuing any message, so the handlers find the new values in the
// application. The messages go out in table order. False means the controls could not be read, and
// then nothing is stored or sent.
bool CCompartmentWallPage::Leave(std::span<const WallPageMessage> messages) {
  if (!UpdateData(true)) return false;
  StoreToApp();
  for (const WallPageMessage& m : messages) {
    switch (m.target) {
      case WallPageMessage::SendToSheet:
        SendToSheet(m.message, m.wParam);
        break;
      case WallPageMessage::PostToSheet:
        PostToSheet(m.message, m.wParam);
        break;
      case WallPageMessage::PostToFrame:
        // The parameter is not passed on here, so a table entry aimed at the frame can't carry
        // one.
        PostToFrame(m.message);
        break;
    }
  }
  return true;
}

LRESULT CCompartmentWallPage::OnWizardBack() {
  if (m_desc.back.empty()) return CWizardPage::OnWizardBack();
  // Zero lets the wizard turn the page and -1 holds it. Going back asks only that the controls can
  // be read; the ranges are judged on Next and Finish.
  return Leave(m_desc.back) ? 0 : -1;
}

LRESULT CCompartmentWallPage::OnWizardNext() {
  // The checks come before the test for an empty list, so a page without a next list is judged
  // too. UpdateData must run first because the ranges are tested on the texts held in m_fields.
  if (!UpdateData(true) || !TypedValuesHold()) return -1;
  if (m_desc.next.empty()) return CWizardPage::OnWizardNext();
  return Leave(m_desc.next) ? 0 : -1;
}

BOOL CCompartmentWallPage::OnWizardFinish() {
  if (!UpdateData(true) || !TypedValuesHold()) return FALSE;
  if (m_desc.finish.empty()) return CWizardPage::OnWizardFinish();
  return Leave(m_desc.finish) ? TRUE : FALSE;
}

// Call this before StoreToApp, while the texts are still in the units the user typed.
bool CCompartmentWallPage::TypedValuesHold() {
  return m_fields.RangesHold(*this);
}

// Each description chooses one of three cancels. They differ in whether the flange estimator is
// closed as well and in whether the restore is posted from here.
void CCompartmentWallPage::OnCancel() {
  switch (m_desc.cancel) {
    case WallPageDesc::Restore:
      PageOnCancel();
      break;
    case WallPageDesc::RestoreCloseEstimator:
      PageOnCancelCloseEstimator();
      break;
    case WallPageDesc::PostRestoreCloseEstimator:
      // The first page's cancel sends the restore that counts.
      PostToSheet(WM_SHEET_RESTORE_INPUTS);
      PostToFrame(WM_FRAME_CLOSE_CONVERTER);
      PostToFrame(WM_FRAME_CLOSE_FLANGE_ESTIMATOR);
      CWizardPage::OnCancel();
      break;
  }
}

CFZWalls::CFZWalls() : CCompartmentWallPage(kLowerWalls) {}

CFFWalls::CFFWalls() : CCompartmentWallPage(kUpperWalls) {}

CMullion::CMullion() : CCompartmentWallPage(kSeparator) {}

CCabWalls::CCabWalls() : CCompartmentWallPage(kCabinetWalls) {
  // The type is read when the message arrives, not when the page is built, so a changed type shows
  // its own picture. Types without a wall picture open nothing.
  MapMessage(WM_PAGE_SHOW_PICTURE, [this](WPARAM, LPARAM) {
    ShowWallPicture(App().m_nCabinetType, GetParent());
    return LRESULT{0};
  });
}

// The bottle and milk coolers have drawings of their own; the other types keep the description's
// 467.
int CCabWalls::PictureId() const {
  switch (m_pApp->m_nCabinetType) {
    case CabinetType::bottleCooler: return 496;
    case CabinetType::milkCooler: return 495;
    default:
      return m_desc.picture;
  }
}

// Later captions overwrite earlier ones, so the order is metric text, then the English table, then
// the exceptions of the bottle and milk coolers.
void CCabWalls::SetupControls() {
  const int t = m_pApp->m_nCabinetType;
  const bool english = m_pApp->m_bEnglishUnits != 0;
  const bool bottle = t == CabinetType::bottleCooler;
  ShowControl(*this, kCabinetDetailHint, IsCabinetType(t) && !IsUprightCabinet(t));
  // Just one pair of edits is visible: back and bottom wall, or for the bottle cooler bottom wall
  // and top fraction. The hidden pair still takes part in the exchange.
  for (const int id : {kCabinetBackWallEdit, kCabinetBottomWallEdit})
    ShowControl(*this, id, !bottle);
  for (const int id : {kBottleBottomWallEdit, kBottleTopFractionEdit})
    ShowControl(*this, id, bottle);
  // Both labels are shown for every type, since either pair of edits needs them; only their
  // wording changes.
  ShowControl(*this, kBackWallLabel, true);
  ShowControl(*this, kBottomWallLabel, true);
  if (bottle) {
    SetDlgItemText(kBackWallLabel, "Bottom wall thickness (cm)");
    SetDlgItemText(kBottomWallLabel, "Insulated top depth fraction (-)");
    SetDlgItemText(kTopWallLabel, "Top wall thickness (cm)");
    SetDlgItemText(kSideWallLabel, "Side wall thickness (cm)");
  } else {
    SetDlgItemText(kTopWallLabel, "Top wall (cm)");
    SetDlgItemText(kSideWallLabel, "Side wall (cm)");
  }
  if (t == CabinetType::milkCooler) SetDlgItemText(kBackWallLabel, "Front / Back walls (cm)");
  if (english) {
    ApplyEnglishCaptions();
    // The English table has just written the back and bottom wall captions over the bottle
    // cooler's, so they are set again. The fraction has no unit and reads the same in both
    // systems.
    if (bottle) {
      SetDlgItemText(kBackWallLabel, "Bottom wall thickness (in)");
      SetDlgItemText(kBottomWallLabel, "Insulated top depth fraction (-)");
    }
    if (t == CabinetType::milkCooler)
      SetDlgItemText(kBackWallLabel, "Front / Back wall thickness (in)");
  }
  // Comes last because the metric branch and the English table both write this label. The milk
  // cooler's wording has to replace either one.
  if (t == CabinetType::milkCooler)
    SetDlgItemText(kTopWallLabel, english ? "Top lid thickness (in)" : "Top panel thickness (cm)");
}
