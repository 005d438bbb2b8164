#include "platform/ui/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/ResourceFiles.h"
#include "platform/ui/WorkArea.h"

namespace {

// Escape and the close box cancel through the dialog's own command, as its Cancel button does.
class DialogWidget : public QDialog {
 public:
  using QDialog::QDialog;

  void reject() override {
    if (CWnd* wnd = CWnd::FromWidget(this)) wnd->SendMessage(WM_COMMAND, IDCANCEL);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    reject();
  }

  // Enter presses the default button; a dialog without one is ended by its OK button, as the
  // desktop's dialogs are. A page without a default button of its own leaves Enter to its sheet.
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
      QDialog::keyPressEvent(event);
      return;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (button->isDefault() && button->isVisible()) {
        if (button->isEnabled()) button->click();
        return;
      }
    }
    if (!isWindow()) {
      event->ignore();
      return;
    }
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromWidget(this));
    CWnd* ok = dialog ? dialog->GetDlgItem(IDOK) : nullptr;
    if (ok && ok->IsWindowVisible() && ok->IsWindowEnabled()) dialog->PressButton(IDOK);
  }
};

// A modal dialog disables its owner's window only: the owner takes no input and gives the
// activation back to the dialog, while other windows of the program (the frame's modeless
// tools) stay usable. Qt's own modality would block every window owned by the frame.
class OwnerInputBlocker : public QObject {
 public:
  OwnerInputBlocker(QWidget* owner, QWidget* dialog) : m_owner(owner), m_dialog(dialog) {
    qApp->installEventFilter(this);
  }
  ~OwnerInputBlocker() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || !m_owner || widget->window() != m_owner) return false;
    switch (event->type()) {
      case QEvent::WindowActivate:
        if (m_dialog) {
          QMetaObject::invokeMethod(
              m_dialog, [dialog = m_dialog] { if (dialog) dialog->activateWindow(); },
              Qt::QueuedConnection);
        }
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }

 private:
  QPointer<QWidget> m_owner;
  QPointer<QWidget> m_dialog;
};

}  // namespace

CDialog::CDialog(int templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(DialogTemplate dialogTemplate, CWnd* parent)
    : m_templateId(dialogTemplate.id),
      m_template(std::move(dialogTemplate)),
      m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

const std::vector<ControlTemplate>& CDialog::TemplateControls() const {
  static const std::vector<ControlTemplate> none;
  return m_template ? m_template->controls : none;
}

std::string CDialog::TemplateCaption() const {
  return m_template ? m_template->caption : std::string();
}

bool CDialog::CreateWindowFromTemplate(CWnd* parent) {
  if (!m_template) m_template = LoadDialogTemplate(m_templateId);
  if (!m_template) return false;
  if (parent) m_pParentWnd = parent;
  QWidget* parentWidget = m_pParentWnd ? m_pParentWnd->Widget() : nullptr;
  auto* widget = new DialogWidget(parentWidget);
  if (m_template->popupWithoutFrame) {
    widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  } else {
    // Only what a dialog of fixed size offers: its title and the close box, no maximise box.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!m_template->withoutCloseBox) flags |= Qt::WindowCloseButtonHint;
    widget->setWindowFlags(flags);
  }
  widget->setWindowTitle(ToDisplay(m_template->caption));
  const CRect size = DialogUnitsToPixels(m_template->units);
  widget->setFixedSize(size.Width(), size.Height());
  CreateFromWidget(widget, m_pParentWnd, m_templateId);

  m_controls.clear();
  m_controlWindows.clear();
  m_ended = false;
  int radioGroup = 0;
  QWidget* previous = nullptr;
  for (const ControlTemplate& control : m_template->controls) {
    QWidget* child = CreateControlWidget(control, widget);
    // An icon names its picture in its text.
    auto* icon = control.kind == ControlKind::Icon ? qobject_cast<QLabel*>(child) : nullptr;
    if (icon && m_iconPictures) icon->setPixmap(m_iconPictures(ResourceNumber(control.text)));
    auto wnd = std::make_unique<CWnd>();
    wnd->CreateFromWidget(child, this, control.id);
    const bool radio = control.kind == ControlKind::Radio;
    if (radio && (control.groupStart || radioGroup == 0)) ++radioGroup;
    if (!radio && control.groupStart) ++radioGroup;
    m_controls.push_back({control.id, wnd->GetSafeHwnd(), radio ? radioGroup : 0});
    if (auto* button = qobject_cast<QAbstractButton*>(child)) {
      const HWND self = GetSafeHwnd();
      const HWND from = wnd->GetSafeHwnd();
      const int id = control.id;
      QObject::connect(button, &QAbstractButton::clicked, [self, from, id, radio] {
        auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(self));
        if (!dialog) return;
        if (radio) dialog->CheckRadio(id);
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                            static_cast<LPARAM>(from));
      });
    }
    if (previous && child->focusPolicy() != Qt::NoFocus) QWidget::setTabOrder(previous, child);
    if (child->focusPolicy() != Qt::NoFocus) previous = child;
    m_controlWindows.push_back(std::move(wnd));
  }
  return true;
}

