/*
 * Edits the anti-sweat heaters: energy, and the fraction of it that leaks into the cabinet, in
 * electric, vapor, front glass and back glass columns with lower and upper sections. Two tables
 * carry values between model, members and controls, loaded in OnInitDialog and stored in
 * OnWizardFinish. UpdateControls decides which boxes are open and runs whenever a source or glass
 * check changes; it also writes some values to the model without waiting for Finish. F5 and F6
 * open estimators whose results return as messages, while F7 computes glass door fractions on the
 * page.
 */
#include "cabinetinput/pages/Liquidline.h"

#include <cmath>

#include "cabinetinput/estimators/EstimatorMessages.h"
#include "cabinetinput/estimators/PageFields.h"
#include "cabinetinput/pages/CabinetPageIds.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputSection.h"
#include "core/NumberText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "wizard/WizardMessages.h"

namespace {

using namespace anti_sweat_heat;

// The grid: electric, vapor, front and back columns; energy, fraction, upper energy and upper
// fraction rows.
constexpr PageField<CLiquidline, std::string> kEditFields[] = {
    {kElectricEnergyEdit, &CLiquidline::m_asElectricEnergy, &CAnalysisApp::m_antiSweatLowerRate},
    {kElectricFractionEdit, &CLiquidline::m_asElectricFraction,
     &CAnalysisApp::m_antiSweatLowerFraction},
    {kElectricUpperEnergyEdit, &CLiquidline::m_asElectricEnergyUpper,
     &CAnalysisApp::m_antiSweatUpperRate},
    {kElectricUpperFractionEdit, &CLiquidline::m_asElectricFractionUpper,
     &CAnalysisApp::m_antiSweatUpperFraction},
    {kVaporEnergyEdit, &CLiquidline::m_asVaporEnergy, &CAnalysisApp::m_antiSweatLowerCycleRate},
    {kVaporFractionEdit, &CLiquidline::m_asVaporFraction,
     &CAnalysisApp::m_antiSweatLowerCycleFraction},
    {kVaporUpperEnergyEdit, &CLiquidline::m_asVaporEnergyUpper,
     &CAnalysisApp::m_antiSweatUpperCycleRate},
    {kVaporUpperFractionEdit, &CLiquidline::m_asVaporFractionUpper,
     &CAnalysisApp::m_antiSweatUpperCycleFraction},
    {kFrontGlassEnergyEdit, &CLiquidline::m_asFrontEnergy, &CAnalysisApp::m_antiSweatFrontRate},
    {kFrontGlassFractionEdit, &CLiquidline::m_asFrontFraction,
     &CAnalysisApp::m_antiSweatFrontFraction},
    {kFrontGlassUpperEnergyEdit, &CLiquidline::m_asFrontEnergyUpper,
     &CAnalysisApp::m_antiSweatUpperFrontRate},
    {kFrontGlassUpperFractionEdit, &CLiquidline::m_asFrontFractionUpper,
     &CAnalysisApp::m_antiSweatUpperFrontFraction},
    {kBackGlassEnergyEdit, &CLiquidline::m_asBackEnergy, &CAnalysisApp::m_antiSweatBackRate},
    {kBackGlassFractionEdit, &CLiquidline::m_asBackFraction,
     &CAnalysisApp::m_antiSweatBackFraction},
    {kBackGlassUpperEnergyEdit, &CLiquidline::m_asBackEnergyUpper,
     &CAnalysisApp::m_antiSweatUpperBackRate},
    {kBackGlassUpperFractionEdit, &CLiquidline::m_asBackFractionUpper,
     &CAnalysisApp::m_antiSweatUpperBackFraction},
};

// The glass checks cross over: front is bound to source 4 and back to source 3.
constexpr PageField<CLiquidline, int> kCheckFields[] = {
    {kElectricCheck, &CLiquidline::m_bAntiSweatElectric, &CAnalysisApp::m_antiSweatUseSource1},
    {kVaporCheck, &CLiquidline::m_bAntiSweatVapor, &CAnalysisApp::m_antiSweatUseSource2},
    {kFrontCheck, &CLiquidline::m_bAsDoorFront, &CAnalysisApp::m_antiSweatUseSource4},
    {kBackCheck, &CLiquidline::m_bAsDoorBack, &CAnalysisApp::m_antiSweatUseSource3},
    {kCycledCheck, &CLiquidline::m_bAntiSweatCycled, &CAnalysisApp::m_antiSweatCycleWithCompressor},
};

// Model texts with no control on this page. They are copied when the page opens and written back
// unchanged on Finish.
constexpr std::string CAnalysisApp::*kUnshownFields[6] = {
    &CAnalysisApp::m_antiSweatValue5,  &CAnalysisApp::m_antiSweatValue6,
    &CAnalysisApp::m_antiSweatValue7,  &CAnalysisApp::m_antiSweatValue12,
    &CAnalysisApp::m_antiSweatValue13, &CAnalysisApp::m_antiSweatValue14};

const char* const kReviewDoorsFirst = "     Please review the door design first     ";

}  // namespace

