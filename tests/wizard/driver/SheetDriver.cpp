#include "SheetDriver.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

void TypeInto(CDialog& page, int id, const std::string& text) {
  QWidget* widget = page.GetDlgItem(id)->Widget();
  auto* edit = qobject_cast<QLineEdit*>(widget);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, QString::fromLatin1(text.c_str()));
}

namespace {

// The widget under a page pixel, and the pixel in its own coordinates.
std::pair<QWidget*, QPoint> Under(CDialog& page, int x, int y) {
  QWidget* widget = page.Widget();
  QWidget* child = widget->childAt(x, y);
  QWidget* target = child ? child : widget;
  return {target, target->mapFrom(widget, QPoint(x, y))};
}

}  // namespace

void ClickAt(CDialog& page, int x, int y) {
  const auto [target, point] = Under(page, x, y);
  const QPointF at(point);
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

void MoveTo(CDialog& page, int x, int y) {
  const auto [target, point] = Under(page, x, y);
  const QPointF at(point);
  QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(target, &move);
}

void PressKey(CDialog& page, int id, int qtKey) {
  QWidget* widget = page.GetDlgItem(id)->Widget();
  widget->setFocus();
  QTest::keyClick(widget, static_cast<Qt::Key>(qtKey));
}

void ChooseEntry(CDialog& dialog, int id, int index) {
  auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->Widget());
  combo->setCurrentIndex(index);
}

bool IsShown(CDialog& dialog, int id) {
  return dialog.GetDlgItem(id)->Widget()->isVisibleTo(dialog.Widget());
}

void PressAndSettle(CDialog& dialog, int id) {
  dialog.PressButton(id);
  ProcessPostedMessages();
}

bool IsChecked(CDialog& dialog, int id) {
  return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)->Widget())->isChecked();
}

bool Focused(CDialog& page, int id) {
  return page.Widget()->window()->focusWidget() == page.GetDlgItem(id)->Widget();
}
