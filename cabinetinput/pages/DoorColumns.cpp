/*
 * Keeps a front and a back column of door choices and typed sizes in step between the dialog, the
 * page's working copies and the application object. OnInitDialog loads codes and texts into
 * m_codes and m_texts and fills the lists; each selection then updates one code, the controls and
 * the derived flags. Texts are converted to display units on loading and back on storing.
 * LeaveForward applies the height rule, checks ranges, stores and counts, in that order. The
 * derived classes supply the slots, the counts and the choice of next page, which reads flags
 * written earlier.
 */
#include "cabinetinput/pages/DoorColumns.h"

#include "core/CabinetTypes.h"
#include "core/InputTable.h"
#include "platform/ui/DataExchange.h"
#include "wizard/InputRangeRefusal.h"
#include "wizard/WizardMessages.h"

namespace {

constexpr int kLength = 12;
constexpr int kResistivity = 19;
constexpr int kGlassU = 24;
constexpr int kAsTyped = -1;

// A door code is an index into these lists, so their order is part of the stored data: 0 and 1 are
// solid, 2 and 3 glass, and odd codes are half doors. ColumnState relies on that pattern.
constexpr std::array<const char*, 4> kFullAndHalf = {"Solid Full", "Solid Half", "Glass Full",
                                                     "Glass Half"};
constexpr std::array<const char*, 2> kFullOnly = {"Solid Full", "Glass Full"};
constexpr const char* kNone = "None";

// The code of "None" in the back list equals the number of door entries, because FillList appends
// it after them: 4 after four entries, 2 after two. Lengthening a list means changing its constant
// as well.
constexpr int kBackNoneFullAndHalf = 4;
constexpr int kBackNoneFullOnly = 2;

// The row order must follow DoorRowIndex, since the code picks rows by that index. With
// storedSlots at kSlotFrontUpper, this page writes slots 0 to 11 and leaves the two upper-section
// codes alone.
const DoorColumnsDesc kDoorGroupDesc = {
    408,
    1944,
    1945,
    {{
        {1691, "Average door height (in)", 1921, 1952, Input::frontDoorHeight,
         Input::backDoorHeight, kLength},
        {1722, "Average door width (in)", 1976, 1977, Input::frontDoorWidth, Input::backDoorWidth,
         kLength},
        {1910, "Average door section separation (in)", 1902, 1953,
         Input::frontDoorSectionSeparation, Input::backDoorSectionSeparation, kLength},
        {1973, "Average half-door separation (in)", 1971, 1972, Input::frontHalfDoorSeparation,
         Input::backHalfDoorSeparation, kLength},
        {1911, "Average door thickness (in)", 1946, 1947, Input::frontDoorThickness,
         Input::backDoorThickness, kLength},
        {1943, "Solid door resistivity (hr-ft2-F/Btu-in)", 1948, 1949, Input::frontDoorResistivity,
         Input::backDoorResistivity, kResistivity},
        {1942, "Glass-pack U-value (Btu/hr-ft2-F)*", 1950, 1951, Input::frontGlassUValue,
         Input::backGlassUValue, kGlassU},
        {0, nullptr, 2063, 2064, Input::frontFrameWidth, Input::backFrameWidth, kAsTyped},
    }},
    1949,
    {Input::doorFlagA1, Input::doorFlagA3, Input::doorFlagB1, Input::doorFlagB3,
     Input::hasVerticalMullion, Input::doorFlagD1, Input::doorFlagD2},
    true,
    kSlotFrontUpper,
};

// The section's flags are a separate set from those of kDoorGroupDesc, so neither page overwrites
// the other's glass or half-door results through its table. A plainEdit of 0 matches no control
// here, which gives all 16 boxes a number filter.
const DoorColumnsDesc kDualDoorDesc = {
    416,
    1934,
    1935,
    {{
        {1691, "Average door height (in)", 2011, 2012, Input::upperFrontDoorHeight,
         Input::upperBackDoorHeight, kLength},
        {1722, "Average door width (in)", 2014, 2015, Input::upperFrontDoorWidth,
         Input::upperBackDoorWidth, kLength},
        {2018, "Average door section separation (in)", 1873, 1875,
         Input::upperDoorSectionSeparation, Input::upperDoorSeparation, kLength},
        {2013, "Average half-door separation (in)", 1937, 1939, Input::upperFrontHalfSeparation,
         Input::upperBackHalfSeparation, kLength},
        {1941, "Average door thickness (in)", 1936, 1938, Input::upperFrontDoorThickness,
         Input::upperBackDoorThickness, kLength},
        {1943, "Solid door resistivity (hr-ft2-F/Btu-in)", 1903, 1907,
         Input::upperFrontDoorResistivity, Input::upperBackDoorResistivity, kResistivity},
        {1942, "Glass-pack U-value (Btu/hr-ft2-F)*", 1908, 1909, Input::upperFrontGlassUValue,
         Input::upperBackGlassUValue, kGlassU},
        {0, nullptr, 2063, 2064, Input::upperFrontFrameWidth, Input::upperBackFrameWidth, kAsTyped},
    }},
    0,
    {Input::doorFlagA2, Input::doorFlagA4, Input::doorFlagC1, Input::doorFlagC2,
     Input::hasHorizontalMullion, Input::doorFlagD3, Input::doorFlagD4},
    false,
    kDoorSlotCount,
};

const DoorPictureViews kDoorPictures = {410, "Press F5 to View Glass Door", 411,
                                        "Press F5 to View Solid Door",
                                        "Press F5 to View Glass Door"};

int FrontEntries(DoorListKind kind) {
  return kind == DoorListKind::FullAndHalf ? static_cast<int>(kFullAndHalf.size())
                                           : static_cast<int>(kFullOnly.size());
}

// One more than the front for "None". FrontOnly has "None" as its sole back entry, so its only
// valid back code is 0, not 2 as under FullOnly.
int BackEntries(DoorListKind kind) {
  switch (kind) {
    case DoorListKind::FullAndHalf:
      return static_cast<int>(kFullAndHalf.size()) + 1;
    case DoorListKind::FullOnly:
      return static_cast<int>(kFullOnly.size()) + 1;
    default:
      return 1;
  }
}

// The position of an entry becomes the door code, so the combo boxes must keep insertion order; a
// sorted list would change what the stored codes mean.
void FillList(CComboBox& list, DoorListKind kind, bool back) {
  list.ResetContent();
  // Skipped only for the back list of FrontOnly, which then holds nothing but "None".
  if (!back || kind != DoorListKind::FrontOnly) {
    if (kind == DoorListKind::FullAndHalf) {
      for (const char* entry : kFullAndHalf) list.AddString(entry);
    } else {
      for (const char* entry : kFullOnly) list.AddString(entry);
    }
  }
  if (back) list.AddString(kNone);
}

}  // namespace

