// Keys reach the windows from the focused control up to its dialog before the control sees them.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "platform/ui/Dialog.h"

namespace {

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
  EXPECT_EQ(dialog.m_keys, std::vector<int>({VK_F5, '7', VK_F4}));
  EXPECT_EQ(dialog.m_modifiers.back(), kKeyShift);
  EXPECT_EQ(dialog.GetDlgItemText(1001), "7");
  dialog.DestroyWindow();
}

TEST(KeyHandling, EscapeCancelsThroughTheDialogsOwnCommand) {
  KeyDialog dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.Widget()->show();
  QTest::keyClick(dialog.GetDlgItem(1001)->Widget(), Qt::Key_Escape);
  EXPECT_TRUE(dialog.HasEnded());
  dialog.DestroyWindow();
}

}  // namespace
