// The three encodings of text that meet in the program, kept apart here: the model's texts are
// Windows-1252 bytes, workbook files hold UTF-8, and file names are the system's bytes
// (UTF-8 by convention, though an old name may hold any byte).
#pragma once

#include <filesystem>
#include <string>

// Every byte has a character; the five bytes that Windows-1252 leaves unassigned map to the
// control characters of the same number, as the system's own conversion does.
std::string Windows1252ToUtf8(const std::string& text);
// A character that Windows-1252 lacks, and a malformed UTF-8 sequence, become "?".
std::string Utf8ToWindows1252(const std::string& text);
// The characters of a UTF-8 text that Utf8ToWindows1252 replaces by "?", each once, in the order
// met; a malformed sequence is U+FFFD.
std::u32string CharactersWindows1252Lacks(const std::string& text);
// Characters named for a message, in UTF-8: each as itself and by its number, so that one
// that shows as nothing is named too: "Ω (U+03A9), ≥ (U+2265)".
std::string CharacterList(const std::u32string& characters);

// A file name as a text of the model.
std::string TextOfFileName(const std::filesystem::path& name);
// A text of the model as a file name.
std::filesystem::path FileNameOfText(const std::string& text);
// A file name as workbook text (UTF-8 whatever bytes the name holds).
std::string Utf8OfFileName(const std::filesystem::path& name);