// Walks both tables and gives 32 inputs: two sections of eight rows, the front input before the
// back one in each row. A row added to a table is picked up here without further change.
std::vector<Input> DoorColumnInputs() {
  std::vector<Input> inputs;
  for (const DoorColumnsDesc* desc : {&kDoorGroupDesc, &kDualDoorDesc}) {
    for (const DoorRow& row : desc->rows)
      inputs.insert(inputs.end(), {row.frontInput, row.backInput});
  }
  return inputs;
}

// Turns list indexes into flags and expects codes already limited to their lists. Under
// FullAndHalf, front 3 and back 4 give a glass front with half doors and a hidden back that is
// neither glass nor half.
DoorColumnState ColumnState(DoorListKind kind, int frontCode, int backCode) {
  DoorColumnState s;
  switch (kind) {
    case DoorListKind::FullAndHalf:
      s.frontGlass = frontCode >= 2;
      s.frontHalf = frontCode == 1 || frontCode == 3;
      s.backHidden = backCode == kBackNoneFullAndHalf;
      // "None" is 4 and would pass the test for glass, so the hidden case is excluded first.
      s.backGlass = !s.backHidden && backCode >= 2;
      s.backHalf = backCode == 1 || backCode == 3;
      break;
    case DoorListKind::FullOnly:
      s.frontGlass = frontCode == 1;
      s.backHidden = backCode == kBackNoneFullOnly;
      s.backGlass = !s.backHidden && backCode != 0;
      break;
    case DoorListKind::FrontOnly:
      s.frontGlass = frontCode == 1;
      // The back code is ignored: its single entry has index 0, which would mean solid doors under
      // the other kinds.
      s.backHidden = true;
      break;
  }
  return s;
}

