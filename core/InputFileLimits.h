// Ranges of the ints of the input model that pick a code or count something, checked before a
// model read from a file is taken into use.
#pragma once

#include <string>

class CAnalysisApp;

// Empty when every such int is in range; otherwise a sentence naming the first one that is not
// and its allowed range.
std::string CheckInputLimits(const CAnalysisApp& app);
