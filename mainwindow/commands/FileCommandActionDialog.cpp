/*
 * Fills one FileDialogRequest in the constructor and passes it to the current prompts in DoModal;
 * m_request is public, so a caller can adjust it between the two.
 */
#include "mainwindow/commands/FileCommandActionDialog.h"

#include <array>
#include <utility>

namespace {

struct KindTexts {
  const char* title;
  const char* okText;
};

// The order must follow Kind, because the constructor indexes this table with kind - 1: kDelete is
// 2 and picks entry 1, "Delete File".
constexpr std::array<KindTexts, 4> kKindTexts = {{
    {"Export File", "Export"},
    {"Delete File", "Delete"},
    {"Save File", "Save"},
    {"Open File", "Open"},
}};

}  // namespace

CActionFileDialog::CActionFileDialog(bool open, int kind, std::string defaultExtension,
                                     std::string fileName, std::string filter,
                                     std::filesystem::path folder) {
  m_request.open = open;
  m_request.defaultExtension = std::move(defaultExtension);
  m_request.fileName = std::move(fileName);
  m_request.filter = std::move(filter);
  m_request.folder = std::move(folder);
  // Kinds outside 1 to 4 must skip the lookup, which has no bounds check.
  if (kind >= kExport && kind <= kOpen) {
    const KindTexts& texts = kKindTexts[static_cast<std::size_t>(kind - 1)];
    m_request.title = texts.title;
    m_request.okText = texts.okText;
  }
}

std::optional<std::filesystem::path> CActionFileDialog::DoModal() {
  return CurrentPrompts().FileDialog(m_request);
}
