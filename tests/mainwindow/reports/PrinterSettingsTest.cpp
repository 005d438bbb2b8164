// The printer set-up and the orientation of one printout.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>

#include "mainwindow/reports/PrinterSettings.h"
#include "platform/ui/AppPrinter.h"
#include "platform/ui/Prompts.h"

namespace {

TEST(PrinterSettings, PortraitForOnePrintoutThenTheUsersLandscapeAgain) {
  AppPrinter().setPageOrientation(QPageLayout::Landscape);
  SetPrinterOrientation(false, false);
  EXPECT_EQ(AppPrinter().pageLayout().orientation(), QPageLayout::Portrait);
  // The orientation lives in the one shared printer, so the call with true must follow each
  // printout; here it brings back the Landscape set first.
  SetPrinterOrientation(true, false);
  EXPECT_EQ(AppPrinter().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(PrinterSettings, SetUpChangesTheApplicationsPrinterThroughTheSeam) {
  ScriptedPrompts prompts;
  prompts.m_printSetups.push_back([](QPrinter& printer) {
    printer.setCopyCount(3);
    return IDOK;
  });
  EXPECT_EQ(DoPrintSetupDialog(), IDOK);
  EXPECT_EQ(AppPrinter().copyCount(), 3);
  // The first call used up the only scripted set-up, so the second comes back as cancelled, yet it
  // still counts in m_printSetupCount.
  EXPECT_EQ(DoPrintSetupDialog(), IDCANCEL);
  EXPECT_EQ(prompts.m_printSetupCount, 2);
}

}  // namespace
