// The Doors sheet from the keyboard, on a shown and active window so that the focus moves as on
// a desktop: Enter goes on through the pages, and boxes that copy into each other when left are
// judged and stored as they will stand, whether Enter or the mouse ends the page.
#include <QTest>

#include "DoorsSheetFixture.h"
#include "cabinetinput/pages/CabinetPageIds.h"
#include "core/CabinetTypes.h"

namespace {

void Activate(CDoors& sheet) {
  sheet.Widget()->show();
  QApplication::setActiveWindow(sheet.Widget());
}

// Enter pressed where the focus is.
void Enter(CDoors& sheet) {
  QWidget* focus = sheet.Widget()->focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key_Return);
  ProcessPostedMessages();
}

void ClickNext(CDoors& sheet) {
  QTest::mouseClick(sheet.GetDlgItem(ID_WIZNEXT)->Widget(), Qt::LeftButton);
  ProcessPostedMessages();
}

TEST_F(DoorsSheet, EnterGoesOnThroughThreePagesAndFinishesOnTheLast) {
  App().m_doorLayout1 = 1;  // front Solid Half: the mullion page comes between
  const WizardOutcome outcome = Run(CabinetType::uprightCoilHousing, [](CDoors& sheet) {
    Activate(sheet);
    TypeInto(sheet.m_doorGroup, 1976, "23");
    Enter(sheet);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_doorMullion);
    Enter(sheet);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_doorFlange) << "the second Enter went on, not back";
    EXPECT_EQ(Offered(sheet), "Finish");
    Enter(sheet);
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(App().m_frontDoorWidth, "23");
}

// A value beyond its range typed in a front box, refused, corrected and the page ended again:
// the copy into the back box is made before the values are judged, however the page is ended.
// The message box takes the focus while it is up and gives it back, as on a desktop, so the
// refused value reaches the back box then.
TEST_F(DoorsSheet, ACorrectedFrontBoxIsJudgedWithItsCopyHoweverThePageIsEnded) {
  using A = CAnalysisApp;
  struct Case {
    const char* what;
    int type;
    int front;
    int back;
    std::string A::*frontField;
    std::string A::*backField;
  };
  const Case cases[] = {
      {"door width", CabinetType::uprightCoilHousing, 1976, 1977, &A::m_frontDoorWidth,
       &A::m_backDoorWidth},
      {"milk cooler door height", CabinetType::milkCooler, 1921, door_pages::kMilkBackHeightEdit,
       &A::m_milkDoorHeight2, &A::m_milkDoorHeight},
  };
  prompts.m_onMessage = [](const MessageBoxRecord&) {
    QWidget* window = QApplication::activeWindow();
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(window);
  };
  for (const Case& c : cases) {
    for (const bool mouse : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (mouse ? ", mouse on Next" : ", Enter"));
      SetUp();
      prompts.m_messages.clear();
      const WizardOutcome outcome = Run(c.type, [&](CDoors& sheet) {
        Activate(sheet);
        CPropertyPage& page = *sheet.GetActivePage();
        const auto end = [&] { mouse ? ClickNext(sheet) : Enter(sheet); };
        TypeInto(page, c.front, "481");
        end();
        ASSERT_EQ(prompts.m_messages.size(), 1u);
        EXPECT_NE(prompts.m_messages[0].text.find("at most 480 in"), std::string::npos);
        ASSERT_EQ(sheet.GetActivePage(), &page);
        TypeInto(page, c.front, "23");
        end();
        EXPECT_EQ(prompts.m_messages.size(), 1u) << prompts.m_messages.back().text;
        ASSERT_NE(sheet.GetActivePage(), &page);
        EXPECT_EQ(page.GetDlgItemText(c.back), "23");
        sheet.PressButton(ID_WIZFINISH);
      });
      EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
      EXPECT_EQ(App().*c.frontField, "23");
      EXPECT_EQ(App().*c.backField, "23") << "the copy is stored too";
    }
  }
}

}  // namespace
