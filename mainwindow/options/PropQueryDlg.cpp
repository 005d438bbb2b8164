/*
 * Calculates one thermodynamic state of a chosen refrigerant and shows it with its transport
 * properties. OnCalculate drives the work: it reads the boxes, converts the inputs to molar SI
 * units, has InRange and then ComputeState accept them, converts the results back and shows them.
 * The refrigerant's list position links the combo box, the limits table and the property routines,
 * so all of them must keep the same order. A refusal or a failed state calculation stops before
 * ShowResults and leaves the boxes as typed.
 */
#include "mainwindow/options/PropQueryDlg.h"

#include <algorithm>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/NumberText.h"
#include "core/UnitConversion.h"
#include "mainwindow/options/PropertyDialogIds.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "properties/Helmholtz.h"
#include "properties/FluidLibraryCall.h"
#include "properties/RefrigState.h"

namespace {

using namespace prop_query;

// The built-in refrigerants take list positions 0 to 6 when no refrigerant table is loaded.
constexpr int kBuiltInCount = 7;

struct BuiltInLimits {
  const char* name;
  double molarMass;            // g/mol
  double criticalTemperature;  // K
  double criticalPressure;     // kPa
  double minTemperature;       // K
};

// Molar masses, critical points and lowest temperatures of the reference equations of state:
// R134a Tillner-Roth and Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657; R152a Outcalt and
// McLinden, Int. J. Thermophys. 17 (1996) 1; propane Miyamoto and Watanabe, Int. J. Thermophys.
// 21 (2000) 1045; R404A and R507A Lemmon, Int. J. Thermophys. 24 (2003) 991 (valid from 200 K);
// isobutane Buecker and Wagner, J. Phys. Chem. Ref. Data 35 (2006) 929; carbon dioxide Span
// and Wagner, J. Phys. Chem. Ref. Data 25 (1996) 1509.
constexpr std::array<BuiltInLimits, kBuiltInCount> kBuiltIn = {{
    {"R134a", 102.032, 374.21, 4059.28, 169.0},
    {"R152a", 66.051, 386.411, 4516.75, 154.56},
    {"R290", 44.09562, 369.89, 4251.2, 85.53},
    {"R404A", 97.6038, 345.27, 3734.8, 200.0},
    {"R507A", 98.8592, 343.765, 3704.9, 200.0},
    {"R600a", 58.1222, 407.81, 3629.0, 113.73},
    {"R744", 44.0098, 304.13, 7377.3, 216.592},
}};

// Which of temperature, pressure, density, enthalpy and entropy each input kind takes.
struct KindInputs {
  bool T, P, D, h, s;
};
// The row is m_kind: 0 and 1 take temperature alone, 2 and 3 pressure alone, 4 temperature and
// pressure, and 5 to 7 pressure with density, enthalpy or entropy. OnCalculate uses the row to
// decide which boxes to convert and which to keep as typed.
constexpr std::array<KindInputs, 8> kInputs = {{
    {true, false, false, false, false},
    {true, false, false, false, false},
    {false, true, false, false, false},
    {false, true, false, false, false},
    {true, true, false, false, false},
    {false, true, true, false, false},
    {false, true, false, true, false},
    {false, true, false, false, true},
}};

// The value boxes and their labels with the inch-pound label texts.
constexpr std::array<int, 8> kValueBoxes = {kTemperatureEdit,  kPressureEdit, kDensityEdit,
                                            kEnthalpyEdit,     kEntropyEdit,  kCpEdit,
                                            kConductivityEdit, kViscosityEdit};
constexpr std::array<int, 8> kLabels = {kTemperatureLabel,  kPressureLabel, kDensityLabel,
                                        kEnthalpyLabel,     kEntropyLabel,  kCpLabel,
                                        kConductivityLabel, kViscosityLabel};
// Entry i belongs to kLabels[i], so the two arrays must stay in the same order.
constexpr std::array<const char*, 8> kEnglishLabels = {
    "Temperature (R)",    "Pressure (psi)", "Density (lb/ft3)", "Enthalpy (Btu/lb)",
    "Entropy (Btu/lb-F)", "Cp (Btu/lb-F)",  "k (mBtuh/ft-F)",   "\xB5 (lb/ft-hr)"};

void ShowError(const std::string& text) {
  AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

}  // namespace

CPropQueryDlg::CPropQueryDlg(CWnd* parent) : COptionDialog(263, 580, parent) {
  MapCommand(kCalculateButton, [this] { OnCalculate(); });
}

BOOL CPropQueryDlg::OnInitDialog() {
  const BOOL result = COptionDialog::OnInitDialog();
  if (App().m_bEnglishUnits) SetEnglishLabels();

  // The built-in limits go in first, and a loaded table then overwrites the positions it covers.
  // With a table of five entries, positions 5 and 6 would keep built-in limits but have no name in
  // the list.
  for (std::size_t i = 0; i < kBuiltIn.size(); ++i) {
    m_limits[kMolarMass][i] = kBuiltIn[i].molarMass;
    m_limits[kCriticalTemperature][i] = kBuiltIn[i].criticalTemperature;
    m_limits[kCriticalPressure][i] = kBuiltIn[i].criticalPressure;
    m_limits[kMinTemperature][i] = kBuiltIn[i].minTemperature;
  }
  m_refrigerants.ResetContent();
  const CAnalysisApp& app = App();
  if (app.m_bRefrigTableLoaded && app.m_pDoc) {
    // The limits arrays have kListSize columns, so further table entries are neither listed nor
    // stored.
    const int count = std::min(app.m_nRefrigCount, kListSize);
    for (int i = 0; i < count; ++i) {
      const RefrigerantRecord& record = app.m_pDoc->m_pRefrigTable[static_cast<std::size_t>(i)];
      m_refrigerants.AddString(record.m_name);
      const auto at = static_cast<std::size_t>(i);
      m_limits[kMolarMass][at] = record.m_value[0];
      // The record holds critical pressure before critical temperature, the reverse of the Limit
      // order, so these indices must not be lined up by position.
      m_limits[kCriticalPressure][at] = record.m_value[1];
      m_limits[kCriticalTemperature][at] = record.m_value[2];
      m_limits[kMinTemperature][at] = record.m_value[3];
    }
  } else {
    for (const BuiltInLimits& refrigerant : kBuiltIn) m_refrigerants.AddString(refrigerant.name);
  }
  m_position = 0;
  m_refrigerants.SetCurSel(0);
  SetWindowText(app.m_useRefprop ? "Refrigerant Properties - Using Refprop Routines"
                                 : "Refrigerant Properties - Using Helmholtz Routines");
  return result;
}

void CPropQueryDlg::SetEnglishLabels() {
  for (std::size_t i = 0; i < kLabels.size(); ++i) SetDlgItemText(kLabels[i], kEnglishLabels[i]);
}

void CPropQueryDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kRefrigerantCombo, m_refrigerants);
  for (std::size_t i = 0; i < kValueBoxes.size(); ++i) DDX_Control(pDX, kValueBoxes[i], m_edits[i]);
  DDX_CBIndex(pDX, kRefrigerantCombo, m_position);
  DDX_Radio(pDX, kFirstKindRadio, m_kind);
  DDX_Text(pDX, kTemperatureEdit, m_temperature);
  DDX_Text(pDX, kPressureEdit, m_pressure);
  DDX_Text(pDX, kDensityEdit, m_density);
  DDX_Text(pDX, kEnthalpyEdit, m_enthalpy);
  DDX_Text(pDX, kEntropyEdit, m_entropy);
  DDX_Text(pDX, kCpEdit, m_cp);
  DDX_Text(pDX, kConductivityEdit, m_conductivity);
  DDX_Text(pDX, kViscosityEdit, m_viscosity);
}

