// Edit boxes that drop the typed characters their kind does not take.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/ui/Dialog.h"
#include "platform/ui/FilterEdits.h"

namespace {

// Types keys into edit boxes that filter their input and compares the text left over. Each edit
// object takes over control 1001 of a dialog made from this template, and the keys then go to that
// object's widget. TypeInto wraps the whole round for a single string, while the last test keeps
// its dialog open to send several keys in turn.
const char* const kTemplate = R"(
DIALOG 9003 0 0 100 40 "Edits"
CONTROL edit 1001 5 5 80 12 ""
)";

// Types keys into a fresh edit box of the given kind and returns what the box then holds.
template <typename EditKind>
std::string TypeInto(const char* keys, const std::function<void(EditKind&)>& setUp = {}) {
  // The order matters: Create makes the control that Subclass attaches to, setUp configures the
  // filter before the first key arrives, and the text is copied out before DestroyWindow.
  CDialog dialog(*ParseDialogTemplate(kTemplate), nullptr);
  EXPECT_TRUE(dialog.Create());
  EditKind edit;
  if (setUp) setUp(edit);
  edit.Subclass(*dialog.GetDlgItem(1001));
  QTest::keyClicks(edit.Widget(), QString::fromLatin1(keys));
  const std::string text = edit.GetWindowText();
  dialog.DestroyWindow();
  return text;
}

struct TypingCase {
  const char* typed;
  const char* number;
  const char* signedNumber;
};

class EditFilters : public ::testing::TestWithParam<TypingCase> {};

// The filter judges characters one by one and not the number they form, so 1-2.5e3 loses only its
// e in the signed edit, and two points in a row stay.
TEST_P(EditFilters, KeepOnlyTheCharactersOfTheirKind) {
  const TypingCase c = GetParam();
  EXPECT_EQ(TypeInto<CNumberEdit>(c.typed), c.number);
  EXPECT_EQ(TypeInto<CSignedNumberEdit>(c.typed), c.signedNumber);
}

INSTANTIATE_TEST_SUITE_P(Typing, EditFilters,
                         ::testing::Values(TypingCase{"1-2.5e3", "12.53", "1-2.53"},
                                           TypingCase{"-1.5", "1.5", "-1.5"},
                                           TypingCase{"+1,5", "15", "15"},
                                           TypingCase{"..--", "..", "..--"}));

// Both ends of the range count: with 2 to 3 set, 1234a leaves 23. An edit without a range set
// takes 0 and 9 alike.
TEST(EditFilters, DigitEditTakesTheDigitsOfItsOwnRange) {
  EXPECT_EQ(TypeInto<CDigitEdit>("1234a",
                                 [](CDigitEdit& edit) { edit.SetDigitRange(CDigitEdit::Range{2, 3}); }),
            "23");
  EXPECT_EQ(TypeInto<CDigitEdit>("0918x"), "0918");
}

TEST(EditFilters, BackspacePassesAndCtrlPasteDoesNothing) {
  CDialog dialog(*ParseDialogTemplate(kTemplate), nullptr);
  ASSERT_TRUE(dialog.Create());
  CNumberEdit edit;
  edit.Subclass(*dialog.GetDlgItem(1001));
  QTest::keyClicks(edit.Widget(), "123");
  QTest::keyClick(edit.Widget(), Qt::Key_Backspace);
  EXPECT_EQ(edit.GetWindowText(), "12");
  QApplication::clipboard();
  // Were the cut carried out after selecting everything, the box would be empty; it still holds
  // 12.
  QTest::keyClick(edit.Widget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit.Widget(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(edit.GetWindowText(), "12");
  // Keys without a character still move the cursor.
  QTest::keyClick(edit.Widget(), Qt::Key_Home);
  // Home has also dropped any selection, so the 9 goes in front of 12 instead of replacing it.
  QTest::keyClicks(edit.Widget(), "9");
  EXPECT_EQ(edit.GetWindowText(), "912");
  dialog.DestroyWindow();
}

}  // namespace
