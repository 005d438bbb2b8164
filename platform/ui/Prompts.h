// The one seam through which message boxes, file dialogs and modal dialogs reach the user.
// The desktop answers by default; tests install ScriptedPrompts, so no test ever blocks.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

class CDialog;
class CWnd;
class QPrinter;

struct MessageBoxRecord {
  std::string text;
  std::string caption;
  UINT type = MB_OK;
  HWND owner = 0;
  // The text is UTF-8, not the code page: it names characters the model's texts cannot hold.
  bool utf8 = false;
  UINT Icon() const { return type & MB_ICONMASK; }
  UINT Buttons() const { return type & MB_TYPEMASK; }
};

struct FileDialogRequest {
  bool open = true;
  std::string title;
  std::string okText;
  std::string fileName;
  std::string defaultExtension;
  // Pairs of description and pattern, separated by '|', as file dialogs take them.
  std::string filter;
  std::filesystem::path folder;
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual int MessageBox(const MessageBoxRecord& box) = 0;
  // The chosen file, or nothing when the user cancelled.
  virtual std::optional<std::filesystem::path> FileDialog(const FileDialogRequest& request) = 0;
  // Runs a modal dialog whose window exists; false lets the dialog's own loop run.
  virtual bool RunModal(CDialog& dialog) = 0;
  // The printer set-up dialog (printer and its settings only); IDOK or IDCANCEL.
  virtual int PrintSetup(QPrinter& printer) = 0;
  // The print preview of the pages that `paint` draws on the printer it is given; returns when
  // the preview is closed.
  virtual void PrintPreview(QPrinter& printer, CWnd* owner,
                            const std::function<void(QPrinter&)>& paint) = 0;
  // Opens a file with the desktop's default program for its kind; does not wait. False when no
  // program could be started for it.
  virtual bool OpenDocument(const std::filesystem::path& file) = 0;
};

Prompts& CurrentPrompts();

// The application title that captions the framework's own message boxes.
void SetAppTitle(const std::string& title);
const std::string& AppTitle();

// A message box captioned with the application title, owned by the main window.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
// The same for a text in UTF-8.
int AfxMessageBoxUtf8(const std::string& text, UINT type = MB_OK);
// A message box with an owner window that centres it.
int MessageBoxOwned(CWnd* owner, const std::string& text, const std::string& caption, UINT type);

// Answers from queues and records what was asked; an empty queue gives the cancel answer
// (IDOK for a box with only OK) and a modal dialog without a script is cancelled.
class ScriptedPrompts : public Prompts {
 public:
  ScriptedPrompts();
  ~ScriptedPrompts() override;
  ScriptedPrompts(const ScriptedPrompts&) = delete;
  ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

  int MessageBox(const MessageBoxRecord& box) override;
  std::optional<std::filesystem::path> FileDialog(const FileDialogRequest& request) override;
  bool RunModal(CDialog& dialog) override;
  int PrintSetup(QPrinter& printer) override;
  // Draws the pages once, as a preview does, into a scratch PDF file, and closes.
  void PrintPreview(QPrinter& printer, CWnd* owner,
                    const std::function<void(QPrinter&)>& paint) override;
  // Records the file; nothing is opened. Answers m_documentsOpen.
  bool OpenDocument(const std::filesystem::path& file) override;

  std::deque<int> m_answers;
  // Answers of the printer set-up; each may change the printer before it answers.
  std::deque<std::function<int(QPrinter&)>> m_printSetups;
  int m_printSetupCount = 0;
  int m_printPreviewCount = 0;
  std::deque<std::optional<std::filesystem::path>> m_files;
  std::deque<std::function<void(CDialog&)>> m_modalScripts;
  // Called while a message box is up, to look at the windows behind it.
  std::function<void(const MessageBoxRecord&)> m_onMessage;

  std::vector<MessageBoxRecord> m_messages;
  std::vector<FileDialogRequest> m_fileRequests;
  std::vector<int> m_modalTemplates;
  std::vector<std::filesystem::path> m_openedDocuments;
  // False plays a desktop with no program for the files opened.
  bool m_documentsOpen = true;

 private:
  Prompts* m_previous;
};
