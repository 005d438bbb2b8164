/*
 * Supplies the three one-page sheets with the application fields they snapshot, and gives the main
 * view one function per sheet to run it. A Run function picks the sheet class and its caption and
 * leaves the rest to RunWizardSheet. The sheet's constructor passes caption, parent and start page
 * on together with its field list, which the base template hands to CWizardSheet before it adds
 * the page. Nothing is shared between sheets: each construction builds its list anew.
 */
#include "cabinetinput/pages/OnePageSheets.h"

#include "core/AnalysisApp.h"

namespace {

// A field that the page edits but that is not listed here stays out of the sheet's snapshot, so a
// new input on the page needs an entry here too.
std::vector<SnapshotField> TemperatureFields() {
  // Item 426 is kept although no page edits it.
  return {{Input::tempRoomAir},           {Input::tempCompressorCompartment},
          {Input::tempCondenserAir},      {Input::tempLowCompartment},
          {Input::tempMediumCompartment}, {Input::tempAuxiliary2},
          {Input::roomHumidity}};
}

// Accessory and defrost inputs share one list because the sheet has a single page and takes a
// single snapshot.
std::vector<SnapshotField> AccessoryFields() {
  return {
      {Input::accessoryInsideUpper},  {Input::accessoryInsideLower},  {Input::accessoryOutside},
      {Input::accessoryInsideLower2}, {Input::accessoryInsideUpper2}, {Input::accessoryOutside2},
      {Input::defrostInterval},       {Input::defrostHeaterOnTime},   {Input::defrostHeaterPower},
      {Input::accessoryInsideLower3}, {Input::accessoryInsideUpper3}, {Input::manualDefrost},
      {Input::defrostOnRunTime}};
}

// The mullion flag has a second writer, CShell::OnWizardFinish, which recomputes it from the door
// sections.
std::vector<SnapshotField> AntiSweatFields() {
  // Items 330 and 345 to 351 are kept although no control edits them; the glass and mullion
  // flags that the page derives are not.
  return {{Input::antiSweatUseSource1},
          {Input::antiSweatUseSource2},
          {Input::antiSweatOption3},
          {Input::antiSweatCycleWithCompressor},
          {Input::antiSweatUpperRate},
          {Input::antiSweatUpperFraction},
          {Input::antiSweatLowerRate},
          {Input::antiSweatLowerFraction},
          {Input::antiSweatValue5},
          {Input::antiSweatValue6},
          {Input::antiSweatValue7},
          {Input::antiSweatUpperCycleRate},
          {Input::antiSweatUpperCycleFraction},
          {Input::antiSweatLowerCycleRate},
          {Input::antiSweatLowerCycleFraction},
          {Input::antiSweatValue12},
          {Input::antiSweatValue13},
          {Input::antiSweatValue14},
          {Input::antiSweatValue15},
          {Input::antiSweatValue16},
          {Input::antiSweatValue17},
          {Input::antiSweatValue18},
          {Input::antiSweatValue19},
          {Input::antiSweatValue20},
          {Input::antiSweatValue21},
          {Input::antiSweatUseSource3},
          {Input::antiSweatUseSource4},
          {Input::antiSweatUpperBackRate},
          {Input::antiSweatUpperBackFraction},
          {Input::antiSweatBackRate},
          {Input::antiSweatBackFraction},
          {Input::antiSweatUpperFrontRate},
          {Input::antiSweatUpperFrontFraction},
          {Input::antiSweatFrontRate},
          {Input::antiSweatFrontFraction}};
}

}  // namespace

// The field list is built before the base class exists, which works because the builder is a free
// function that touches no member.
CTemperatures::CTemperatures(const std::string& caption, CWnd* parent, int selectPage)
    : COnePageSheet(caption, parent, selectPage, TemperatureFields()) {}

CControls::CControls(const std::string& caption, CWnd* parent, int selectPage)
    : COnePageSheet(caption, parent, selectPage, AccessoryFields()) {}

CAntisweat::CAntisweat(const std::string& caption, CWnd* parent, int selectPage)
    : COnePageSheet(caption, parent, selectPage, AntiSweatFields()) {}

// The template argument decides the page and the snapshot list as well as the sheet; the outcome
// goes back to the view unchanged.
WizardOutcome RunTemperatures(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CTemperatures>("Cabinet Temperatures", view, viewRect);
}

WizardOutcome RunAccessories(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CControls>("Controls", view, viewRect);
}

WizardOutcome RunAntiSweat(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CAntisweat>("Antisweat Heat", view, viewRect);
}
