#include "cabinetinput/pages/Doors.h"

#include "cabinetinput/pages/DoorLayout.h"
#include "core/CabinetTypes.h"

namespace {

// The texts and codes that the pages edit, compared to tell the opener of a change; then the
// values the pages derive from them, restored with them on Cancel so that they keep agreeing
// with the codes, but no change of their own.
std::vector<SnapshotField> DoorsSnapshot() {
  std::vector<SnapshotField> fields = {
      {Input::airExchangeFraction},
      {Input::openingsPerHour},
      {Input::roomHumidity},
      {Input::openTime},
      {Input::upperOpeningsPerHour},
      {Input::upperRoomHumidity},
      {Input::upperOpenTime},
      {Input::verticalMullionThickness},
      {Input::verticalMullionWidth},
      {Input::verticalMullionFraction},
      {Input::horizontalMullionThickness},
      {Input::horizontalMullionHeight},
      {Input::horizontalMullionFraction},
      {Input::mullionValue},
      {Input::mullionResistivity},
      {Input::breakerHeatLower},
      {Input::breakerHeatUpper},
      {Input::gasketHeatLower},
      {Input::gasketHeatUpper},
      {Input::bottleDoorResistivity},
      {Input::bottleDoorThickness},
      {Input::bottleDoorSeparation},
      {Input::bottleGlassUValue},
      {Input::bottleOpeningsPerHour},
      {Input::bottleRoomHumidity},
      {Input::bottleOpenTime},
      {Input::doorFrameWidth},
      {Input::doorFrameFrontLip},
      {Input::milkDoorHeight},
      {Input::milkDoorThickness},
      {Input::milkDoorResistivity},
      {Input::milkDoorHeight2},
      {Input::milkOpenTime},
      {Input::milkRoomHumidity},
      {Input::milkOpeningsPerHour},
      {Input::milkDoorThickness2},
      {Input::milkDoorResistivity2},
      {Input::overDoorHeight},
      {Input::overDoorWidth},
      {Input::overDoorFaceMullion},
  };
  // The sizes, insulation and glass of the front and back door columns of both sections.
  for (const Input input : DoorColumnInputs()) fields.push_back({input});
  for (const Input code : kDoorLayoutCodes) fields.push_back({code});
  for (const Input derived :
       {Input::doorFlagA1, Input::doorFlagA2, Input::doorFlagA3, Input::doorFlagA4,
        Input::doorFlagB1, Input::doorFlagB3, Input::doorFlagC1, Input::doorFlagC2,
        Input::hasVerticalMullion, Input::hasHorizontalMullion, Input::doorFlagD1,
        Input::doorFlagD2, Input::doorFlagD3, Input::doorFlagD4, Input::milkWallSide}) {
    fields.push_back({derived, false});
  }
  using A = CAnalysisApp;
  for (int A::*count :
       {&A::m_nFullDoors, &A::m_nHalfDoors, &A::m_nDoorUnitsLower, &A::m_nDoorUnitsUpper}) {
    fields.push_back({count, false});
  }
  return fields;
}

// A later page titles the sheet with its own caption, as wizards do; the first page shows the
// title its opener prepared.
constexpr WizardSheetStyle kDoorsStyle{true, true, SheetActivation::Compare, true, true, false,
                                       PageTitles::LaterPages};

}  // namespace

CDoors::CDoors(const std::string& caption, CWnd* parent, int selectPage)
    : CWizardSheet(caption, parent, selectPage, kDoorsStyle, DoorsSnapshot()) {
  switch (App().m_nCabinetType) {
    case CabinetType::bottleCooler: AddPage(&m_bottle); break;
    case CabinetType::milkCooler: AddPage(&m_milkDoors); break;
    default:
      AddPage(&m_doorGroup);
      break;
  }
}

BOOL CDoors::OnInitDialog() {
  const BOOL result = CWizardSheet::OnInitDialog();
  m_pApp->m_hasHorizontalMullion = 0;
  return result;
}

CPropertyPage* CDoors::MemberPage(int number) {
  switch (number) {
    case kDualDoorPage:
      return &m_dualDoor;
    case kBottlePage:
      return &m_bottle;
    case kMilkDoorsPage:
      return &m_milkDoors;
    case kDoorMullionPage:
      return &m_doorMullion;
    case kOverPage:
      return &m_over;
    case kDoorFlangePage:
      return &m_doorFlange;
    default:
      return nullptr;
  }
}

bool CDoors::HoldsPage(int number) const {
  return const_cast<CDoors*>(this)->MemberPage(number) != nullptr;
}

WizardOutcome RunDoors(CWnd* view, const CRect& viewRect, int page) {
  return RunWizardSheet<CDoors>("doors", view, viewRect, page);
}
