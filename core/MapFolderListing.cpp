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

std::optional<std::vector<std::string>> ListMapFileTitles(const std::filesystem::path& folder,
                                                          std::size_t capacity) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
  std::vector<std::string> titles;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::path name = it->path().filename();
    if (name.extension() != ".cmp" && name.string() != ".cmp") continue;
    if (!it->is_regular_file(ec)) continue;
    const std::string file = name.string();
    titles.push_back(file.substr(0, file.size() - 4));
  }
  std::sort(titles.begin(), titles.end(), [](const std::string& a, const std::string& b) {
    const int order = CompareListTexts(a, b);
    return order != 0 ? order < 0 : a < b;
  });
  if (titles.size() > capacity) titles.resize(capacity);
  return titles;
}
