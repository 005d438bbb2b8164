// The map files of a "Maps" folder in the order the map lists show them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Case-insensitive comparison of two list texts: below, equal or above zero.
int CompareListTexts(const std::string& a, const std::string& b);

// Titles (file names less ".cmp") of the plain ".cmp" files of `folder`, sorted without regard
// to case (the file system's order is no order), at most `capacity` of them; nullopt when
// the folder is missing.
std::optional<std::vector<std::string>> ListMapFileTitles(const std::filesystem::path& folder,
                                                          std::size_t capacity);
