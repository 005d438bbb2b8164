/*
 * Attaches focus and typing callbacks to a dialog's edits, and recognises the keys the tools
 * share. An id that yields no widget is passed over silently, so these calls belong after the
 * dialog has created its controls.
 */
#include "cabinetinput/estimators/CalculatorControls.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include "wizard/WizardMessages.h"

namespace {

// Follows one event of one edit for as long as the edit exists.
class EditWatch : public QObject {
 public:
  // The edit becomes the Qt parent and deletes the watch with itself, which is why OnEditFocus can
  // create one and keep no pointer.
  EditWatch(QWidget* edit, QEvent::Type type, std::function<void()> handler)
      : QObject(edit), m_type(type), m_handler(std::move(handler)) {
    edit->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == m_type) m_handler();
    // False lets the event go on to the edit, which still handles its focus normally after the
    // callback.
    return false;
  }

 private:
  QEvent::Type m_type;
  std::function<void()> m_handler;
};

QWidget* EditWidget(CDialog& dialog, int id) {
  CWnd* edit = dialog.GetDlgItem(id);
  return edit ? edit->Widget() : nullptr;
}

}  // namespace

void OnEditFocus(CDialog& dialog, int edit, std::function<void()> handler) {
  if (QWidget* widget = EditWidget(dialog, edit)) {
    new EditWatch(widget, QEvent::FocusIn, std::move(handler));
  }
}

void PassFocusOn(CDialog& dialog, std::initializer_list<int> edits, int button) {
  for (const int id : edits) {
    // The dialog is captured by reference and must outlive its edits' focus events. The button is
    // looked up at each event.
    OnEditFocus(dialog, id, [&dialog, button] {
      if (CWnd* target = dialog.GetDlgItem(button)) target->SetFocus();
    });
  }
}

void OnUserEdit(CDialog& dialog, int edit, std::function<void()> handler) {
  if (auto* line = qobject_cast<QLineEdit*>(EditWidget(dialog, edit))) {
    QObject::connect(line, &QLineEdit::textEdited, line, [handler = std::move(handler)] { handler(); });
  }
}

bool PostConverterKey(CWnd& tool, const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != static_cast<WPARAM>(VK_F4)) return false;
  CWnd* owner = tool.GetParent();
  CWnd* frame = owner ? owner->GetTopLevelParent() : nullptr;
  if (frame) frame->PostMessage(WM_FRAME_OPEN_CONVERTER);
  // F4 counts as handled even when there is no frame to post to.
  return true;
}

bool IsEnterKey(const MSG& msg) {
  return (msg.message == WM_KEYDOWN || msg.message == WM_CHAR) &&
         msg.wParam == static_cast<WPARAM>(VK_RETURN);
}
