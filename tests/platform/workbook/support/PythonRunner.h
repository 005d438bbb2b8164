// Runs a short script in the system's python3 (the independent .xlsx reader and writer) with arguments,
// without a shell, and returns what it printed.
#pragma once

#include <string>
#include <vector>

std::string RunPython(const std::string& script, const std::vector<std::string>& args);