bool HasDoorMullions(const CAnalysisApp& app) {
  const int type = app.m_nCabinetType;
  if (type == CabinetType::bottleCooler || type == CabinetType::milkCooler) return false;
  // The horizontal flag counts for the over / under model alone. An upright cabinet with one
  // section and just that flag set has no mullions here; an over / under model with the same
  // values has.
  return app.m_doorSections > 1 || app.m_hasVerticalMullion ||
         (type == CabinetType::overUnder && app.m_hasHorizontalMullion);
}

CLiquidline::CLiquidline() : CEstimatorPage(kTemplateId, kHelpTopic) {
  // Electric and vapor need handlers of their own because each switches the other off; the two
  // glass checks are independent and share one.
  MapCommand(kElectricCheck, [this] { OnElectric(); });
  MapCommand(kVaporCheck, [this] { OnVapor(); });
  MapCommand(kFrontCheck, [this] { OnDoorCheck(); });
  MapCommand(kBackCheck, [this] { OnDoorCheck(); });
  MapMessage(WM_PAGE_USE_BREAKER_RESULT, [this](WPARAM, LPARAM) { return OnUseBreakerResult(); });
  MapMessage(WM_PAGE_USE_ANTISWEAT_ENERGY,
             [this](WPARAM, LPARAM) { return OnUseAntiSweatEnergy(); });
}

void CLiquidline::DoDataExchange(CDataExchange* pDX) {
  CEstimatorPage::DoDataExchange(pDX);
  ExchangeFields(pDX, *this, kEditFields, m_edits);
  ExchangeFields(pDX, *this, kCheckFields);
}

BOOL CLiquidline::OnInitDialog() {
  CEstimatorPage::OnInitDialog();
  const CAnalysisApp& app = *m_pApp;
  LoadFields(*this, app, kEditFields);
  LoadFields(*this, app, kCheckFields);
  for (std::size_t i = 0; i < std::size(kUnshownFields); ++i) m_unshown[i] = app.*kUnshownFields[i];
  // Has to come before UpdateControls, which begins by reading the controls: without it the empty
  // boxes would overwrite the members just loaded.
  UpdateData(false);
  UpdateControls();
  m_pApp->m_doorModelMode = 4;
  RecordAsReceiver();
  // PreTranslateMessage makes the same choice for F6. The two must agree, or the hint would be
  // greyed for a different estimator than the key opens.
  const UINT fractionEstimator = app.m_nCabinetType == CabinetType::bottleCooler
                                     ? WM_FRAME_OPEN_BREAKER_ESTIMATOR
                                     : WM_FRAME_OPEN_FLANGE_ESTIMATOR;
  GreyHintUnlessAvailable(kEnergyHint, WM_FRAME_OPEN_ANTISWEAT_ESTIMATOR);
  GreyHintUnlessAvailable(kFractionHint, fractionEstimator);
  m_pApp->m_nHelpContext = kHelpTopic;
  return TRUE;
}