// A hidden back adds nothing, so the result runs from 1 to 4. Half doors in front with full doors
// at the back give 2 + 1 = 3.
int DoorUnits(const DoorColumnState& state) {
  const int front = state.frontHalf ? 2 : 1;
  const int back = state.backHidden ? 0 : (state.backHalf ? 2 : 1);
  return front + back;
}

// Keeps a reference to the table, which must therefore outlive the page; the two tables are
// constants of static lifetime. The base class is built before m_desc is set, so its arguments
// come from the parameter.
CDoorColumns::CDoorColumns(const DoorColumnsDesc& desc)
    : CDoorPage(desc.templateId, 170, kDoorPictures, true), m_desc(desc) {
  MapCommand(static_cast<UINT>(desc.frontCombo), [this] { OnSelectionChange(true); });
  MapCommand(static_cast<UINT>(desc.backCombo), [this] { OnSelectionChange(false); });
  // These rows are copied across whenever a box loses the focus. Height has its own handler
  // because half and full doors differ in height, and the insulation and glass rows are not
  // copied, as the two columns may be of different kinds. The lambdas take row by value since it
  // ends with the loop.
  for (const int row : {kRowWidth, kRowHalfSep, kRowSectionSep}) {
    MapKillFocus(desc.rows[row].front, [this, row] { CopyRow(row, true); });
    MapKillFocus(desc.rows[row].back, [this, row] { CopyRow(row, false); });
  }
  MapKillFocus(desc.rows[kRowHeight].front, [this] { OnSyncHeight(true); });
  MapKillFocus(desc.rows[kRowHeight].back, [this] { OnSyncHeight(false); });
}

void CDoorColumns::DoDataExchange(CDataExchange* pDX) {
  CDoorPage::DoDataExchange(pDX);
  DDX_Control(pDX, m_desc.frontCombo, m_frontList);
  DDX_Control(pDX, m_desc.backCombo, m_backList);
  // Advances only when a number box is attached, so the plain box leaves no gap. The lower
  // section's page uses 15 of the 16 elements and the upper one all 16.
  std::size_t next = 0;
  for (const DoorRow& row : m_desc.rows) {
    for (const int id : {row.front, row.back}) {
      if (id == m_desc.plainEdit) {
        DDX_Control(pDX, id, m_plainEdit);
      } else {
        DDX_Control(pDX, id, m_numberEdits[next++]);
      }
    }
  }
  for (std::size_t r = 0; r < m_desc.rows.size(); ++r) {
    DDX_Text(pDX, m_desc.rows[r].front, m_texts[r][0]);
    DDX_Text(pDX, m_desc.rows[r].back, m_texts[r][1]);
  }
}

// The codes must be loaded before SetupControls, which selects list entries by them. The half-door
// flag is cleared on entry and gets its value again only when LeaveForward succeeds.
BOOL CDoorColumns::OnInitDialog() {
  CDoorPage::OnInitDialog();
  LoadFromApp();
  SetupControls();
  WholeOf(*m_pApp, m_desc.flags.anyHalfDoors) = 0;
  return TRUE;
}

int CDoorColumns::Sections() const {
  return m_pApp->m_doorSections;
}

bool CDoorColumns::SectionSeparationsEnabled(DoorListKind kind) const {
  return kind == DoorListKind::FullOnly || Sections() > 1;
}

DoorColumnState CDoorColumns::State() const {
  const DoorLists lists = Lists();
  return ColumnState(lists.kind, m_codes[static_cast<std::size_t>(lists.frontSlot)],
                     m_codes[static_cast<std::size_t>(lists.backSlot)]);
}

