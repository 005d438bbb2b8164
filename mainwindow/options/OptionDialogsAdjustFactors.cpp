/*
 * Lets the user edit twelve texts and two override flags of the application through one table,
 * kTextFields. OnInitDialog copies them into the dialog, with pressure drops converted for English
 * units, and the base class then fills the controls. On OK the controls are read back,
 * TypedValuesHold checks the ranges, and OnAccepted converts, compares and stores. Until then the
 * application's values stay untouched, so Cancel needs no undoing.
 */
#include "mainwindow/options/OptionDialogsAdjustFactors.h"

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/UnitConversion.h"
#include "mainwindow/options/OptionDialogIds.h"
#include "platform/ui/DataExchange.h"
#include "wizard/InputRangeRefusal.h"

namespace {

using namespace adjust_factors;

// One row ties an edit control to the application text it shows, so loading, checking and storing
// can share a single loop.
struct TextField {
  int id;
  // A pointer to member rather than an address: it is applied to App() at each use, which lets the
  // table be constexpr.
  std::string CAnalysisApp::*field;
  bool pressure;  // a pressure drop in psi, shown through the display hooks
};

// The row number is also the index into m_texts and m_edits, so all three must keep the same order
// and length. A new row needs kTextCount raised, because a missing row would be zero-filled
// without an error.
constexpr std::array<TextField, CAdjustFactorsDlg::kTextCount> kTextFields = {{
    {kEvaporatorUaEdit, &CAnalysisApp::m_evapUAMult, false},
    {kEvaporatorDropFactorEdit, &CAnalysisApp::m_evapDPMult, false},
    {kUpperEvaporatorUaEdit, &CAnalysisApp::m_evapUAMultFF, false},
    {kUpperEvaporatorDropFactorEdit, &CAnalysisApp::m_evapDPMultFF, false},
    {kCondenserUaEdit, &CAnalysisApp::m_condUAMult, false},
    {kCondenserDropFactorEdit, &CAnalysisApp::m_condDPMult, false},
    {kUpperCondenserUaEdit, &CAnalysisApp::m_condUAMultFF, false},
    {kUpperCondenserDropFactorEdit, &CAnalysisApp::m_condDPMultFF, false},
    {kEvaporatorDropEdit, &CAnalysisApp::m_evapDP, true},
    {kUpperEvaporatorDropEdit, &CAnalysisApp::m_evapDPFF, true},
    {kCondenserDropEdit, &CAnalysisApp::m_condDP, true},
    {kUpperCondenserDropEdit, &CAnalysisApp::m_condDPFF, true},
}};

// The upper-section controls with their labels, hidden for a single-section cabinet.
constexpr std::array<int, 12> kUpperSectionControls = {
    kUpperEvaporatorUaEdit,         kUpperEvaporatorDropFactorEdit,  kUpperCondenserUaEdit,
    kUpperCondenserDropFactorEdit,  kUpperEvaporatorDropEdit,        kUpperCondenserDropEdit,
    kUpperEvaporatorUaLabel,        kUpperEvaporatorDropFactorLabel, kUpperCondenserUaLabel,
    kUpperCondenserDropFactorLabel, kUpperEvaporatorDropLabel,       kUpperCondenserDropLabel};

const char* const kInformation =
    "\r\n"
    "VEMO will determine the evaporator and condenser heat transfer "
    "rates and pressure drops from the component input data. "
    "The calculated values are shown in the Details report.\r\n\r\n"
    "Adjustments to the heat exchanger capacities and "
    "pressure drops may be made, to match experimental data, using the "
    "multipliers in this dialog.  The default value for each multiplier "
    "is 1.0 (no adjustment).\r\n\r\n"
    "The mass flow rate can be scaled using the compressor dialog.";

}  // namespace

// Either box first reads all controls into the members and then refreshes the states, so
// SetLabelsAndStates sees the new ticks.
CAdjustFactorsDlg::CAdjustFactorsDlg(CWnd* parent) : COptionDialog(299, 560, parent) {
  MapCheckBoxes({kOverrideEvaporatorDropCheck, kOverrideCondenserDropCheck},
                [this] { SetLabelsAndStates(); });
}

BOOL CAdjustFactorsDlg::OnInitDialog() {
  const CAnalysisApp& app = App();
  const bool english = app.m_bEnglishUnits != 0;
  for (std::size_t i = 0; i < kTextCount; ++i) {
    const std::string& text = app.*kTextFields[i].field;
    // Only the pressure drops are converted; the multipliers have no unit and are copied in both
    // systems.
    m_texts[i] = english && kTextFields[i].pressure ? FormatToEnglish(UNIT_PRESSURE, text) : text;
  }
  m_overrideEvapDP = app.m_overrideEvapDP;
  m_overrideCondDP = app.m_overrideCondDP;
  // The members must be loaded before this call, since it fills the controls from them. The
  // captions and states are set after it.
  const BOOL result = COptionDialog::OnInitDialog();
  SetLabelsAndStates();
  if (m_information.CreateOver(*this, kInformationBox)) {
    m_information.SetMargins(4, 4);
    m_information.SetText(kInformation);
  }
  return result;
}