void CLiquidline::UpdateControls() {
  CAnalysisApp& app = *m_pApp;
  const auto enable = [this](int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
  };
  // Brings the checks into the members, on which all the enabling below depends. Callers that
  // change a member must therefore push it to the controls first.
  UpdateData(true);
  const int type = app.m_nCabinetType;
  // An over / under model without English units matches neither branch and keeps the template's
  // labels.
  if (type != CabinetType::overUnder) {
    SetDlgItemText(kEnergyLabel, "Energy (W)");
    SetDlgItemText(kFractionLabel, "Fraction heat leak to cabinet (-)");
  } else if (app.m_bEnglishUnits) {
    SetDlgItemText(kEnergyLabel, "Energy: lower cabinet (W)");
    SetDlgItemText(kFractionLabel, "Fraction heat leak to lower cabinet (-)");
  }
  if (type == CabinetType::overUnder) {
    for (const int id : {kElectricEnergyEdit, kElectricFractionEdit, kElectricUpperEnergyEdit,
                         kElectricUpperFractionEdit, kCycledCheck}) {
      enable(id, m_bAntiSweatElectric);
    }
    for (const int id :
         {kVaporEnergyEdit, kVaporFractionEdit, kVaporUpperEnergyEdit, kVaporUpperFractionEdit}) {
      enable(id, m_bAntiSweatVapor);
    }
  } else {
    for (const int id : {kElectricEnergyEdit, kElectricFractionEdit, kCycledCheck})
      enable(id, m_bAntiSweatElectric);
    for (const int id : {kVaporEnergyEdit, kVaporFractionEdit}) enable(id, m_bAntiSweatVapor);
    for (const int id :
         {kElectricUpperEnergyEdit, kElectricUpperFractionEdit, kVaporUpperEnergyEdit,
          kVaporUpperFractionEdit, kUpperEnergyLabel, kUpperFractionLabel}) {
      enable(id, false);
    }
    // A single cabinet has no upper section to heat.
    m_asElectricEnergyUpper = m_asElectricFractionUpper = "0.0";
    m_asVaporEnergyUpper = m_asVaporFractionUpper = "0.0";
    // The model's upper texts are cleared here as well, as soon as the page opens, and not at
    // Finish.
    app.m_antiSweatUpperRate = app.m_antiSweatUpperFraction = "0.0";
    app.m_antiSweatUpperCycleRate = app.m_antiSweatUpperCycleFraction = "0.0";
    UpdateData(false);
  }
  const bool mullions = HasDoorMullions(app);
  SetDlgItemText(kFrontCheck, type == CabinetType::bottleCooler ? "Top" : "Front");

  // Mullions decide for types that no branch below names; each branch replaces both values.
  bool frontGlass = mullions;
  bool backGlass = mullions;
  if (IsUprightCabinet(type) || type == CabinetType::backBar || type == CabinetType::worktop ||
      type == CabinetType::baseModel) {
    frontGlass = app.m_doorFlagA1;
    backGlass = app.m_doorFlagA3;
  } else if (type == CabinetType::bottleCooler || type == CabinetType::milkCooler) {
    frontGlass = backGlass = false;
  } else if (type == CabinetType::overUnder) {
    // A glass door in either section is enough to offer the check; the loops further down then
    // open the boxes of each section separately.
    frontGlass = app.m_doorFlagA1 || app.m_doorFlagA2;
    backGlass = app.m_doorFlagA3 || app.m_doorFlagA4;
  }
  // Without glass, clears the check, shows it cleared and greys the whole column. With glass it
  // enables the check and leaves the boxes to the loops below.
  const auto glassColumn = [&](bool glass, int& check, int checkId, std::initializer_list<int> ids) {
    if (!glass) {
      check = 0;
      UpdateData(false);
    }
    enable(checkId, glass);
    if (!glass) {
      for (const int id : ids) enable(id, false);
    }
  };
  glassColumn(frontGlass, m_bAsDoorFront, kFrontCheck,
              {kFrontGlassEnergyEdit, kFrontGlassFractionEdit, kFrontGlassUpperEnergyEdit,
               kFrontGlassUpperFractionEdit});
  glassColumn(backGlass, m_bAsDoorBack, kBackCheck,
              {kBackGlassEnergyEdit, kBackGlassFractionEdit, kBackGlassUpperEnergyEdit,
               kBackGlassUpperFractionEdit});
  // These loops have the last word on the glass boxes: one opens when its own door flag and the
  // column's check are both set. With A1 at 0, A2 at 1 and the front check on, the lower front
  // boxes stay grey and the upper ones open.
  for (const int id : {kFrontGlassEnergyEdit, kFrontGlassFractionEdit})
    enable(id, app.m_doorFlagA1 && m_bAsDoorFront);
  for (const int id : {kFrontGlassUpperEnergyEdit, kFrontGlassUpperFractionEdit})
    enable(id, app.m_doorFlagA2 && m_bAsDoorFront);
  for (const int id : {kBackGlassEnergyEdit, kBackGlassFractionEdit})
    enable(id, app.m_doorFlagA3 && m_bAsDoorBack);
  for (const int id : {kBackGlassUpperEnergyEdit, kBackGlassUpperFractionEdit})
    enable(id, app.m_doorFlagA4 && m_bAsDoorBack);

  // Refreshed on every pass, so the model's flags match what the page currently offers even before
  // Finish.
  app.m_antiSweatDoorFlag3 = frontGlass ? 1 : 0;
  app.m_antiSweatDoorFlag4 = backGlass ? 1 : 0;
  app.m_antiSweatDoorFlag5 = mullions ? 1 : 0;
}

