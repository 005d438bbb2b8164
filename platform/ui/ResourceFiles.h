// The program's resource files (dialog templates, menus, accelerators, texts, help pages), built
// into the program, and the reading of their lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A second program keeps its own resources in a folder of the built-in files; the files there
// stand before those of the same name outside it. Empty (the default): none.
void SetProgramResourceFolder(const std::string& folder);

// The bytes of a resource file such as "dialogs/100.dlg"; nothing when there is none.
std::optional<std::string> ReadResourceFile(const std::string& name);

// The words of one line: blanks separate them, a word in double quotes may hold blanks, and ""
// inside quotes stands for one quote. A '#' outside quotes starts a comment.
std::vector<std::string> SplitResourceLine(const std::string& line);

// The lines of a resource file, each already split, empty lines left out.
std::vector<std::vector<std::string>> ReadResourceLines(const std::string& name);

// A number word of a resource line; 0 when it is not a number.
int ResourceNumber(const std::string& word);

// A text of the string table "strings.txt" by its id; empty when there is none.
std::string LoadResourceString(unsigned id);