// Runs at opening and again after each click on an override box. It works from the members, not
// from the controls, so they must be up to date when it is called.
void CAdjustFactorsDlg::SetLabelsAndStates() {
  const CAnalysisApp& app = App();
  const bool overUnder = app.m_nCabinetType == CabinetType::overUnder;
  const auto enable = [this](int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
  };
  const bool evapOverride = m_overrideEvapDP != 0;
  const bool condOverride = m_overrideCondDP != 0;
  // The multiplier and the replacing pressure drop exclude each other: with the evaporator box
  // ticked the multiplier edit is disabled and the pressure drop edit enabled, and the reverse
  // when it is cleared. The condenser pair follows its own box.
  enable(kEvaporatorDropFactorEdit, !evapOverride);
  enable(kEvaporatorDropEdit, evapOverride);
  enable(kCondenserDropFactorEdit, !condOverride);
  enable(kCondenserDropEdit, condOverride);
  if (overUnder) {
    for (int id : {kEvaporatorUaLabel, kCondenserUaLabel}) SetDlgItemText(id, "Lower cab loop UA");
    for (int id : {kEvaporatorDropFactorLabel, kCondenserDropFactorLabel})
      SetDlgItemText(id, "Lower cab loop pressure drop");
    for (int id : {kUpperEvaporatorUaLabel, kUpperCondenserUaLabel})
      SetDlgItemText(id, "Upper cab loop UA");
    for (int id : {kUpperEvaporatorDropFactorLabel, kUpperCondenserDropFactorLabel})
      SetDlgItemText(id, "Upper cab loop pressure drop");
    for (int id : {kEvaporatorDropLabel, kCondenserDropLabel})
      SetDlgItemText(id, "Lower cab loop pressure drop (kPa)");
    for (int id : {kUpperEvaporatorDropLabel, kUpperCondenserDropLabel})
      SetDlgItemText(id, "Upper cab loop pressure drop (kPa)");
    // The upper section has no boxes of its own and follows the same two overrides as the lower
    // one.
    enable(kUpperEvaporatorDropFactorEdit, !evapOverride);
    enable(kUpperEvaporatorDropEdit, evapOverride);
    enable(kUpperCondenserDropFactorEdit, !condOverride);
    enable(kUpperCondenserDropEdit, condOverride);
  } else {
    SetDlgItemText(kEvaporatorUaLabel, "Evaporator UA");
    SetDlgItemText(kEvaporatorDropFactorLabel, "Evaporator pressure drop");
    SetDlgItemText(kCondenserUaLabel, "Condenser UA");
    SetDlgItemText(kCondenserDropFactorLabel, "Condenser pressure drop");
    SetDlgItemText(kEvaporatorDropLabel, "Evaporator pressure drop (kPa)");
    SetDlgItemText(kCondenserDropLabel, "Condenser pressure drop (kPa)");
    // Hidden controls still take part in the data exchange, so their texts are loaded and stored
    // like the others.
    for (int id : kUpperSectionControls) {
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
  }
  // This has to follow the branches above, because it replaces the kPa captions they have just
  // set.
  if (app.m_bEnglishUnits) {
    if (overUnder) {
      SetDlgItemText(kEvaporatorDropLabel, "Lower cab pressure drop (psi)");
      SetDlgItemText(kUpperEvaporatorDropLabel, "Upper cab pressure drop (psi)");
      SetDlgItemText(kCondenserDropLabel, "Lower cab loop pressure drop (psi)");
      SetDlgItemText(kUpperCondenserDropLabel, "Upper cab loop pressure drop (psi)");
    } else {
      SetDlgItemText(kEvaporatorDropLabel, "Evaporator pressure drop (psi)");
      SetDlgItemText(kCondenserDropLabel, "Condenser pressure drop (psi)");
    }
  }
}

void CAdjustFactorsDlg::DoDataExchange(CDataExchange* pDX) {
  for (std::size_t i = 0; i < kTextCount; ++i) {
    // The edit is attached to its control before its text is exchanged, both through the same row
    // of the table.
    DDX_Control(pDX, kTextFields[i].id, m_edits[i]);
    DDX_Text(pDX, kTextFields[i].id, m_texts[i]);
  }
  DDX_Check(pDX, kOverrideEvaporatorDropCheck, m_overrideEvapDP);
  DDX_Check(pDX, kOverrideCondenserDropCheck, m_overrideCondDP);
}

// The inverse of the conversion in OnInitDialog. Checking and storing both go through it, so the
// value checked is the value kept.
std::string CAdjustFactorsDlg::StoredText(std::size_t i) const {
  const bool english = App().m_bEnglishUnits != 0;
  return english && kTextFields[i].pressure ? FormatToSI(UNIT_PRESSURE, m_texts[i]) : m_texts[i];
}

bool CAdjustFactorsDlg::TypedValuesHold() {
  for (std::size_t i = 0; i < kTextCount; ++i) {
    // The range is tested on the converted text, so the same limits serve both unit systems. The
    // loop ends at the first refusal, and the user deals with one value at a time.
    if (RefuseOutsideRangeIfEditable(*this, kTextFields[i].id, kTextFields[i].field,
                                     StoredText(i))) {
      return false;
    }
  }
  return true;
}

void CAdjustFactorsDlg::OnAccepted() {
  CAnalysisApp& app = App();
  // The flags are compared before they are stored below; afterwards they would always be equal.
  m_modified = m_overrideEvapDP != app.m_overrideEvapDP || m_overrideCondDP != app.m_overrideCondDP;
  for (std::size_t i = 0; i < kTextCount; ++i) {
    const std::string text = StoredText(i);
    // The comparison is by text, not by number, so "1.0" changed to "1.00" counts as a
    // modification.
    if (text != app.*kTextFields[i].field) m_modified = 1;
    app.*kTextFields[i].field = text;
  }
  app.m_overrideEvapDP = m_overrideEvapDP;
  app.m_overrideCondDP = m_overrideCondDP;
}
