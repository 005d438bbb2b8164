// Dialogs from templates: pixel places from dialog units, modal runs driven by a script,
// data exchange with the framework's failure messages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Prompts.h"

namespace {

// Runs small dialogs built from template text and checks where their controls land, what the data
// exchange writes into the members and what the user is told. ExchangeDialog ties its members to
// the control numbers of this template, and the modal tests share it. Such a test creates a
// ScriptedPrompts first, may queue a script, then calls DoModal, which hands the script the open
// dialog to fill in and end with a button. Tests without a modal run call Create, look at the
// controls and finish with DestroyWindow.
const char* const kTemplate = R"(
DIALOG 9001 0 0 200 100 "Exchange"
CONTROL static   -1  10 10 60 8 "Count"
CONTROL edit   1001  80 10 40 12 ""
CONTROL edit   1002  80 30 40 12 ""
CONTROL edit   1003  80 50 40 12 "" hidden
CONTROL radio  1010  10 70 40 10 "A" group
CONTROL radio  1011  60 70 40 10 "B"
CONTROL radio  1012 110 70 40 10 "C"
CONTROL check  1020  10 84 40 10 "On" group
CONTROL defbutton 1 140 84 50 14 "OK" group
CONTROL button    2  80 84 50 14 "Cancel" disabled
)";

// DoDataExchange serves both directions: the initial values below fill the controls, and OK reads
// the controls back into the same members. The parse result is dereferenced at once, so the
// template text must be valid, and the numbers used here must match it.
class ExchangeDialog : public CDialog {
 public:
  ExchangeDialog() : CDialog(*ParseDialogTemplate(kTemplate), nullptr) {}
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 1001, m_count);
    DDX_Text(pDX, 1002, m_factor);
    DDX_Text(pDX, 1003, m_note);
    // m_choice counts from the first radio button of the group: 0 is 1010, 1 is 1011 and 2 is
    // 1012.
    DDX_Radio(pDX, 1010, m_choice);
    DDX_Check(pDX, 1020, m_flag);
  }
  int m_count = 3;
  double m_factor = 0.25;
  std::string m_note = "x";
  int m_choice = 1;
  int m_flag = 1;
};

// Ten units across give 15 pixels; ten down give 16.25, cut to 16, and 22 down give 35.75, cut to
// 35.
TEST(DialogTemplates, DialogUnitsBecomePixelsWithFixedBaseUnits) {
  // 6 pixels per 4 horizontal units and 13 per 8 vertical units, truncated.
  EXPECT_EQ(DialogUnitsToPixels({10, 10, 50, 22}), (CRect{15, 16, 75, 35}));
  ExchangeDialog dialog;
  ASSERT_TRUE(dialog.Create());
  // The template's 200 by 100 units become 300 by 162.5 pixels, and the half pixel is dropped.
  EXPECT_EQ(dialog.GetClientRect(), (CRect{0, 0, 300, 162}));
  const CRect edit = dialog.GetDlgItem(1001)->GetWindowRect();
  const CRect origin = dialog.GetWindowRect();
  // Measured from the top left of the client area, so a window frame cannot shift the result: 80
  // units * 6 / 4 = 120.
  EXPECT_EQ(edit.left - dialog.Widget()->mapToGlobal(QPoint(0, 0)).x(), 120);
  EXPECT_EQ(edit.Width(), 60);
  (void)origin;
  // The dialog is never shown here, so isVisible() would be false for every child; isVisibleTo()
  // tells whether the control itself was hidden.
  EXPECT_FALSE(dialog.GetDlgItem(1003)->Widget()->isVisibleTo(dialog.Widget()));
  EXPECT_FALSE(dialog.GetDlgItem(2)->IsWindowEnabled());
  EXPECT_EQ(dialog.GetDlgItem(4711), nullptr);
  dialog.DestroyWindow();
}

TEST(DialogTemplates, ProgramTemplatesLoadFromTheResources) {
  const auto about = LoadDialogTemplate(100);
  ASSERT_TRUE(about);
  EXPECT_EQ(about->caption, "About VEMO");
  const auto host = LoadDialogTemplate(298);
  ASSERT_TRUE(host);
  EXPECT_TRUE(host->popupWithoutFrame);
  EXPECT_EQ(host->units.Width(), 0);
  EXPECT_FALSE(LoadDialogTemplate(4711));
}

