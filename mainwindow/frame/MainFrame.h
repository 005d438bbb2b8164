// The analysis program's main frame: menu bar, status bar, size rules, the map utility and the
// spreadsheet program as separate processes, and the bookkeeping of the modeless tool windows.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mainwindow/commands/CommandFrame.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/StatusBar.h"

// What the frame reaches outside itself; tests replace the parts they watch.
struct FrameEnvironment {
  // 0 takes the primary screen's size.
  int screenWidth = 0;
  int screenHeight = 0;
  // Runs a program with its arguments and waits for it to end; false when it could not start.
  std::function<bool(const std::filesystem::path&, const std::vector<std::string>&)> runAndWait;
};

class CMainFrame : public CFrameWnd, public CommandFrame {
 public:
  explicit CMainFrame(FrameEnvironment environment = {});

  BOOL PreCreateWindow(FrameCreateStruct& cs) override;
  int OnCreate() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  CWnd& Window() override { return *this; }
  void SetCurrentFile(const std::string& name) override;
  // Status pane 1 shows the text as it is.
  void SetStatusText(const std::string& text);
  void OpenInExcel(const std::filesystem::path& path, WorkbookOrigin origin) override;

  void RegisterTool(ModelessTool tool, ModelessToolMaker maker) override;
  bool HasTool(ModelessTool tool) const { return m_toolMakers.count(tool) != 0; }
  // The window of an open tool; nullptr when it is closed.
  CDialog* OpenTool(ModelessTool tool) const;

  void OnCompressorMapProgram();

  CStatusBar m_wndStatusBar;
  // Arguments of the next start of the map utility; empty except while OnRunMapUtility runs.
  std::string m_strMapUtilityArgs;

 private:
  LRESULT OnRunMapUtility(LPARAM lParam);
  void OnOpenTool(ModelessTool tool);
  void OnCloseTool(ModelessTool tool);
  void OnFrequentQuestions();
  // Minimises and returns once the window system has done it (or a second has passed), so that
  // the restore that follows is never overtaken by the minimise.
  void MinimiseAndSettle();
  void RestoreAndActivate();

  FrameEnvironment m_environment;
  std::map<ModelessTool, ModelessToolMaker> m_toolMakers;
  // Handles, not pointers: a tool closes and deletes itself, after which its handle finds nothing.
  std::map<ModelessTool, HWND> m_toolWindows;
};
