/*
 * Lets the user choose between the standard data folder and one of their own, and stores the
 * choice in the profile. The command fills the dialog from the profile, runs it, turns the text
 * into a full path, and saves and creates that folder. Inside the dialog, each change of radio
 * button passes through UpdateControls, which keeps the text and the edit box in line with the
 * selection.
 */
#include "mainwindow/frame/ResultsFolderDlg.h"

#include <QSettings>

#include "mainwindow/frame/CycleView.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/HelpWindow.h"

namespace {

constexpr int kFolderEdit = 2133;
constexpr int kDataFolderRadio = 2144;
constexpr int kOtherRadio = 2145;
constexpr int kHelpButton = 1810;
constexpr int kFrameCaption = 2146;
constexpr HelpTopic kHelpResultsFolder = 610;
const char* const kDataFolderName = "VEMO Data";

// A file as a user reads it: inside the home folder it begins with "~".
std::string ShownFilePath(const std::filesystem::path& file, const std::filesystem::path& home) {
  // Compares whole path elements: with home /home/user, /home/user/a.ini shows as ~/a.ini, while
  // /home/user2/a.ini gives a path beginning with ".." and is shown in full.
  const std::filesystem::path relative = file.lexically_relative(home);
  const bool inside = !home.empty() && !relative.empty() && *relative.begin() != "..";
  return inside ? (std::filesystem::path("~") / relative).string() : file.string();
}

}  // namespace

CResultsFolderDlg::CResultsFolderDlg(CWnd* parent)
    : COptionDialog(499, kHelpResultsFolder, parent) {
  MapCommand(kDataFolderRadio, [this] { OnSelectionChanged(); });
  MapCommand(kOtherRadio, [this] { OnSelectionChanged(); });
  MapCommand(kHelpButton, RequestHelp);
}

void CResultsFolderDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kFolderEdit, m_strFolder);
  // The value is the button's place in its group: 0 for the data folder, 1 for another folder.
  DDX_Radio(pDX, kDataFolderRadio, m_nSelection);
}

BOOL CResultsFolderDlg::OnInitDialog() {
  COptionDialog::OnInitDialog();
  if (!m_strSettingsFile.empty()) {
    SetDlgItemText(kFrameCaption,
                   "Select Directory (kept in " + m_strSettingsFile + ")");
  }
  UpdateControls();
  return TRUE;
}

void CResultsFolderDlg::UpdateControls() {
  // The controls are read first, so that the new selection is known, and written back at the end.
  // Selection 0 replaces the typed text with the fixed name and locks the box; selection 1 keeps
  // the text and unlocks it.
  UpdateData(TRUE);
  CWnd* edit = GetDlgItem(kFolderEdit);
  if (m_nSelection == 0) {
    m_strFolder = kDataFolderName;
    if (edit) edit->EnableWindow(false);
  } else if (m_nSelection == 1) {
    if (edit) edit->EnableWindow(true);
  }
  UpdateData(FALSE);
}

void CResultsFolderDlg::OnSelectionChanged() { UpdateControls(); }

// An absolute path is used as it is and a relative one is placed under home: with home /home/user,
// "VEMO Data" gives /home/user/VEMO Data, and an empty text gives home itself. "/srv/out/" loses
// its final slash.
std::filesystem::path ResultsFolderFromText(const std::string& text,
                                            const std::filesystem::path& home) {
  std::string folder = text;
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  const std::filesystem::path path(folder);
  return path.is_absolute() ? path : folder.empty() ? home : home / path;
}

void RunResultsFolderCommand(CCycleView& view) {
  if (!view.m_profile) return;
  QSettings& profile = *view.m_profile;
  CResultsFolderDlg dialog(&view);
  dialog.m_strFolder = FromDisplay(profile.value(QStringLiteral("directory/path")).toString());
  dialog.m_nSelection = profile.value(QStringLiteral("directory/selection"), 0).toInt();
  dialog.m_viewRect = view.MeasureWorkArea();
  // The data folder's parent serves as home, both for the path shown and for relative names typed.
  const std::filesystem::path home = view.m_dataFolder.parent_path();
  dialog.m_strSettingsFile = FromDisplay(QString::fromStdString(
      ShownFilePath(profile.fileName().toStdString(), home)));
  // Cancelling leaves the profile and the disk untouched.
  if (dialog.DoModal() == IDCANCEL) return;
  const QString typed = ToDisplay(dialog.m_strFolder);
  const std::filesystem::path folder =
      ResultsFolderFromText(typed.toStdString(), view.m_dataFolder.parent_path());
  // The full path is stored, not the typed text, so readers of the entry need not know the home
  // folder.
  profile.setValue(QStringLiteral("directory/path"), QString::fromStdString(folder.string()));
  profile.setValue(QStringLiteral("directory/selection"), dialog.m_nSelection);
  profile.sync();
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) std::filesystem::create_directory(folder, ignored);
}
