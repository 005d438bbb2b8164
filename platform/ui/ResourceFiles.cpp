#include "platform/ui/ResourceFiles.h"

#include <QFile>
#include <charconv>
#include <sstream>

namespace {

std::string& ProgramResourceFolder() {
  static std::string folder;
  return folder;
}

std::optional<std::string> ReadBuiltInFile(const std::string& path) {
  QFile file(QString::fromStdString(":/" + path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

void SetProgramResourceFolder(const std::string& folder) { ProgramResourceFolder() = folder; }

std::optional<std::string> ReadResourceFile(const std::string& name) {
  if (!ProgramResourceFolder().empty()) {
    if (auto own = ReadBuiltInFile(ProgramResourceFolder() + "/" + name)) return own;
  }
  return ReadBuiltInFile(name);
}

std::vector<std::string> SplitResourceLine(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      for (++i; i < line.size(); ++i) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            word.push_back('"');
            ++i;
            continue;
          }
          ++i;
          break;
        }
        word.push_back(line[i]);
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        word.push_back(line[i++]);
      }
    }
    words.push_back(word);
  }
  return words;
}

std::vector<std::vector<std::string>> ReadResourceLines(const std::string& name) {
  std::vector<std::vector<std::string>> lines;
  const auto text = ReadResourceFile(name);
  if (!text) return lines;
  std::istringstream in(*text);
  std::string line;
  while (std::getline(in, line)) {
    auto words = SplitResourceLine(line);
    if (!words.empty()) lines.push_back(std::move(words));
  }
  return lines;
}

int ResourceNumber(const std::string& word) {
  int value = 0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    std::from_chars(first + 2, last, value, 16);
  } else {
    std::from_chars(first, last, value);
  }
  return value;
}

std::string LoadResourceString(unsigned id) {
  for (const auto& words : ReadResourceLines("strings.txt")) {
    if (words.size() >= 2 && static_cast<unsigned>(ResourceNumber(words[0])) == id) return words[1];
  }
  return {};
}
