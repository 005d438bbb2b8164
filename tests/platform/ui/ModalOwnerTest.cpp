// A modal dialog shuts out its owner only: while it runs in its own event loop, a modeless tool
// of the same owner still takes clicks and keys, and the owner takes none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/ui/Dialog.h"
#include "platform/ui/Wnd.h"

namespace {

class ToolDialog : public CDialog {
 public:
  ToolDialog()
      : CDialog(*ParseDialogTemplate("DIALOG 9401 0 0 120 40 \"Tool\"\n"
                                     "CONTROL edit 1001 5 5 60 12 \"\"\n"
                                     "CONTROL button 1002 5 22 50 14 \"Calculate\"\n"),
                nullptr) {
    MapCommand(1002, [this] { ++m_presses; });
  }
  int m_presses = 0;
};

class ModalDialog : public CDialog {
 public:
  explicit ModalDialog(CWnd* parent)
      : CDialog(*ParseDialogTemplate("DIALOG 9402 0 0 120 40 \"Sheet\"\n"
                                     "CONTROL button 1 5 22 50 14 \"OK\"\n"),
                parent) {}
};

class OwnerWindow : public CWnd {
 public:
  OwnerWindow() {
    CreateFromWidget(new WindowWidget, nullptr);
    m_button = new QPushButton("Owner", Widget());
    QObject::connect(m_button, &QPushButton::clicked, [this] { ++m_clicks; });
    Widget()->resize(300, 200);
    Widget()->show();
  }
  QPushButton* m_button = nullptr;
  int m_clicks = 0;
};

void Click(QWidget* widget) {
  QWindow* window = widget->window()->windowHandle();
  const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
  QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

TEST(ModalOwner, ModelessToolsOfTheOwnerStayUsableWhileAModalDialogRuns) {
  OwnerWindow owner;
  ToolDialog tool;
  ASSERT_TRUE(tool.Create(&owner));
  tool.ShowWindow(SW_SHOW);
  ModalDialog modal(&owner);

  bool checked = false;
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(tool.Widget()->isEnabled());
    // Through the window system, where the toolkit applies modality.
    Click(tool.GetDlgItem(1002)->Widget());
    EXPECT_EQ(tool.m_presses, 1);
    QWidget* edit = tool.GetDlgItem(1001)->Widget();
    tool.Widget()->activateWindow();
    edit->setFocus();
    for (const char c : std::string("4.5")) QTest::keyClick(tool.Widget()->windowHandle(), c);
    EXPECT_EQ(tool.GetDlgItemText(1001), "4.5");
    // The owner is shut out as a disabled window is.
    Click(owner.m_button);
    EXPECT_EQ(owner.m_clicks, 0);
    checked = true;
    modal.EndDialog(IDOK);
  });
  // A safety net: the loop ends even if the checks above did not run.
  QTimer::singleShot(5000, [&] { modal.EndDialog(IDCANCEL); });
  EXPECT_EQ(modal.DoModal(), IDOK);
  EXPECT_TRUE(checked);

  // Afterwards the owner takes input again.
  Click(owner.m_button);
  EXPECT_EQ(owner.m_clicks, 1);
  tool.DestroyWindow();
}

}  // namespace
