#include "platform/ui/FocusEdit.h"

#include <QEvent>
#include <QWidget>

namespace {

class FocusWatch : public QObject {
 public:
  explicit FocusWatch(HWND edit) : m_edit(edit) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    auto* edit = dynamic_cast<CFocusEdit*>(CWnd::FromHandle(m_edit));
    if (edit && edit->m_onSetFocus) edit->m_onSetFocus();
    return false;
  }

 private:
  HWND m_edit;
};

}  // namespace

void CFocusEdit::OnSubclassed() {
  CEdit::OnSubclassed();
  if (QWidget* widget = Widget()) {
    auto* watch = new FocusWatch(GetSafeHwnd());
    watch->setParent(widget);
    widget->installEventFilter(watch);
  }
}
