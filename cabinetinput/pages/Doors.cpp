#include "cabinetinput/pages/Doors.h"

#include "cabinetinput/pages/DoorLayout.h"
#include "core/CabinetTypes.h"

namespace {

// The texts and codes that the pages edit, compared to tell the opener of a change; then the
// values the pages derive from them, restored with them on Cancel so that they keep agreeing
// with the codes, but no change of their own.
std::vector<SnapshotField> DoorsSnapshot() {
  using A = CAnalysisApp;
  std::vector<SnapshotField> fields = {
      {&A::m_airExchangeFraction},        {&A::m_openingsPerHour},
      {&A::m_roomHumidity},               {&A::m_frontDoorSectionSeparation},
      {&A::m_backDoorSectionSeparation},  {&A::m_openTime},
      {&A::m_frontDoorHeight},            {&A::m_backDoorHeight},
      {&A::m_backDoorResistivity},        {&A::m_backDoorThickness},
      {&A::m_frontDoorThickness},         {&A::m_frontDoorResistivity},
      {&A::m_backGlassUValue},            {&A::m_frontGlassUValue},
      {&A::m_frontHalfDoorSeparation},    {&A::m_backDoorWidth},
      {&A::m_backHalfDoorSeparation},     {&A::m_frontDoorWidth},
      {&A::m_frontFrameWidth},            {&A::m_backFrameWidth},
      {&A::m_upperBackGlassUValue},       {&A::m_upperBackDoorResistivity},
      {&A::m_upperFrontGlassUValue},      {&A::m_upperFrontDoorResistivity},
      {&A::m_upperOpeningsPerHour},       {&A::m_upperRoomHumidity},
      {&A::m_upperOpenTime},              {&A::m_upperDoorSectionSeparation},
      {&A::m_upperDoorSeparation},        {&A::m_upperFrontDoorHeight},
      {&A::m_upperBackDoorHeight},        {&A::m_upperFrontDoorWidth},
      {&A::m_upperFrontHalfSeparation},   {&A::m_upperBackHalfSeparation},
      {&A::m_upperFrontDoorThickness},    {&A::m_upperBackDoorThickness},
      {&A::m_upperBackDoorWidth},         {&A::m_upperFrontFrameWidth},
      {&A::m_upperBackFrameWidth},        {&A::m_verticalMullionThickness},
      {&A::m_verticalMullionWidth},       {&A::m_verticalMullionFraction},
      {&A::m_horizontalMullionThickness}, {&A::m_horizontalMullionHeight},
      {&A::m_horizontalMullionFraction},  {&A::m_mullionValue},
      {&A::m_mullionResistivity},         {&A::m_breakerHeatLower},
      {&A::m_breakerHeatUpper},           {&A::m_gasketHeatLower},
      {&A::m_gasketHeatUpper},            {&A::m_bottleDoorResistivity},
      {&A::m_bottleDoorThickness},        {&A::m_bottleDoorSeparation},
      {&A::m_bottleGlassUValue},          {&A::m_bottleOpeningsPerHour},
      {&A::m_bottleRoomHumidity},         {&A::m_bottleOpenTime},
      {&A::m_doorFrameWidth},             {&A::m_doorFrameFrontLip},
      {&A::m_milkDoorHeight},             {&A::m_milkDoorThickness},
      {&A::m_milkDoorResistivity},        {&A::m_milkDoorHeight2},
      {&A::m_milkOpenTime},               {&A::m_milkRoomHumidity},
      {&A::m_milkOpeningsPerHour},        {&A::m_milkDoorThickness2},
      {&A::m_milkDoorResistivity2},       {&A::m_overDoorHeight},
      {&A::m_overDoorWidth},              {&A::m_overDoorFaceMullion},
  };
  for (int A::*code : kDoorLayoutCodes) fields.push_back({code});
  for (int A::*derived :
       {&A::m_doorFlagA1, &A::m_doorFlagA2, &A::m_doorFlagA3, &A::m_doorFlagA4, &A::m_doorFlagB1,
        &A::m_doorFlagB3, &A::m_doorFlagC1, &A::m_doorFlagC2, &A::m_hasVerticalMullion,
        &A::m_hasHorizontalMullion, &A::m_doorFlagD1, &A::m_doorFlagD2, &A::m_doorFlagD3,
        &A::m_doorFlagD4, &A::m_milkWallSide, &A::m_nFullDoors, &A::m_nHalfDoors,
        &A::m_nDoorUnitsLower, &A::m_nDoorUnitsUpper}) {
    fields.push_back({derived, false});
  }
  return fields;
}

constexpr WizardSheetStyle kDoorsStyle{true, true, SheetActivation::Compare, true, true, false};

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

LRESULT CDoors::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CWizardSheet::WindowProc(message, wParam, lParam);
  // A later page titles the sheet with its own caption, as wizards do; the first page shows
  // the title its opener prepared.
  if (message == WM_COMMAND && (LOWORD(wParam) == ID_WIZNEXT || LOWORD(wParam) == ID_WIZBACK)) {
    if (CPropertyPage* page = GetActivePage()) {
      SetWindowText(GetActiveIndex() == 0 ? App().m_sheetTitle : page->GetWindowText());
    }
  }
  return result;
}

bool CDoors::HoldsPage(int number) const {
  return const_cast<CDoors*>(this)->MemberPage(number) != nullptr;
}

WizardOutcome RunDoors(CWnd* view, const CRect& viewRect) {
  return RunWizardSheet<CDoors>("doors", view, viewRect);
}
