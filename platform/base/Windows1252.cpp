#include "platform/base/Windows1252.h"

#include <array>
#include <cstddef>

namespace {

// Characters of the bytes 0x80 to 0x9F; every other byte equals its character.
constexpr std::array<char32_t, 32> kHighCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t CharacterOfWindows1252(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighCharacters[byte - 0x80] : char32_t{byte};
}

char Windows1252OfCharacter(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
    return static_cast<char>(character);
  for (std::size_t i = 0; i < kHighCharacters.size(); ++i)
    if (kHighCharacters[i] == character) return static_cast<char>(0x80 + i);
  return '?';
}

char Windows1252OfLatin1OrCharacter(char32_t character) {
  return character < 0x100 ? static_cast<char>(character) : Windows1252OfCharacter(character);
}
