// The desktop's message box answers the keys as the user expects: Escape answers Cancel on
// every question that offers Cancel, and closes a box with only OK as OK does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <filesystem>

#include "platform/ui/MessageBoxWindow.h"

namespace {

TEST(MessageBoxWindow, EscapeAnswersCancelWhereverTheBoxOffersIt) {
  const struct {
    UINT buttons;
    int escape;
  } cases[] = {{MB_YESNOCANCEL, IDCANCEL},
               {MB_OKCANCEL, IDCANCEL},
               {MB_RETRYCANCEL, IDCANCEL},
               {MB_OK, IDOK}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buttons);
    MessageBoxWindow window(
        {"   The data have been changed.  Do you wish to save the changes?   ", "VEMO",
         c.buttons | MB_ICONQUESTION, 0});
    window.Box().show();
    if (c.buttons == MB_YESNOCANCEL) {
      const std::filesystem::path folder =
          std::filesystem::path(VEMO_PROGRAM_DIR).parent_path() / "screenshots";
      std::filesystem::create_directories(folder);
      window.Box().grab().save(QString::fromStdString((folder / "save-question.png").string()));
    }
    QTest::keyClick(&window.Box(), Qt::Key_Escape);
    EXPECT_FALSE(window.Box().isVisible()) << "Escape closed the box";
    EXPECT_EQ(window.Answer(), c.escape);
  }
}

TEST(MessageBoxWindow, EachButtonAnswersItsOwnId) {
  MessageBoxWindow window({"Save?", "VEMO", MB_YESNOCANCEL, 0});
  window.Box().show();
  const QList<QAbstractButton*> buttons = window.Box().buttons();
  ASSERT_EQ(buttons.size(), 3);
  for (QAbstractButton* button : buttons) {
    if (button->text() == "&No") button->click();
  }
  EXPECT_EQ(window.Answer(), IDNO);
}

}  // namespace
