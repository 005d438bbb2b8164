/*
 * Estimates anti-sweat energy from opening sizes, edge heat and door counts. The tables below tie
 * each box to a dialog member and an application field, and the load, exchange and store methods
 * walk through them. The base dialog drives the sequence through the overridden methods, while
 * UpdateControls fits the captions and boxes to the cabinet type. Calculate fills the totals as
 * text, and StoreUseResults hands over those totals alone.
 */
#include "cabinetinput/estimators/AntiSweatEstimateDlg.h"

#include "cabinetinput/estimators/CalculatorControls.h"
#include "cabinetinput/estimators/EstimatorIds.h"
#include "cabinetinput/estimators/EstimatorMessages.h"
#include "cabinetinput/estimators/PageFields.h"
#include "calculators/AntiSweatEnergy.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"

namespace {

using namespace anti_sweat_estimate;

using Dlg = CAntiSweatEstimateDlg;

// The 11 rows match the 11 edits in m_edits, so a new row needs a larger array too. The last two
// rows are results, but they are loaded and stored like the inputs.
constexpr PageField<Dlg, std::string> kTexts[] = {
    {kFullHeightEdit, &Dlg::m_fullHeight, &CAnalysisApp::m_antiSweatEstHeight1},
    {kFullWidthEdit, &Dlg::m_fullWidth, &CAnalysisApp::m_antiSweatEstWidth1},
    {kFullHeatEdit, &Dlg::m_fullHeat, &CAnalysisApp::m_antiSweatEstHeat1},
    {kHalfHeightEdit, &Dlg::m_halfHeight, &CAnalysisApp::m_antiSweatEstHeight2},
    {kHalfWidthEdit, &Dlg::m_halfWidth, &CAnalysisApp::m_antiSweatEstWidth2},
    {kHalfHeatEdit, &Dlg::m_halfHeat, &CAnalysisApp::m_antiSweatEstHeat2},
    {kOverCompressorHeightEdit, &Dlg::m_overHeight, &CAnalysisApp::m_antiSweatEstHeight3},
    {kOverCompressorWidthEdit, &Dlg::m_overWidth, &CAnalysisApp::m_antiSweatEstWidth3},
    {kOverCompressorHeatEdit, &Dlg::m_overHeat, &CAnalysisApp::m_antiSweatEstHeat3},
    {Dlg::kLowerTotal, &Dlg::m_lowerTotal, &CAnalysisApp::m_antiSweatEnergyLower},
    {Dlg::kUpperTotal, &Dlg::m_upperTotal, &CAnalysisApp::m_antiSweatEnergyUpper},
};
// These rows serve the exchange and the store but not the load: LoadInputs takes the counts from
// the door data instead of from the fields named here.
constexpr PageField<Dlg, int> kCounts[] = {
    {Dlg::kFullCount, &Dlg::m_fullCount, &CAnalysisApp::m_antiSweatEstOpenings1},
    {Dlg::kHalfCount, &Dlg::m_halfCount, &CAnalysisApp::m_antiSweatEstOpenings2},
};

// Hands the base class what sets this estimator apart, such as its Calculate button and the
// message for the page that takes the result.
constexpr CEstimatorDialog::Protocol kProtocol{Dlg::kCalculate,
                                               &CAnalysisApp::m_bAntiSweatEstimatorOpen, 260,
                                               WM_PAGE_USE_ANTISWEAT_ENERGY,
                                               CEstimatorDialog::Delivery::Send};

}  // namespace

CAntiSweatEstimateDlg::CAntiSweatEstimateDlg(CWnd* parent)
    : CEstimatorDialog(kTemplateId, parent, kProtocol) {}

void CAntiSweatEstimateDlg::DoDataExchange(CDataExchange* pDX) {
  ExchangeFields(pDX, *this, kTexts, m_edits);
  for (int i = 0; i < 2; ++i) {
    DDX_Control(pDX, kCounts[i].id, m_counts[i]);
    DDX_Text(pDX, kCounts[i].id, this->*kCounts[i].member);
  }
}

