// A binary archive stream in the layout of the framework archive the input and map files use:
// ints as 4 bytes little-endian, texts as a length prefix and 8-bit characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A stream that cannot be read as asked (cut short, a length that cannot be met, a file that
// cannot be opened or written), or a call that does not fit the archive's mode.
class CArchiveException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CArchive {
 public:
  // A storing archive that collects the bytes in memory.
  CArchive();
  // A loading archive over the given bytes.
  explicit CArchive(std::vector<char> bytes);
  // A loading archive over the whole content of a file; throws CArchiveException when the
  // file cannot be read.
  explicit CArchive(const std::filesystem::path& file);

  bool IsStoring() const { return !m_loading; }

  void WriteInt(int32_t value);
  int32_t ReadInt();
  // Texts are raw 8-bit bytes, written and read as they stand.
  void WriteText(const std::string& text);
  std::string ReadText();

  CArchive& operator<<(int32_t value);
  CArchive& operator<<(const std::string& text);
  CArchive& operator>>(int32_t& value);
  CArchive& operator>>(std::string& text);

  // The bytes written so far (storing) or the whole stream (loading).
  const std::vector<char>& Bytes() const { return m_bytes; }
  // Writes the bytes to a file; throws CArchiveException when that fails.
  void SaveTo(const std::filesystem::path& file) const;

 private:
  void RequireLoading() const;
  void RequireStoring() const;
  [[noreturn]] void Fail(const std::string& detail) const;
  // Checks that count bytes remain, naming what is read in the message when not.
  void RequireBytes(uint64_t count, const char* what) const;
  uint8_t ReadByte(const char* what);
  uint16_t ReadUInt16(const char* what);
  uint32_t ReadUInt32(const char* what);
  void WriteUInt16(uint16_t value);
  void WriteUInt32(uint32_t value);
  // Reads a length prefix; sets wide when it announces 16-bit characters.
  uint32_t ReadTextLength(bool& wide);

  std::vector<char> m_bytes;
  std::size_t m_position = 0;
  bool m_loading;
  std::string m_source;  // the file name for messages, empty for memory streams
};
