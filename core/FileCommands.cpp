#include "core/FileCommands.h"

#include <optional>
#include <system_error>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/FileCommandsSafeWrite.h"
#include "core/InputFileFixups.h"
#include "core/Windows1252Text.h"
#include "platform/base/Archive.h"

namespace {

constexpr const char* kExtension = ".zeb";

// The model as the bytes of an input file.
std::vector<char> InputFileBytes(CCycleDoc& doc) {
  CArchive ar;
  doc.m_nSerializeMode = SERIALIZE_WRITE_INPUT;
  doc.Serialize(ar);
  return ar.Bytes();
}

FileCommandResult WriteModel(CCycleDoc& doc, const std::filesystem::path& file) {
  const std::string failure = WriteFileReplacing(file, InputFileBytes(doc));
  if (!failure.empty()) {
    return {false, "The input file \"" + file.string() + "\" could not be saved: " + failure +
                       ".\nA file already there was left as it was."};
  }
  doc.m_bDataChanged = 0;
  return {true, {}};
}

}  // namespace

std::filesystem::path InputFilesFolder(const CAnalysisApp& app) {
  return app.m_szProgramFolder / "Files";
}

std::filesystem::path InInputFilesFolder(const CAnalysisApp& app,
                                         const std::filesystem::path& file) {
  return file.is_absolute() ? file : InputFilesFolder(app) / file;
}

bool HasInputFileExtension(const std::filesystem::path& file) {
  return file.extension() == kExtension;
}

FileCommandResult ReadInputFileIntoModel(CCycleDoc& doc, CAnalysisApp& app,
                                         const std::filesystem::path& file, bool addToRecent) {
  app.m_bDataLoaded = 0;
  std::optional<CArchive> ar;
  try {
    ar.emplace(file);
  } catch (const CArchiveException&) {
    return {false, "The input file \"" + file.string() + "\" could not be opened."};
  }
  // The reader names the file in its messages by the document's path.
  const std::string previousPath = doc.m_strFilePath;
  doc.m_strFilePath = file.string();
  doc.m_nSerializeMode = SERIALIZE_READ_INPUT;
  doc.Serialize(*ar);
  const InputReadResult& read = doc.m_lastInputRead;
  if (!read.Succeeded()) {
    doc.m_strFilePath = previousPath;
    return {false, read.message};
  }
  ClearOtherDoorLayouts(app);
  if (addToRecent) app.AddToRecentFileList(doc.m_strFilePath);
  app.m_bDataLoaded = 1;
  app.m_bNewRun = 0;
  return {true, read.message};
}

FileCommandResult SaveInputFile(CCycleDoc& doc, CAnalysisApp& app) {
  if (doc.m_strFilePath.empty()) return {};
  return WriteModel(doc, InInputFilesFolder(app, doc.m_strFilePath));
}

std::filesystem::path SaveAsTarget(const std::filesystem::path& chosen) {
  std::filesystem::path target = chosen;
  if (!target.has_filename()) return target;
  if (!target.has_extension()) return target += kExtension;
  while (target.extension() == kExtension && target.stem().extension() == kExtension) {
    target.replace_filename(target.stem());
  }
  return target;
}

FileCommandResult SaveInputFileAs(CCycleDoc& doc, CAnalysisApp& app,
                                  const std::filesystem::path& chosen) {
  const std::filesystem::path file = SaveAsTarget(InInputFilesFolder(app, chosen));
  if (!file.has_filename()) return {};
  // The file carries the model's new name.
  const std::string previousTitle = app.m_strFileTitle;
  app.m_strFileTitle = TextOfFileName(file.stem());
  FileCommandResult result = WriteModel(doc, file);
  if (!result.done) {
    app.m_strFileTitle = previousTitle;
    return result;
  }
  doc.m_strFilePath = file.string();
  return result;
}

std::string DeleteQuestion(const std::filesystem::path& file) {
  return "Do you really want to delete file " + file.filename().string() + "?";
}

FileCommandResult DeleteInputFile(const std::filesystem::path& file) {
  std::error_code error;
  return {std::filesystem::remove(file, error), {}};
}