// The texts come back as they were last stored, while the counts are derived anew from the current
// doors.
void CAntiSweatEstimateDlg::LoadInputs() {
  const CAnalysisApp& app = *m_pApp;
  LoadFields(*this, app, kTexts);
  // An over-under cabinet uses the full group for its lower cabinet and the half group for its
  // upper one. With 2 lower and 1 upper door units the boxes show 2 and 1, whatever the full and
  // half door counts say.
  const bool overUnder = app.m_nCabinetType == CabinetType::overUnder;
  m_fullCount = overUnder ? app.m_nDoorUnitsLower : app.m_nFullDoors;
  m_halfCount = overUnder ? app.m_nDoorUnitsUpper : app.m_nHalfDoors;
  const int type = app.m_nCabinetType;
  // A one-section cabinet that is not upright has no use for the half group, so its count shows 0
  // here and UpdateControls disables its boxes.
  if (HasOneSection(type) && !IsUprightCabinet(type)) m_halfCount = 0;
}

BOOL CAntiSweatEstimateDlg::OnInitDialog() {
  CEstimatorDialog::OnInitDialog();
  UpdateControls();
  // This has to follow the base initialisation, because a focus watch can be attached only to an
  // edit that exists. Counts and totals are derived values, so focus on them moves to the
  // Calculate button.
  PassFocusOn(*this, {kFullCount, kHalfCount, kLowerTotal, kUpperTotal}, kCalculate);
  return TRUE;
}

// Controls are only disabled or hidden here, never brought back, so the method suits a single call
// on a freshly created dialog.
void CAntiSweatEstimateDlg::UpdateControls() {
  const int type = m_pApp->m_nCabinetType;
  if (type != CabinetType::baseModel) {
    for (const int id :
         {kOverCompressorHeightEdit, kOverCompressorWidthEdit, kOverCompressorHeatEdit}) {
      GetDlgItem(id)->EnableWindow(false);
    }
  }
  if (type == CabinetType::overUnder) {
    SetDlgItemText(kFullOpeningsGroup, "Lower Cabinet");
    SetDlgItemText(kHalfOpeningsGroup, "Upper Cabinet");
  } else {
    SetDlgItemText(kLowerTotalLabel, "Total energy (W)");
    GetDlgItem(kUpperTotalLabel)->ShowWindow(SW_HIDE);
    GetDlgItem(kUpperTotal)->ShowWindow(SW_HIDE);
  }
  if (HasOneSection(type) && !IsUprightCabinet(type)) {
    for (const int id : {kHalfHeightEdit, kHalfWidthEdit, kHalfCount, kHalfHeatEdit})
      GetDlgItem(id)->EnableWindow(false);
  }
  UpdateData(false);
}

CEstimatorDialog::Outcome CAntiSweatEstimateDlg::Calculate() {
  // The door counts are read afresh, so a change of the Doors wizard counts at once.
  const CAnalysisApp& app = *m_pApp;
  AntiSweatEnergyInputs in;
  in.cabinetType = app.m_nCabinetType;
  in.full = {ParseNumber(m_fullHeight), ParseNumber(m_fullWidth), ParseNumber(m_fullHeat)};
  in.half = {ParseNumber(m_halfHeight), ParseNumber(m_halfWidth), ParseNumber(m_halfHeat)};
  in.overCompressor = {ParseNumber(m_overHeight), ParseNumber(m_overWidth),
                       ParseNumber(m_overHeat)};
  in.fullDoors = app.m_nFullDoors;
  in.halfDoors = app.m_nHalfDoors;
  in.doorUnitsLower = app.m_nDoorUnitsLower;
  in.doorUnitsUpper = app.m_nDoorUnitsUpper;
  const AntiSweatEnergy e = EstimateAntiSweatEnergy(in);
  m_lowerTotal = FormatNumber(e.lower, -3);
  // For the other cabinet types the upper total keeps its present text, and its box is hidden.
  if (in.cabinetType == CabinetType::overUnder) m_upperTotal = FormatNumber(e.upper, -3);
  return Outcome::Shown;
}

// The boxes are read first because the totals are taken from the members. The sizes and heats are
// left to StoreToApp.
void CAntiSweatEstimateDlg::StoreUseResults() {
  UpdateData(true);
  m_pApp->m_antiSweatEnergyLower = m_lowerTotal;
  m_pApp->m_antiSweatEnergyUpper = m_upperTotal;
}

void CAntiSweatEstimateDlg::StoreToApp() {
  StoreFields(*this, *m_pApp, kTexts);
  StoreFields(*this, *m_pApp, kCounts);
}
