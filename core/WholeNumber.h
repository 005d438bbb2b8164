// A text read as a number only when the whole of it is one; written beside ParseNumber (in
// NumberText.cpp), which reads the number at the front of any text.
#pragma once

#include <optional>
#include <string>

// The number a whole text holds, blanks around it aside: one decimal number with at most one
// decimal mark ('.' or ','), an optional sign and exponent. Nothing for any other text ("nan",
// "12 kW", "1,234.5") and for a value beyond the double range.
std::optional<double> WholeNumber(const std::string& text);
