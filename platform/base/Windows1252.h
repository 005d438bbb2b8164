// The Windows-1252 code page the model's texts are written in: one table for every conversion
// between its bytes and Unicode.
#pragma once

// The character of a byte; the five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control characters of the same number, as the system's own
// conversion does.
char32_t CharacterOfWindows1252(unsigned char byte);
// The byte of a character, or '?' when Windows-1252 lacks it. Of the C1 controls only the five
// that stand for the unassigned bytes have one.
char Windows1252OfCharacter(char32_t character);
// As Windows1252OfCharacter, but every character below 0x100 is its own byte, C1 controls
// included, as 16-bit texts and the display have always read them.
char Windows1252OfLatin1OrCharacter(char32_t character);
