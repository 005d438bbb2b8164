// The analysis program started offscreen on a sample model of the program folder, with every
// message box answered by script.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputFile.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "mainwindow/frame/AnalysisStartup.h"
#include "mainwindow/frame/CycleView.h"
#include "mainwindow/frame/RunControl.h"
#include "platform/base/Archive.h"
#include "platform/base/ProgramFolder.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/Prompts.h"

inline const std::filesystem::path kProgramDir = VEMO_PROGRAM_DIR;
inline const std::filesystem::path kScreenshotDir = kProgramDir.parent_path() / "screenshots";

// Begin the Simulation from the menu, with OK to the question about unreviewed sections and
// Continue in the input summary.
inline void BeginSimulationFromMenu(ScriptedPrompts& prompts, CMainFrame& frame) {
  prompts.m_answers.push_back(IDOK);
  prompts.m_modalScripts.push_back([](CDialog& dialog) { dialog.PressButton(IDOK); });
  frame.SendMessage(WM_COMMAND, 32786);
}

class RunControlFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolderForTests(kProgramDir);
    // A profile of its own, so that the results folder is this test's.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + "/config");
    StartupOptions options;
    options.lockFolder = m_dir.path().toStdString();
    options.homeFolder = m_dir.path().toStdString();
    m_program = std::make_unique<AnalysisProgram>(options);
    ASSERT_TRUE(m_program->InitInstance());
    ProcessPostedMessages();
    m_prompts.m_messages.clear();
  }
  void TearDown() override {
    m_program.reset();
    SetProgramFolderForTests({});
  }

  // Reads the sample input file of a cabinet type, as File Open would. The property routine
  // stays the start-up's: the fluid library.
  bool OpenSample(int cabinetType) {
    CAnalysisApp& app = App();
    for (const auto& entry : std::filesystem::directory_iterator(kProgramDir / "Samples")) {
      if (entry.path().extension() != ".zeb") continue;
      CArchive ar(entry.path());
      if (ReadInputFile(ar, app).Succeeded() && app.m_nCabinetType == cabinetType) {
        app.m_strFileTitle = entry.path().stem().string();
        app.m_strCurrentFile = entry.path().string();
        app.m_mapChosen = 1;
        app.m_mapChosenFF = cabinetType == CabinetType::overUnder ? 1 : 0;
        return true;
      }
    }
    return false;
  }

  void BeginSimulation() { BeginSimulationFromMenu(m_prompts, *Frame()); }

  CMainFrame* Frame() const { return m_program->Frame(); }
  CCycleView* View() const { return m_program->View(); }
  CRunControl& Run() const { return *View()->m_runControl; }
  // A report as the view paints it, on a view as large as the image (taller than a screen).
  QImage ReportImage(int kind, int width, int height) const {
    CCycleView& view = *View();
    view.Widget()->resize(width, height);
    view.m_nReportKind = kind;
    view.m_nScrollPos = 0;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(painter);
    Run().PaintReport(dc);
    return image;
  }

  bool Shown(const std::string& text) const {
    for (const MessageBoxRecord& box : m_prompts.m_messages) {
      if (box.text == text) return true;
    }
    return false;
  }

  // The text of a PDF file as the PDF reader tools give it.
  static std::string PdfText(const std::filesystem::path& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    if (!process.waitForFinished(30000)) return {};
    return process.readAllStandardOutput().toStdString();
  }

  QTemporaryDir m_dir;
  ScriptedPrompts m_prompts;
  std::unique_ptr<AnalysisProgram> m_program;
};
