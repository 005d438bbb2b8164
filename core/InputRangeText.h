// The words by which a refused value names its input and the range the input takes.
#pragma once

#include <string>

struct InputRow;

// "   The <name> must be <range>.    ", the range in the unit the input is typed in
// ("greater than 0 in and at most 480 in"); empty for a row without a quantity.
std::string InputRangeMessage(const InputRow& row);
