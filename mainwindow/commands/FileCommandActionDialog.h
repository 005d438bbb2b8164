// The file dialog of the file commands: a kind names what the chosen file is for, in the title
// and on the OK button. It runs through the prompt seam, so tests answer it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/Prompts.h"

class CActionFileDialog {
 public:
  enum Kind : int { kExport = 1, kDelete = 2, kSave = 3, kOpen = 4 };

  // Another kind keeps the standard title and button of an open or a save dialog.
  CActionFileDialog(bool open, int kind, std::string defaultExtension, std::string fileName,
                    std::string filter, std::filesystem::path folder);

  // The chosen file, or nothing when the user cancelled.
  std::optional<std::filesystem::path> DoModal();

  FileDialogRequest m_request;
};
