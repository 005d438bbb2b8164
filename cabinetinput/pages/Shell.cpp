/*
 * Lets the user choose the cabinet type, from a list or by clicking its picture, and edit the
 * cabinet's dimensions, materials and number of door sections. LoadFromApp brings the
 * application's values into the members and converts them for display. A change of type goes
 * through m_type and UpdateForType, which adapts captions, notes and the section limits. Finishing
 * checks the typed values first, then StoreToApp converts and writes them, and last the door flags
 * are derived from what was stored.
 */
#include "cabinetinput/pages/Shell.h"

#include <algorithm>
#include <vector>

#include "cabinetinput/pages/CabinetPageIds.h"
#include "cabinetinput/pages/CabinetPictureDialogs.h"
#include "cabinetinput/pages/Liquidline.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/TextLimits.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/CabinetInputPictures.h"
#include "wizard/InputRangeRefusal.h"
#include "wizard/WizardMessages.h"

namespace {

using namespace cabinet_design;

constexpr UnitCode kLengthInches = 12;
constexpr UnitCode kThicknessInches = 11;
constexpr UnitCode kConductivity = 17;

struct ShellText {
  int control;
  Input input;
  std::string CShell::*text;
  UnitCode unit;
};
// Drives the unit conversion and the range check. DoDataExchange, LoadFromApp and StoreToApp name
// the same members by hand, so a new dimension must be added in those places as well.
constexpr ShellText kShellTexts[] = {
    {kHeightEdit, Input::cabinetHeight, &CShell::m_height, kLengthInches},
    {kWidthEdit, Input::cabinetWidth, &CShell::m_width, kLengthInches},
    {kDepthEdit, Input::cabinetDepth, &CShell::m_depth, kLengthInches},
    {kExteriorThicknessEdit, Input::exteriorThickness, &CShell::m_outerThickness,
     kThicknessInches},
    {kExteriorConductivityEdit, Input::exteriorConductivity, &CShell::m_outerConductivity,
     kConductivity},
    {kInnerThicknessEdit, Input::innerThickness, &CShell::m_innerThickness, kThicknessInches},
    {kInnerConductivityEdit, Input::innerConductivity, &CShell::m_innerConductivity,
     kConductivity},
};

}  // namespace

// Gives the limits used both for the section box and for the clamp in StoreToApp. Over / under
// models and milk coolers are fixed at one section, and a back bar has at least two. Both callers
// test IsCabinetType first, so the default case serves the remaining real types, not a missing
// one.
CShell::DigitRange CShell::DigitRangeOf(int type) {
  switch (type) {
    case CabinetType::backBar: return {2, 3};
    case CabinetType::baseModel: return {1, 4};
    case CabinetType::milkCooler:
    case CabinetType::overUnder: return {1, 1};
    default:
      return {1, 3};
  }
}

CShell::CShell() : CWizardPage(kTemplateId, kHelpTopic) {
  MapPointer(WM_LBUTTONDOWN, [this](CPoint point) { OnLButtonDown(point); });
  MapPointer(WM_MOUSEMOVE, [this](CPoint point) { OnMouseMove(point); });
  MapMessage(WM_PAGE_SHOW_PICTURE, [this](WPARAM, LPARAM) {
    OnShowPicture();
    return LRESULT{0};
  });
  MapCommand(kTypeList, [this] { OnSelchangeType(); });
}

