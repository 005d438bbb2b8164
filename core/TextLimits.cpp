#include "core/TextLimits.h"

std::string TextLengthFault(const std::string& field, const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return {};
  return field + " has " + std::to_string(text.size()) + " characters; it may have at most " +
         std::to_string(limit) + ".";
}
