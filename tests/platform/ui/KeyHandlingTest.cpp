// Keys reach the windows from the focused control up to its dialog before the control sees them.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/FilterEdits.h"

namespace {

// Sends key presses to an edit box and checks who handles them: the dialog around it, the edit's
// own filter or the OK and Cancel commands. KeyDialog logs each key-down in PreTranslateMessage,
// whose TRUE stops the key there and whose FALSE lets it travel on to the control. OkDialog
// instead records which command ended it, since HasEnded alone is true after either. The dialogs
// are opened with Create and not DoModal, so every test reads the results itself and then calls
// DestroyWindow.
class KeyDialog : public CDialog {
 public:
  KeyDialog()
      : CDialog(*ParseDialogTemplate("DIALOG 9005 0 0 100 40 \"Keys\"\n"
                                     "CONTROL edit 1001 5 5 80 12 \"\""),
                nullptr) {}
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message != WM_KEYDOWN) return FALSE;
    m_keys.push_back(static_cast<int>(msg->wParam));
    m_modifiers.push_back(msg->lParam);
    // F5 belongs to the dialog; every other key goes on to the control.
    return msg->wParam == VK_F5 ? TRUE : FALSE;
  }
  std::vector<int> m_keys;
  std::vector<LPARAM> m_modifiers;
};

TEST(KeyHandling, DialogSeesKeysBeforeItsControlsAndMaySwallowThem) {
  KeyDialog dialog;
  ASSERT_TRUE(dialog.Create());
  QWidget* edit = dialog.GetDlgItem(1001)->Widget();
  QTest::keyClick(edit, Qt::Key_F5);
  QTest::keyClick(edit, Qt::Key_7);
  QTest::keyClick(edit, Qt::Key_F4, Qt::ShiftModifier);
  // F5 is logged although it is swallowed. Shift shows up only as a modifier of F4 and has no
  // entry of its own.
  EXPECT_EQ(dialog.m_keys, std::vector<int>({VK_F5, '7', VK_F4}));
  EXPECT_EQ(dialog.m_modifiers.back(), kKeyShift);
  EXPECT_EQ(dialog.GetDlgItemText(1001), "7");
  dialog.DestroyWindow();
}

// The template has no Cancel button, and PreTranslateMessage lets Escape pass, so the dialog
// itself has to turn the key into a cancel.
TEST(KeyHandling, EscapeCancelsThroughTheDialogsOwnCommand) {
  KeyDialog dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.Widget()->show();
  QTest::keyClick(dialog.GetDlgItem(1001)->Widget(), Qt::Key_Escape);
  EXPECT_TRUE(dialog.HasEnded());
  dialog.DestroyWindow();
}

// A dialog with an edit, OK and Cancel, which notes how it was ended.
class OkDialog : public CDialog {
 public:
  // okKind becomes the control type of button 1, so the same dialog can be built with OK as the
  // default button or as a plain one.
  explicit OkDialog(const char* okKind)
      : CDialog(*ParseDialogTemplate(std::string("DIALOG 9006 0 0 120 50 \"Enter\"\n"
                                                 "CONTROL edit 1001 5 5 80 12 \"\"\n"
                                                 "CONTROL ") +
                                     okKind +
                                     " 1 5 25 40 14 \"OK\"\n"
                                     "CONTROL button 2 50 25 40 14 \"Cancel\""),
                nullptr) {}
  void OnOK() override {
    m_ok = true;
    // The base call is what ends the dialog; with the flag alone HasEnded would stay false.
    CDialog::OnOK();
  }
  void OnCancel() override {
    m_cancelled = true;
    CDialog::OnCancel();
  }
  bool m_ok = false;
  bool m_cancelled = false;
};

// The edit filters its keys, yet Return must get through to OK without leaving a character in the
// text. The plain button shows that this does not depend on a default button.
TEST(KeyHandling, EnterInANumberEditPressesOkWhetherOrNotItIsTheDefaultButton) {
  for (const char* kind : {"defbutton", "button"}) {
    OkDialog dialog(kind);
    ASSERT_TRUE(dialog.Create());
    dialog.Widget()->show();
    CNumberEdit edit;
    edit.Subclass(*dialog.GetDlgItem(1001));
    QTest::keyClicks(edit.Widget(), QStringLiteral("12.5"));
    QTest::keyClick(edit.Widget(), Qt::Key_Return);
    EXPECT_TRUE(dialog.m_ok) << kind;
    EXPECT_TRUE(dialog.HasEnded()) << kind;
    EXPECT_EQ(edit.GetWindowText(), "12.5") << kind;
    dialog.DestroyWindow();
  }
}

TEST(KeyHandling, CtrlASelectsTheWholeNumberSoTypingReplacesIt) {
  OkDialog dialog("defbutton");
  ASSERT_TRUE(dialog.Create());
  CNumberEdit edit;
  edit.Subclass(*dialog.GetDlgItem(1001));
  QTest::keyClicks(edit.Widget(), QStringLiteral("12.5"));
  QTest::keyClick(edit.Widget(), Qt::Key_A, Qt::ControlModifier);
  // Without the selection the 7 would be appended, giving 12.57.
  QTest::keyClicks(edit.Widget(), QStringLiteral("7"));
  EXPECT_EQ(edit.GetWindowText(), "7");
  // Paste stays dropped, as the edit's own keys are.
  QTest::keyClick(edit.Widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.GetWindowText(), "7");
  dialog.DestroyWindow();
}

TEST(KeyHandling, EscapeInANumberEditCancels) {
  OkDialog dialog("defbutton");
  ASSERT_TRUE(dialog.Create());
  dialog.Widget()->show();
  CNumberEdit edit;
  edit.Subclass(*dialog.GetDlgItem(1001));
  QTest::keyClick(edit.Widget(), Qt::Key_Escape);
  // Both flags are checked, because a dialog ended through OK would look just as closed.
  EXPECT_TRUE(dialog.m_cancelled);
  EXPECT_FALSE(dialog.m_ok);
  dialog.DestroyWindow();
}

}  // namespace