// The chosen type is not exchanged here, so UpdateData leaves m_type alone; the list and click
// handlers, LoadFromApp and StoreToApp set it.
void CShell::DoDataExchange(CDataExchange* pDX) {
  CWizardPage::DoDataExchange(pDX);
  DDX_Control(pDX, kTypeList, m_typeList);
  DDX_Control(pDX, kHeightEdit, m_heightEdit);
  DDX_Control(pDX, kWidthEdit, m_widthEdit);
  DDX_Control(pDX, kDepthEdit, m_depthEdit);
  DDX_Control(pDX, kSectionsEdit, m_sectionsEdit);
  DDX_Control(pDX, kExteriorThicknessEdit, m_outerThicknessEdit);
  DDX_Control(pDX, kExteriorConductivityEdit, m_outerConductivityEdit);
  DDX_Control(pDX, kInnerThicknessEdit, m_innerThicknessEdit);
  DDX_Control(pDX, kInnerConductivityEdit, m_innerConductivityEdit);
  DDX_Text(pDX, kModelNumberEdit, m_modelNumber);
  DDX_Text(pDX, kHeightEdit, m_height);
  DDX_Text(pDX, kWidthEdit, m_width);
  DDX_Text(pDX, kDepthEdit, m_depth);
  DDX_Text(pDX, kExteriorThicknessEdit, m_outerThickness);
  DDX_Text(pDX, kExteriorConductivityEdit, m_outerConductivity);
  DDX_Text(pDX, kInnerThicknessEdit, m_innerThickness);
  DDX_Text(pDX, kInnerConductivityEdit, m_innerConductivity);
  // The exchanges that can fail come last, so the texts typed before them are kept.
  DDV_Fault(pDX, kModelNumberEdit,
            TextLengthFault("The cabinet model number", m_modelNumber, kMaxModelNumberLength));
  DDX_Text(pDX, kSectionsEdit, m_sections);
}

BOOL CShell::PreTranslateMessage(MSG* msg) {
  return PagePreTranslateF4F5(msg);
}

BOOL CShell::OnInitDialog() {
  CWizardPage::OnInitDialog();
  m_hArrowCursor = LoadStandardCursor(IDC_ARROW);
  m_hHandCursor = m_pApp->m_hHandCursor;
  m_hCursor = m_hArrowCursor;
  // Entry i is the picture area of type i + 1; OnLButtonDown looks it up as type - 1.
  for (std::size_t i = 0; i < m_hotRect.size(); ++i) {
    const auto& [left, top, right, bottom] = kTypeTargets[i];
    m_hotRect[i] = {left, top, right, bottom};
  }
  // The list's entry of a type is its number.
  m_typeList.AddString(CabinetTypeName(CabinetType::none, CabinetNameStyle::listEntry));
  // The entry for no type was added first and takes index 0, so the types must follow in the order
  // of their numbers for a list index to serve as a type.
  for (const int type : kCabinetTypes)
    m_typeList.AddString(CabinetTypeName(type, CabinetNameStyle::listEntry));
  if (CWnd* picture = GetDlgItem(kPicture))
    SetPicture(*picture, DrawCabinetInputPicture(kTypePicture));

  // The order matters: loading sets m_type, which UpdateForType reads, and the selection needs the
  // list already filled.
  LoadFromApp();
  UpdateForType();
  SelectListEntry(m_type);
  m_pApp->m_nHelpContext = kHelpTopic;
  return TRUE;
}

// Converts the members in place, so two calls in the same direction without a fresh load or
// exchange between them would convert twice.
void CShell::ConvertUnits(bool store) {
  std::vector<UnitText> texts;
  for (const ShellText& t : kShellTexts) texts.push_back({&(this->*t.text), t.unit});
  CWizardPage::ConvertUnits(texts, store);
}

// A negative index means that nothing is selected in the list; the type last held by the page then
// counts.
int CShell::ChosenType() const {
  const int selected = m_typeList.GetCurSel();
  return selected >= 0 ? selected : m_type;
}

bool CShell::TypedValuesHold() {
  // Without a type nothing runs, so nothing is judged yet.
  if (!IsCabinetType(ChosenType())) return true;
  // Works on copies, so a refused value leaves the page's texts in the units the user typed.
  std::vector<std::string> stored;
  for (const ShellText& t : kShellTexts) stored.push_back(this->*t.text);
  std::vector<UnitText> units;
  // The pointers are taken only after the copies are complete, since a growing vector would move
  // its strings and leave them dangling.
  for (std::size_t i = 0; i < stored.size(); ++i) units.push_back({&stored[i], kShellTexts[i].unit});
  CWizardPage::ConvertUnits(units, true);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (RefuseOutsideRange(*this, kShellTexts[i].control, kShellTexts[i].input, stored[i]))
      return false;
  }
  return true;
}

