/*
 * Runs the File menu in two layers. RunViewFileCommand first offers to save changed inputs when
 * the command would replace the model, then calls a CDocumentFileCommands object that shows the
 * dialogs, reads or writes the model and reports the result. m_bDataLoaded links the layers on a
 * read: the handler clears it up front, and AfterRead resets the view only if it is set
 * afterwards. On a save the changed flag travels from host to document and back.
 * SaveModifiedInputs calls RunViewFileCommand for its save, which doesn't loop because the save
 * ids don't replace the model.
 */
#include "mainwindow/commands/FileCommandHandlers.h"

#include <optional>
#include <system_error>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/FileCommands.h"
#include "mainwindow/commands/CommandFrame.h"
#include "mainwindow/commands/CommandHost.h"
#include "mainwindow/commands/FileCommandActionDialog.h"
#include "platform/ui/Prompts.h"

namespace {

const char* const kInputExtension = "zeb";
const char* const kMainTitle = "VEMO Cabinet Loads and Cycle Analysis";

// What the user is told after a command: a failure as an error, a read with gaps as a warning.
void Tell(const FileCommandResult& result) {
  if (result.message.empty()) return;
  AfxMessageBox(result.message, MB_OK | (result.done ? MB_ICONWARNING : MB_ICONERROR));
}

// The name that Save As would write is a name a user can give: not a pattern, not empty.
bool IsSaveAsName(const std::filesystem::path& chosen) {
  std::string name = SaveAsTarget(chosen).filename().string();
  if (name.find_first_of("*?") != std::string::npos) return false;
  const std::string extension = std::string(".") + kInputExtension;
  // Repeated extensions are cut as well: "a.zeb.zeb" shrinks to "a" and passes, while ".zeb.zeb"
  // shrinks to nothing and is rejected.
  while (name.size() >= extension.size() &&
         name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
    name.resize(name.size() - extension.size());
  }
  // A rest made of only dots and spaces, such as ". .", counts as empty.
  return name.find_first_not_of(" .") != std::string::npos;
}

}  // namespace

CDocumentFileCommands::CDocumentFileCommands(CCycleDoc& doc, CAnalysisApp& app,
                                             CommandFrame* frame)
    : m_doc(doc), m_app(app), m_frame(frame) {}

std::filesystem::path CDocumentFileCommands::FilesFolder() const {
  // The dialogs start there, so it should exist; a folder that cannot be made is no failure.
  std::error_code ignored;
  std::filesystem::create_directories(InputFilesFolder(m_app), ignored);
  return InputFilesFolder(m_app);
}

void CDocumentFileCommands::ShowCurrentFile() {
  if (m_frame) m_frame->SetCurrentFile(m_doc.m_strFilePath);
}

void CDocumentFileCommands::OnFileOpen() {
  // Cleared before the dialog, so AfterRead sees 0 after Cancel and leaves the view alone.
  m_app.m_bDataLoaded = 0;
  CActionFileDialog dialog(true, 0, kInputExtension, "*.zeb", "Input files (*.zeb) | *.zeb |",
                           FilesFolder());
  const auto chosen = dialog.DoModal();
  if (!chosen) return;
  const std::filesystem::path file = InInputFilesFolder(m_app, *chosen);
  // A file with another extension ends the command without a message, and the model stays
  // untouched.
  if (!HasInputFileExtension(file)) return;
  OpenFile(file);
}

void CDocumentFileCommands::OpenFile(const std::filesystem::path& file) {
  m_app.m_bDataLoaded = 0;
  const FileCommandResult result = ReadInputFileIntoModel(m_doc, m_app, file, true);
  Tell(result);
  // The frame's current file is updated only after a successful read; a failed one leaves the old
  // name in place.
  if (result.done) ShowCurrentFile();
}

void CDocumentFileCommands::OnFileSave() {
  const FileCommandResult result = SaveInputFile(m_doc, m_app);
  Tell(result);
}

bool CDocumentFileCommands::OnFileSaveAs() {
  CActionFileDialog dialog(false, 0, kInputExtension, "*.zeb", "VEMO files (*.zeb) | *.zeb ||",
                           FilesFolder());
  std::optional<std::filesystem::path> chosen;
  // A pattern or a name that is empty once cut is no file name: the dialog comes again.
  do {
    chosen = dialog.DoModal();
    // Cancel leaves the loop with nothing written; the name test must not run on an empty
    // optional.
    if (!chosen) return false;
  } while (!IsSaveAsName(InInputFilesFolder(m_app, *chosen)));
  const FileCommandResult result = SaveInputFileAs(m_doc, m_app, *chosen);
  Tell(result);
  if (result.done) ShowCurrentFile();
  return result.done;
}

void CDocumentFileCommands::OnFileMru(int entry) {
  OpenRecentFile(m_app.GetRecentFileName(entry));
}

