/*
 * Builds the five evaporator sheets, supplies their page titles and picks the sheet to run.
 * RunEvaporatorSheet chooses the class from the refrigerator category and, for single-loop models,
 * the cabinet type. The CEvaporatorSheet constructor registers the shared tube and fin pages by
 * number; the derived one then adds its design page to open with and registers the rest. PageTitle
 * looks a page number up in a constant table, so the numbers there must agree with those given to
 * SetMemberPage.
 */
#include "systeminput/EvaporatorSheets.h"

#include <array>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"

namespace {

constexpr WizardSheetStyle kEvaporatorStyle = {
    .multiPage = true, .showsSheetTitle = false, .pageFlow = true};

// The text must not be null, because the PageTitle methods build a std::string from it; a null
// alternative means the text serves both cases.
struct PageTitleRow {
  int number;
  int item;
  const char* text;
  // Under the dual loop (over / under) or for a double-service milk cooler, when it differs.
  const char* alternative;
};

template <std::size_t N>
const PageTitleRow* RowOf(const std::array<PageTitleRow, N>& rows, int number) {
  // The first match wins, so a number should stand only once in a table. The rows need no order:
  // 11 and 12 come before 5.
  for (const PageTitleRow& row : rows) {
    if (row.number == number) return &row;
  }
  return nullptr;
}

// The array size must equal the number of rows. A larger one would add zeroed rows, number 0 with
// null text, and a lookup of page 0 would then find one instead of nothing.
constexpr std::array<PageTitleRow, 12> kEvaporatorTitles = {{
    {1, 1, "Tube and Fin Evaporator Geometry", "Tube and Fin Evaporator Geometry: Lower Section"},
    {2, 2, "Tube and Plain Fin Evaporator Geometry",
     "Tube and Plain Fin Evaporator Geometry: Lower Section"},
    {3, 2, "Tube and Wavy Fin Evaporator Geometry",
     "Tube and Wavy Fin Evaporator Geometry: Lower Section"},
    {4, 2, "Tube and Herringbone Fin Evaporator Geometry",
     "Tube and Herringbone Fin Evaporator Geometry: Lower Section"},
    {11, 2, "Evaporator Difficult-to-Model Fin Geometry",
     "Evaporator Difficult-to-Model Fin Geometry: Lower  Section"},
    {12, 5, "Evaporator Difficult-to-Model Fin Geometry",
     "Evaporator Difficult-to-Model Fin Geometry: Upper Section"},
    {5, 3, "Two-door Refrigerator, Lorenz Cycle, Fresh Food Section Evaporator (Natural Convection)",
     nullptr},
    {6, 3, "Dual Loop Cycle: Upper Section Evaporator", nullptr},
    {7, 4, "Tube and Fin Evaporator Geometry: Upper Section", nullptr},
    {8, 5, "Tube and Plain Fin Evaporator Geometry: Upper Section", nullptr},
    {9, 5, "Tube and Wavy Fin Evaporator Geometry: Medium Temperature Section", nullptr},
    {10, 5, "Tube and Herringbone Fin Evaporator Geometry: Upper Section", nullptr},
}};

// There is no row for page 5, which this sheet also registers, so its title comes back empty.
constexpr std::array<PageTitleRow, 5> kChestTitles = {{
    {1, 1, "Horizontal Bottle Cooler Evaporator - Tube and Fin", nullptr},
    {2, 2, "Horizontal Bottle Cooler Evaporator - Tube and Plain Fin", nullptr},
    {3, 2, "Horizontal Bottle Cooler Evaporator - Tube and Smooth Wavy Fin", nullptr},
    {4, 2, "Horizontal Bottle Cooler Evaporator - Tube and Herringbone Fin", nullptr},
    {11, 2, "Horizontal Bottle Cooler Evaporator - Difficult-to-Model Evaporator Fin", nullptr},
}};

// The milk cooler's and the upright cabinets' titles; only the milk cooler titles page 5.
constexpr std::array<PageTitleRow, 6> kUprightTitles = {{
    {1, 1, "Tube and Fin Evaporator Geometry", nullptr},
    {2, 2, "Tube and Plain Fin Evaporator Geometry", nullptr},
    {3, 2, "Tube and Wavy Fin Evaporator Geometry", nullptr},
    {4, 2, "Tube and Herringbone Fin Evaporator Geometry", nullptr},
    {11, 2, "Evaporator Difficult-to-Model Fin Geometry", nullptr},
    {5, 1, "Cold Wall Tubing for Milk Cooler: Single Service",
     "Cold Wall Tubing for Milk Cooler: Double Service"},
}};

// The title of a page of an upright sheet other than the milk cooler's.
std::string UprightTitle(int number) {
  // Page 5 is shut out before the lookup because its row holds the milk cooler's wording; the
  // other uprights have a page 5 too, and it gets an empty title here. Page 6 has no row and ends
  // the same way.
  const PageTitleRow* row = number == 5 ? nullptr : RowOf(kUprightTitles, number);
  return row ? row->text : "";
}

}  // namespace

