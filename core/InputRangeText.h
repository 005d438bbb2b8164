// The words in which an input's range is stated to the user, shared by every place that refuses
// a value outside it.
#pragma once

#include <string>

struct InputRow;

// "   The <name> must be <range>.    " for a row that has a quantity; empty for one without.
std::string InputRangeMessage(const InputRow& row);
