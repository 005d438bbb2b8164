// The folder of the input files, made when the program starts, with the sample models of the
// program folder put there for a new user.
#pragma once

#include <filesystem>

// Creates "Files" in the program folder and copies the samples ("Samples/*.zeb") into it; a file
// of the same name that is already there is the user's and stays as it is.
void PrepareInputFilesFolder(const std::filesystem::path& programFolder);
