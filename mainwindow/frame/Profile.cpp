/*
 * Opens the user's settings file and moves recent files and the results folder between it and the
 * program. OpenProfile comes first, since it brings an old profile over before the new one is
 * opened; the other functions work on the object it returns. File errors go into error codes and
 * do not stop the start.
 */
#include "mainwindow/frame/Profile.h"

#include <system_error>

#include "core/AnalysisApp.h"
#include "platform/ui/DisplayText.h"

namespace {

// The profile is <configuration folder>/VEMO/VEMO.ini; earlier versions kept it in the folder
// of the framework's default key.
const QString kProfileFolder = QStringLiteral("VEMO");
const QString kOldProfileFolder = QStringLiteral("Local AppWizard-Generated Applications");
const QString kProfileName = QStringLiteral("VEMO");

std::filesystem::path ProfileFile(const QString& folder) {
  // The temporary settings object only works out the path; as no value is set, it writes no file.
  return QSettings(QSettings::IniFormat, QSettings::UserScope, folder, kProfileName)
      .fileName()
      .toStdString();
}

void TakeOverOldProfile() {
  const std::filesystem::path file = ProfileFile(kProfileFolder);
  const std::filesystem::path old = ProfileFile(kOldProfileFolder);
  std::error_code ec;
  if (std::filesystem::exists(file, ec) || !std::filesystem::is_regular_file(old, ec)) return;
  // Moved, not copied: the old place is read once, and a profile reset later stays reset.
  std::filesystem::create_directories(file.parent_path(), ec);
  // A rename fails between file systems, for example, so a copy is the fallback. The old file is
  // removed only after the copy has succeeded.
  std::filesystem::rename(old, file, ec);
  if (ec) {
    std::filesystem::copy_file(old, file, ec);
    if (!ec) std::filesystem::remove(old, ec);
  }
  // The old folder goes only when nothing else is left in it.
  std::filesystem::remove(old.parent_path(), ec);
}

QString RecentKey(int n) {
  // Counts from 0 in the program and from 1 in the file: n = 0 gives "File1". The slash separates
  // section and key.
  return QStringLiteral("Recent File List/File%1").arg(n + 1);
}

}  // namespace

std::unique_ptr<QSettings> OpenProfile() {
  TakeOverOldProfile();
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kProfileFolder,
                                     kProfileName);
}

void LoadRecentFiles(QSettings& profile, CAnalysisApp& app) {
  // The list is always given its full length, with an empty string for each missing entry.
  app.m_recentFiles.assign(CAnalysisApp::kRecentFileCount, std::string());
  for (int n = 0; n < CAnalysisApp::kRecentFileCount; ++n) {
    app.m_recentFiles[static_cast<std::size_t>(n)] =
        FromDisplay(profile.value(RecentKey(n)).toString());
  }
}

void SaveRecentFiles(QSettings& profile, const CAnalysisApp& app) {
  for (int n = 0; n < CAnalysisApp::kRecentFileCount; ++n) {
    const std::string file = app.GetRecentFileName(n);
    if (file.empty()) {
      // An empty entry is removed, so a list that has become shorter leaves no old name behind.
      profile.remove(RecentKey(n));
    } else {
      profile.setValue(RecentKey(n), ToDisplay(file));
    }
  }
  profile.sync();
}

void PrepareResultsFolder(QSettings& profile, const std::filesystem::path& dataFolder) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(dataFolder, ignored)) {
    std::filesystem::create_directories(dataFolder, ignored);
  }
  // A folder the user has chosen is kept. Selection 0 stands for the data folder in the folder
  // dialog.
  if (profile.value(QStringLiteral("directory/path")).toString().isEmpty()) {
    profile.setValue(QStringLiteral("directory/path"), QString::fromStdString(dataFolder.string()));
    profile.setValue(QStringLiteral("directory/selection"), 0);
    profile.sync();
  }
}
