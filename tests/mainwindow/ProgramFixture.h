// A started analysis program in a folder of its own: program folder, home, lock folder and
// profile belong to the test; the map utility is a recorder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/AnalysisApp.h"
#include "mainwindow/frame/AnalysisStartup.h"
#include "mainwindow/frame/CycleView.h"
#include "mainwindow/frame/Profile.h"
#include "platform/base/ProgramFolder.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Prompts.h"

struct ProcessRun {
  std::filesystem::path program;
  std::vector<std::string> arguments;
  bool frameMinimised = false;
};

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    m_root = std::filesystem::temp_directory_path() /
             ("vemo-mainwindow-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(m_root / "program");
    std::filesystem::create_directories(m_root / "home");
    SetProgramFolderForTests(m_root / "program");
    WriteMarkers();
    // A profile of its own: tests run side by side in separate processes.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString((m_root / "config").string()));
    m_options.lockFolder = m_root / "lock";
    m_options.homeFolder = m_root / "home";
    m_options.smallCaptionHeight = 25;
    m_options.frame.screenWidth = 1024;
    m_options.frame.screenHeight = 768;
    m_options.frame.runAndWait = [this](const std::filesystem::path& program,
                                        const std::vector<std::string>& arguments) {
      m_runs.push_back({program, arguments, m_program && m_program->Frame()->IsIconic()});
      return m_startSucceeds;
    };
  }

  void TearDown() override {
    m_program.reset();
    // The program ends with its help window, as closing its frame ends it; left open, it would
    // lie over the next test's window and take its pointer moves.
    CloseHelpWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetProgramFolderForTests({});
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }

  void WriteMarkers() {
    std::ofstream(m_root / "program" / "zeb.cfg") << "1";
    std::ofstream(m_root / "program" / "ulq.cfg") << "1";
  }

  AnalysisProgram& Start() {
    m_program = std::make_unique<AnalysisProgram>(m_options);
    EXPECT_TRUE(m_program->InitInstance());
    return *m_program;
  }

  CMainFrame& Frame() { return *m_program->Frame(); }
  CCycleView& View() { return *m_program->View(); }

  std::filesystem::path m_root;
  StartupOptions m_options;
  std::unique_ptr<AnalysisProgram> m_program;
  std::vector<ProcessRun> m_runs;
  bool m_startSucceeds = true;
  ScriptedPrompts m_prompts;
};
