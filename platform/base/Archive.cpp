#include "platform/base/Archive.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "platform/base/Windows1252.h"

namespace {

constexpr uint8_t kLongLength = 0xFF;          // a wider length follows
constexpr uint16_t kWideMarker = 0xFFFE;       // 16-bit characters follow
constexpr uint16_t kLongerLength = 0xFFFF;     // a 32-bit length follows
constexpr uint32_t kLargestText = 0xFFFFFFFE;  // 0xFFFFFFFF would announce a 64-bit length

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

CArchive::CArchive() : m_loading(false) {}

CArchive::CArchive(std::vector<char> bytes) : m_bytes(std::move(bytes)), m_loading(true) {}

CArchive::CArchive(const std::filesystem::path& file) : m_loading(true), m_source(file.string()) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw CArchiveException("Cannot open " + m_source + " for reading.");
  m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) throw CArchiveException("Cannot read " + m_source + ".");
}

void CArchive::RequireLoading() const {
  if (!m_loading) throw CArchiveException("The archive is storing; it cannot be read.");
}

void CArchive::RequireStoring() const {
  if (m_loading) throw CArchiveException("The archive is loading; it cannot be written.");
}

void CArchive::Fail(const std::string& detail) const {
  const std::string name = m_source.empty() ? std::string("The archive") : m_source;
  throw CArchiveException(name + " is cut short or corrupt: " + detail);
}

void CArchive::RequireBytes(uint64_t count, const char* what) const {
  const uint64_t left = m_bytes.size() - m_position;
  if (count <= left) return;
  Fail(std::string(what) + " at byte " + std::to_string(m_position) + " needs " +
       std::to_string(count) + " bytes, only " + std::to_string(left) + " remain.");
}

uint8_t CArchive::ReadByte(const char* what) {
  RequireLoading();
  RequireBytes(1, what);
  return static_cast<uint8_t>(m_bytes[m_position++]);
}

uint16_t CArchive::ReadUInt16(const char* what) {
  RequireLoading();
  RequireBytes(2, what);
  uint16_t value = 0;
  for (int i = 0; i < 2; ++i) {
    value |= static_cast<uint16_t>(static_cast<uint8_t>(m_bytes[m_position++]) << (8 * i));
  }
  return value;
}

uint32_t CArchive::ReadUInt32(const char* what) {
  RequireLoading();
  RequireBytes(4, what);
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    value |= static_cast<uint32_t>(static_cast<uint8_t>(m_bytes[m_position++])) << (8 * i);
  }
  return value;
}

void CArchive::WriteUInt16(uint16_t value) {
  m_bytes.push_back(static_cast<char>(value & 0xFF));
  m_bytes.push_back(static_cast<char>(value >> 8));
}

void CArchive::WriteUInt32(uint32_t value) {
  for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void CArchive::WriteInt(int32_t value) {
  RequireStoring();
  WriteUInt32(static_cast<uint32_t>(value));
}

int32_t CArchive::ReadInt() {
  return static_cast<int32_t>(ReadUInt32("a number"));
}

void CArchive::WriteText(const std::string& text) {
  RequireStoring();
  const std::size_t length = text.size();
  if (length > kLargestText) throw CArchiveException("A text is too long for the archive.");
  if (length < kLongLength) {
    m_bytes.push_back(static_cast<char>(length));
  } else {
    m_bytes.push_back(static_cast<char>(kLongLength));
    if (length < kWideMarker) {
      WriteUInt16(static_cast<uint16_t>(length));
    } else {
      WriteUInt16(kLongerLength);
      WriteUInt32(static_cast<uint32_t>(length));
    }
  }
  m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

uint32_t CArchive::ReadTextLength(bool& wide) {
  wide = false;
  const uint8_t shortLength = ReadByte("a text length");
  if (shortLength < kLongLength) return shortLength;
  uint16_t length = ReadUInt16("a text length");
  if (length == kWideMarker) {
    // The 16-bit-character form: a second, ordinary length prefix counts the characters.
    wide = true;
    const uint8_t wideShortLength = ReadByte("a text length");
    if (wideShortLength < kLongLength) return wideShortLength;
    length = ReadUInt16("a text length");
    if (length == kWideMarker) {
      Fail("a text length at byte " + std::to_string(m_position - 2) + " is marked twice as wide.");
    }
  }
  if (length < kLongerLength) return length;
  return ReadUInt32("a text length");
}

std::string CArchive::ReadText() {
  RequireLoading();
  bool wide = false;
  const uint64_t length = ReadTextLength(wide);
  if (!wide) {
    RequireBytes(length, "a text");
    std::string text(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position),
                     m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position + length));
    m_position += length;
    return text;
  }
  RequireBytes(2 * length, "a text of 16-bit characters");
  std::string text;
  text.reserve(length);
  char16_t previous = 0;
  for (uint64_t i = 0; i < length; ++i) {
    const char16_t unit = ReadUInt16("a character");
    // A surrogate pair is one character outside the code page: it gives one '?', not two.
    const bool endsPair = IsLowSurrogate(unit) && IsHighSurrogate(previous);
    previous = endsPair ? 0 : unit;
    if (!endsPair) text.push_back(Windows1252OfLatin1OrCharacter(unit));
  }
  return text;
}

CArchive& CArchive::operator<<(int32_t value) {
  WriteInt(value);
  return *this;
}

CArchive& CArchive::operator<<(const std::string& text) {
  WriteText(text);
  return *this;
}

CArchive& CArchive::operator>>(int32_t& value) {
  value = ReadInt();
  return *this;
}

CArchive& CArchive::operator>>(std::string& text) {
  text = ReadText();
  return *this;
}

void CArchive::SaveTo(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw CArchiveException("Cannot open " + file.string() + " for writing.");
  out.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
  out.close();
  if (!out) throw CArchiveException("Cannot write " + file.string() + ".");
}
