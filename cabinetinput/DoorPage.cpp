/*
 * Gives the door pages their common behaviour: pictures swapped with F5, focus handlers for single
 * edits, and the choice between Next and Finish. CDoorTextsPage adds a table of text fields, each
 * tying an edit to an application member and perhaps a unit. LoadTexts brings the application's
 * texts to the page and StoreTexts takes them back, with the unit conversion run in opposite
 * directions.
 */
#include "cabinetinput/DoorPage.h"

#include "cabinetinput/Doors.h"
#include "cabinetinput/WizardMessages.h"
#include "core/AnalysisApp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/DoorPictures.h"

CDoorPage::CDoorPage(int templateId, int helpTopic, const DoorPictureViews& pictures, bool hasF4)
    : CWizardPage(templateId, helpTopic), m_pictures(pictures), m_bHasF4(hasF4) {
  // The message comes for hiding as well as showing, so the parameter is tested and OnShown runs
  // just when the page appears.
  MapMessage(WM_SHOWWINDOW, [this](WPARAM shown, LPARAM) {
    if (shown) OnShown();
    return LRESULT{0};
  });
}

BOOL CDoorPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  ShowPicture(false);
  return TRUE;
}

void CDoorPage::OnShown() {
  App().m_nHelpContext = m_nHelpTopic;
  ShowNextOrFinish();
}

// The button depends on whether the sheet already holds the page that would follow, so returning
// to an earlier page shows Next again. A sheet that is not a CDoors makes the cast null and gives
// Finish.
void CDoorPage::ShowNextOrFinish() {
  const auto* sheet = dynamic_cast<const CDoors*>(GetSheet());
  const bool more = sheet && sheet->HoldsPage(NextPageNumber());
  SendToSheet(more ? WM_SHEET_SHOW_NEXT : WM_SHEET_SHOW_FINISH);
}

void CDoorPage::GoOn(int number, bool showFinish) {
  SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(number));
  SendToSheet(showFinish ? WM_SHEET_SHOW_FINISH : WM_SHEET_SHOW_NEXT);
}

void CDoorPage::ShowPicture(bool second) {
  m_bSecondPicture = second;
  const int id = second ? m_pictures.second : m_pictures.first;
  if (CWnd* picture = GetDlgItem(kPicture)) SetPicture(*picture, DrawDoorPicture(id));
}

BOOL CDoorPage::PreTranslateMessage(MSG* msg) {
  // The key is not consumed: after the swap the message still goes through the normal translation
  // below.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
    const bool second = !m_bSecondPicture;
    ShowPicture(second);
    const char* hint = second ? m_pictures.secondHint : m_pictures.firstHintAgain;
    SetDlgItemText(kHint, hint);
  }
  return m_bHasF4 ? PagePreTranslateF4(msg) : CWizardPage::PreTranslateMessage(msg);
}

// For a WM_COMMAND from an edit, the high word holds the notice and the low word the control id.
// Both focus notices end here with 0, even when no handler is mapped, so the base class does not
// see them.
LRESULT CDoorPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    const unsigned code = HIWORD(wParam);
    if (code == EN_KILLFOCUS || code == EN_SETFOCUS) {
      auto& handlers = code == EN_KILLFOCUS ? m_killFocus : m_setFocus;
      // Focus changes while the page is being taken down concern nobody.
      if (const auto it = handlers.find(LOWORD(wParam));
          it != handlers.end() && IsWindow()) {
        it->second();
      }
      return 0;
    }
  }
  return CWizardPage::WindowProc(message, wParam, lParam);
}

// One handler is kept per edit; mapping the same id again replaces the earlier one.
void CDoorPage::MapKillFocus(int editId, std::function<void()> handler) {
  m_killFocus[editId] = std::move(handler);
}

void CDoorPage::MapSetFocus(int editId, std::function<void()> handler) {
  m_setFocus[editId] = std::move(handler);
}

void CDoorPage::SetCaptions(std::span<const std::pair<int, const char*>> captions) {
  for (const auto& [id, text] : captions) SetDlgItemText(id, text);
}

void CDoorPage::EnableControl(int id, bool enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CDoorPage::ShowControl(int id, bool show) {
  if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

CDoorTextsPage::CDoorTextsPage(int templateId, int helpTopic, const DoorPictureViews& pictures,
                               bool hasF4, std::span<const DoorText> texts)
    : CDoorPage(templateId, helpTopic, pictures, hasF4),
      m_fields(texts),
      m_texts(texts.size()),
      m_edits(texts.size()) {}

void CDoorTextsPage::DoDataExchange(CDataExchange* pDX) {
  CDoorPage::DoDataExchange(pDX);
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    DDX_Control(pDX, m_fields[i].id, m_edits[i]);
    DDX_Text(pDX, m_fields[i].id, m_texts[i]);
  }
}

// Gives direct access to the page's text, not the application's. Null means the id is not in this
// page's table.
std::string* CDoorTextsPage::TextOf(int id) {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (m_fields[i].id == id) return &m_texts[i];
  }
  return nullptr;
}

// The unit list points into m_texts, which the constructor sizes once, so the addresses stay valid
// during the conversion. A negative unit marks a text that is copied without conversion.
void CDoorTextsPage::LoadTexts() {
  std::vector<UnitText> units;
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    m_texts[i] = App().*m_fields[i].field;
    if (m_fields[i].unit >= 0) units.push_back({&m_texts[i], m_fields[i].unit});
  }
  ConvertUnits(units, false);
  UpdateData(false);
}

// The conversion works on m_texts itself, so afterwards the members hold the stored units while
// the edits still show the page's units. Call LoadTexts before showing the members again.
void CDoorTextsPage::StoreTexts() {
  UpdateData(true);
  std::vector<UnitText> units;
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (m_fields[i].unit >= 0) units.push_back({&m_texts[i], m_fields[i].unit});
  }
  ConvertUnits(units, true);
  for (std::size_t i = 0; i < m_fields.size(); ++i) App().*m_fields[i].field = m_texts[i];
}

// With 3 entries, code 2 stays 2, while 3 and -1 both become 0, so a list selection always has a
// valid start unless the list is empty.
int DoorCodeWithin(int code, int entries) {
  return code >= 0 && code < entries ? code : 0;
}
