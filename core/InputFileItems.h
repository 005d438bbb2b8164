// The items of the input file (.zeb) in file order, shared by the writer and the reader.
#pragma once

#include <span>
#include <string>
#include <variant>

class CAnalysisApp;

// Version number that the writer puts at the head of every input file.
inline constexpr int kInputFileVersion = 18;
// Gate of the items that every version holds.
inline constexpr int kAlways = -1;

// A field of the input model as the file stores it: a text or an int.
using InputField = std::variant<std::string CAnalysisApp::*, int CAnalysisApp::*>;

struct InputItem {
  // The reader takes the item only from files whose version is greater than this.
  int readAfterVersion;
  InputField field;
};

// All items in file order; some fields stand more than once, and a read keeps the last copy.
std::span<const InputItem> InputFileItems();
