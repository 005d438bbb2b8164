#include "mainwindow/frame/InputFilesFolder.h"

#include <system_error>

void PrepareInputFilesFolder(const std::filesystem::path& programFolder) {
  namespace fs = std::filesystem;
  // Neither a folder that cannot be made nor a sample that cannot be copied stops the program.
  std::error_code ignored;
  const fs::path files = programFolder / "Files";
  fs::create_directories(files, ignored);
  const fs::path samples = programFolder / "Samples";
  if (!fs::is_directory(samples, ignored)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(samples, ignored)) {
    if (!entry.is_regular_file(ignored) || entry.path().extension() != ".zeb") continue;
    fs::copy_file(entry.path(), files / entry.path().filename(), fs::copy_options::skip_existing,
                  ignored);
  }
}