void CShell::LoadFromApp() {
  const CAnalysisApp& app = *m_pApp;
  m_height = app.m_cabinetHeight;
  m_width = app.m_cabinetWidth;
  m_depth = app.m_cabinetDepth;
  m_outerThickness = app.m_exteriorThickness;
  m_outerConductivity = app.m_exteriorConductivity;
  m_innerThickness = app.m_innerThickness;
  m_innerConductivity = app.m_innerConductivity;
  m_sections = app.m_doorSections;
  m_type = app.m_nCabinetType;
  m_modelNumber = app.m_strFileTitle;
  // Conversion comes before UpdateData(false) so that the boxes show the user's units, not the
  // model's.
  ConvertUnits(false);
  UpdateData(false);
}

void CShell::StoreToApp() {
  // Rereading the boxes puts the members back in displayed units, the state the conversion below
  // starts from.
  UpdateData(true);
  ConvertUnits(true);
  CAnalysisApp& app = *m_pApp;
  app.m_cabinetHeight = m_height;
  app.m_cabinetWidth = m_width;
  app.m_cabinetDepth = m_depth;
  app.m_exteriorThickness = m_outerThickness;
  app.m_exteriorConductivity = m_outerConductivity;
  app.m_innerThickness = m_innerThickness;
  app.m_innerConductivity = m_innerConductivity;
  // The type is settled before the sections are clamped because it decides their range.
  m_type = ChosenType();
  // Several allowed digits in a row ("33") pass the edit's filter; the count stays within its
  // type's range, and within 1 to 4 without a type, as the door sections rely on.
  const DigitRange range = IsCabinetType(m_type) ? DigitRangeOf(m_type) : DigitRange{1, 4};
  // For a back bar with the range 2 to 3, a typed 33 is stored as 3 and a 1 as 2; for an over /
  // under model any count becomes 1.
  m_sections = std::clamp(m_sections, range.min, range.max);
  app.m_doorSections = m_sections;
  app.m_nCabinetType = m_type;
  app.m_strFileTitle = m_modelNumber;
}

void CShell::SetCaption(int id, const std::string& text) {
  SetDlgItemText(id, text);
}

void CShell::ShowNote(const std::string& text) {
  SetCaption(kNote, text);
  if (CWnd* note = GetDlgItem(kNote)) note->ShowWindow(SW_SHOW);
}

// Both notes use the same control, so where both conditions hold the later pass-thru text replaces
// the back bar's. The note is hidden first for other types, which clears what a previous choice
// left behind.
void CShell::UpdateForType() {
  const int t = m_type;
  const bool english = m_pApp->m_bEnglishUnits != 0;
  if (t == CabinetType::backBar) {
    ShowNote(
        "* The compressor cabinet is not part of the refrigerated volume.  But the defined width "
        "includes the compressor compartment.");
  } else if (CWnd* note = GetDlgItem(kNote)) {
    note->ShowWindow(SW_HIDE);
  }
  SetCaption(kHeightLabel,
             english ? "Height of insulated cabinet  (in)" : "Height of insulated cabinet  (cm)");
  SetCaption(kBasicGroup, "Basic Cabinet Data");
  if (IsUprightCabinet(t) || !HasOneSection(t)) {
    ShowNote(
        "* For pass-thru cabinets, the depth is from the front face of the cabinet to the back "
        "face of the cabinet (not including front or back doors)");
  }
  SetCaption(kSectionsLabel, t == CabinetType::bottleCooler
                                 ? "Number of sliding doors (-)"
                                 : "Number of door / drawer sections (-)");
  if (english) {
    SetCaption(kWidthLabel, t == CabinetType::backBar ? "Width of insulated cabinet (in) *"
                                                      : "Width of insulated cabinet (in)");
    // This is the exact opposite of the condition for the pass-thru note above, so the asterisk
    // appears on the depth caption just when that note is shown.
    SetCaption(kDepthLabel, HasOneSection(t) && !IsUprightCabinet(t)
                                ? "Depth of insulated cabinet (in)"
                                : "Depth of insulated cabinet (in) *");
    SetCaption(kExteriorThicknessLabel, "Exterior material thickness (in)");
    SetCaption(kExteriorConductivityLabel, "Exterior mat'l conductivity (Bth/hr-ft-F)");
    SetCaption(kInnerThicknessLabel, "Inner material thickness (in)");
    SetCaption(kInnerConductivityLabel, "Inner mat'l conductivity (Btu/hr-ft-F)");
  }
  if (CWnd* group = GetDlgItem(kBasicGroup)) group->Invalidate();
  SetDigitRange();
}

