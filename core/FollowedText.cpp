#include "core/FollowedText.h"

#include "core/NumberText.h"

namespace {

// "100" read back from a workbook is the "100.0" that was written: no change.
bool SameValue(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const auto x = ParseLeadingNumber(a);
  const auto y = ParseLeadingNumber(b);
  return x && y && *x == *y;
}

}  // namespace

void SetFollowedText(std::string& text, std::string& follower, const std::string& value) {
  if (!SameValue(text, value)) follower = value;
  text = value;
}
