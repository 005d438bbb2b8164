#include "core/InputFile.h"

#include <memory>
#include <utility>
#include <variant>

#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "core/InputFileFixups.h"
#include "core/InputFileItems.h"
#include "core/InputFileLimits.h"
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
  const bool complete = ReadItems(ar, *staged, version);
  // A current file must hold every item; an older file must hold nothing beyond its items.
  if (!complete && version >= kInputFileVersion) {
    return Refused(InputReadStatus::kDamaged, version,
                   Quoted(fileName) + " is damaged: it ends before all of its inputs were read.");
  }
  if (complete && version < kInputFileVersion && !ar.AtEnd()) {
    return Refused(InputReadStatus::kDamaged, version,
                   Quoted(fileName) + " is damaged: it holds more data than its version " +
                       std::to_string(version) + " allows.");
  }
  RepairInputFlags(*staged);
  if (const std::string fault = CheckInputLimits(*staged); !fault.empty()) {
    return Refused(InputReadStatus::kOutOfRange, version,
                   Quoted(fileName) + " cannot be used: " + fault);
  }
  ApplyPostLoadFixup(*staged);
  app = std::move(*staged);

  if (!complete) {
    return {InputReadStatus::kReadShort, version,
            Quoted(fileName) + " ends early; the inputs it lacks keep their default values."};
  }
  return {InputReadStatus::kRead, version, {}};
}