// No click comes from a user: the queued script runs inside DoModal and has to end the dialog
// itself.
TEST(DialogExchange, ScriptedModalRunFillsAndReadsTheMembers) {
  ScriptedPrompts prompts;
  ExchangeDialog dialog;
  prompts.m_modalScripts.push_back([](CDialog& d) {
    EXPECT_EQ(d.GetDlgItemText(1001), "3");
    EXPECT_EQ(d.GetDlgItemText(1002), "0.25");
    // Blanks around an integer are accepted, and a factor may be written with an exponent: 1.5e3
    // is read as 1500.
    d.SetDlgItemText(1001, " -42 ");
    d.SetDlgItemText(1002, "1.5e3");
    d.PressButton(1012);
    // The box starts checked because m_flag is 1, so one press clears it and OK reads back 0.
    d.PressButton(1020);
    d.PressButton(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_count, -42);
  EXPECT_DOUBLE_EQ(dialog.m_factor, 1500.0);
  EXPECT_EQ(dialog.m_choice, 2);
  EXPECT_EQ(dialog.m_flag, 0);
  // The window is gone once DoModal returns; the results live on in the members.
  EXPECT_FALSE(dialog.IsWindow());
  EXPECT_TRUE(prompts.m_messages.empty());
}

struct BadEntry {
  int control;
  const char* text;
  const char* message;
};

class DialogExchangeFailure : public ::testing::TestWithParam<BadEntry> {};

// Each row puts one bad text into a control and presses OK. The script only records what it sees,
// and the checks follow after DoModal has returned.
TEST_P(DialogExchangeFailure, TellsTheUserFocusesTheControlAndStaysOpen) {
  const BadEntry entry = GetParam();
  ScriptedPrompts prompts;
  ExchangeDialog dialog;
  bool stayedOpen = false;
  bool focused = false;
  prompts.m_modalScripts.push_back([&](CDialog& d) {
    d.Widget()->show();
    d.SetDlgItemText(entry.control, entry.text);
    d.PressButton(IDOK);
    // Has to be read before Cancel is pressed below, since that ends the dialog in any case.
    stayedOpen = !d.HasEnded();
    // Any of three signs of focus will do. The last one asks the dialog which child would get the
    // focus, which also works when the window is not the active one and the application has no
    // focus widget.
    focused = d.GetDlgItem(entry.control)->HasFocus() ||
              QApplication::focusWidget() == d.GetDlgItem(entry.control)->Widget() ||
              d.Widget()->focusWidget() == d.GetDlgItem(entry.control)->Widget();
    d.PressButton(IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(focused);
  ASSERT_EQ(prompts.m_messages.size(), 1u);
  EXPECT_EQ(prompts.m_messages[0].text, entry.message);
  EXPECT_EQ(prompts.m_messages[0].Icon(), MB_ICONEXCLAMATION);
  // Nothing of the failed exchange reached the members.
  EXPECT_EQ(dialog.m_count, 3);
  EXPECT_DOUBLE_EQ(dialog.m_factor, 0.25);
}

// An empty text is no integer, and 99999999999 has only digits but exceeds the 32-bit maximum of
// 2147483647. The comma in 1,5 is not taken as a decimal point.
INSTANTIATE_TEST_SUITE_P(BadTexts, DialogExchangeFailure,
                         ::testing::Values(BadEntry{1001, "12a", "Please enter an integer."},
                                           BadEntry{1001, "", "Please enter an integer."},
                                           BadEntry{1001, "99999999999",
                                                    "Please enter an integer."},
                                           BadEntry{1002, "1,5", "Please enter a number."},
                                           BadEntry{1002, "--2", "Please enter a number."}));

// With no script queued DoModal returns IDCANCEL at once, so a forgotten script cannot hang the
// test run; the template number is still recorded.
TEST(DialogExchange, ModalDialogWithoutAScriptIsCancelledNotWaitedOn) {
  ScriptedPrompts prompts;
  ExchangeDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(prompts.m_modalTemplates, std::vector<int>({9001}));
}

TEST(DialogExchange, MessageBoxesGoThroughTheSeamWithQueuedAnswers) {
  ScriptedPrompts prompts;
  // Only one answer is queued. The first box uses it up, and the second, finding none left, gets
  // IDNO.
  prompts.m_answers = {IDYES};
  EXPECT_EQ(AfxMessageBox("Save?", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox("Again?", MB_YESNO), IDNO);
  ASSERT_EQ(prompts.m_messages.size(), 2u);
  EXPECT_EQ(prompts.m_messages[0].caption, "VEMO");
  // The call passed MB_YESNO without an icon, so the question mark was added on the way, as was
  // the caption.
  EXPECT_EQ(prompts.m_messages[0].Icon(), MB_ICONQUESTION);
}

TEST(DialogControls, ComboSelectionIsExchangedByIndex) {
  const char* const text = R"(
DIALOG 9006 0 0 100 100 "Combo"
CONTROL combo 1300 5 5 80 60 ""
CONTROL simplecombo 1301 5 30 80 60 ""
)";
  struct ComboDialog : CDialog {
    explicit ComboDialog(const char* t) : CDialog(*ParseDialogTemplate(t), nullptr) {}
    void DoDataExchange(CDataExchange* pDX) override {
      // DDX_Control ties the member to its control, so it stands before the index exchange that
      // works on the same box. It has already run by the time Create returns, which is why the
      // test can call AddString right away.
      DDX_Control(pDX, 1300, m_combo);
      DDX_Control(pDX, 1301, m_list);
      DDX_CBIndex(pDX, 1300, m_index);
      DDX_CBIndex(pDX, 1301, m_listIndex);
    }
    CComboBox m_combo;
    CComboBox m_list;
    int m_index = 2;
    int m_listIndex = 0;
  } dialog(text);
  ASSERT_TRUE(dialog.Create());
  for (const char* name : {"R134a", "R290", "R600a"}) {
    dialog.m_combo.AddString(name);
    dialog.m_list.AddString(name);
  }
  // The boxes were still empty during Create, so the wanted index 2 had no entry to select. This
  // second transfer, after filling, selects R600a.
  dialog.UpdateData(false);
  EXPECT_EQ(dialog.m_combo.GetCurSel(), 2);
  EXPECT_EQ(dialog.m_combo.GetLBText(2), "R600a");
  dialog.m_combo.SetCurSel(1);
  dialog.m_list.SetCurSel(2);
  EXPECT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.m_index, 1);
  EXPECT_EQ(dialog.m_listIndex, 2);
  EXPECT_EQ(dialog.m_list.GetCount(), 3);
  dialog.DestroyWindow();
}

TEST(DialogControls, IconControlShowsThePictureItsTextNamesFromTheDialogsMaker) {
  const char* const text = R"(
DIALOG 9003 0 0 100 100 "Icon"
CONTROL icon 1100 0 0 22 22 "427"
)";
  std::vector<int> asked;
  CDialog dialog(*ParseDialogTemplate(text), nullptr);
  // Set before Create, because the pictures are asked for while the controls are being made. The
  // number passed is the control's text, 427, and not its own number 1100.
  dialog.SetIconPictures([&asked](int id) {
    asked.push_back(id);
    QPixmap icon(32, 32);
    icon.fill(Qt::blue);
    return icon;
  });
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(asked, std::vector<int>({427}));
  const auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(1100)->Widget());
  ASSERT_NE(label, nullptr);
  // The control measures 33 by 35 pixels (22 units each way), yet the picture keeps its own 32 by
  // 32.
  EXPECT_EQ(label->pixmap().size(), QSize(32, 32));
  dialog.DestroyWindow();

  // Without a picture source the dialog is still created, and the label just stays empty.
  CDialog plain(*ParseDialogTemplate(text), nullptr);
  ASSERT_TRUE(plain.Create());
  EXPECT_TRUE(qobject_cast<QLabel*>(plain.GetDlgItem(1100)->Widget())->pixmap().isNull());
  plain.DestroyWindow();
}

class CountingDialog : public ExchangeDialog {
 public:
  // 1020 is also the check box that DDX_Check exchanges. The handler captures this, so it counts
  // on the object that registered it.
  CountingDialog() { MapCommand(1020, [this] { ++runs; }); }
  int runs = 0;
};

TEST(DialogControls, ACommandOfTheDialogRunsItsHandlerOnce) {
  CountingDialog dialog;
  ASSERT_TRUE(dialog.Create());
  // Sends the command straight to the dialog without clicking the box; a count of 2 would mean
  // that it was dispatched along two routes.
  dialog.SendMessage(WM_COMMAND, 1020);
  EXPECT_EQ(dialog.runs, 1);
  dialog.DestroyWindow();
}

}  // namespace
