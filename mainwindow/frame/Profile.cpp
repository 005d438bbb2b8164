#include "mainwindow/frame/Profile.h"

#include <system_error>

#include "core/AnalysisApp.h"
#include "platform/ui/DisplayText.h"

namespace {

QString RecentKey(int n) {
  return QStringLiteral("Recent File List/File%1").arg(n + 1);
}

}  // namespace

std::unique_ptr<QSettings> OpenProfile() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("Local AppWizard-Generated Applications"),
                                     QStringLiteral("VEMO"));
}

void LoadRecentFiles(QSettings& profile, CAnalysisApp& app) {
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
  if (profile.value(QStringLiteral("directory/path")).toString().isEmpty()) {
    profile.setValue(QStringLiteral("directory/path"), QString::fromStdString(dataFolder.string()));
    profile.setValue(QStringLiteral("directory/selection"), 0);
    profile.sync();
  }
}