BOOL CPropQueryDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == VK_RETURN) {
    OnCalculate();
    return TRUE;
  }
  return COptionDialog::PreTranslateMessage(msg);
}

bool CPropQueryDlg::InRange(int position, double temperatureK, double T, double P) {
  const auto at = static_cast<std::size_t>(position);
  if (temperatureK < m_limits[kMinTemperature][at]) {
    ShowError("    The temperature is outside the range of Refprop    ");
    return false;
  }
  const bool saturatedFromT = m_kind == 0 || m_kind == 1;
  const bool saturatedFromP = m_kind == 2 || m_kind == 3;
  if (saturatedFromT && T > m_limits[kCriticalTemperature][at]) {
    ShowError("    The temperature is above the critical point    ");
    return false;
  }
  if (saturatedFromP && P > m_limits[kCriticalPressure][at]) {
    ShowError("    The pressure is above the critical point    ");
    return false;
  }
  return true;
}

bool CPropQueryDlg::ComputeState(int position) {
  CAnalysisApp& app = App();
  // An error left from an earlier calculation would otherwise be taken for a failure of this one
  // below.
  ClearRefrigStateError();
  LoadHelmholtzFluid(position);
  // The routines work on local copies, so a failed calculation leaves the members unchanged.
  double T = m_T, P = m_P, D = m_D, h = m_h, s = m_s, cp = m_cpValue, cv = m_cv, q = m_quality;
  int result = REFRIG_STATE_FAILED;
  if (app.m_useRefprop) {
    // A library that did not load, or that cannot set up the fluid, is never called on.
    SelectRefrigerant(app, position);
    if (RefrigStateHasError()) {
      ShowError(RefrigStateError());
      return false;
    }
    // State kinds count from 1, so m_kind 0 is passed as 1 and 7 as 8.
    result = ComputeRefrigState(m_kind + 1, &T, &P, &D, &h, &s, &cp, &cv, &q);
  } else {
    result = HelmholtzFlash(m_kind + 1, &T, &P, &D, &h, &s, &cp, &cv, &q);
  }
  if (result == REFRIG_STATE_FAILED) {
    ShowError(RefrigStateError());
    return false;
  }
  m_T = T, m_P = P, m_D = D, m_h = h, m_s = s, m_cpValue = cp, m_cv = cv, m_quality = q;

  // A two-phase state has no single conductivity or viscosity.
  m_haveTransport = false;
  // The bounds are strict: a quality of exactly 0 or 1 is a single saturated phase and goes on to
  // the transport properties, while 0.5 stops here.
  if (q > 0 && q < 1) return true;
  if (app.m_useRefprop) {
    // Transport is computed from the temperature and density that the state calculation has just
    // left in the locals. The members are already set, so nothing this call writes to the locals
    // reaches them.
    if (ComputeRefrigState(STATE_TRANSPORT_TD, &T, &P, &D, &h, &s, &cp, &cv, &q) ==
        REFRIG_STATE_FAILED) {
      ShowError(RefrigStateError());
      // The state itself is valid, so it is still shown, with conductivity and viscosity blank.
      return true;
    }
    m_k = app.m_kTransport;
    m_mu = app.m_muTransport;
    m_haveTransport = true;
  } else if (HelmholtzTransportAvailable()) {
    double kVapour = 0, kLiquid = 0, muVapour = 0, muLiquid = 0;
    TransportFits(m_T, &kVapour, &kLiquid, &muVapour, &muLiquid);
    // The fits return both phases at this temperature; a nonzero flash result picks the vapour
    // values and zero the liquid ones.
    m_k = result != 0 ? kVapour : kLiquid;
    m_mu = result != 0 ? muVapour : muLiquid;
    m_haveTransport = true;
  }
  return true;
}

