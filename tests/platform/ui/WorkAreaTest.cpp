// Top-level windows kept within the work area of their screen: a dialog centred in a rectangle
// that reaches past the screen's edges, a window too large for the screen, and the frame that a
// window not yet shown will get.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/ui/Dialog.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WorkArea.h"

namespace {

const char* const kTemplate = R"(
DIALOG 9101 0 0 200 100 "Placed"
CONTROL defbutton 1 140 84 50 14 "OK"
)";

class CentredDialog : public CDialog {
 public:
  explicit CentredDialog(const CRect& rect)
      : CDialog(*ParseDialogTemplate(kTemplate), nullptr), m_rect(rect) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CenterInRect(m_rect);
    return TRUE;
  }
  CRect m_rect;
};

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Where a modal run of the dialog centred in the rectangle shows it.
QRect ShownAt(const CRect& rect) {
  ScriptedPrompts prompts;
  QRect shown;
  prompts.m_modalScripts.push_back([&shown](CDialog& dialog) {
    const CRect r = dialog.GetWindowRect();
    shown = QRect(r.left, r.top, r.Width(), r.Height());
    dialog.EndDialog(IDOK);
  });
  CentredDialog dialog(rect);
  dialog.DoModal();
  return shown;
}

TEST(WorkArea, ADialogCentredPastAnEdgeShowsWholeAndOneWithinStaysCentred) {
  const QRect area = Area();
  const int w = area.width();
  const int h = area.height();
  struct Case {
    const char* name;
    CRect rect;
  };
  const Case cases[] = {
      {"past the bottom right", {w - 100, h - 80, w + 300, h + 200}},
      {"past the top left", {-400, -300, 100, 60}},
      {"past the bottom only", {100, h - 50, w - 100, h + 50}},
  };
  for (const Case& c : cases) {
    const QRect shown = ShownAt(c.rect);
    EXPECT_TRUE(area.contains(shown)) << c.name << ": " << shown.x() << "," << shown.y();
    EXPECT_EQ(shown.size(), QSize(300, 162)) << c.name;
  }
  // Within the screen the dialog is where CenterInRect puts it.
  const QRect centred = ShownAt({100, 100, 500, 400});
  EXPECT_EQ(centred.topLeft(), QPoint(150, 169));
}

TEST(WorkArea, AResizableWindowLargerThanTheWorkAreaIsMadeToFit) {
  const QRect area = Area();
  QWidget window;
  window.resize(area.width() + 500, area.height() + 400);
  window.move(area.left() + 50, area.top() + 40);
  KeepInWorkArea(window);
  EXPECT_TRUE(area.contains(window.frameGeometry()));
  // One of fixed size cannot shrink: its title bar stays on the screen.
  QWidget fixed;
  fixed.setFixedSize(area.width() + 500, area.height() + 400);
  fixed.move(area.left() + 50, area.top() + 40);
  KeepInWorkArea(fixed);
  EXPECT_EQ(fixed.pos(), area.topLeft());
}

// A dialog is placed before it is first shown, when the window manager has not framed it yet: it
// counts the frame of the window it belongs to.
TEST(WorkArea, AWindowNotYetShownCountsTheFrameOfItsOwner) {
  const QRect area = Area();
  QWidget owner;
  owner.resize(200, 150);
  owner.show();
  const QMargins frame(owner.geometry().left() - owner.frameGeometry().left(),
                       owner.geometry().top() - owner.frameGeometry().top(),
                       owner.frameGeometry().right() - owner.geometry().right(),
                       owner.frameGeometry().bottom() - owner.geometry().bottom());
  if (frame.isNull()) GTEST_SKIP() << "this platform draws no window frames";
  QWidget dialog(&owner, Qt::Dialog);
  dialog.setFixedSize(300, 200);
  dialog.move(area.right() + 1 - 300, area.bottom() + 1 - 200);
  KeepInWorkArea(dialog);
  EXPECT_EQ(dialog.pos(), QPoint(area.right() + 1 - 300 - frame.left() - frame.right(),
                                 area.bottom() + 1 - 200 - frame.top() - frame.bottom()));
}

}  // namespace
