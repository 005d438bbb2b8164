// A sheet of several pages driven from the keyboard: Enter goes forward after every change of
// page, and a box that still holds the focus is left before its page is asked to go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"

namespace {

// A page of two edit boxes that notes, in order, the boxes it is told are left and the buttons
// it is asked about. The page before the last shows Finish in place of Next, as a wizard does.
class NotingPage : public CPropertyPage {
 public:
  NotingPage(int number, std::vector<std::string>& log)
      : CPropertyPage(*ParseDialogTemplate("DIALOG " + std::to_string(9100 + number) +
                                           " 0 0 120 40 \"Page\"\n"
                                           "CONTROL edit 1001 5 5 80 12 \"\"\n"
                                           "CONTROL edit 1002 5 20 80 12 \"\"")),
        m_number(number),
        m_log(log) {}

  LRESULT OnWizardNext() override {
    Note("next");
    if (m_refuseOnce) {
      m_refuseOnce = false;
      return -1;
    }
    if (m_lastFollows) {
      GetSheet()->GetDlgItem(ID_WIZNEXT)->ShowWindow(SW_HIDE);
      GetSheet()->GetDlgItem(ID_WIZFINISH)->ShowWindow(SW_SHOW);
    }
    return 0;
  }
  LRESULT OnWizardBack() override {
    Note("back");
    return 0;
  }
  BOOL OnWizardFinish() override {
    Note("finish");
    return TRUE;
  }

  bool m_refuseOnce = false;
  bool m_lastFollows = false;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && HIWORD(wParam) == EN_KILLFOCUS) {
      Note("left " + std::to_string(LOWORD(wParam)));
    }
    return CPropertyPage::WindowProc(message, wParam, lParam);
  }

 private:
  void Note(const std::string& what) { m_log.push_back(std::to_string(m_number) + " " + what); }

  int m_number;
  std::vector<std::string>& m_log;
};

class ThreePageSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pages[1].m_lastFollows = true;
    for (NotingPage& page : m_pages) m_sheet.AddPage(&page);
    ASSERT_TRUE(m_sheet.Create());
    m_sheet.GetDlgItem(ID_WIZFINISH)->ShowWindow(SW_HIDE);
    m_sheet.Widget()->show();
    QApplication::setActiveWindow(m_sheet.Widget());
  }
  void TearDown() override { m_sheet.DestroyWindow(); }

  QWidget* FocusWidget() { return m_sheet.Widget()->focusWidget(); }
  QWidget* Box(int page, int id) { return m_pages[page].GetDlgItem(id)->Widget(); }
  // The button that Enter presses while no button has the focus.
  int DefaultButton() {
    for (const int id : {int{ID_WIZBACK}, int{ID_WIZNEXT}, int{ID_WIZFINISH}, int{IDCANCEL}}) {
      if (qobject_cast<QPushButton*>(m_sheet.GetDlgItem(id)->Widget())->isDefault()) return id;
    }
    return 0;
  }
  // Enter where the focus is, as a keyboard user presses it.
  void Enter() {
    ASSERT_NE(FocusWidget(), nullptr);
    QTest::keyClick(FocusWidget(), Qt::Key_Return);
  }

  std::vector<std::string> m_log;
  NotingPage m_pages[3] = {{1, m_log}, {2, m_log}, {3, m_log}};
  CPropertySheet m_sheet{"Keys"};
};

TEST_F(ThreePageSheet, EnterGoesForwardAfterEveryChangeOfPageAndFinishesOnTheLast) {
  QTest::keyClicks(Box(0, 1002), "23");
  Box(0, 1002)->setFocus();
  Enter();
  ASSERT_EQ(m_sheet.GetActiveIndex(), 1);
  EXPECT_EQ(FocusWidget(), Box(1, 1001)) << "typing goes on in the new page";
  EXPECT_EQ(DefaultButton(), ID_WIZNEXT);
  Enter();
  ASSERT_EQ(m_sheet.GetActiveIndex(), 2) << "the second Enter went on, not back";
  EXPECT_EQ(FocusWidget(), Box(2, 1001));
  EXPECT_EQ(DefaultButton(), ID_WIZFINISH);
  Enter();
  EXPECT_TRUE(m_sheet.HasEnded());
  EXPECT_NE(std::find(m_log.begin(), m_log.end(), "3 finish"), m_log.end());
}

// A page where nothing takes the focus leaves it on the button that goes forward.
TEST_F(ThreePageSheet, APageWithoutABoxToTypeInTakesEnterForward) {
  m_sheet.PressButton(ID_WIZNEXT);
  for (const int id : {1001, 1002}) m_pages[1].GetDlgItem(id)->EnableWindow(false);
  m_sheet.PressButton(ID_WIZBACK);
  Box(0, 1001)->setFocus();
  Enter();
  ASSERT_EQ(m_sheet.GetActiveIndex(), 1);
  EXPECT_EQ(FocusWidget(), m_sheet.GetDlgItem(ID_WIZNEXT)->Widget());
  Enter();
  EXPECT_EQ(m_sheet.GetActiveIndex(), 2);
}

// Back clicked with the mouse takes the focus to the button: the page that shows gets it back.

TEST_F(ThreePageSheet, BackLeavesTheFocusInThePageAndEnterGoingForward) {
  m_sheet.PressButton(ID_WIZNEXT);
  QTest::mouseClick(m_sheet.GetDlgItem(ID_WIZBACK)->Widget(), Qt::LeftButton);
  ASSERT_EQ(m_sheet.GetActiveIndex(), 0);
  EXPECT_EQ(FocusWidget(), Box(0, 1001));
  EXPECT_EQ(DefaultButton(), ID_WIZNEXT);
  Enter();
  EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
}

TEST_F(ThreePageSheet, ABoxIsLeftBeforeItsPageIsAskedWhateverEndsThePage) {
  m_pages[0].m_refuseOnce = true;
  Box(0, 1002)->setFocus();
  m_log.clear();
  Enter();
  EXPECT_EQ(m_log, (std::vector<std::string>{"1 left 1002", "1 next"}));
  EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
  EXPECT_EQ(FocusWidget(), Box(0, 1002)) << "a page that stays keeps the focus where it was";

  // The mouse takes the focus to the button: the box is left once, before the page is asked.
  m_log.clear();
  QTest::mouseClick(m_sheet.GetDlgItem(ID_WIZNEXT)->Widget(), Qt::LeftButton);
  EXPECT_EQ(m_log, (std::vector<std::string>{"1 left 1002", "1 next"}));
  EXPECT_EQ(m_sheet.GetActiveIndex(), 1);

  // Back and Finish leave the box first too.
  for (const int button : {int{ID_WIZBACK}, int{ID_WIZFINISH}}) {
    m_sheet.SetActivePage(2);
    Box(2, 1001)->setFocus();
    m_log.clear();
    m_sheet.PressButton(button);
    ASSERT_GE(m_log.size(), 2u);
    EXPECT_EQ(m_log[0], "3 left 1001");
    EXPECT_EQ(m_log[1], button == ID_WIZBACK ? "3 back" : "3 finish");
  }
}

}  // namespace
