/*
 * Assembles the condenser wizard sheet and tells it how to title its pages and which fields to
 * save. The constructor adds one design page, picked by the cycle type, and registers the other
 * pages under fixed numbers. PageTitle looks a number up in a table and words the title by the
 * same cycle type. CondenserSnapshot turns ranges of input-file items into a field list that the
 * constructor hands to the base sheet.
 */
#include "systeminput/CondenserSheet.h"

#include <array>
#include <utility>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputFileItems.h"

namespace {

constexpr WizardSheetStyle kCondenserStyle = {
    .multiPage = true, .showsSheetTitle = false, .pageFlow = true};

struct TitleRow {
  int number;
  const char* text;
  // Whether the single-loop sheet titles the page too; it then reads `text` without the
  // section.
  bool singleLoop;
};

// The upper-section pages and the hot-wall pages 9 and 10 have no row, so PageTitle returns an
// empty title for them.
constexpr std::array<TitleRow, 10> kTitles = {{
    {2, "Wire and Tube Condenser Geometry", true},
    {4, "Tube and Fin Condenser Geometry", true},
    {11, "Microchannel Condenser Geometry", true},
    {3, "Condenser Wire Fin Geometry", false},
    {5, "Condenser Tube and Smooth Wavy Fin Geometry", false},
    {6, "Condenser Tube and Slit Fin Geometry", false},
    {7, "Condenser Tube and Plain Fin Geometry", false},
    {8, "Condenser Tube and Herringbone Fin Geometry", false},
    {12, "Microchannel Condenser Geometry with Louver Fin", false},
    {24, "Condenser Difficult-toModel Fin Geometry", false},
}};

// The condenser's items of the input file, by number.
constexpr std::pair<int, int> kSnapshotItems[] = {
    {139, 300}, {444, 444}, {461, 463}, {470, 472}, {598, 605}, {692, 693}, {701, 702},
};

}  // namespace

// Both ends of a range count, and item numbers start at 1 while the array starts at 0: {461, 463}
// takes indexes 460, 461 and 462.
std::vector<SnapshotField> CondenserSnapshot() {
  const auto items = InputFileItems();
  std::vector<SnapshotField> fields;
  for (const auto& [first, last] : kSnapshotItems) {
    for (int item = first; item <= last; ++item) {
      fields.push_back({items[static_cast<std::size_t>(item - 1)].field});
    }
  }
  return fields;
}

CCondenser::CCondenser(const std::string& caption, CWnd* parent, int selectPage)
    : CNumberedSheet(caption, parent, selectPage, kCondenserStyle, CondenserSnapshot()) {
  // The cast gives both arms of the choice one pointer type, since the two design pages are
  // different classes.
  AddPage(App().m_cycleType == CycleType::dualLoop ? static_cast<CPropertyPage*>(&m_condDual)
                                                   : &m_condDef);
  // The design page is only ever the first page: no number adds or removes it.
  const std::pair<int, CPropertyPage*> members[] = {
      {2, &m_wireTube},         {3, &m_wireFin},
      {4, &m_tubeData},          {5, &m_fins.m_wavy},      {6, &m_fins.m_slit},
      {7, &m_fins.m_plain},      {8, &m_fins.m_bone},      {13, &m_condDefFF},
      {14, &m_wireTubeFF},       {15, &m_wireFinFF},       {16, &m_tubeDataFF},
      {17, &m_finsFF.m_wavy},    {18, &m_finsFF.m_slit},   {19, &m_finsFF.m_plain},
      {20, &m_finsFF.m_bone},    {24, &m_spiny},           {25, &m_spinyFF},
      {11, &m_micro},            {12, &m_louver},          {21, &m_microFF},
      {22, &m_louverFF},         {9, &m_hotWall},          {10, &m_otherWalls},
  };
  for (const auto& [number, page] : members) SetMemberPage(number, *page);
}

std::string CCondenser::PageTitle(int number) const {
  const bool dualLoop = App().m_cycleType == CycleType::dualLoop;
  for (const TitleRow& row : kTitles) {
    if (row.number != number) continue;
    // On a single loop page 4 gets its plain text and page 5 an empty title; on the dual loop page
    // 5 reads "Condenser Tube and Smooth Wavy Fin Geometry: Lower Section".
    if (!dualLoop) return row.singleLoop ? row.text : "";
    return std::string(row.text) + ": Lower Section";
  }
  return {};
}

WizardOutcome RunCondenserSheet(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CCondenser>("Condenser", view, viewRect);
}
