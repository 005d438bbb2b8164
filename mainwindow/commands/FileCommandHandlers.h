// The File menu of the analysis program: the document's handlers with their dialogs and
// messages, and the view's commands that run them and then redraw.
#pragma once

#include <array>
#include <filesystem>

#include "mainwindow/commands/MainWindowIds.h"
#include "platform/ui/WinTypes.h"

class CAnalysisApp;
class CCmdUI;
class CCycleDoc;
class CommandFrame;
class CommandHost;

constexpr UINT ID_DELETE_INPUT_FILE = 32789;
constexpr UINT ID_CLEAR_RECENT_FILE_LIST = 32820;

// The document's file commands. Every dialog opens in the input-file folder; failures that
// leave the user's work unsaved or unread are told in a message box.
class CDocumentFileCommands {
 public:
  CDocumentFileCommands(CCycleDoc& doc, CAnalysisApp& app, CommandFrame* frame);

  void OnFileOpen();
  // Reads an input file into the model as File Open does once a file is chosen.
  void OpenFile(const std::filesystem::path& file);
  void OnFileSave();
  // False when nothing was written (cancelled or failed).
  bool OnFileSaveAs();
  // Recent-file entry 0 to 3; the list keeps its order.
  void OnFileMru(int entry);
  void OpenRecentFile(const std::filesystem::path& file);
  void OnDeleteInputFile();
  void OnClearRecentFileList();
  // Files of that older kind are not offered: the command does nothing.
  void OnConvertUlqFile() {}

 private:
  void ShowCurrentFile();
  std::filesystem::path FilesFolder() const;

  CCycleDoc& m_doc;
  CAnalysisApp& m_app;
  CommandFrame* m_frame;
};

// The file commands that the view takes before the document.
inline constexpr std::array<UINT, 10> kViewFileCommands = {
    ID_FILE_OPEN,       ID_FILE_SAVE,          ID_FILE_SAVE_AS,
    ID_FILE_MRU_FILE1,  ID_FILE_MRU_FILE1 + 1, ID_FILE_MRU_FILE1 + 2,
    ID_FILE_MRU_FILE4,  ID_DELETE_INPUT_FILE,  ID_CLEAR_RECENT_FILE_LIST,
    ID_CONVERT_ULQ_FILE};

// Runs one of kViewFileCommands for the view, which redraws after a model was read.
void RunViewFileCommand(CommandHost& host, UINT id);

// Before the model is replaced or the program ends: when the inputs changed since the last save
// or read, asks whether to save them. Yes saves (Save As for a model with no file), No discards,
// Cancel stays. True when the command may go on.
bool SaveModifiedInputs(CommandHost& host);

// A file named at start-up is opened as File Open would open it.
void OpenFileNamedAtStart(CommandHost& host, const std::filesystem::path& file);

// Save is offered only while the document has a file.
void UpdateViewFileSave(const CommandHost& host, CCmdUI& ui);

// The main title after a read names the cabinet type, whose picture the view then shows.
void SetTitleForCabinetType(CommandHost& host);
