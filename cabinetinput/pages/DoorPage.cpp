/*
 * Runs the behaviour that the door pages share. When a page appears it sets the help topic, and
 * the number from NextPageNumber decides between Next and Finish. PreTranslateMessage turns the
 * picture on F5, and WindowProc hands focus changes to the handlers mapped for each edit. Pages
 * with texts load them from the model, convert them for display and reverse that when storing.
 */
#include "cabinetinput/pages/DoorPage.h"

#include "cabinetinput/pages/Doors.h"
#include "core/AnalysisApp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/DoorPictures.h"
#include "wizard/WizardMessages.h"

CDoorPage::CDoorPage(int templateId, HelpTopic helpTopic, const DoorPictureViews& pictures, bool hasF4)
    : CWizardPage(templateId, helpTopic), m_pictures(pictures), m_bHasF4(hasF4) {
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

void CDoorPage::ShowNextOrFinish() {
  // A sheet that is not a CDoors gives null here, and the page then offers Finish.
  const auto* sheet = dynamic_cast<const CDoors*>(GetSheet());
  const bool more = sheet && sheet->HoldsPage(NextPageNumber());
  SendToSheet(more ? WM_SHEET_SHOW_NEXT : WM_SHEET_SHOW_FINISH);
}

void CDoorPage::GoOn(int number, bool showFinish) {
  // showFinish speaks of the page being added, not of this one: CDoorMullion passes true when that
  // page is kDoorFlangePage.
  SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(number));
  SendToSheet(showFinish ? WM_SHEET_SHOW_FINISH : WM_SHEET_SHOW_NEXT);
}

void CDoorPage::ShowPicture(bool second) {
  m_bSecondPicture = second;
  const int id = second ? m_pictures.second : m_pictures.first;
  if (CWnd* picture = GetDlgItem(kPicture)) SetPicture(*picture, DrawDoorPicture(id));
}

BOOL CDoorPage::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
    // The key is not swallowed: once the picture has turned, the message still goes through the
    // handling below.
    const bool second = !m_bSecondPicture;
    ShowPicture(second);
    const char* hint = second ? m_pictures.secondHint : m_pictures.firstHintAgain;
    SetDlgItemText(kHint, hint);
  }
  return m_bHasF4 ? PagePreTranslateF4(msg) : CWizardPage::PreTranslateMessage(msg);
}

LRESULT CDoorPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    // WM_COMMAND carries the notification code in the high word and the control id in the low one.
    // Focus notifications end here even when no handler is mapped, so CWizardPage::WindowProc does
    // not see them.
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

CDoorTextsPage::CDoorTextsPage(int templateId, HelpTopic helpTopic, const DoorPictureViews& pictures,
                               bool hasF4, std::span<const PageTextField> texts)
    : CDoorPage(templateId, helpTopic, pictures, hasF4), m_texts(texts) {}

void CDoorTextsPage::DoDataExchange(CDataExchange* pDX) {
  CDoorPage::DoDataExchange(pDX);
  m_texts.Exchange(pDX);
}

std::string* CDoorTextsPage::TextOf(int id) {
  return m_texts.TextOf(id);
}

void CDoorTextsPage::LoadTexts() {
  m_texts.Load(App());
  std::vector<UnitText> units = m_texts.UnitTexts();
  ConvertUnits(units, false);
  UpdateData(false);
}

void CDoorTextsPage::StoreTexts() {
  // Rereading the boxes makes each call start from what was typed, not from texts that an earlier
  // call already converted. Storing on Next and again on Finish would otherwise convert twice.
  UpdateData(true);
  std::vector<UnitText> units = m_texts.UnitTexts();
  ConvertUnits(units, true);
  m_texts.Store(App());
}

bool CDoorTextsPage::TypedValuesHold() {
  return m_texts.RangesHold(*this);
}

int DoorCodeWithin(int code, int entries) {
  // With 2 entries, code 1 stays 1, while 2 and -1 both become 0.
  return code >= 0 && code < entries ? code : 0;
}
