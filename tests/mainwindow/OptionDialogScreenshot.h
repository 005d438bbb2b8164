// Writes a picture of a dialog into the build folder's screenshots, for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <string>

#include "platform/ui/Wnd.h"

inline void SaveDialogScreenshot(CWnd& dialog, const std::string& name) {
  const auto folder = std::filesystem::path(VEMO_PROGRAM_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  const QString file = QString::fromStdString((folder / (name + ".png")).string());
  EXPECT_TRUE(dialog.Widget()->grab().save(file)) << name;
}
