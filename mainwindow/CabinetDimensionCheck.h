// The cabinet's outer dimensions before a run: an empty or zero width, depth or height would
// otherwise surface as a door that does not fit.
#pragma once

#include <string>

class CAnalysisApp;

// The message that names the dimensions without a value; empty when all three have one.
std::string MissingCabinetDimensionMessage(const CAnalysisApp& app);
