#include "cabinetinput/pages/Compartments.h"

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputFileItems.h"

namespace {

// Every field the five pages edit or write back unchanged, and the three that none of them
// shows (the compartment depth and length, the walls option), by their items in the input file.
std::vector<SnapshotField> CompartmentsSnapshot() {
  constexpr std::pair<int, int> kItemRanges[] = {{372, 425}, {480, 487}, {595, 597},
                                                 {667, 669}, {689, 689}, {707, 707}};
  const std::span<const InputItem> items = InputFileItems();
  std::vector<SnapshotField> fields;
  for (const auto& [first, last] : kItemRanges) {
    for (int item = first; item <= last; ++item) {
      fields.push_back({items[static_cast<std::size_t>(item - 1)].field});
    }
  }
  return fields;
}

// Pages added and removed by number, Next or Finish by page, the title of the page after the
// first (its section), the sheet's again on the way back to the first page. Changes are compared as in the other sections, so that the view withdraws the
// results of a run made with the old walls.
constexpr WizardSheetStyle kCompartmentsStyle{.multiPage = true,
                                              .showsSheetTitle = true,
                                              .activation = SheetActivation::Compare,
                                              .pageFlow = true,
                                              .refreshTitle = true,
                                              .enableNext = true,
                                              .pageTitles = PageTitles::LaterPages};

}  // namespace

CCompartments::CCompartments(const std::string& caption, CWnd* parent, int selectPage)
    : CWizardSheet(caption, parent, selectPage, kCompartmentsStyle, CompartmentsSnapshot()) {
  AddPage(&m_cabinets);
}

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
  if (IsCabinetType(type)) {
    name = std::string(CabinetTypeName(type, CabinetNameStyle::titled)) + " ";
  }
  const TCITEM title{TCIF_TEXT, prefix + name};
  GetTabControl()->SetItem(item, &title);
}

WizardOutcome RunCompartments(CWnd* view, const CRect& viewRect, int page) {
  return RunWizardSheet<CCompartments>("Compartments", view, viewRect, page);
}