void CDocumentFileCommands::OpenRecentFile(const std::filesystem::path& file) {
  m_app.m_bDataLoaded = 0;
  if (file.empty()) return;
  const FileCommandResult result = ReadInputFileIntoModel(m_doc, m_app, file, false);
  Tell(result);
  if (result.done) ShowCurrentFile();
}

void CDocumentFileCommands::OnDeleteInputFile() {
  CActionFileDialog dialog(true, CActionFileDialog::kDelete, kInputExtension, "",
                           "VEMO files (*.zeb)|*.zeb||", FilesFolder());
  const auto chosen = dialog.DoModal();
  if (!chosen) return;
  // The resolved path serves both the question and the deletion, so the user confirms the very
  // file that is passed on for removal.
  const std::filesystem::path file = InInputFilesFolder(m_app, *chosen);
  if (AfxMessageBox(DeleteQuestion(file), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  DeleteInputFile(file);
}

void CDocumentFileCommands::OnClearRecentFileList() {
  m_app.ClearRecentFileList();
}

void SetTitleForCabinetType(CommandHost& host) {
  const int type = App().m_nCabinetType;
  // A type that IsCabinetType rejects gets the bare title, and the picture and frame text are left
  // alone.
  if (!IsCabinetType(type)) {
    host.SetTitle(kMainTitle);
    return;
  }
  const std::string title =
      std::string(kMainTitle) + ": " + CabinetTypeName(type, CabinetNameStyle::readWindow);
  host.SetTitle(title);
  host.ShowCabinetPicture(type);
  if (host.Frame()) host.Frame()->Window().SetWindowText(title);
}

namespace {

void AfterRead(CommandHost& host) {
  if (!App().m_bDataLoaded) return;
  host.ResetForNewModel();
  SetTitleForCabinetType(host);
}

}  // namespace

bool SaveModifiedInputs(CommandHost& host) {
  if (!host.InputsChanged() || !host.Document()) return true;
  switch (host.ShowMessage("   The data have been changed.  Do you wish to save the changes?   ",
                           MB_ICONQUESTION | MB_YESNOCANCEL)) {
    case IDNO:
      return true;
    case IDYES:
      // The nested call copies the document's changed flag back to the host, and the return below
      // reads it as the sign of a successful save.
      RunViewFileCommand(host,
                         host.Document()->m_strFilePath.empty() ? ID_FILE_SAVE_AS : ID_FILE_SAVE);
      // A save that was cancelled or failed keeps the user where the inputs are.
      return !host.InputsChanged();
    default:
      return false;
  }
}

void OpenFileNamedAtStart(CommandHost& host, const std::filesystem::path& file) {
  if (!host.Document() || file.empty()) return;
  // OpenFile clears m_bDataLoaded itself, so AfterRead judges this read and not an earlier one.
  CDocumentFileCommands(*host.Document(), App(), host.Frame()).OpenFile(file);
  AfterRead(host);
}

void RunViewFileCommand(CommandHost& host, UINT id) {
  CCycleDoc* doc = host.Document();
  if (!doc) return;
  const bool replacesModel = id == ID_FILE_OPEN || id == ID_CONVERT_ULQ_FILE ||
                             (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4);
  // This must come before the handlers, since a read overwrites the inputs that could still be
  // saved.
  if (replacesModel && !SaveModifiedInputs(host)) return;
  CDocumentFileCommands commands(*doc, App(), host.Frame());
  const auto afterRead = [&host] { AfterRead(host); };
  switch (id) {
    case ID_FILE_OPEN:
    case ID_CONVERT_ULQ_FILE:
      host.SetTitle(kMainTitle);
      if (id == ID_FILE_OPEN) {
        commands.OnFileOpen();
      } else {
        commands.OnConvertUlqFile();
      }
      afterRead();
      break;
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
      // The save handlers get the document, not the host, so the flag is copied in here and copied
      // back afterwards. A cancelled Save As leaves it as it was, and the inputs still count as
      // changed.
      doc->m_bDataChanged = host.InputsChanged() ? 1 : 0;
      if (id == ID_FILE_SAVE) {
        commands.OnFileSave();
      } else {
        commands.OnFileSaveAs();
      }
      host.SetInputsChanged(doc->m_bDataChanged != 0);
      break;
    case ID_DELETE_INPUT_FILE:
      commands.OnDeleteInputFile();
      break;
    case ID_CLEAR_RECENT_FILE_LIST:
      commands.OnClearRecentFileList();
      break;
    default:
      if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4) {
        // The ids are consecutive, so the third recent file, ID_FILE_MRU_FILE1 + 2, becomes entry
        // 2.
        commands.OnFileMru(static_cast<int>(id - ID_FILE_MRU_FILE1));
        afterRead();
      }
      break;
  }
}

void UpdateViewFileSave(const CommandHost& host, CCmdUI& ui) {
  // Without a document the first test fails and Save is disabled before the path is read.
  ui.Enable(host.Document() && !host.Document()->m_strFilePath.empty());
}
