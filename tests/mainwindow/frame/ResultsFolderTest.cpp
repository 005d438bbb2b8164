// The Results Folder command: the dialog as the user drives it, and what the profile keeps.
#include <QSettings>

#include "mainwindow/frame/ResultsFolderDlg.h"
#include "platform/ui/ResourceFiles.h"
#include "tests/mainwindow/OptionDialogScreenshot.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace fs = std::filesystem;

class ResultsFolder : public ProgramFixture {
 protected:
  // Runs the command from the menu with the script run while the dialog is up.
  void Choose(std::function<void(CDialog&)> script) {
    m_prompts.m_modalScripts.push_back(std::move(script));
    Frame().SendMessage(WM_COMMAND, ID_RESULTS_FOLDER);
  }
  std::string StoredPath() {
    return View().m_profile->value("directory/path").toString().toStdString();
  }
  int StoredSelection() { return View().m_profile->value("directory/selection").toInt(); }
  static std::string EditText(CDialog& d) { return d.GetDlgItem(2133)->GetWindowText(); }
  static bool EditEnabled(CDialog& d) { return d.GetDlgItem(2133)->IsWindowEnabled(); }
};

TEST_F(ResultsFolder, OtherFolderIsStoredInTheHomeFolderAndCreated) {
  Start();
  const fs::path home = m_root / "home";
  EXPECT_EQ(StoredPath(), (home / "VEMO Data").string());
  Choose([](CDialog& d) {
    // Selection 0 hides the stored full path behind the data folder's name.
    EXPECT_EQ(EditText(d), "VEMO Data");
    EXPECT_FALSE(EditEnabled(d));
    d.PressButton(2145);
    EXPECT_TRUE(EditEnabled(d));
    EXPECT_EQ(EditText(d), "VEMO Data");
    d.SetDlgItemText(2133, "Results/");
    SaveDialogScreenshot(d, "ResultsFolderDialog");
    d.PressButton(IDOK);
  });
  EXPECT_EQ(StoredPath(), (home / "Results").string());
  EXPECT_EQ(StoredSelection(), 1);
  EXPECT_TRUE(fs::is_directory(home / "Results"));

  // Selection 1 shows the stored path; Cancel after editing keeps the profile.
  Choose([&](CDialog& d) {
    EXPECT_EQ(EditText(d), (home / "Results").string());
    EXPECT_TRUE(EditEnabled(d));
    d.SetDlgItemText(2133, (m_root / "elsewhere").string());
    d.PressButton(IDCANCEL);
  });
  EXPECT_EQ(StoredPath(), (home / "Results").string());
  EXPECT_FALSE(fs::exists(m_root / "elsewhere"));

  // An absolute folder stays as typed; then back to the data folder.
  Choose([&](CDialog& d) {
    d.SetDlgItemText(2133, (m_root / "elsewhere").string() + "/");
    d.PressButton(IDOK);
  });
  EXPECT_EQ(StoredPath(), (m_root / "elsewhere").string());
  EXPECT_TRUE(fs::is_directory(m_root / "elsewhere"));
  Choose([](CDialog& d) {
    d.PressButton(2144);
    EXPECT_EQ(EditText(d), "VEMO Data");
    EXPECT_FALSE(EditEnabled(d));
    d.PressButton(IDOK);
  });
  EXPECT_EQ(StoredPath(), (home / "VEMO Data").string());
  EXPECT_EQ(StoredSelection(), 0);
}

// The dialog names the file that keeps the choice, as the user finds it from the home folder;
// its help page is its own.
TEST_F(ResultsFolder, TheDialogSaysWhereTheChoiceIsKept) {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromStdString((m_root / "home" / ".config").string()));
  Start();
  std::string caption;
  Choose([&](CDialog& d) {
    caption = d.GetDlgItem(2146)->GetWindowText();
    SaveDialogScreenshot(d, "ResultsFolderDialogKeptIn");
    d.PressButton(IDCANCEL);
  });
  EXPECT_EQ(caption, "Select Directory (kept in ~/.config/VEMO/VEMO.ini)");
  EXPECT_TRUE(fs::is_regular_file(m_root / "home" / ".config" / "VEMO" / "VEMO.ini"));
  const auto page = ReadResourceFile("help/610.html");
  ASSERT_TRUE(page.has_value());
  EXPECT_NE(page->find("<h2>Results Folder</h2>"), std::string::npos);
  EXPECT_NE(page->find("~/.config/VEMO/VEMO.ini"), std::string::npos);
}

TEST(ResultsFolderText, RelativeTextsLieInTheHomeFolder) {
  const fs::path home = "/home/user";
  const struct {
    const char* text;
    const char* folder;
  } cases[] = {{"VEMO Data", "/home/user/VEMO Data"},
               {"Results/", "/home/user/Results"},
               {"/data/Out/", "/data/Out"},
               {"", "/home/user"}};
  for (const auto& c : cases) EXPECT_EQ(ResultsFolderFromText(c.text, home), c.folder) << c.text;
}
