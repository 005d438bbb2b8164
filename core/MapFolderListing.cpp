#include "core/MapFolderListing.h"

#include <algorithm>
#include <cctype>

int CompareListTexts(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

namespace {

bool IsMapExtension(const std::string& extension) {
  return extension.size() == 4 && CompareListTexts(extension, ".cmp") == 0;
}

}  // namespace

std::optional<std::vector<MapFileName>> ListMapFiles(const std::filesystem::path& folder,
                                                     std::size_t capacity) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
  std::vector<MapFileName> files;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.size() < 4 || !IsMapExtension(file.substr(file.size() - 4))) continue;
    if (!it->is_regular_file(ec)) continue;
    files.push_back({file.substr(0, file.size() - 4), file});
  }
  std::sort(files.begin(), files.end(), [](const MapFileName& a, const MapFileName& b) {
    const int order = CompareListTexts(a.title, b.title);
    return order != 0 ? order < 0 : a.file < b.file;
  });
  if (files.size() > capacity) files.resize(capacity);
  return files;
}

std::optional<std::vector<std::string>> ListMapFileTitles(const std::filesystem::path& folder,
                                                          std::size_t capacity) {
  const auto files = ListMapFiles(folder, capacity);
  if (!files) return std::nullopt;
  std::vector<std::string> titles;
  for (const MapFileName& f : *files) titles.push_back(f.title);
  return titles;
}
