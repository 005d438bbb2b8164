// The first-run hints: the marker file written only on request from the start-up showing, the
// check box offered only then, the text never taking the focus, and the help key silent.
#include <QApplication>
#include <algorithm>
#include <QTest>
#include <fstream>
#include <iterator>

#include "mainwindow/hints/HintsDialog.h"
#include "tests/mainwindow/OptionDialogScreenshot.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

// Plays scripts against the hints dialog: a test queues a lambda, the view opens the dialog, and
// the lambda presses buttons while it is up; the marker file, the view's picture and the help
// context are then compared. ShowHints works on View(), so Start must come before it. Its argument
// picks the showing: 0 is the start-up one, which can write the marker, and 1 the menu one, which
// must leave marker and picture alone.
class HintsDialog : public ProgramFixture {
 protected:
  fs::path Marker() { return m_root / "program" / "ulq.cfg"; }

  // Shows the hints as the view does, with the script run while they are up.
  void ShowHints(WPARAM wParam, std::function<void(CFirstRunHintsDlg&)> script) {
    m_prompts.m_modalScripts.push_back([this, script](CDialog& d) {
      // Read inside the script because the value is put back on closing: the first test sees -1
      // here and 70 afterwards.
      m_helpWhileShown = App().m_nHelpContext;
      script(dynamic_cast<CFirstRunHintsDlg&>(d));
    });
    ShowFirstRunHints(View(), wParam);
  }

  int m_helpWhileShown = 0;
};

TEST_F(HintsDialog, StartupShowingWritesTheMarkerOnlyWhenAsked) {
  Start();
  fs::remove(Marker());
  App().m_nHelpContext = 70;
  ShowHints(0, [](CFirstRunHintsDlg& d) {
    EXPECT_TRUE(d.GetDlgItem(1571)->Widget()->isVisibleTo(d.Widget()));
    d.PressButton(1572);
  });
  EXPECT_FALSE(fs::exists(Marker()));
  EXPECT_EQ(m_helpWhileShown, -1);
  EXPECT_EQ(App().m_nHelpContext, 70);
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);

  ShowHints(0, [](CFirstRunHintsDlg& d) {
    d.PressButton(1571);
    SaveDialogScreenshot(d, "FirstRunHintsDialog");
    d.PressButton(1572);
  });
  std::ifstream marker(Marker(), std::ios::binary);
  const std::string content{std::istreambuf_iterator<char>(marker), {}};
  EXPECT_EQ(content, "0");
}

TEST_F(HintsDialog, AFirstStartShowsTheHintsOnceTheWindowIsUp) {
  // Removed before Start, unlike in the other tests, because start-up itself must find the marker
  // missing.
  fs::remove(Marker());
  m_prompts.m_modalScripts.push_back([](CDialog& d) {
    d.PressButton(1571);
    d.PressButton(1572);
  });
  Start();
  // The hints are posted during start-up, so without this the queued script would not have run
  // yet.
  ProcessPostedMessages();
  EXPECT_NE(std::find(m_prompts.m_modalTemplates.begin(), m_prompts.m_modalTemplates.end(), 281),
            m_prompts.m_modalTemplates.end());
  EXPECT_TRUE(fs::exists(Marker()));
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);
}

TEST_F(HintsDialog, TickedButClosedOtherwiseWritesNothing) {
  Start();
  fs::remove(Marker());
  ShowHints(0, [](CFirstRunHintsDlg& d) {
    d.PressButton(1571);
    d.PressButton(IDCANCEL);
  });
  EXPECT_FALSE(fs::exists(Marker()));
}

TEST_F(HintsDialog, FromTheMenuThereIsNoCheckBoxAndNothingIsWritten) {
  Start();
  for (bool markerThere : {false, true}) {
    if (markerThere) {
      WriteMarkers();
    } else {
      fs::remove(Marker());
    }
    // A value other than kCabinetChooser, where the start-up showing ends, so a changed picture
    // would be noticed.
    const int picture = View().m_nPicture = 8;
    ShowHints(1, [](CFirstRunHintsDlg& d) {
      EXPECT_FALSE(d.GetDlgItem(1571)->Widget()->isVisibleTo(d.Widget()));
      // Pressed although hidden, so the unchanged marker depends on the menu showing and not on an
      // untouched box.
      d.PressButton(1571);
      d.PressButton(1572);
    });
    EXPECT_EQ(fs::exists(Marker()), markerThere);
    EXPECT_EQ(View().m_nPicture, picture);
  }
}

TEST_F(HintsDialog, TheTextNeverKeepsTheFocus) {
  Start();
  ShowHints(1, [](CFirstRunHintsDlg& d) {
    d.Widget()->show();
    // Qt gives a widget the keyboard focus only in the active window, so HasFocus below would
    // otherwise fail.
    QApplication::setActiveWindow(d.Widget());
    EXPECT_NE(d.m_text.GetText().find("four operational modes"), std::string::npos);
    d.m_text.SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d.GetDlgItem(1572)->HasFocus());
    d.PressButton(1572);
  });
}

}  // namespace
