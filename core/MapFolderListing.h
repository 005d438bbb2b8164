// The map files of a "Maps" folder in the order the map lists show them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Case-insensitive comparison of two list texts: below, equal or above zero.
int CompareListTexts(const std::string& a, const std::string& b);

// A map file by its title (the name less its extension) and its name in the folder.
struct MapFileName {
  std::string title;
  std::string file;
};

// The plain map files of `folder`, whose extension is ".cmp" in any case ("B.CMP" written on
// another system), sorted by title without regard to case (the file system's order is no
// order), at most `capacity` of them; nullopt when the folder is missing.
std::optional<std::vector<MapFileName>> ListMapFiles(const std::filesystem::path& folder,
                                                     std::size_t capacity);

// The titles of the same files.
std::optional<std::vector<std::string>> ListMapFileTitles(const std::filesystem::path& folder,
                                                          std::size_t capacity);
