// The template hint at start-up: before the first-run hints, its marker written only by
// "Continue" with the box ticked, and a marker that cannot be written costing nothing.
#include <sys/stat.h>

#include <QLabel>
#include <fstream>
#include <iterator>

#include "mainwindow/hints/TemplateHintDlg.h"
#include "tests/mainwindow/OptionDialogScreenshot.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

// Starts the program with its marker files removed or blocked, lets the posted hints run against
// queued scripts, and checks which dialogs came and what they left on disk. The prompts object
// records the template number of each modal dialog in order, so the tests read sequence and count
// from that list. Marker and script must be in place before StartAndSettle. A second start needs
// m_program reset first, while the list keeps growing until a test clears it.
constexpr int kTemplateHint = 516;
constexpr int kFirstRunHints = 281;

class TemplateHint : public ProgramFixture {
 protected:
  fs::path Marker() { return m_root / "program" / "zeb.cfg"; }

  // Starts the program and lets the posted hints run, each with its script.
  void StartAndSettle() {
    Start();
    ProcessPostedMessages();
  }
  // Counts over all starts since the list was last cleared, not just the latest one.
  int TimesShown() const {
    return static_cast<int>(std::count(m_prompts.m_modalTemplates.begin(),
                                       m_prompts.m_modalTemplates.end(), kTemplateHint));
  }
};

TEST_F(TemplateHint, TheFirstRunHintsWaitUntilItIsClosed) {
  fs::remove(Marker());
  fs::remove(m_root / "program" / "ulq.cfg");
  std::vector<int> shownWhileOpen;
  // Only the template hint gets a script; the first-run hints that follow are recorded without
  // one.
  m_prompts.m_modalScripts.push_back([&](CDialog& d) {
    // A modal dialog runs its own loop, which delivers what is posted meanwhile.
    ProcessPostedMessages();
    // Copied while the dialog is open, because the list holds both numbers once start-up has
    // settled.
    shownWhileOpen = m_prompts.m_modalTemplates;
    d.PressButton(1572);
  });
  StartAndSettle();
  EXPECT_EQ(shownWhileOpen, std::vector<int>{kTemplateHint}) << "one hint at a time";
  EXPECT_EQ(m_prompts.m_modalTemplates, (std::vector<int>{kTemplateHint, kFirstRunHints}));
}

TEST_F(TemplateHint, ComesFirstAndTickedContinueKeepsItAwayAtTheNextStart) {
  fs::remove(Marker());
  fs::remove(m_root / "program" / "ulq.cfg");
  int helpWhileShown = 0;
  m_prompts.m_modalScripts.push_back([&](CDialog& d) {
    auto& hint = dynamic_cast<CTemplateHintDlg&>(d);
    helpWhileShown = App().m_nHelpContext;
    EXPECT_EQ(hint.GetWindowText(), "Use of Excel Templates");
    EXPECT_TRUE(hint.GetDlgItem(1571)->Widget()->isVisibleTo(hint.Widget()));
    const auto* picture = qobject_cast<QLabel*>(hint.GetDlgItem(1573)->Widget());
    // A failed ASSERT leaves only this lambda; the rest of the test still runs.
    ASSERT_NE(picture, nullptr);
    // A picture that failed to load would have an empty pixmap, so the exact size also proves that
    // it loaded.
    EXPECT_EQ(picture->pixmap().size(), QSize(623, 441));
    EXPECT_LE(picture->geometry().bottom(), hint.GetDlgItem(1572)->Widget()->geometry().top())
        << "the picture stands above the buttons";
    hint.PressButton(1571);
    SaveDialogScreenshot(hint, "TemplateHintDialog");
    hint.PressButton(1572);
  });
  StartAndSettle();
  EXPECT_EQ(m_prompts.m_modalTemplates, (std::vector<int>{kTemplateHint, kFirstRunHints}));
  EXPECT_EQ(helpWhileShown, -1);
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);
  std::ifstream marker(Marker(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(marker), {}), "0");

  // Ends the first program so that the next start has to read the marker from disk. The list is
  // cleared so that TimesShown counts the second start alone.
  m_program.reset();
  m_prompts.m_modalTemplates.clear();
  StartAndSettle();
  EXPECT_EQ(TimesShown(), 0);
  EXPECT_EQ(m_prompts.m_modalTemplates, std::vector<int>{kFirstRunHints})
      << "the first-run hints still come while their own marker is missing";
}

// One way of closing the hint: whether the box is ticked first, and the button that ends it.
struct CloseCase {
  const char* name;
  bool tick;
  int button;
};

class TemplateHintClosed : public TemplateHint, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TemplateHintClosed, WritesNoMarker) {
  fs::remove(Marker());
  m_prompts.m_modalScripts.push_back([](CDialog& d) {
    if (GetParam().tick) d.PressButton(1571);
    d.PressButton(GetParam().button);
  });
  StartAndSettle();
  EXPECT_EQ(TimesShown(), 1);
  EXPECT_FALSE(fs::exists(Marker()));
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);
}

// Each case meets just one of the two conditions for writing: Continue without the tick, then the
// tick without Continue.
INSTANTIATE_TEST_SUITE_P(Closes, TemplateHintClosed,
                         ::testing::Values(CloseCase{"ContinueUnticked", false, 1572},
                                           CloseCase{"EscapeTicked", true, IDCANCEL}),
                         [](const auto& info) { return std::string(info.param.name); });

// A marker in the way: neither start-up nor "Do not show again" may stop at it.
struct BlockedCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; each puts something
  // other than a regular file at the marker's path.
  void (*make)(const fs::path& marker);
};

class TemplateHintBlocked : public TemplateHint,
                            public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(TemplateHintBlocked, ShowsAgainWithoutStopping) {
  fs::remove(Marker());
  GetParam().make(Marker());
  for (int start = 0; start < 2; ++start) {
    m_prompts.m_modalScripts.push_back([](CDialog& d) {
      d.PressButton(1571);
      d.PressButton(1572);
    });
    m_program.reset();
    StartAndSettle();
    // The list is not cleared between passes, so the count is 1 after the first start and 2 after
    // the second.
    EXPECT_EQ(TimesShown(), start + 1) << "the hint comes again at the next start";
    EXPECT_EQ(View().m_nPicture, kCabinetChooser);
  }
  // is_regular_file follows links, so this also fails if a file was created at the link's target.
  EXPECT_FALSE(fs::is_regular_file(Marker()));
}

// Three ways for a write to fail: a folder cannot be opened as a file, a pipe without a reader
// makes a plain open for writing wait, and the link's target lies in a folder that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Markers, TemplateHintBlocked,
    ::testing::Values(
        BlockedCase{"Folder", [](const fs::path& m) { fs::create_directory(m); }},
        BlockedCase{"Pipe", [](const fs::path& m) { ASSERT_EQ(mkfifo(m.c_str(), 0600), 0); }},
        BlockedCase{"LinkIntoAMissingFolder",
                    [](const fs::path& m) { fs::create_symlink(m.parent_path() / "gone" / "x", m); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