void CPropQueryDlg::ConvertToEnglish(double molarMass) {
  // Both scales are absolute, so the conversion for temperature differences applies, with no
  // offset: 300 K becomes 540 R.
  m_T = ToEnglishUnits(UNIT_TEMP_DIFF, m_T);
  m_P = ToEnglishUnits(UNIT_PRESSURE, m_P);
  // Here M turns molar values back into mass-based ones, the reverse of OnCalculate: density is
  // multiplied by it, while enthalpy, entropy and specific heat are divided.
  m_D = ToEnglishUnits(UNIT_DENSITY, m_D) * molarMass;
  m_h = ToEnglishUnits(UNIT_ENTHALPY, m_h) / molarMass;
  m_s = ToEnglishUnits(UNIT_SPECIFIC_HEAT, m_s) / molarMass;
  m_cpValue = ToEnglishUnits(UNIT_SPECIFIC_HEAT_2, m_cpValue) / molarMass;
  m_k = ToEnglishUnits(UNIT_CONDUCTIVITY, m_k);
  m_mu = ToEnglishUnits(UNIT_VISCOSITY, m_mu);
}

void CPropQueryDlg::ShowResults() {
  m_temperature = FormatNumber(m_T, -2);
  m_pressure = FormatNumber(m_P, -2);
  m_density = FormatNumber(m_D, -3);
  m_enthalpy = FormatNumber(m_h, -1);
  m_entropy = FormatNumber(m_s, -2);
  m_cp = FormatNumber(m_cpValue, -2);
  // Empty text keeps transport values of an earlier calculation from appearing beside a state that
  // has none.
  m_conductivity = m_haveTransport ? FormatNumber(m_k, -4) : std::string();
  m_viscosity = m_haveTransport ? FormatNumber(m_mu, -4) : std::string();
  UpdateData(false);
}