// Shows a message when it fails, so callers test it last: the user is told to review the doors
// when that is what remains in the way.
bool CLiquidline::DoorsReviewed() const {
  if (m_pApp->m_bSectionReviewed[SectionIndex(InputSection::kDoors)]) return true;
  AfxMessageBox(kReviewDoorsFirst, MB_ICONERROR);
  return false;
}

BOOL CLiquidline::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && m_pApp) {
    CAnalysisApp& app = *m_pApp;
    const UINT fractionEstimator = app.m_nCabinetType == CabinetType::bottleCooler
                                       ? WM_FRAME_OPEN_BREAKER_ESTIMATOR
                                       : WM_FRAME_OPEN_FLANGE_ESTIMATOR;
    // F5 needs the electric source switched on, since OnUseAntiSweatEnergy puts the result in the
    // electric column.
    if (msg->wParam == VK_F5 && m_bAntiSweatElectric &&
        EstimatorAvailable(WM_FRAME_OPEN_ANTISWEAT_ESTIMATOR) && DoorsReviewed()) {
      UpdateData(true);
      OpenEstimator(WM_FRAME_OPEN_ANTISWEAT_ESTIMATOR);
    }
    if (msg->wParam == VK_F6 && EstimatorAvailable(fractionEstimator) && DoorsReviewed()) {
      // The mode is set before the estimator opens. F6 works with either source, because
      // OnUseBreakerResult picks the column from the checks.
      UpdateData(true);
      app.m_estimatorMode = EST_FRACTION;
      OpenEstimator(fractionEstimator);
    }
    if (msg->wParam == VK_F7 && DoorsReviewed()) OnGlassDoorFractions();
  }
  return PagePreTranslateF4(msg);
}

std::string CLiquidline::DoorAntiSweatFraction(const std::string& uValue,
                                               const std::string& compartmentTemp) const {
  // Splits heater heat between cabinet and room by conductance. The 459.67 turns Fahrenheit into
  // absolute degrees, and the outer glass surface is taken midway between the two. For a 75 degree
  // room, a 38 degree compartment and u = 0.5: ts is 516.17, hc about 0.50 and hr about 0.84, the
  // inward path h about 0.55, and the result about 0.29.
  const double u = ParseNumber(uValue);
  const double tr = ParseNumber(m_pApp->m_tempRoomAir) + 459.67;
  const double tc = ParseNumber(compartmentTemp) + 459.67;
  const double ts = (tr + tc) / 2.0;
  // The film's strength follows the size of the difference, whichever side is warmer.
  const double hc = 0.19 * std::pow(std::fabs(tr - ts), 0.333);
  const double tm = (ts + tr) / 2.0;
  // The cube of the mean temperature makes this term depend on absolute degrees; plain Fahrenheit
  // values would make it far too small.
  const double hr = 5.75904e-9 * tm * tm * tm;
  // 1/u covers the whole glass pack, so the outside film is taken off to leave the path from
  // heater to cabinet air. In the example above, 2.0 - 0.185 gives 1.815, and a u of about 5.41 or
  // more leaves nothing. A u of 0 divides to infinity, which makes h and the fraction 0.
  const double resistance = 1.0 / u - 1.0 / (hr + 4.578);
  // A glass pack that conducts at least as well as its outside film leaves no resistance
  // between heater and cabinet air: all of the heat goes in.
  if (!(resistance > 0.0)) return FormatNumber(1.0, -3);
  const double h = 1.0 / resistance;
  return FormatNumber(h / (h + hr + hc), -3);
}

