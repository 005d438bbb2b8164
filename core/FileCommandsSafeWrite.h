// Writing a whole file so that a failure never leaves it half written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Writes the bytes to a temporary file beside the target and renames it over the target, so
// the old file stays whole until the new one is complete. Returns an empty text on success,
// else what went wrong, for the user.
std::string WriteFileReplacing(const std::filesystem::path& target, const std::vector<char>& bytes);

// The temporary file that WriteFileReplacing writes before the rename.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& target);
