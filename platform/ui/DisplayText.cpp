#include "platform/ui/DisplayText.h"

#include "platform/base/Windows1252.h"

// Every character of the code page is one UTF-16 unit.
QString ToDisplay(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char c : bytes)
    text.append(QChar(static_cast<char16_t>(CharacterOfWindows1252(c))));
  return text;
}

std::string FromDisplay(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // The five bytes without a character of their own come back as themselves.
  for (QChar ch : text) bytes.push_back(Windows1252OfLatin1OrCharacter(ch.unicode()));
  return bytes;
}
