// What the main window's commands need of the main frame. The frame implements it, so that the
// commands know the frame only through this.
#pragma once

#include <filesystem>
#include <string>

#include "mainwindow/commands/ModelessTools.h"

class CWnd;

// Whether a workbook to open was just written by the program or picked by the user: only a
// written one may be said to have been written.
enum class WorkbookOrigin { Written, Picked };

class CommandFrame {
 public:
  virtual ~CommandFrame() = default;

  // The frame's window: its caption is the main title, and it takes the frame's messages.
  virtual CWnd& Window() = 0;
  // Status pane 1 shows "Current file: " and the name, which becomes the current file.
  virtual void SetCurrentFile(const std::string& name) = 0;
  // Opens a workbook in the desktop's spreadsheet program without waiting for it; when no
  // program takes it, the user is told where the workbook is.
  virtual void OpenInExcel(const std::filesystem::path& path, WorkbookOrigin origin) = 0;
  virtual void RegisterTool(ModelessTool tool, ModelessToolMaker maker) = 0;
};
