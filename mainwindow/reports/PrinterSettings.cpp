/*
 * Sets the page orientation of the application's one shared printer and runs its set-up prompt.
 */
#include "mainwindow/reports/PrinterSettings.h"

#include <QPageLayout>
#include <QPrinter>

#include "platform/ui/AppPrinter.h"
#include "platform/ui/Prompts.h"

namespace {

QPageLayout::Orientation& SavedOrientation() {
  static QPageLayout::Orientation saved = QPageLayout::Portrait;
  return saved;
}

}  // namespace

void SetPrinterOrientation(bool restore, bool landscape) {
  QPrinter& printer = AppPrinter();
  if (restore) {
    printer.setPageOrientation(SavedOrientation());
    return;
  }
  // There is a single saved value, so a second save before a restore loses the first. Restoring
  // without a save gives portrait.
  SavedOrientation() = printer.pageLayout().orientation();
  printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int DoPrintSetupDialog() {
  return CurrentPrompts().PrintSetup(AppPrinter());
}
