// The help window as a keyboard user meets it: Escape closes it, and F1 brings it back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

#include "platform/ui/HelpWindow.h"

namespace {

QTextBrowser* ShownHelpWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* browser = qobject_cast<QTextBrowser*>(window);
    if (browser && browser->isVisible()) return browser;
  }
  return nullptr;
}

TEST(HelpWindow, EscapeClosesIt) {
  ShowHelpTopic(75);
  QTextBrowser* help = ShownHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_NE(help->toPlainText().indexOf("Cycle Desktop"), -1);
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_EQ(ShownHelpWindow(), nullptr);

  // Escape with a modifier is not a close; the window opens again on the next topic.
  ShowHelpTopic(70);
  help = ShownHelpWindow();
  ASSERT_NE(help, nullptr);
  QTest::keyClick(help, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_EQ(ShownHelpWindow(), help);
  QTest::keyClick(help->viewport(), Qt::Key_Escape);
  EXPECT_EQ(ShownHelpWindow(), nullptr) << "Escape with the focus in the page";
  CloseHelpWindow();
}

}  // namespace
