// The program folder: the folder of the running executable, where the programs find their
// fluid library, Refrigerants.txt and the Maps folder.
#pragma once

#include <filesystem>

std::filesystem::path ProgramFolder();

// Makes ProgramFolder() answer the given folder; an empty path restores the real one.
void SetProgramFolderForTests(const std::filesystem::path& folder);
