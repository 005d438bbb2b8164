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

// A box that names characters the code page lacks shows them as they are; every other box
// shows its text's Windows-1252 bytes.
TEST(MessageBoxWindow, ShowsTheTextInItsOwnEncoding) {
  MessageBoxWindow utf8({"   The description holds characters that an input file cannot keep:   \n"
                         "   \xCE\xA9 (U+03A9), \xE2\x89\xA5 (U+2265)   ",
                         "VEMO", MB_YESNO, 0, true});
  EXPECT_TRUE(utf8.Box().text().endsWith(QString(QChar(0x03A9)) + " (U+03A9), " + QChar(0x2265) +
                                         " (U+2265)   "));
  utf8.Box().show();
  const std::filesystem::path folder =
      std::filesystem::path(VEMO_PROGRAM_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  utf8.Box().grab().save(QString::fromStdString((folder / "unkept-characters.png").string()));
  MessageBoxWindow bytes({"K\xFChl \x80", "VEMO", MB_OK, 0});
  EXPECT_EQ(bytes.Box().text(), QString("K") + QChar(0xFC) + "hl " + QChar(0x20AC));
}

}  // namespace
