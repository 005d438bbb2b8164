// A text that a second one follows, as the condenser's entering air follows the compressor
// location's temperature.
#pragma once

#include <string>

// Writes value into text; the follower takes it too, but only when the value changes, so a
// model that stores the two apart keeps its follower while the text is left as it was.
void SetFollowedText(std::string& text, std::string& follower, const std::string& value);
