#include "platform/base/ProgramFolder.h"

#include <system_error>

namespace {

std::filesystem::path& FolderOverride() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

std::filesystem::path ProgramFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without /proc the current folder is the best guess left.
  if (error) return std::filesystem::current_path();
  return executable.parent_path();
}

void SetProgramFolderForTests(const std::filesystem::path& folder) {
  FolderOverride() = folder;
}
