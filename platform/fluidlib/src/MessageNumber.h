// Numbers in error messages: at most six significant digits, whatever the locale, so that a
// message never carries hundreds of digits of a huge or tiny argument.
#pragma once

#include <charconv>
#include <string>

namespace fluidlib {

inline std::string MessageNumber(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, result.ptr);
}

}  // namespace fluidlib
