// The analysis program's start-up: one instance, the profile with four recent files, then the
// document, the frame and the view, whose first update completes the start.
#pragma once

#include <QSettings>
#include <filesystem>
#include <memory>

#include "mainwindow/frame/MainFrame.h"
#include "mainwindow/frame/SingleInstance.h"

class CCycleDoc;
class CCycleView;
class CSingleDocTemplate;

struct StartupOptions {
  // Where the single-instance lock lives; empty for the user's runtime folder.
  std::filesystem::path lockFolder;
  // The user's home, where the data folder "VEMO Data" is made; empty for the real home.
  std::filesystem::path homeFolder;
  // The small-caption height of the desktop; -1 asks the style.
  int smallCaptionHeight = -1;
  // An input file named on the command line, opened once the windows stand.
  std::filesystem::path fileToOpen;
  FrameEnvironment frame;
};

class AnalysisProgram {
 public:
  explicit AnalysisProgram(StartupOptions options = {});
  ~AnalysisProgram();
  AnalysisProgram(const AnalysisProgram&) = delete;
  AnalysisProgram& operator=(const AnalysisProgram&) = delete;

  // False when the program is to end: another instance runs, or the windows could not be made.
  bool InitInstance();
  // Writes the recent-file list back to the profile.
  void ExitInstance();

  CMainFrame* Frame() const;
  CCycleView* View() const;
  CCycleDoc* Document() const { return m_document.get(); }

 private:
  StartupOptions m_options;
  SingleInstanceLock m_lock;
  std::unique_ptr<QSettings> m_profile;
  std::unique_ptr<CCycleDoc> m_document;
  std::unique_ptr<CSingleDocTemplate> m_template;
};
