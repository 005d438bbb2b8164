#include "core/FollowedText.h"

void SetFollowedText(std::string& text, std::string& follower, const std::string& value) {
  if (text != value) follower = value;
  text = value;
}
