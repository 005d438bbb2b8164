/*
 * Runs the wizard sheet that edits the compartment sizes and walls. The constructor gives the base
 * sheet a style and a list of application fields, and puts in just the first page. The wall and
 * separator pages are members of the sheet too, but they come in later by number: MemberPage turns
 * a number into a page object, and OnPageAdded then writes the title of its tab. RunCompartments
 * is the way in from the view.
 */
#include "cabinetinput/Compartments.h"

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"

namespace {

using A = CAnalysisApp;

// Every field the five pages edit or write back unchanged, and three that none of them shows.
std::vector<SnapshotField> CompartmentsSnapshot() {
  // The entries are pointers to members, so the list holds no values of its own and can be applied
  // to the application object at different times. A field that a page newly edits has to be added
  // here as well, or a change to it takes no part in the comparison described at the style below.
  return {
      {&A::m_compartmentDepth},        {&A::m_compartmentHeight},
      {&A::m_compartmentWidth},        {&A::m_compartmentLength},
      {&A::m_compartmentInCabinet},    {&A::m_compartmentLocation},
      {&A::m_dividingWallThickness},   {&A::m_dividingWallThickness2},
      {&A::m_dividingWallThickness3},  {&A::m_storageVolumeUpper},
      {&A::m_storageVolume},           {&A::m_wallResistivity},
      {&A::m_bottomOverCompartment},   {&A::m_wallsFlag},
      {&A::m_lowerBackThickness},      {&A::m_lowerBackResistivity},
      {&A::m_lowerBottomThickness},    {&A::m_lowerBottomResistivity},
      {&A::m_lowerEdgeValue},          {&A::m_lowerEdgeResistivity},
      {&A::m_lowerEdgeHeatLeak},       {&A::m_lowerPenetrationHeat},
      {&A::m_lowerSideThickness},      {&A::m_lowerSideResistivity},
      {&A::m_lowerTopThickness},       {&A::m_lowerTopResistivity},
      {&A::m_lowerFrontValue},         {&A::m_lowerResistivity},
      {&A::m_lowerFlangeHeatLeak},     {&A::m_upperBackThickness},
      {&A::m_upperBackWallResistivity}, {&A::m_upperBottomThickness},
      {&A::m_upperBottomResistivity},  {&A::m_upperEdgeValue},
      {&A::m_upperEdgeResistivity},    {&A::m_upperEdgeHeatLeak},
      {&A::m_upperPenetrationHeat},    {&A::m_upperSideThickness},
      {&A::m_upperSideResistivity},    {&A::m_upperTopThickness},
      {&A::m_upperTopResistivity},     {&A::m_upperFrontValue},
      {&A::m_upperResistivity},        {&A::m_upperFlangeHeatLeak},
      {&A::m_cabBackThickness},        {&A::m_cabBackResistivity},
      {&A::m_cabBottomThickness},      {&A::m_cabBottomResistivity},
      {&A::m_cabEdgeValue},            {&A::m_cabEdgeResistivity},
      {&A::m_cabEdgeHeatLeak},         {&A::m_cabPenetrationHeat},
      {&A::m_cabSideThickness},        {&A::m_cabSideResistivity},
      {&A::m_cabTopThickness},         {&A::m_cabTopResistivity},
      {&A::m_cabFrontValue},           {&A::m_bottleTopResistivity},
      {&A::m_bottleBottomThickness},   {&A::m_bottleTopInsulatedFraction},
      {&A::m_cabFlangeHeatLeak},       {&A::m_topDistance},
      {&A::m_sideDistanceFF},          {&A::m_mullionWallResistivity},
      {&A::m_mullionWallThickness},    {&A::m_housingArea},
      {&A::m_housingResistivity},      {&A::m_housingThickness},
      {&A::m_housingTopFraction},      {&A::m_coldWallCabinet},
  };
}

// Sheets of every page flow: Next or Finish by page, Back, the sheet title again on the way back
// to the first page. A change is compared as in the other sections, so the view withdraws results
// that were computed with the old walls.
constexpr WizardSheetStyle kCompartmentsStyle{.multiPage = true,
                                              .showsSheetTitle = true,
                                              .activation = SheetActivation::Compare,
                                              .pageFlow = true,
                                              .refreshTitle = true,
                                              .enableNext = true};

}  // namespace

CCompartments::CCompartments(const std::string& caption, CWnd* parent, int selectPage)
    : CWizardSheet(caption, parent, selectPage, kCompartmentsStyle, CompartmentsSnapshot()) {
  AddPage(&m_cabinets);
}

// The returned pointer addresses a member of the sheet, so the caller must not delete it. The
// first page has no case because the constructor adds it directly; an unknown number gives null.
CPropertyPage* CCompartments::MemberPage(int number) {
  switch (number) {
    case kLowerWallsPage:
      return &m_lowerWalls;
    case kUpperWallsPage:
      return &m_upperWalls;
    case kCabinetWallsPage:
      return &m_cabinetWalls;
    case kSeparatorPage:
      return &m_separator;
    default:
      return nullptr;
  }
}

// Tab positions count from 0 and the first page holds 0. Lower and cabinet walls both write to tab
// 1, so they are alternatives for the same place, while upper walls expects to stand behind lower
// walls at tab 2. The separator page leaves the prefix null and keeps its own title.
void CCompartments::OnPageAdded(int number) {
  const char* prefix = nullptr;
  int item = 1;
  if (number == kLowerWallsPage) prefix = "Lower Section: ";
  if (number == kUpperWallsPage) {
    prefix = "Upper Section: ";
    item = 2;
  }
  if (number == kCabinetWallsPage) prefix = "Cabinet Section: ";
  if (!prefix) return;
  const int type = App().m_nCabinetType;
  std::string name;
  // Types count from 1 and the name table from 0: type 1 reads entry 0 and type 9 reads entry 8.
  // For a type outside that range the name stays empty and the title is the prefix alone.
  if (type >= 1 && type <= 9) {
    name = std::string(CabinetTypeNames[static_cast<std::size_t>(type - 1)]) + " ";
  }
  const TCITEM title{TCIF_TEXT, prefix + name};
  GetTabControl()->SetItem(item, &title);
}

WizardOutcome RunCompartments(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CCompartments>("Compartments", view, viewRect);
}