void CLiquidline::OnGlassDoorFractions() {
  // Keeps what is typed in the other boxes, which the UpdateData(false) at the end rewrites.
  UpdateData(true);
  const CAnalysisApp& app = *m_pApp;
  // The door flags alone decide here: a fraction is computed even while its column's check is off.
  // Lower doors use the low compartment temperature, upper ones the medium.
  if (app.m_doorFlagA1) {
    m_asFrontFraction = DoorAntiSweatFraction(app.m_frontGlassUValue, app.m_tempLowCompartment);
  }
  if (app.m_doorFlagA3) {
    m_asBackFraction = DoorAntiSweatFraction(app.m_backGlassUValue, app.m_tempLowCompartment);
  }
  if (app.m_nCabinetType == CabinetType::overUnder && app.m_doorFlagA2) {
    m_asFrontFractionUpper =
        DoorAntiSweatFraction(app.m_upperFrontGlassUValue, app.m_tempMediumCompartment);
  }
  if (app.m_nCabinetType == CabinetType::overUnder && app.m_doorFlagA4) {
    m_asBackFractionUpper =
        DoorAntiSweatFraction(app.m_upperBackGlassUValue, app.m_tempMediumCompartment);
  }
  UpdateData(false);
}

void CLiquidline::OnElectric() {
  UpdateData(true);
  // Switching electric on switches vapor off; switching it off leaves both off. The result goes to
  // the controls before UpdateControls reads them again.
  if (m_bAntiSweatElectric) m_bAntiSweatVapor = 0;
  UpdateData(false);
  UpdateControls();
}

void CLiquidline::OnVapor() {
  UpdateData(true);
  if (m_bAntiSweatVapor) m_bAntiSweatElectric = 0;
  UpdateData(false);
  UpdateControls();
}

void CLiquidline::OnDoorCheck() {
  UpdateData(true);
  UpdateControls();
}

LRESULT CLiquidline::OnUseBreakerResult() {
  // What was typed since the page last read its controls stays.
  UpdateData(true);
  const CAnalysisApp& app = *m_pApp;
  const bool dual = app.m_nCabinetType == CabinetType::overUnder;
  if (m_bAntiSweatElectric) {
    // In the over / under model the breaker estimate belongs to the lower section and the flange
    // estimate to the upper. Other types have one section and take the flange estimate for it.
    // With neither source checked the result is dropped.
    m_asElectricFraction = dual ? app.m_breakerEstimateFraction : app.m_flangeEstimateFraction;
    if (dual) m_asElectricFractionUpper = app.m_flangeEstimateFraction;
    UpdateData(false);
  }
  if (m_bAntiSweatVapor) {
    m_asVaporFraction = dual ? app.m_breakerEstimateFraction : app.m_flangeEstimateFraction;
    if (dual) m_asVaporFractionUpper = app.m_flangeEstimateFraction;
    UpdateData(false);
  }
  return 0;
}

LRESULT CLiquidline::OnUseAntiSweatEnergy() {
  UpdateData(true);
  const CAnalysisApp& app = *m_pApp;
  m_asElectricEnergy = app.m_antiSweatEnergyLower;
  // Other types keep their upper energy, which UpdateControls holds at 0.0.
  if (app.m_nCabinetType == CabinetType::overUnder)
    m_asElectricEnergyUpper = app.m_antiSweatEnergyUpper;
  UpdateData(false);
  return 0;
}

void CLiquidline::OnCancel() {
  PageOnCancelCloseEstimator();
}

BOOL CLiquidline::OnWizardFinish() {
  // A failed read keeps the page open before any field is stored.
  if (!UpdateData(true)) return FALSE;
  CAnalysisApp& app = *m_pApp;
  StoreFields(*this, app, kEditFields);
  StoreFields(*this, app, kCheckFields);
  // Puts back the values read when the page opened, replacing whatever these fields hold by now.
  for (std::size_t i = 0; i < std::size(kUnshownFields); ++i) app.*kUnshownFields[i] = m_unshown[i];
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  PostToFrame(WM_FRAME_CLOSE_FLANGE_ESTIMATOR);
  return TRUE;
}
