/*
 * Edits the solver's three tolerances, its iteration limit and the number of desuperheat zones.
 * Opening copies them from the application, showing the tolerances in English units when those are
 * chosen. OK reads the controls, where the iteration limit is checked, then checks the zones and
 * finally stores everything in OnAccepted.
 */
#include "mainwindow/options/OptionDialogsConvergence.h"

#include "core/AnalysisApp.h"
#include "core/InputCountLimits.h"
#include "core/UnitConversion.h"
#include "mainwindow/options/OptionDialogIds.h"
#include "platform/ui/DataExchange.h"
#include "wizard/InputRangeRefusal.h"

namespace {

using namespace convergence;

}  // namespace

CConvergenceDlg::CConvergenceDlg(CWnd* parent) : COptionDialog(300, 550, parent) {}

BOOL CConvergenceDlg::OnInitDialog() {
  const CAnalysisApp& app = App();
  const bool english = app.m_bEnglishUnits != 0;
  const auto shown = [english](const std::string& text) {
    // A tolerance is a temperature difference, so the 32 degree offset plays no part: 0.5 C
    // corresponds to 0.9 F.
    return english ? FormatToEnglish(UNIT_TEMP_DIFF, text) : text;
  };
  m_tolCondenser = shown(app.m_tolCondenserText);
  m_tolEvaporator = shown(app.m_tolEvaporatorText);
  m_tolLoop = shown(app.m_tolLoopText);
  m_maxIterations = app.m_maxIterations;
  m_desuperheatZones = app.m_desuperheatZones;
  const BOOL result = COptionDialog::OnInitDialog();
  if (english) {
    SetDlgItemText(kCondenserToleranceLabel, "Condenser tolerance (F)");
    SetDlgItemText(kEvaporatorToleranceLabel, "Evaporator tolerance (F)");
    SetDlgItemText(kLoopToleranceLabel, "Loop tolerance (F)");
  }
  return result;
}

void CConvergenceDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kCondenserToleranceEdit, m_condenserEdit);
  DDX_Control(pDX, kEvaporatorToleranceEdit, m_evaporatorEdit);
  DDX_Control(pDX, kLoopToleranceEdit, m_loopEdit);
  DDX_Control(pDX, kZonesEdit, m_zonesEdit);
  DDX_Text(pDX, kCondenserToleranceEdit, m_tolCondenser);
  DDX_Text(pDX, kEvaporatorToleranceEdit, m_tolEvaporator);
  DDX_Text(pDX, kLoopToleranceEdit, m_tolLoop);
  DDX_Text(pDX, kMaxIterationsEdit, m_maxIterations);
  // The check applies only when reading, and only if nothing has failed before, so an earlier
  // message is not followed by a second one. Both limits themselves are accepted.
  if (pDX->m_bSaveAndValidate && !pDX->m_bFailed &&
      (m_maxIterations < kMinIterations || m_maxIterations > kMaxIterations)) {
    pDX->Fail(kMaxIterationsEdit, "Please enter an integer between " +
                                      std::to_string(kMinIterations) + " and " +
                                      std::to_string(kMaxIterations) + ".");
  }
  DDX_Text(pDX, kZonesEdit, m_desuperheatZones);
}

bool CConvergenceDlg::TypedValuesHold() {
  // The helper returns true for a refusal, hence the negation.
  return !RefuseOutsideRange(*this, kZonesEdit, Input::desuperheatZones, m_desuperheatZones);
}

void CConvergenceDlg::OnAccepted() {
  CAnalysisApp& app = App();
  const bool english = app.m_bEnglishUnits != 0;
  const auto stored = [english](const std::string& text) {
    return english ? FormatToSI(UNIT_TEMP_DIFF, text) : text;
  };
  // The texts are converted back before the comparison, so that both sides are in the stored
  // units.
  const std::string condenser = stored(m_tolCondenser);
  const std::string evaporator = stored(m_tolEvaporator);
  const std::string loop = stored(m_tolLoop);
  // The comparison must come before the assignments below, which would make both sides equal.
  m_modified = condenser != app.m_tolCondenserText || evaporator != app.m_tolEvaporatorText ||
               loop != app.m_tolLoopText || m_maxIterations != app.m_maxIterations ||
               m_desuperheatZones != app.m_desuperheatZones;
  app.m_tolCondenserText = condenser;
  app.m_tolEvaporatorText = evaporator;
  app.m_tolLoopText = loop;
  app.m_maxIterations = m_maxIterations;
  app.m_desuperheatZones = m_desuperheatZones;
}