// Fills m_codes for all slots, not just the two shown, because StoreToApp writes a whole range of
// slots back.
void CDoorColumns::LoadFromApp() {
  const CAnalysisApp& app = *m_pApp;
  m_codes = LoadDoorCodes(app);
  const DoorLists lists = Lists();
  // References into m_codes, so the results of DoorCodeWithin replace the loaded codes and are
  // what a later store writes.
  auto& front = m_codes[static_cast<std::size_t>(lists.frontSlot)];
  auto& back = m_codes[static_cast<std::size_t>(lists.backSlot)];
  front = DoorCodeWithin(front, FrontEntries(lists.kind));
  back = DoorCodeWithin(back, BackEntries(lists.kind));
  std::vector<UnitText> units;
  for (std::size_t r = 0; r < m_desc.rows.size(); ++r) {
    const DoorRow& row = m_desc.rows[r];
    m_texts[r][0] = TextOf(app, row.frontInput);
    m_texts[r][1] = TextOf(app, row.backInput);
    if (row.unit != kAsTyped) {
      // The list holds pointers into m_texts, so ConvertUnits changes those strings in place.
      // Frame widths are left out and stay as typed.
      units.push_back({&m_texts[r][0], row.unit});
      units.push_back({&m_texts[r][1], row.unit});
    }
  }
  ConvertUnits(units, false);
  UpdateData(false);
}

// Converts a copy, which lets TypedValuesHold test model units while m_texts still matches the
// boxes. The pointers refer to the local copy and are used only before it is returned.
DoorColumnTexts CDoorColumns::StoredTexts() const {
  DoorColumnTexts texts = m_texts;
  std::vector<UnitText> units;
  for (std::size_t r = 0; r < m_desc.rows.size(); ++r) {
    if (m_desc.rows[r].unit == kAsTyped) continue;
    units.push_back({&texts[r][0], m_desc.rows[r].unit});
    units.push_back({&texts[r][1], m_desc.rows[r].unit});
  }
  ConvertUnits(units, true);
  return texts;
}

// Afterwards m_texts holds model units while the boxes still show display units. Reading the
// controls first keeps a second call from converting twice; for the same reason UpdateData(false)
// must not follow without a new read.
void CDoorColumns::StoreToApp() {
  UpdateData(true);
  m_texts = StoredTexts();
  CAnalysisApp& app = *m_pApp;
  for (std::size_t r = 0; r < m_desc.rows.size(); ++r) {
    TextOf(app, m_desc.rows[r].frontInput) = m_texts[r][0];
    TextOf(app, m_desc.rows[r].backInput) = m_texts[r][1];
  }
  for (int slot = 0; slot < m_desc.storedSlots; ++slot) {
    WholeOf(app, kDoorLayoutCodes[static_cast<std::size_t>(slot)]) =
        m_codes[static_cast<std::size_t>(slot)];
  }
}

// Works on m_texts as last read, so the caller has to run UpdateData(true) first. The ranges are
// compared in model units, and the first refusal ends the check, front column before back.
bool CDoorColumns::TypedValuesHold() {
  const DoorColumnTexts texts = StoredTexts();
  const DoorColumnState s = State();
  for (const auto& [column, glass] : {std::pair{0, s.frontGlass}, std::pair{1, s.backGlass}}) {
    if (column == 1 && s.backHidden) continue;
    for (std::size_t r = 0; r < m_desc.rows.size(); ++r) {
      const DoorRow& row = m_desc.rows[r];
      // Solid doors take insulation, glass doors a glass pack in a frame.
      const int index = static_cast<int>(r);
      const bool insulation = index == kRowThickness || index == kRowResistivity;
      const bool glassPack = index == kRowGlassU || index == kRowFrame;
      // A solid column skips the glass U-value and frame rows, and a glass one skips thickness and
      // resistivity, so a leftover value of the other kind cannot hold up the user. The four size
      // and separation rows are checked for both kinds.
      if ((insulation && glass) || (glassPack && !glass)) continue;
      const int control = column == 0 ? row.front : row.back;
      const Input input = column == 0 ? row.frontInput : row.backInput;
      if (RefuseOutsideRange(*this, control, input, texts[r][static_cast<std::size_t>(column)]))
        return false;
    }
  }
  return true;
}

