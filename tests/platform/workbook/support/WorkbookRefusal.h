// Why a workbook file is refused, for tests of the reader's bounds.
#pragma once

#include <filesystem>
#include <string>

#include "platform/workbook/Workbook.h"

// The message of the refusal, or "opened".
inline std::string WorkbookRefusal(const std::filesystem::path& path) {
  try {
    workbook::Application app;
    app.GetWorkbooks().Open(path);
  } catch (const workbook::AutomationError& e) {
    return e.what();
  }
  return "opened";
}
