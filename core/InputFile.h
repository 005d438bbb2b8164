// Writing and reading the input file (.zeb): a version int, then the items of the input model.
#pragma once

#include <string>
#include <string_view>

class CAnalysisApp;
class CArchive;

enum class InputReadStatus {
  kRead,       // the whole file was read and taken into use
  kReadShort,  // an older file ended early: what it holds was taken, the rest keeps defaults
  kDamaged     // the file cannot be trusted; the model was left as it was
};

struct InputReadResult {
  InputReadStatus status = InputReadStatus::kDamaged;
  int version = 0;      // the version the file carries (0 when it has none)
  // For the user: empty after a full read in which every code was in range.
  std::string message;
  bool Succeeded() const {
    return status == InputReadStatus::kRead || status == InputReadStatus::kReadShort;
  }
  bool operator==(const InputReadResult&) const = default;
};

// Writes the current version and every item. A failing stream throws CArchiveException.
void WriteInputFile(CArchive& ar, const CAnalysisApp& app);

// Reads an input file into a copy of the model that starts from the factory defaults, so a
// caller needs no quiet File New before; only a read that succeeds replaces the model, after the
// flag repair, the replacement of codes out of range by their defaults and the post-load
// fix-up. fileName names the file in messages.
InputReadResult ReadInputFile(CArchive& ar, CAnalysisApp& app, std::string_view fileName = {});
