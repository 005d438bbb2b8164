// The user's profile: VEMO/VEMO.ini in the user's configuration folder (~/.config), with the
// recent-file list and the results folder.
#pragma once

#include <QSettings>
#include <filesystem>
#include <memory>

class CAnalysisApp;

// A profile kept by earlier versions under "Local AppWizard-Generated Applications" is moved
// to the program's own folder the first time, when that folder holds none yet.
std::unique_ptr<QSettings> OpenProfile();

// The four recent-file entries of section "Recent File List" into the application object.
void LoadRecentFiles(QSettings& profile, CAnalysisApp& app);
void SaveRecentFiles(QSettings& profile, const CAnalysisApp& app);

// Creates the data folder when missing, and makes it the results folder (section "directory",
// entries "path" and "selection") when the profile names none.
void PrepareResultsFolder(QSettings& profile, const std::filesystem::path& dataFolder);
