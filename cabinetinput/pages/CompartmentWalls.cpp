#include "cabinetinput/pages/CompartmentWalls.h"

#include "cabinetinput/pages/CabinetPictureDialogs.h"
#include "core/AnalysisApp.h"
#include "platform/ui/PropertyPagePicture.h"
#include "platform/wizard/WizardMessages.h"
#include "resources/cabinetinput/CompartmentPictures.h"

namespace {

using A = CAnalysisApp;
using M = WallPageMessage;

constexpr int kPicture = 1847;
constexpr UnitCode kCm = UNIT_CM;
constexpr UnitCode kResistivity = UNIT_RESISTIVITY;
constexpr int kWallsHelp = 150;

constexpr M kShowNext{M::SendToSheet, WM_SHEET_SHOW_NEXT};
constexpr M kShowFinish{M::SendToSheet, WM_SHEET_SHOW_FINISH};
constexpr M kEnableBack{M::SendToSheet, WM_SHEET_ENABLE_BACK};
constexpr M kDisableBack{M::SendToSheet, WM_SHEET_DISABLE_BACK};
constexpr M kRefreshTitle{M::PostToSheet, WM_SHEET_REFRESH_TITLE};
constexpr M kCloseFlange{M::PostToFrame, WM_FRAME_CLOSE_FLANGE_ESTIMATOR};
constexpr M kCloseConverter{M::PostToFrame, WM_FRAME_CLOSE_CONVERTER};
constexpr M Add(int page) {
  return {M::SendToSheet, WM_SHEET_ADD_PAGE, static_cast<WPARAM>(page)};
}
constexpr M Remove(int page) {
  return {M::PostToSheet, WM_SHEET_REMOVE_PAGE, static_cast<WPARAM>(page)};
}

constexpr PageTextField kLowerFields[] = {
    {1484, &A::m_lowerSideThickness, kCm},       {1485, &A::m_lowerBackThickness, kCm},
    {1486, &A::m_lowerBottomThickness, kCm},     {1980, &A::m_lowerResistivity, kResistivity},
    {1495, &A::m_lowerPenetrationHeat, kNoUnit},
};
constexpr WallCaption kLowerEnglish[] = {{1780, "Side wall thickness (in)"},
                                         {1510, "Back wall thickness (in)*"},
                                         {1579, "Bottom wall thickness (in)"},
                                         {1981, "Resistivity (hr-ft2-F/Btu-in)"}};
constexpr M kLowerNext[] = {kShowNext, kCloseFlange, Add(kUpperWallsPage)};
constexpr M kLowerBack[] = {kShowNext, kDisableBack, Remove(kLowerWallsPage), kCloseFlange,
                            kRefreshTitle};

constexpr PageTextField kUpperFields[] = {
    {1496, &A::m_upperTopThickness, kCm},        {1497, &A::m_upperSideThickness, kCm},
    {1498, &A::m_upperBackThickness, kCm},       {1982, &A::m_upperResistivity, kResistivity},
    {1508, &A::m_upperPenetrationHeat, kNoUnit},
};
constexpr WallCaption kUpperEnglish[] = {{1509, "Top wall thickness (in)"},
                                         {1780, "Side wall thickness (in)"},
                                         {1510, "Back wall thickness (in)*"},
                                         {1981, "Resistivity (hr-ft2-F/Btu-in)"}};
constexpr M kUpperNext[] = {kShowFinish, kCloseFlange, Add(kSeparatorPage)};
constexpr M kUpperBack[] = {kShowNext, kEnableBack, kCloseFlange, Remove(kUpperWallsPage)};

// The bottle cooler's bottom and top fraction share the places of the back and bottom walls;
// every text is exchanged, so the hidden ones go back unchanged.
constexpr PageTextField kCabinetFields[] = {
    {1466, &A::m_cabTopThickness, kCm},          {1470, &A::m_cabSideThickness, kCm},
    {1471, &A::m_cabBackThickness, kCm},         {1880, &A::m_bottleBottomThickness, kCm},
    {1480, &A::m_cabBottomThickness, kCm},       {1882, &A::m_bottleTopInsulatedFraction, kNoUnit},
    {1479, &A::m_wallResistivity, kResistivity}, {1477, &A::m_cabPenetrationHeat, kNoUnit},
};
constexpr WallCaption kCabinetEnglish[] = {{1509, "Top wall thickness (in)"},
                                           {1578, "Side wall thickness (in)"},
                                           {1510, "Back wall thickness (in)*"},
                                           {1579, "Bottom wall thickness (in)"},
                                           {1979, "Resistivity (hr-ft2-F/Btu-in)"}};
constexpr M kCabinetBack[] = {kShowNext, kDisableBack, Remove(kCabinetWallsPage), kCloseFlange,
                              kRefreshTitle};
constexpr M kCabinetFinish[] = {kCloseConverter, kCloseFlange};

// The side distance is kept in a hidden, disabled box and written back as it was.
constexpr PageTextField kSeparatorFields[] = {
    {1514, &A::m_topDistance, kCm},
    {1516, &A::m_mullionWallThickness, kCm},
    {1517, &A::m_mullionWallResistivity, kResistivity},
    {1515, &A::m_sideDistanceFF, kCm},
};
constexpr WallCaption kSeparatorEnglish[] = {{1518, "Height of upper section (in)"},
                                             {1760, "Separating wall thickness (in)*"},
                                             {1783, "Insulation resistivity (hr-ft2-F/Btu-lb)"}};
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
  return m_desc.pictureKey ? PagePreTranslateF4F5(msg) : PagePreTranslateF4(msg);
}

