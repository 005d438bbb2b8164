// Number texts of the input model: numbers written with a fixed number of decimals, and texts
// typed in either decimal convention read back. Always in the C locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The integer in decimal digits, with a leading minus sign when negative.
std::string IntToString(int value);

// The value as text by a decimals code:
//   0        the value truncated toward zero, no decimals ("%d" of the truncated value);
//   1 to 5   right-aligned in a field of at least 10 characters, rounded to that many
//            decimals ("%10.3f" for 3);
//   -1 to -5 no leading blanks, rounded to that many decimals ("%.3f" for -3).
// Codes above 5 act as 5, codes below -5 as -5. A value that is not a number gives "nan" and an
// infinite one "inf" or "-inf" (right-aligned for positive codes); with code 0 a finite value
// beyond the int range gives all digits of its truncated value.
std::string FormatNumber(double value, int decimals);

// The shortest text of 15 to 17 digits that reads back as the same number ("0.5", "3000000000",
// "1e+250"), in the C locale; the model's form of a number that was not typed into a box.
std::string ShortestNumberText(double value);

// The number at the front of a text typed with '.' or ',' as the decimal mark; 0 when the text
// does not begin with a number. A '-' after the first character is dropped, a ',' reads as '.',
// and every decimal mark after the first is dropped ("1,234.5" reads 1.2345).
// The one reader of a number from a text of the model: the conversion to SI, the checks before
// a run and the heat-leak models all read a text here, so none of them sees another number.
double ParseNumber(const std::string& text);
// The same number; nothing when the text does not begin with one.
std::optional<double> ParseLeadingNumber(const std::string& text);

// The decimal integer at the front of a text after leading white space, with one optional sign;
// 0 when there is none or it does not fit an int.
int LeadingInteger(std::string_view text);