void CPropQueryDlg::OnCalculate() {
  if (!UpdateData(true)) return;
  // An empty selection gives a negative position, which falls back to the first refrigerant and
  // keeps the limits lookup within its columns.
  const int position = m_position >= 0 && m_position < kListSize ? m_position : 0;
  // The kind is clamped before it indexes the table, so -1, which means no radio button is set, is
  // treated as kind 0.
  const KindInputs& inputs = kInputs[static_cast<std::size_t>(std::clamp(m_kind, 0, 7))];
  m_kind = std::clamp(m_kind, 0, 7);
  const double typedT = ParseNumber(m_temperature);
  const double typedP = ParseNumber(m_pressure);
  const double typedD = ParseNumber(m_density);
  const double typedH = ParseNumber(m_enthalpy);
  const double typedS = ParseNumber(m_entropy);
  m_cpValue = ParseNumber(m_cp);
  m_T = typedT, m_P = typedP, m_D = typedD, m_h = typedH, m_s = typedS;

  const bool english = App().m_bEnglishUnits != 0;
  const double M = m_limits[kMolarMass][static_cast<std::size_t>(position)];
  if (english) {
    // Only the inputs of the chosen kind are converted; the other members hold the raw box numbers
    // until ComputeState replaces them.
    if (inputs.T) m_T = ToSIUnits(UNIT_TEMP_DIFF, typedT);
    if (inputs.P) m_P = ToSIUnits(UNIT_PRESSURE, typedP);
    // Dividing a mass density by the molar mass gives a molar one: 204.064 kg/m3 over 102.032
    // kg/kmol is 2 kmol/m3. Enthalpy and entropy are per unit of mass and are multiplied instead.
    if (inputs.D) m_D = ToSIUnits(UNIT_DENSITY, typedD) / M;
    if (inputs.h) m_h = ToSIUnits(UNIT_ENTHALPY, typedH) * M;
    if (inputs.s) m_s = ToSIUnits(UNIT_SPECIFIC_HEAT, typedS) * M;
  }
  // The temperature box is checked whatever the kind, always in kelvin.
  const double temperatureK = english ? ToSIUnits(UNIT_TEMP_DIFF, typedT) : typedT;
  if (!InRange(position, temperatureK, m_T, m_P)) return;
  if (!ComputeState(position)) return;

  // Conversion must come before the typed inputs are put back, or inputs already in inch-pound
  // units would be converted a second time.
  if (english) ConvertToEnglish(M);
  // The inputs stay as they were typed.
  if (inputs.T) m_T = typedT;
  if (inputs.P) m_P = typedP;
  if (inputs.D) m_D = typedD;
  if (inputs.h) m_h = typedH;
  if (inputs.s) m_s = typedS;
  ShowResults();
}
