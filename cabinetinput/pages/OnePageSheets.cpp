#include "cabinetinput/pages/OnePageSheets.h"

#include "core/AnalysisApp.h"

namespace {

using A = CAnalysisApp;

std::vector<SnapshotField> TemperatureFields() {
  // Item 426 is kept although no page edits it.
  return {{&A::m_tempRoomAir},         {&A::m_tempCompressorCompartment},
          {&A::m_tempCondenserAir},    {&A::m_tempLowCompartment},
          {&A::m_tempMediumCompartment}, {&A::m_tempAuxiliary2},
          {&A::m_roomHumidity}};
}

std::vector<SnapshotField> AccessoryFields() {
  return {{&A::m_accessoryInsideUpper},  {&A::m_accessoryInsideLower},
          {&A::m_accessoryOutside},      {&A::m_accessoryInsideLower2},
          {&A::m_accessoryInsideUpper2}, {&A::m_accessoryOutside2},
          {&A::m_defrostInterval},       {&A::m_defrostHeaterOnTime},
          {&A::m_defrostHeaterPower},    {&A::m_accessoryInsideLower3},
          {&A::m_accessoryInsideUpper3}, {&A::m_manualDefrost},
          {&A::m_defrostOnRunTime}};
}

std::vector<SnapshotField> AntiSweatFields() {
  // Items 330 and 345 to 351 are kept although no control edits them; the glass and mullion
  // flags that the page derives are not.
  return {{&A::m_antiSweatUseSource1},         {&A::m_antiSweatUseSource2},
          {&A::m_antiSweatOption3},            {&A::m_antiSweatCycleWithCompressor},
          {&A::m_antiSweatUpperRate},          {&A::m_antiSweatUpperFraction},
          {&A::m_antiSweatLowerRate},          {&A::m_antiSweatLowerFraction},
          {&A::m_antiSweatValue5},             {&A::m_antiSweatValue6},
          {&A::m_antiSweatValue7},             {&A::m_antiSweatUpperCycleRate},
          {&A::m_antiSweatUpperCycleFraction}, {&A::m_antiSweatLowerCycleRate},
          {&A::m_antiSweatLowerCycleFraction}, {&A::m_antiSweatValue12},
          {&A::m_antiSweatValue13},            {&A::m_antiSweatValue14},
          {&A::m_antiSweatValue15},            {&A::m_antiSweatValue16},
          {&A::m_antiSweatValue17},            {&A::m_antiSweatValue18},
          {&A::m_antiSweatValue19},            {&A::m_antiSweatValue20},
          {&A::m_antiSweatValue21},            {&A::m_antiSweatUseSource3},
          {&A::m_antiSweatUseSource4},         {&A::m_antiSweatUpperBackRate},
          {&A::m_antiSweatUpperBackFraction},  {&A::m_antiSweatBackRate},
          {&A::m_antiSweatBackFraction},       {&A::m_antiSweatUpperFrontRate},
          {&A::m_antiSweatUpperFrontFraction}, {&A::m_antiSweatFrontRate},
          {&A::m_antiSweatFrontFraction}};
}

}  // namespace

CTemperatures::CTemperatures(const std::string& caption, CWnd* parent, int selectPage)
    : COnePageSheet(caption, parent, selectPage, TemperatureFields()) {}

CControls::CControls(const std::string& caption, CWnd* parent, int selectPage)
    : COnePageSheet(caption, parent, selectPage, AccessoryFields()) {}

CAntisweat::CAntisweat(const std::string& caption, CWnd* parent, int selectPage)
    : COnePageSheet(caption, parent, selectPage, AntiSweatFields()) {}

WizardOutcome RunTemperatures(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CTemperatures>("Cabinet Temperatures", view, viewRect);
}

WizardOutcome RunAccessories(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CControls>("Controls", view, viewRect);
}

WizardOutcome RunAntiSweat(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CAntisweat>("Antisweat Heat", view, viewRect);
}
