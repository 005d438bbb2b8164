#include "core/InputFile.h"

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "core/InputFileFixups.h"
#include "core/InputFileItems.h"
#include "core/InputFileLimits.h"
#include "core/TextLimits.h"
#include "platform/base/Archive.h"

namespace {

struct ItemWriter {
  CArchive& ar;
  const CAnalysisApp& app;
  void operator()(std::string CAnalysisApp::*field) const { ar.WriteText(app.*field); }
  void operator()(int CAnalysisApp::*field) const { ar.WriteInt(app.*field); }
};

struct ItemReader {
  CArchive& ar;
  CAnalysisApp& app;
  void operator()(std::string CAnalysisApp::*field) const { app.*field = ar.ReadText(); }
  void operator()(int CAnalysisApp::*field) const { app.*field = ar.ReadInt(); }
};

std::string Quoted(std::string_view fileName) {
  if (fileName.empty()) return "The input file";
  return "The input file \"" + std::string(fileName) + "\"";
}

std::string Lowered(std::string text) {
  if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z') text.front() = static_cast<char>(text.front() - 'A' + 'a');
  return text;
}

InputReadResult Refused(InputReadStatus status, int version, std::string message) {
  return {status, version, std::move(message)};
}

// Reads the items that a file of the given version holds; false when the stream ends first.
bool ReadItems(CArchive& ar, CAnalysisApp& app, int version) {
  try {
    for (const InputItem& item : InputFileItems()) {
      if (item.readAfterVersion != kAlways && version <= item.readAfterVersion) break;
      std::visit(ItemReader{ar, app}, item.field);
    }
  } catch (const CArchiveException&) {
    return false;
  }
  return true;
}

// The first text of the file that is longer than its uses take, named; empty when none is.
std::string TextTooLong(const CAnalysisApp& app) {
  using A = CAnalysisApp;
  int item = 0;
  for (const InputItem& entry : InputFileItems()) {
    ++item;
    const auto* text = std::get_if<std::string A::*>(&entry.field);
    if (!text) continue;
    std::string field = "Input text " + std::to_string(item) + " of the file";
    std::size_t limit = kMaxInputTextLength;
    if (*text == &A::m_strFileTitle) {
      field = "The cabinet model number";
      limit = kMaxModelNumberLength;
    } else if (*text == &A::m_strDescription) {
      field = "The description";
      limit = kMaxDescriptionLength;
    } else if (*text == &A::m_mapFile || *text == &A::m_mapFileFF) {
      field = "The compressor map file name";
    }
    if (std::string fault = TextLengthFault(field, app.**text, limit); !fault.empty()) return fault;
  }
  return {};
}

}  // namespace

void WriteInputFile(CArchive& ar, const CAnalysisApp& app) {
  ar.WriteInt(kInputFileVersion);
  for (const InputItem& item : InputFileItems()) std::visit(ItemWriter{ar, app}, item.field);
}

InputReadResult ReadInputFile(CArchive& ar, CAnalysisApp& app, std::string_view fileName) {
  int version = 0;
  try {
    version = ar.ReadInt();
  } catch (const CArchiveException&) {
    return Refused(InputReadStatus::kDamaged, 0,
                   Quoted(fileName) + " is empty or too short to hold any input.");
  }
  if (version < 0) {
    return Refused(InputReadStatus::kDamaged, version,
                   Quoted(fileName) + " is damaged: its version number " + std::to_string(version) +
                       " is not valid.");
  }

  auto staged = std::make_unique<CAnalysisApp>(app);
  OnFileNew(*staged, true);
  const auto defaults = std::make_unique<CAnalysisApp>(*staged);
  const bool complete = ReadItems(ar, *staged, version);
  // A current file must hold every item. An older file ends after its last item: bytes beyond
  // it are the tail of a longer file saved over before, and readers never looked at them.
  if (!complete && version >= kInputFileVersion) {
    return Refused(InputReadStatus::kDamaged, version,
                   Quoted(fileName) + " is damaged: it ends before all of its inputs were read.");
  }
  if (const std::string fault = TextTooLong(*staged); !fault.empty())
    return Refused(InputReadStatus::kDamaged, version,
                   Quoted(fileName) + " was not opened: " + Lowered(fault));
  RepairInputFlags(*staged);
  const std::vector<ReplacedInput> replaced = ReplaceOutOfRangeCodes(*staged, *defaults);
  // A cycle other than the cabinet type's would run without a compartment's loop.
  const std::vector<ReplacedInput> cycleCodes = TakeCycleCodesOfCabinetType(*staged);
  ApplyPostLoadFixup(*staged);
  app = std::move(*staged);

  InputReadResult result{complete ? InputReadStatus::kRead : InputReadStatus::kReadShort, version,
                         {}};
  if (!complete) {
    result.message =
        Quoted(fileName) + " ends early; the inputs it lacks keep their default values.";
  }
  const auto tell = [&](const std::vector<ReplacedInput>& inputs, std::string_view what) {
    if (inputs.empty()) return;
    if (!result.message.empty()) result.message += "\n\n";
    result.message += Quoted(fileName);
    result.message += what;
    result.message += DescribeReplacedInputs(inputs);
  };
  tell(replaced,
       " holds values outside the range of these inputs; they were given their default values:");
  tell(cycleCodes,
       " holds a refrigeration cycle that its cabinet type does not run; it was given the "
       "cabinet type's:");
  return result;
}
