#include "platform/ui/PropertyPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/ui/DisplayText.h"
#include "platform/ui/PropertySheet.h"

namespace {

// Hands presses and moves of the pointer over the page widget to the page as messages.
class PointerForwarder : public QObject {
 public:
  explicit PointerForwarder(HWND page) : m_page(page) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::MouseMove) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (press && mouse->button() != Qt::LeftButton) return false;
    const QPoint p = mouse->position().toPoint();
    ::SendMessage(m_page, press ? WM_LBUTTONDOWN : WM_MOUSEMOVE, 0, MAKELPARAM(p.x(), p.y()));
    return press;
  }

 private:
  HWND m_page;
};

// Whether the page hears of a control's focus: its edit boxes do, not a combo box's own edit.
bool ReportsFocus(const QWidget* control) {
  const auto* edit = qobject_cast<const QLineEdit*>(control);
  return edit && !qobject_cast<const QComboBox*>(edit->parentWidget());
}

void SendEditFocus(HWND page, QWidget* control, bool in) {
  CWnd* edit = CWnd::FromWidget(control);
  if (!edit) return;
  ::SendMessage(page, WM_COMMAND,
                MAKEWPARAM(static_cast<unsigned>(edit->GetDlgCtrlID()),
                           in ? EN_SETFOCUS : EN_KILLFOCUS),
                static_cast<LPARAM>(edit->GetSafeHwnd()));
}

// Tells the page when one of its edit boxes gains or loses the focus.
class EditFocusForwarder : public QObject {
 public:
  EditFocusForwarder(HWND page, QObject* parent) : QObject(parent), m_page(page) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool in = event->type() == QEvent::FocusIn;
    if (in || event->type() == QEvent::FocusOut) {
      SendEditFocus(m_page, static_cast<QWidget*>(watched), in);
    }
    return false;
  }

 private:
  HWND m_page;
};

}  // namespace

CPropertyPage::CPropertyPage(int templateId) : CDialog(templateId) {}
CPropertyPage::CPropertyPage(DialogTemplate dialogTemplate)
    : CDialog(std::move(dialogTemplate), nullptr) {}

LRESULT CPropertyPage::OnWizardNext() {
  return 0;
}
LRESULT CPropertyPage::OnWizardBack() {
  return 0;
}
BOOL CPropertyPage::OnWizardFinish() {
  return TRUE;
}
void CPropertyPage::OnCancel() {}

CPropertySheet* CPropertyPage::GetSheet() const {
  return dynamic_cast<CPropertySheet*>(GetParent());
}

namespace {

QGroupBox* GroupBoxOf(const CWnd* control) {
  return control ? qobject_cast<QGroupBox*>(control->Widget()) : nullptr;
}

}  // namespace

std::string CPropertyPage::GetDlgItemText(int id) const {
  if (const QGroupBox* group = GroupBoxOf(GetDlgItem(id))) return FromDisplay(group->title());
  return CDialog::GetDlgItemText(id);
}

void CPropertyPage::SetDlgItemText(int id, const std::string& text) {
  if (QGroupBox* group = GroupBoxOf(GetDlgItem(id))) {
    group->setTitle(ToDisplay(text));
    return;
  }
  CDialog::SetDlgItemText(id, text);
}

void CPropertyPage::MapPointer(UINT message, std::function<void(CPoint)> handler) {
  MapMessage(message, [handler = std::move(handler)](WPARAM, LPARAM l) {
    handler({GET_X_LPARAM(l), GET_Y_LPARAM(l)});
    return LRESULT{0};
  });
}

LRESULT CPropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Escape on a page cancels the whole sheet, as the sheet's Cancel button does.
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && lParam == 0) {
    if (CPropertySheet* sheet = GetSheet()) sheet->SendMessage(WM_COMMAND, IDCANCEL);
    return 0;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK && lParam == 0) return 0;
  // A mapped command runs once here; the dialog's own dispatch would run it a second time.
  if (message == WM_COMMAND && OnCmdMsg(LOWORD(wParam), nullptr)) return 0;
  return CDialog::WindowProc(message, wParam, lParam);
}

bool CPropertyPage::CreateInSheet(CPropertySheet& sheet, QWidget* area) {
  if (!Create(&sheet)) return false;
  QWidget* widget = Widget();
  widget->setParent(area, Qt::Widget);
  widget->move(0, 0);
  ForwardPointerAndSelections();
  return true;
}

void CPropertyPage::ForwardPointerAndSelections() {
  QWidget* widget = Widget();
  widget->setMouseTracking(true);
  auto* forwarder = new PointerForwarder(GetSafeHwnd());
  forwarder->setParent(widget);
  widget->installEventFilter(forwarder);
  // Static texts and pictures let the pointer through to the page.
  for (QLabel* label : widget->findChildren<QLabel*>()) label->setMouseTracking(true);

  const HWND self = GetSafeHwnd();
  const auto notify = [self](QWidget* control) {
    return [self, control] {
      CWnd* page = CWnd::FromHandle(self);
      CWnd* wnd = CWnd::FromWidget(control);
      if (!page || !wnd || wnd == page) return;
      page->SendMessage(WM_COMMAND,
                        MAKEWPARAM(static_cast<unsigned>(wnd->GetDlgCtrlID()), CBN_SELCHANGE),
                        static_cast<LPARAM>(wnd->GetSafeHwnd()));
    };
  };
  for (QListWidget* list : widget->findChildren<QListWidget*>()) {
    QObject::connect(list, &QListWidget::currentRowChanged, notify(list));
  }
  for (QComboBox* combo : widget->findChildren<QComboBox*>()) {
    QObject::connect(combo, &QComboBox::currentIndexChanged, notify(combo));
  }
  auto* focus = new EditFocusForwarder(self, widget);
  for (QLineEdit* edit : widget->findChildren<QLineEdit*>()) {
    if (ReportsFocus(edit)) edit->installEventFilter(focus);
  }
}

void CPropertyPage::LeaveFocusedEdit() {
  QWidget* focus = Widget()->window()->focusWidget();
  if (focus && Widget()->isAncestorOf(focus) && ReportsFocus(focus)) {
    SendEditFocus(GetSafeHwnd(), focus, false);
  }
}