void CDoorColumns::SetupControls() {
  const DoorLists lists = Lists();
  // While this is set OnSelectionChange returns at once, so filling the lists can neither
  // overwrite m_codes nor trigger a page update.
  m_bSelecting = true;
  FillList(m_frontList, lists.kind, false);
  FillList(m_backList, lists.kind, true);
  m_frontList.SetCurSel(m_codes[static_cast<std::size_t>(lists.frontSlot)]);
  m_backList.SetCurSel(m_codes[static_cast<std::size_t>(lists.backSlot)]);
  m_bSelecting = false;
  if (m_pApp->m_bEnglishUnits) {
    for (const DoorRow& row : m_desc.rows) {
      // The frame row has label 0 and is passed over. Without English units the captions of the
      // dialog template stay.
      if (row.label != 0) SetDlgItemText(row.label, row.english);
    }
  }
  UpdateDoorControls();
  UpdateData(false);
}

// Derives everything from the current codes, so it can be called after any change without knowing
// the previous choice. The flags go straight into the application object, ahead of the codes and
// texts, which wait for StoreToApp.
void CDoorColumns::UpdateDoorControls() {
  CAnalysisApp& app = *m_pApp;
  const DoorSectionFlags& f = m_desc.flags;
  WholeOf(app, f.halfChoiceFront) = 0;
  WholeOf(app, f.halfChoiceBack) = 0;
  // These are the upper section's half-door flags. A choice on the lower section's page resets
  // them, and the upper page sets them again from its own codes.
  if (m_desc.clearsUpperChoices) app.m_doorFlagC1 = app.m_doorFlagC2 = 0;

  const DoorListKind kind = Lists().kind;
  const DoorColumnState s = State();
  const auto& rows = m_desc.rows;
  // Solid doors take insulation, glass doors a glass pack in a frame.
  for (const auto& [column, glass] : {std::pair{0, s.frontGlass}, std::pair{1, s.backGlass}}) {
    const auto id = [&](int row) { return column == 0 ? rows[row].front : rows[row].back; };
    EnableControl(id(kRowResistivity), !glass);
    EnableControl(id(kRowThickness), !glass);
    EnableControl(id(kRowGlassU), glass);
    EnableControl(id(kRowFrame), glass);
  }
  WholeOf(app, f.glassFront) = s.frontGlass ? 1 : 0;
  WholeOf(app, f.glassBack) = s.backGlass ? 1 : 0;
  // The back boxes are hidden rather than greyed when there are no back doors. Their texts stay in
  // m_texts and return if doors are chosen again.
  for (const DoorRow& row : rows) ShowControl(row.back, !s.backHidden);

  const bool sections = SectionSeparationsEnabled(kind);
  EnableControl(rows[kRowSectionSep].front, sections);
  EnableControl(rows[kRowSectionSep].back, sections);
  WholeOf(app, f.halfChoiceFront) = s.frontHalf ? 1 : 0;
  WholeOf(app, f.halfChoiceBack) = s.backHalf ? 1 : 0;
  EnableControl(rows[kRowHalfSep].front, s.frontHalf);
  EnableControl(rows[kRowHalfSep].back, s.backHalf);
}

// Changes only the working code of the slot in use. The half-door flags are brought up to date
// before ShowNextOrFinish because NextPageNumber reads them.
void CDoorColumns::OnSelectionChange(bool front) {
  if (m_bSelecting) return;
  const DoorLists lists = Lists();
  const int selected = (front ? m_frontList : m_backList).GetCurSel();
  // GetCurSel gives a negative value when nothing is selected, which must not become a door code.
  if (selected < 0) return;
  m_codes[static_cast<std::size_t>(front ? lists.frontSlot : lists.backSlot)] = selected;
  UpdateDoorControls();
  ShowNextOrFinish();
}

