// Texts of the model are Windows-1252 bytes; workbook files hold UTF-8.
#pragma once

#include <string>

// Every byte has a character; the five bytes that Windows-1252 leaves unassigned map to the
// control characters of the same number, as the system's own conversion does.
std::string Windows1252ToUtf8(const std::string& text);
// A character that Windows-1252 lacks, and a malformed UTF-8 sequence, become "?".
std::string Utf8ToWindows1252(const std::string& text);