void CDialog::CheckRadio(int id) {
  int group = 0;
  for (const ControlEntry& entry : m_controls) {
    if (entry.id == id) group = entry.radioGroup;
  }
  for (const ControlEntry& entry : m_controls) {
    if (entry.radioGroup != group || group == 0) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(
            CWnd::FromHandle(entry.hwnd) ? CWnd::FromHandle(entry.hwnd)->Widget() : nullptr)) {
      button->setCheckable(true);
      button->setChecked(entry.id == id);
    }
  }
}

int CDialog::DoModal() {
  if (!CreateWindowFromTemplate(m_pParentWnd)) return -1;
  m_modal = true;
  const HWND self = GetSafeHwnd();
  if (OnInitDialog()) {
    // The first control that takes the focus gets it, as the framework does.
    for (const ControlEntry& entry : m_controls) {
      CWnd* control = FromHandle(entry.hwnd);
      if (control && control->Widget()->focusPolicy() != Qt::NoFocus &&
          control->Widget()->isEnabled()) {
        control->SetFocus();
        break;
      }
    }
  }
  // Wherever the dialog placed itself, it shows whole on a small screen.
  if (!m_ended && FromHandle(self) == this) KeepInWorkArea(*Widget());
  if (!m_ended && FromHandle(self) == this && !CurrentPrompts().RunModal(*this)) {
    QPointer<QWidget> widget = Widget();
    QWidget* owner = m_pParentWnd ? m_pParentWnd->Widget()->window() : nullptr;
    std::optional<OwnerInputBlocker> blocker;
    if (owner && owner != widget) {
      blocker.emplace(owner, widget);
    } else {
      widget->setWindowModality(Qt::ApplicationModal);
    }
    widget->show();
    QEventLoop loop;
    while (!m_ended && widget && widget->isVisible())
      loop.processEvents(QEventLoop::WaitForMoreEvents);
  }
  m_modal = false;
  const int result = m_modalResult;
  DestroyWindow();
  return result;
}

bool CDialog::Create(CWnd* parent) {
  if (!CreateWindowFromTemplate(parent)) return false;
  const HWND self = GetSafeHwnd();
  OnInitDialog();
  if (FromHandle(self) == this) KeepInWorkArea(*Widget());
  return true;
}

void CDialog::EndDialog(int result) {
  m_modalResult = result;
  m_ended = true;
  if (Widget()) Widget()->hide();
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == static_cast<WPARAM>(VK_F1) && msg->lParam == 0) {
    RequestHelp();
    return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(false);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::UpdateData(bool save) {
  CDataExchange exchange(this, save);
  DoDataExchange(&exchange);
  return !exchange.m_bFailed;
}

CWnd* CDialog::GetDlgItem(int id) const {
  for (const ControlEntry& entry : m_controls) {
    if (entry.id == id) return FromHandle(entry.hwnd);
  }
  return nullptr;
}

std::string CDialog::GetDlgItemText(int id) const {
  const CWnd* control = GetDlgItem(id);
  return control ? control->GetWindowText() : std::string();
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
  if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
}

void CDialog::PressButton(int id) {
  CWnd* control = GetDlgItem(id);
  if (control && !control->IsWindowEnabled()) return;
  if (auto* button = control ? qobject_cast<QAbstractButton*>(control->Widget()) : nullptr) {
    button->click();
  } else {
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED));
  }
}

void CDialog::SetDefID(int id) {
  CWnd* control = GetDlgItem(id);
  if (auto* button = control ? qobject_cast<QPushButton*>(control->Widget()) : nullptr) {
    button->setDefault(true);
  }
}

void CDialog::SetIconPictures(std::function<QPixmap(int)> pictures) {
  m_iconPictures = std::move(pictures);
}

void CDialog::CenterInRect(const CRect& screen) {
  const CRect window = GetWindowRect();
  const int dx = (screen.Width() - window.Width()) / 2;
  const int dy = (screen.Height() - window.Height()) / 2;
  MoveWindow({screen.left + dx, screen.top + dy, screen.right - dx, screen.bottom - dy});
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    // A command handled here must not reach the window's own map a second time.
    if (OnCmdMsg(LOWORD(wParam), nullptr)) return 0;
    if (LOWORD(wParam) == IDOK) {
      OnOK();
      return 0;
    }
    if (LOWORD(wParam) == IDCANCEL) {
      OnCancel();
      return 0;
    }
    // A Help button that the dialog does not handle itself does what F1 does.
    if (LOWORD(wParam) == ID_HELP) {
      RequestHelp();
      return 0;
    }
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CDialog::PostNcDestroy() {
  if (m_bAutoDelete && !m_modal) delete this;
}
