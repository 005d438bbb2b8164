// Number texts of the file format, the same in every locale of the process.
#pragma once

#include <string>
#include <string_view>

namespace workbook {

// A plain decimal number: optional sign, digits with one optional point, optional exponent,
// finite. No blanks, no hexadecimal, no "inf" or "nan", no comma.
bool ParseDecimal(std::string_view text, double& value);

// Decimal digits only, and no more than fit.
bool ParseUnsigned(std::string_view text, unsigned long long& value);

// The shortest of "%.15g" and "%.17g" that reads back as the same double.
std::string DecimalText(double value);

// The number format that shows a plain decimal text's digits after the point ("0.000" for
// "0.500"); empty for a text with an exponent, which the general format shows best.
std::string DigitsFormat(std::string_view decimalText);

}  // namespace workbook