// Reads the whole page before changing one row, since the closing UpdateData(false) rewrites every
// box and would otherwise drop newly typed text. Both columns of a row share a unit, so the
// displayed text can be copied as it is.
void CDoorColumns::CopyRow(int row, bool fromFront) {
  if (!m_pApp->m_bSyncFrontBackDoors) return;
  UpdateData(true);
  auto& texts = m_texts[static_cast<std::size_t>(row)];
  if (fromFront) {
    texts[1] = texts[0];
  } else {
    texts[0] = texts[1];
  }
  UpdateData(false);
}

// The two height flags are cleared even when front and back are not kept in step, so they are set
// only while that option is on.
void CDoorColumns::OnSyncHeight(bool fromFront) {
  CAnalysisApp& app = *m_pApp;
  WholeOf(app, m_desc.flags.halfDoorsFront) = 0;
  WholeOf(app, m_desc.flags.halfDoorsBack) = 0;
  if (!app.m_bSyncFrontBackDoors) return;
  const DoorColumnState s = State();
  WholeOf(app, m_desc.flags.halfDoorsFront) = s.frontHalf ? 1 : 0;
  WholeOf(app, m_desc.flags.halfDoorsBack) = s.backHalf ? 1 : 0;
  // A half door is about half as high as a full one: only like columns share a height.
  if (s.frontHalf == s.backHalf) CopyRow(kRowHeight, fromFront);
}

// The front height wins: with 60 in front and 58 at the back, the first call makes both 60 and the
// second copies 60 back. The range check precedes StoreToApp, so a refused value never reaches the
// model's texts.
bool CDoorColumns::LeaveForward() {
  OnSyncHeight(true);
  OnSyncHeight(false);
  if (!UpdateData(true) || !TypedValuesHold()) return false;
  StoreToApp();
  CountDoors();
  const DoorSectionFlags& f = m_desc.flags;
  // Relies on the choice flags that UpdateDoorControls set at the last selection; half doors in
  // either column are enough.
  WholeOf(*m_pApp, f.anyHalfDoors) =
      (WholeOf(*m_pApp, f.halfChoiceFront) || WholeOf(*m_pApp, f.halfChoiceBack)) ? 1 : 0;
  return true;
}

void CDoorColumns::OnCancel() {
  PageOnCancel();
}

// ---- The cabinet, or the lower section of the over / under model

CDoorGroup::CDoorGroup() : CDoorColumns(kDoorGroupDesc) {}

// Without an application object the type counts as 0 and takes the default lists.
DoorLists CDoorGroup::Lists() const {
  switch (m_pApp ? m_pApp->m_nCabinetType : 0) {
    case CabinetType::backBar:
      return {DoorListKind::FullOnly, kSlotFrontBackBar, kSlotBackBackBar};
    case CabinetType::worktop:
    case CabinetType::baseModel:
      return {DoorListKind::FrontOnly, kSlotFrontWorktop, kSlotBackWorktop};
    case CabinetType::overUnder:
      return {DoorListKind::FullAndHalf, kSlotFrontLower, kSlotBackLower};
    default:
      return {DoorListKind::FullAndHalf, kSlotFront, kSlotBack};
  }
}

// The base model can type these separations even with a single section; other types follow the
// general rule.
bool CDoorGroup::SectionSeparationsEnabled(DoorListKind kind) const {
  return m_pApp->m_nCabinetType == CabinetType::baseModel ||
         CDoorColumns::SectionSeparationsEnabled(kind);
}

