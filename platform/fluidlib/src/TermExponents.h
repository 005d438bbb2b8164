// Bounds of the integer exponents of the Helmholtz terms that the fluid and mixture files give:
// delta^d and exp(-delta^l) in the residual parts and the departure functions. Published
// equations use d up to about 12 and l up to 6; the bound keeps every table of powers in
// reach and l * l far from overflow.
#pragma once

#include <cmath>
#include <string>

namespace fluidlib {

inline constexpr int kMaxTermExponent = 63;

// Empty when `value` is a whole number from 0 to kMaxTermExponent; else what is wrong, for a
// message naming the line.
inline std::string CheckTermExponent(const char* name, double value) {
  if (std::isfinite(value) && value >= 0 && value <= kMaxTermExponent && value == std::floor(value))
    return {};
  return std::string("exponent ") + name + " must be a whole number from 0 to " +
         std::to_string(kMaxTermExponent);
}

}  // namespace fluidlib
