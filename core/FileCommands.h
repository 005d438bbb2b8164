// The windowless work of the File menu: reading an input file into the model, writing the model,
// and deleting input files. The dialogs and the redraw belong to the window that runs them.
#pragma once

#include <filesystem>
#include <string>

class CAnalysisApp;
class CCycleDoc;

// What a file command did, and what to tell the user (empty: nothing to say).
struct FileCommandResult {
  bool done = false;
  std::string message;
};

// The folder where the file commands open, save and delete input files.
std::filesystem::path InputFilesFolder(const CAnalysisApp& app);

// A chosen path as the file commands take it: relative to the input-file folder.
std::filesystem::path InInputFilesFolder(const CAnalysisApp& app,
                                         const std::filesystem::path& file);

// True when the file's extension is "zeb" exactly.
bool HasInputFileExtension(const std::filesystem::path& file);

// Reads an input file into the model. Only a file that reads cleanly replaces the model; it then
// becomes the document's file, the door layouts of other cabinet types are cleared and the model
// counts as loaded from a file. A file that cannot be opened fails without a message (the model
// is untouched); a damaged one fails with the reader's message. addToRecent puts the path at the
// top of the recent-file list after a good read.
FileCommandResult ReadInputFileIntoModel(CCycleDoc& doc, CAnalysisApp& app,
                                         const std::filesystem::path& file, bool addToRecent);

// Writes the model to the document's file, replacing it only once the new content is complete.
FileCommandResult SaveInputFile(CCycleDoc& doc, CAnalysisApp& app);

// The file Save As writes for a chosen path: "zeb" added to a name without extension, and an
// extension typed twice ("model.zeb.zeb") given once. Folder names are never changed.
std::filesystem::path SaveAsTarget(const std::filesystem::path& chosen);

// Writes the model to a new file (the chosen path through SaveAsTarget), which then becomes the
// document's file; the model takes the file's name as its title. On failure nothing changes.
FileCommandResult SaveInputFileAs(CCycleDoc& doc, CAnalysisApp& app,
                                  const std::filesystem::path& chosen);

// The question asked before an input file is deleted.
std::string DeleteQuestion(const std::filesystem::path& file);

// Deletes an input file; the document keeps its path even when that was its file.
FileCommandResult DeleteInputFile(const std::filesystem::path& file);