BOOL CCompartmentWallPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  m_fields.Load(*m_pApp);
  const std::vector<UnitText> texts = m_fields.UnitTexts();
  ConvertUnits(texts, false);
  UpdateData(false);
  SetupControls();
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

void CCompartmentWallPage::StoreToApp() {
  UpdateData(true);
  const std::vector<UnitText> texts = m_fields.UnitTexts();
  ConvertUnits(texts, true);
  m_fields.Store(*m_pApp);
}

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
        PostToFrame(m.message);
        break;
    }
  }
  return true;
}

LRESULT CCompartmentWallPage::OnWizardBack() {
  if (m_desc.back.empty()) return CWizardPage::OnWizardBack();
  return Leave(m_desc.back) ? 0 : -1;
}

LRESULT CCompartmentWallPage::OnWizardNext() {
  if (m_desc.next.empty()) return CWizardPage::OnWizardNext();
  return Leave(m_desc.next) ? 0 : -1;
}

BOOL CCompartmentWallPage::OnWizardFinish() {
  if (m_desc.finish.empty()) return CWizardPage::OnWizardFinish();
  return Leave(m_desc.finish) ? TRUE : FALSE;
}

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
  MapMessage(WM_PAGE_SHOW_PICTURE, [this](WPARAM, LPARAM) {
    ShowWallPicture(App().m_nCabinetType, GetParent());
    return LRESULT{0};
  });
}

int CCabWalls::PictureId() const {
  switch (m_pApp->m_nCabinetType) {
    case 5:
      return 496;
    case 8:
      return 495;
    default:
      return m_desc.picture;
  }
}

void CCabWalls::SetupControls() {
  const int t = m_pApp->m_nCabinetType;
  const bool english = m_pApp->m_bEnglishUnits != 0;
  const bool bottle = t == 5;
  ShowControl(*this, 1812, t > 3);
  for (const int id : {1471, 1480}) ShowControl(*this, id, !bottle);
  for (const int id : {1880, 1882}) ShowControl(*this, id, bottle);
  ShowControl(*this, 1510, true);
  ShowControl(*this, 1579, true);
  if (bottle) {
    SetDlgItemText(1510, "Bottom wall thickness (cm)");
    SetDlgItemText(1579, "Insulated top depth fraction (-)");
    SetDlgItemText(1509, "Top wall thickness (cm)");
    SetDlgItemText(1578, "Side wall thickness (cm)");
  } else {
    SetDlgItemText(1509, "Top wall (cm)");
    SetDlgItemText(1578, "Side wall (cm)");
  }
  if (t == 8) SetDlgItemText(1510, "Front / Back walls (cm)");
  if (english) {
    ApplyEnglishCaptions();
    if (bottle) {
      SetDlgItemText(1510, "Bottom wall thickness (in)");
      SetDlgItemText(1579, "Insulated top depth fraction (-)");
    }
    if (t == 8) SetDlgItemText(1510, "Front / Back wall thickness (in)");
  }
  if (t == 8) SetDlgItemText(1509, english ? "Top lid thickness (in)" : "Top panel thickness (cm)");
}
