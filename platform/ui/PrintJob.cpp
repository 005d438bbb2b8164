#include "platform/ui/PrintJob.h"

#include <QPrinter>
#include <optional>

#include "platform/ui/AppPrinter.h"
#include "platform/ui/Prompts.h"

PrintOutcome PrintOnAppPrinter(const std::string& pdfName, const std::filesystem::path& folder,
                               const std::function<bool(QPrinter&)>& print) {
  QPrinter& printer = AppPrinter();
  const bool askForFile =
      printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
  if (askForFile) {
    FileDialogRequest request;
    request.open = false;
    request.title = "Print to File";
    request.okText = "Print";
    request.defaultExtension = "pdf";
    request.fileName = pdfName;
    request.filter = "PDF files (*.pdf)|*.pdf||";
    request.folder = folder;
    std::optional<std::filesystem::path> pdf = CurrentPrompts().FileDialog(request);
    if (!pdf) return PrintOutcome::Cancelled;
    if (pdf->extension().empty()) pdf->replace_extension(".pdf");
    printer.setOutputFileName(QString::fromStdString(pdf->string()));
  }
  const bool printed = printer.isValid() && print(printer);
  // The file was for this print only.
  if (askForFile) printer.setOutputFileName({});
  return printed ? PrintOutcome::Printed : PrintOutcome::Failed;
}
