// How long each text of the input model may be, so that every use of it takes it whole: the
// pages, the input file and the input workbook hold these limits, each naming the field.
#pragma once

#include <cstddef>
#include <string>

// The model number is also the title of its input file and the start of its results
// workbook's name, and a file name has at most 255 bytes.
inline constexpr std::size_t kMaxModelNumberLength = 255;
// The results workbook writes a description of up to 2047 characters whole, line feeds
// inserted at its breaks included.
inline constexpr std::size_t kMaxDescriptionLength = 2000;
// Every other text: number texts, map file names (file names), refrigerant names.
inline constexpr std::size_t kMaxInputTextLength = 255;

// "The cabinet model number has 300 characters; it may have at most 255." for a text longer
// than its limit; empty when it is within.
std::string TextLengthFault(const std::string& field, const std::string& text, std::size_t limit);
