#include "platform/ui/DisplayText.h"

#include <array>

namespace {

// Code points of bytes 0x80 to 0x9F; 0 marks the five bytes that have none.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QString ToDisplay(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char c : bytes) {
    char16_t u = c;
    if (c >= 0x80 && c <= 0x9F && kHighControls[c - 0x80] != 0) u = kHighControls[c - 0x80];
    text.append(QChar(u));
  }
  return text;
}

std::string FromDisplay(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    // The five bytes without a character of their own come back as themselves.
    if (u <= 0xFF) {
      bytes.push_back(static_cast<char>(u));
      continue;
    }
    char mapped = '?';
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
      if (kHighControls[i] == u) mapped = static_cast<char>(0x80 + i);
    }
    bytes.push_back(mapped);
  }
  return bytes;
}
