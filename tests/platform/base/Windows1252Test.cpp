#include <gtest/gtest.h>

#include "platform/base/Windows1252.h"

// Every byte, the five unassigned ones included, comes back from its character under both
// readings; only the C1 controls of assigned bytes tell the two readings apart.
TEST(Windows1252, EveryByteRoundTripsThroughItsCharacter) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t character = CharacterOfWindows1252(byte);
    EXPECT_EQ(static_cast<unsigned char>(Windows1252OfCharacter(character)), byte) << b;
    EXPECT_EQ(static_cast<unsigned char>(Windows1252OfLatin1OrCharacter(character)), byte) << b;
  }
  for (const unsigned char unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
    EXPECT_EQ(CharacterOfWindows1252(unassigned), char32_t{unassigned});
  EXPECT_EQ(CharacterOfWindows1252(0x80), U'\u20AC');
  EXPECT_EQ(CharacterOfWindows1252(0x9F), U'\u0178');
  EXPECT_EQ(Windows1252OfCharacter(0x80), '?');
  EXPECT_EQ(Windows1252OfLatin1OrCharacter(0x80), '\x80');
  EXPECT_EQ(Windows1252OfCharacter(U'\u2122'), '\x99');
  EXPECT_EQ(Windows1252OfLatin1OrCharacter(U'\u4E2D'), '?');
}