// Cancel restores what the pages bind: the sheet lists no field of its own.
CEvaporatorSheet::CEvaporatorSheet(const std::string& caption, CWnd* parent, int selectPage)
    : CNumberedSheet(caption, parent, selectPage, kEvaporatorStyle) {
  // Only the shared pages can be registered here: the derived sheet's page members are not
  // constructed until this constructor has finished.
  SetMemberPage(1, m_coil.m_tube);
  SetMemberPage(2, m_coil.m_plainFin);
  SetMemberPage(3, m_coil.m_wavy);
  SetMemberPage(4, m_coil.m_bone);
  SetMemberPage(11, m_coil.m_userFin);
}

CEvaporator::CEvaporator(const std::string& caption, CWnd* parent, int selectPage)
    : CEvaporatorSheet(caption, parent, selectPage) {
  // The design page is page 0 and is added at once; the pages below are filed under their numbers
  // for a later Next to add.
  AddPage(&m_evapDef);
  SetMemberPage(5, m_dualEvap);
  SetMemberPage(6, m_evapDefFF);
  SetMemberPage(7, m_coilFF.m_tube);
  SetMemberPage(8, m_coilFF.m_plainFin);
  SetMemberPage(9, m_coilFF.m_wavy);
  SetMemberPage(10, m_coilFF.m_bone);
  SetMemberPage(12, m_coilFF.m_userFin);
}

std::string CEvaporator::PageTitle(int number) const {
  const PageTitleRow* row = RowOf(kEvaporatorTitles, number);
  if (!row) return {};
  // The sheet is chosen by the refrigerator category but the wording by the cycle type, since this
  // model can also run both sections on one loop. Under the dual loop page 1 gains "Lower
  // Section"; page 7 has no alternative and reads the same either way.
  const bool dualLoop = App().m_cycleType == CycleType::dualLoop;
  return dualLoop && row->alternative ? row->alternative : row->text;
}

CChest::CChest(const std::string& caption, CWnd* parent, int selectPage)
    : CEvaporatorSheet(caption, parent, selectPage) {
  AddPage(&m_chestDef);
  SetMemberPage(5, m_chestFreezer);
}

std::string CChest::PageTitle(int number) const {
  const PageTitleRow* row = RowOf(kChestTitles, number);
  return row ? row->text : "";
}

CMilkEvap::CMilkEvap(const std::string& caption, CWnd* parent, int selectPage)
    : CEvaporatorSheet(caption, parent, selectPage) {
  AddPage(&m_milk);
  SetMemberPage(5, m_milkWall);
}

std::string CMilkEvap::PageTitle(int number) const {
  const PageTitleRow* row = RowOf(kUprightTitles, number);
  if (!row) return {};
  // The milk cooler's single-service flag (file item 494).
  const bool singleService = App().m_milkWallSide != 0;
  // Only page 5 has an alternative: with the flag at 0 it reads Double Service, with any other
  // value Single Service.
  return row->alternative && !singleService ? row->alternative : row->text;
}

CUpright::CUpright(const std::string& caption, CWnd* parent, int selectPage)
    : CEvaporatorSheet(caption, parent, selectPage) {
  AddPage(&m_upDef);
  SetMemberPage(5, m_upNormal);
}

std::string CUpright::PageTitle(int number) const {
  return UprightTitle(number);
}

CType2Evap::CType2Evap(const std::string& caption, CWnd* parent, int selectPage)
    : CEvaporatorSheet(caption, parent, selectPage) {
  AddPage(&m_type2EvapDef);
  SetMemberPage(5, m_coldA);
  SetMemberPage(6, m_coldB);
}

std::string CType2Evap::PageTitle(int number) const {
  return UprightTitle(number);
}

WizardOutcome RunEvaporatorSheet(CWnd* view, const CRect& viewRect) {
  const CAnalysisApp& app = App();
  const char* caption = "Evaporator";
  switch (app.m_refrigCategory) {
    case RefrigeratorCategory::dualLoop:
      return RunWizardSheet<CEvaporator>(caption, view, viewRect);
    case RefrigeratorCategory::singleLoop:
      // The two cabinets with sheets of their own are tested first; every other type of a
      // single-loop model falls through to CUpright.
      if (app.m_nCabinetType == CabinetType::uprightInteriorCoil)
        return RunWizardSheet<CType2Evap>(caption, view, viewRect);
      if (app.m_nCabinetType == CabinetType::milkCooler)
        return RunWizardSheet<CMilkEvap>(caption, view, viewRect);
      return RunWizardSheet<CUpright>(caption, view, viewRect);
    case RefrigeratorCategory::bottleCooler:
      return RunWizardSheet<CChest>(caption, view, viewRect);
    default:
      return {};
  }
}