// Narrows the section box to the type's limits and pulls the current count into them: 4 sections
// on a base model become 1 after a switch to over / under. Without a type the box keeps the range
// it had, if it had one.
void CShell::SetDigitRange() {
  if (IsCabinetType(m_type)) {
    const DigitRange range = DigitRangeOf(m_type);
    m_sectionsEdit.SetDigitRange(CDigitEdit::Range{range.min, range.max});
  }
  if (const auto& range = m_sectionsEdit.DigitRange())
    m_sections = std::clamp(m_sections, range->min, range->max);
  // This rewrites all the page's boxes from the members, not only the sections. Handlers that get
  // here after the user may have typed must therefore call UpdateData(true) first, or the typing
  // is lost.
  UpdateData(false);
}

// The flag makes OnSelchangeType return at once if setting the selection reports a change, so a
// selection made by code does not start a second update.
void CShell::SelectListEntry(int index) {
  m_bSelecting = true;
  m_typeList.SetCurSel(index);
  m_bSelecting = false;
}

void CShell::OnLButtonDown(CPoint point) {
  UpdateData(true);
  // A click outside the areas leaves m_type as it was; if areas overlapped, the last matching type
  // would win.
  for (const int type : kCabinetTypes) {
    if (m_hotRect[static_cast<std::size_t>(type - 1)].PtInRect(point)) m_type = type;
  }
  SelectListEntry(m_type);
  UpdateForType();
}

void CShell::OnMouseMove(CPoint point) {
  const bool hot = std::any_of(m_hotRect.begin(), m_hotRect.end(),
                               [point](const CRect& r) { return r.PtInRect(point); });
  m_hCursor = hot ? m_hHandCursor : m_hArrowCursor;
  SetCursor(m_hCursor);
}

void CShell::OnSelchangeType() {
  if (m_bSelecting) return;
  UpdateData(true);
  // The list index is used directly as the type, with 0 for the entry that stands for none.
  m_type = m_typeList.GetCurSel();
  UpdateForType();
}

void CShell::OnShowPicture() {
  ShowShellPicture(m_type, GetParent());
}

void CShell::OnCancel() {
  PageOnCancel();
}

// Returns FALSE without storing anything when the exchange fails or a value is out of range.
BOOL CShell::OnWizardFinish() {
  if (!UpdateData(true) || !TypedValuesHold()) return FALSE;
  StoreToApp();
  // Reads the stored count, after the clamp, not the typed one. A base model with 3 sections gives
  // 1; an over / under model gives 0 because its count is held at 1, and a bottle cooler gives 0
  // whatever its count.
  const int flag =
      m_pApp->m_doorSections >= 2 && m_pApp->m_nCabinetType != CabinetType::bottleCooler ? 1 : 0;
  m_pApp->m_doorFlagB2 = flag;
  m_pApp->m_doorFlagB4 = flag;
  // The anti-sweat page's mullion flag follows the sections the same way.
  m_pApp->m_antiSweatDoorFlag5 = HasDoorMullions(*m_pApp) ? 1 : 0;
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  return TRUE;
}
