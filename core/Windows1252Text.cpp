#include "core/Windows1252Text.h"

#include <cstddef>
#include <cstdio>

#include "platform/base/Windows1252.h"

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The length of the UTF-8 sequence that starts at text[i], or 0 when none does.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t i, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2
                                : (lead & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0))
    return 0;
  c = extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : extra == 3 ? lead & 0x07 : lead;
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  return static_cast<std::size_t>(extra) + 1;
}

// Gives each character of a UTF-8 text to `visit`; a byte that starts no sequence is one
// replacement character.
template <typename Visit>
void EachCharacter(const std::string& text, Visit visit) {
  constexpr char32_t kReplacement = 0xFFFD;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = Utf8SequenceAt(text, i, c);
    visit(length == 0 ? kReplacement : c);
    i += length == 0 ? 1 : length;
  }
}

bool IsUtf8(const std::string& text) {
  char32_t c = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceAt(text, i, c);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::string Windows1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    AppendUtf8(out, CharacterOfWindows1252(byte));
  }
  return out;
}

std::string Utf8ToWindows1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  EachCharacter(text, [&out](char32_t c) { out += Windows1252OfCharacter(c); });
  return out;
}

std::u32string CharactersWindows1252Lacks(const std::string& text) {
  std::u32string lacking;
  EachCharacter(text, [&lacking](char32_t c) {
    if (c != U'?' && Windows1252OfCharacter(c) == '?' && lacking.find(c) == std::u32string::npos)
      lacking += c;
  });
  return lacking;
}

std::string CharacterList(const std::u32string& characters) {
  std::string list;
  for (const char32_t c : characters) {
    if (!list.empty()) list += ", ";
    AppendUtf8(list, c);
    char number[16];
    std::snprintf(number, sizeof number, " (U+%04X)", static_cast<unsigned>(c));
    list += number;
  }
  return list;
}

// A name that is no UTF-8 was made by an older program in its own code page: its bytes are
// the model's bytes already.
std::string TextOfFileName(const std::filesystem::path& name) {
  const std::string bytes = name.string();
  return IsUtf8(bytes) ? Utf8ToWindows1252(bytes) : bytes;
}

std::filesystem::path FileNameOfText(const std::string& text) {
  return std::filesystem::path(Windows1252ToUtf8(text));
}

std::string Utf8OfFileName(const std::filesystem::path& name) {
  const std::string bytes = name.string();
  return IsUtf8(bytes) ? bytes : Windows1252ToUtf8(bytes);
}