// All four counts are cleared first, because each cabinet type fills only some of them and a
// change of type would leave old numbers behind. The upper section's units stay 0 until CDualDoor
// counts them.
void CDoorGroup::CountDoors() {
  CAnalysisApp& app = *m_pApp;
  app.m_nFullDoors = app.m_nHalfDoors = app.m_nDoorUnitsLower = app.m_nDoorUnitsUpper = 0;
  const int n = Sections();
  const DoorColumnState s = State();
  switch (app.m_nCabinetType) {
    case CabinetType::backBar: app.m_nFullDoors = s.backHidden ? n : 2 * n; break;
    case CabinetType::worktop:
    case CabinetType::baseModel: app.m_nFullDoors = n; break;
    case CabinetType::overUnder: app.m_nDoorUnitsLower = DoorUnits(s); break;
    default:
      // The default types count doors over all sections. Three sections with half doors in front
      // and full doors at the back give 6 half doors and 3 full ones; the front is never hidden.
      for (const auto& [hidden, half] : {std::pair{false, s.frontHalf},
                                         std::pair{s.backHidden, s.backHalf}}) {
        if (hidden) continue;
        (half ? app.m_nHalfDoors : app.m_nFullDoors) += half ? 2 * n : n;
      }
      break;
  }
}

// The over / under model must visit the upper section first, whatever its doors. Otherwise half
// doors, several sections or the base model lead to the mullion page. The flags have to be
// current, which UpdateDoorControls sees to.
int CDoorGroup::NextPageNumber() const {
  const CAnalysisApp& app = *m_pApp;
  if (app.m_nCabinetType == CabinetType::overUnder) return kDualDoorPage;
  const bool halfDoors = app.m_doorFlagB1 || app.m_doorFlagB3;
  if (halfDoors || app.m_doorSections > 1 || app.m_nCabinetType == CabinetType::baseModel)
    return kDoorMullionPage;
  return kDoorFlangePage;
}

// Returning -1 keeps the user on the page, and 0 lets the sheet advance. The upper section's page
// is therefore added before the return, so that there is a page to move to.
LRESULT CDoorGroup::OnWizardNext() {
  if (!LeaveForward()) return -1;
  SendToSheet(WM_SHEET_SHOW_NEXT);
  SendToSheet(WM_SHEET_ENABLE_BACK);
  const int next = NextPageNumber();
  if (next == kDualDoorPage) {
    SendToSheet(WM_SHEET_ADD_PAGE, kDualDoorPage);
  } else {
    GoOn(next, next == kDoorFlangePage);
  }
  return 0;
}

BOOL CDoorGroup::OnWizardFinish() {
  if (!LeaveForward()) return FALSE;
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  return TRUE;
}

// ---- The upper section of the over / under model

CDualDoor::CDualDoor() : CDoorColumns(kDualDoorDesc) {}

DoorLists CDualDoor::Lists() const {
  return {DoorListKind::FullAndHalf, kSlotFrontUpper, kSlotBackUpper};
}

// Sets only the upper count; the lower one was made when the first page was left and must survive.
void CDualDoor::CountDoors() {
  m_pApp->m_nDoorUnitsUpper = DoorUnits(State());
}

// Half doors in either section lead to the mullion page: m_hasVerticalMullion carries the lower
// section's answer from the previous page, and the other two flags are this section's own.
int CDualDoor::NextPageNumber() const {
  const CAnalysisApp& app = *m_pApp;
  const bool halfDoors = app.m_hasVerticalMullion || app.m_doorFlagC1 || app.m_doorFlagC2;
  return halfDoors ? kDoorMullionPage : kDoorFlangePage;
}

LRESULT CDualDoor::OnWizardNext() {
  if (!LeaveForward()) return -1;
  SendToSheet(WM_SHEET_ENABLE_BACK);
  const int next = NextPageNumber();
  GoOn(next, next == kDoorFlangePage);
  return 0;
}

// Going back stores what was typed without the range check or the height rule, so an unfinished
// entry does not trap the user. The removal is posted, not sent, so that the page is still there
// until this handler returns.
LRESULT CDualDoor::OnWizardBack() {
  if (!UpdateData(true)) return -1;
  StoreToApp();
  SendToSheet(WM_SHEET_SHOW_NEXT);
  SendToSheet(WM_SHEET_DISABLE_BACK);
  PostToSheet(WM_SHEET_REMOVE_PAGE, kDualDoorPage);
  PostToSheet(WM_SHEET_REFRESH_TITLE);
  return 0;
}

BOOL CDualDoor::OnWizardFinish() {
  if (!LeaveForward()) return FALSE;
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  return TRUE;
}
