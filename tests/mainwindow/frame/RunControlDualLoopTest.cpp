/*
 * Runs the two-section over/under cabinet and the Escape key through the run control. Each test
 * opens a sample, calls BeginSimulation and reads the result from Run().m_lastOutcome, where each
 * loop has its own result code. For the reports a menu command first selects the kind, then
 * PrintReport writes a PDF whose text is searched for labels and figures. An Escape has to be
 * posted before BeginSimulation, because the run takes it from the event queue.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <algorithm>

#include "core/CabinetTypes.h"
#include "core/NumberText.h"
#include "tests/mainwindow/RunControlFixture.h"

namespace {

// Drops leading blanks only, so that a figure is found in the report whatever padding stands
// before it. A text of blanks alone gives an empty string.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

TEST_F(RunControlFixture, DualLoopRunPrintsBothSections) {
  ASSERT_TRUE(OpenSample(CabinetType::overUnder));
  BeginSimulation();
  const RunOutcome& outcome = Run().m_lastOutcome;
  ASSERT_EQ(outcome.stopCode, 0) << (outcome.messages.empty() ? "" : outcome.messages[0]);
  EXPECT_EQ(View()->m_bResultsValid, 1);
  EXPECT_EQ(View()->m_nDesktopMode, kReportsDesktop);
  ASSERT_FALSE(outcome.noSolution);

  const auto print = [&](int kind) {
    // PrintReport takes no kind, so the command must come first: kind 1 sends 32796, kind 4 sends
    // 32799.
    Frame()->SendMessage(WM_COMMAND, 32795 + static_cast<UINT>(kind));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = m_dir.filePath(QString::number(kind) + ".pdf").toStdString();
    printer.setOutputFileName(QString::fromStdString(pdf));
    EXPECT_TRUE(Run().PrintReport(printer));
    return PdfText(pdf);
  };
  const std::string summary = print(1);
  for (const char* label : {"Over / Under Dual-Temp Model", "Lower Cab", "Upper Cab", "Total"}) {
    EXPECT_NE(summary.find(label), std::string::npos) << label;
  }
  // The total column adds the two sections.
  const double total = outcome.energy.Total() + outcome.energyUpper.Total();
  EXPECT_NE(summary.find(Trimmed(FormatNumber(total, 3))), std::string::npos);
  // The summary keeps both sections on one page, while the two reports below run on to a second.
  EXPECT_EQ(summary.find("Page 2"), std::string::npos);

  for (int kind : {3, 4}) {
    const std::string text = print(kind);
    EXPECT_NE(text.find("Lower Section"), std::string::npos) << kind;
    EXPECT_NE(text.find("Upper Section"), std::string::npos) << kind;
    EXPECT_NE(text.find("Page 2"), std::string::npos) << kind;
  }
  // Taller than the 1500 used for the single-section reports, as this one carries both sections.
  const QImage image = ReportImage(3, 1100, 2600);
  // QImage::save does not create folders, so this has to come first.
  std::filesystem::create_directories(kScreenshotDir);
  EXPECT_TRUE(
      image.save(QString::fromStdString((kScreenshotDir / "report-cycle-data-dual.png").string())));
}

TEST_F(RunControlFixture, EscapeDuringTheRunAbortsIt) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  // Typed before the solver looks: found among what the run drains, never handled later.
  QCoreApplication::postEvent(View()->Widget(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  BeginSimulation();
  // -2 is the result of a loop stopped by Escape; a solved loop gives a positive one.
  EXPECT_EQ(Run().m_lastOutcome.lowerResult, -2);
  ASSERT_FALSE(m_prompts.m_messages.empty());
  EXPECT_EQ(m_prompts.m_messages.back().text.rfind(
                "   The solution is aborted.  Pleaser review the cycle parametes.    ", 0),
            0u);
  // The run ends: its results can be read, a new run can start.
  EXPECT_EQ(View()->m_bRunning, 0);
  EXPECT_EQ(View()->m_bResultsValid, 1);
  EXPECT_TRUE(Run().m_lastOutcome.noSolution);
  // Every report then shows its title lines and "No Solution" only.
  for (int kind : {1, 2, 3, 4}) {
    Frame()->SendMessage(WM_COMMAND, 32795 + static_cast<UINT>(kind));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // All four kinds write over the same file. The ASSERT on PrintReport keeps a refused print
    // from being judged by the text of the kind before it.
    const std::string pdf = m_dir.filePath("failed.pdf").toStdString();
    printer.setOutputFileName(QString::fromStdString(pdf));
    ASSERT_TRUE(Run().PrintReport(printer));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("No Solution"), std::string::npos) << kind;
    // These labels belong to the summary and the cycle data. Their absence shows that the figures
    // are left out, not merely that the notice was added.
    EXPECT_EQ(text.find("(kWh/day)"), std::string::npos) << kind;
    EXPECT_EQ(text.find("Comp In"), std::string::npos) << kind;
  }
}

TEST_F(RunControlFixture, OneEscapeStopsOnlyTheLoopThatSawIt) {
  ASSERT_TRUE(OpenSample(CabinetType::overUnder));
  // One press, seen by the lower loop's first drain; the upper loop starts on an empty queue.
  QCoreApplication::postEvent(View()->Widget(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  BeginSimulation();
  const RunOutcome& outcome = Run().m_lastOutcome;
  EXPECT_EQ(outcome.lowerResult, -2);
  // The upper loop still solves, so an abort below does not end the whole run.
  EXPECT_GT(outcome.upperResult, 0);
  const std::string aborted = "   The solution is aborted.  Pleaser review the cycle parametes.    ";
  // Counts the messages that begin with the abort text. A second one would mean that the same key
  // press had reached the upper loop too.
  const auto abortMessages =
      std::count_if(m_prompts.m_messages.begin(), m_prompts.m_messages.end(),
                    [&](const MessageBoxRecord& box) { return box.text.rfind(aborted, 0) == 0; });
  EXPECT_EQ(abortMessages, 1);
  EXPECT_EQ(View()->m_bRunning, 0);
}
