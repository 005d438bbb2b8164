#include "platform/ui/Prompts.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/ui/Dialog.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/MessageBoxWindow.h"
#include "platform/ui/Wnd.h"

namespace {

class DesktopPrompts : public Prompts {
 public:
  int MessageBox(const MessageBoxRecord& box) override {
    MessageBoxWindow window(box);
    window.Box().exec();
    return window.Answer();
  }

  std::optional<std::filesystem::path> FileDialog(const FileDialogRequest& request) override {
    QFileDialog dialog(nullptr, ToDisplay(request.title),
                       QString::fromStdString(request.folder.string()));
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.okText.empty())
      dialog.setLabelText(QFileDialog::Accept, ToDisplay(request.okText));
    if (!request.defaultExtension.empty()) {
      dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    }
    QStringList filters;
    const QStringList parts = ToDisplay(request.filter).split('|', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
      filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    }
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // A pattern as the initial name is what the list shows, not a name to accept.
    const bool pattern = request.fileName.find_first_of("*?") != std::string::npos;
    if (!request.fileName.empty() && !pattern) dialog.selectFile(ToDisplay(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
  }

  bool RunModal(CDialog&) override { return false; }

  bool OpenDocument(const std::filesystem::path& file) override {
    const QString path = QString::fromStdString(file.string());
    // The desktop's opener starts detached and reports success even when nothing takes the
    // file's kind; ask the desktop's own register of default programs first.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"),
                 QMimeDatabase().mimeTypeForFile(path).name()});
    if (query.waitForStarted(2000) && query.waitForFinished(5000) &&
        query.exitStatus() == QProcess::NormalExit &&
        query.readAllStandardOutput().trimmed().isEmpty()) {
      return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  }

  int PrintSetup(QPrinter& printer) override {
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Print to file gives a PDF of the same pages, for a desktop without a printer.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
  }

  void PrintPreview(QPrinter& printer, CWnd* owner,
                    const std::function<void(QPrinter&)>& paint) override {
    QPrintPreviewDialog preview(&printer, owner ? owner->Widget() : nullptr);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&paint](QPrinter* pages) { paint(*pages); });
    preview.exec();
  }
};

DesktopPrompts& Desktop() {
  static DesktopPrompts desktop;
  return desktop;
}

Prompts*& Installed() {
  static Prompts* installed = nullptr;
  return installed;
}

std::string& Title() {
  static std::string title = "VEMO";
  return title;
}

int ApplicationMessageBox(const std::string& text, UINT type, bool utf8) {
  // The framework adds an icon to a box that names none.
  if ((type & MB_ICONMASK) == 0) {
    const UINT buttons = type & MB_TYPEMASK;
    type |=
        (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
  }
  return CurrentPrompts().MessageBox({text, AppTitle(), type, 0, utf8});
}

}  // namespace

Prompts& CurrentPrompts() {
  Prompts* installed = Installed();
  return installed ? *installed : static_cast<Prompts&>(Desktop());
}

void SetAppTitle(const std::string& title) {
  Title() = title;
}
const std::string& AppTitle() {
  return Title();
}

int AfxMessageBox(const std::string& text, UINT type) {
  return ApplicationMessageBox(text, type, false);
}

int AfxMessageBoxUtf8(const std::string& text, UINT type) {
  return ApplicationMessageBox(text, type, true);
}

int MessageBoxOwned(CWnd* owner, const std::string& text, const std::string& caption, UINT type) {
  return CurrentPrompts().MessageBox({text, caption, type, owner ? owner->GetSafeHwnd() : 0});
}

ScriptedPrompts::ScriptedPrompts() : m_previous(Installed()) {
  Installed() = this;
}
ScriptedPrompts::~ScriptedPrompts() {
  Installed() = m_previous;
}

int ScriptedPrompts::MessageBox(const MessageBoxRecord& box) {
  m_messages.push_back(box);
  if (m_onMessage) m_onMessage(box);
  if (!m_answers.empty()) {
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  switch (box.Buttons()) {
    case MB_OK:
      return IDOK;
    case MB_YESNO:
      return IDNO;
    default:
      return IDCANCEL;
  }
}

std::optional<std::filesystem::path> ScriptedPrompts::FileDialog(const FileDialogRequest& request) {
  m_fileRequests.push_back(request);
  if (m_files.empty()) return {};
  auto answer = m_files.front();
  m_files.pop_front();
  return answer;
}

bool ScriptedPrompts::RunModal(CDialog& dialog) {
  m_modalTemplates.push_back(dialog.TemplateId());
  if (!m_modalScripts.empty()) {
    const auto script = std::move(m_modalScripts.front());
    m_modalScripts.pop_front();
    script(dialog);
  }
  if (!dialog.HasEnded()) dialog.EndDialog(IDCANCEL);
  return true;
}

int ScriptedPrompts::PrintSetup(QPrinter& printer) {
  ++m_printSetupCount;
  if (m_printSetups.empty()) return IDCANCEL;
  const auto answer = std::move(m_printSetups.front());
  m_printSetups.pop_front();
  return answer(printer);
}

void ScriptedPrompts::PrintPreview(QPrinter& printer, CWnd*,
                                   const std::function<void(QPrinter&)>& paint) {
  ++m_printPreviewCount;
  QTemporaryDir scratch;
  QPrinter pages(QPrinter::HighResolution);
  pages.setPageLayout(printer.pageLayout());
  pages.setOutputFormat(QPrinter::PdfFormat);
  pages.setOutputFileName(scratch.filePath(QStringLiteral("preview.pdf")));
  paint(pages);
}

bool ScriptedPrompts::OpenDocument(const std::filesystem::path& file) {
  m_openedDocuments.push_back(file);
  return m_documentsOpen;
}
