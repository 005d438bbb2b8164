// A report as the user meets it after a run: scrolled with the wheel and the scroll bar,
// printed to a PDF file when there is no printer, and a run that nothing interrupts.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "TextRecorder.h"
#include "core/CabinetTypes.h"
#include "mainwindow/hints/HintsDialog.h"
#include "platform/ui/AppPrinter.h"
#include "platform/ui/DeviceContext.h"
#include "tests/mainwindow/RunControlFixture.h"

namespace {

const char* const kTotalLine = "Total (kWh/day)";

class ReportView : public RunControlFixture {
 protected:
  // Where the view, as it paints now, puts the baseline of a text; nothing when it draws none.
  std::optional<double> Baseline(const std::string& text) {
    const CRect client = View()->GetClientRect();
    TextRecorder device(client.Width(), client.Height());
    QPainter painter(&device);
    CDC dc(painter);
    View()->PaintWindow(dc);
    return device.BaselineOf(text);
  }
  bool Visible(const std::string& text) {
    const auto y = Baseline(text);
    return y && *y >= 0 && *y < View()->GetClientRect().Height();
  }
  void Wheel(int angle) {
    QWidget* widget = View()->Widget();
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
  }
  QScrollBar* ScrollBar() { return View()->Widget()->findChild<QScrollBar*>(); }
};

TEST_F(ReportView, WheelAndScrollBarBringTheSummaryTotalIntoView) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  // The window at the size the program opens with: the Summary is taller than the work area.
  View()->UpdateWindow();
  ASSERT_TRUE(Baseline(kTotalLine).has_value());
  ASSERT_FALSE(Visible(kTotalLine)) << "the work area shows the whole Summary";
  ASSERT_NE(ScrollBar(), nullptr);
  EXPECT_TRUE(View()->HasScrollBar());
  EXPECT_EQ(ScrollBar()->maximum(), View()->m_nScrollMax);

  // One notch down moves three lines; the bar follows.
  const int line = View()->m_nScrollLine;
  Wheel(-120);
  EXPECT_EQ(View()->m_nScrollPos, 3 * line);
  EXPECT_EQ(ScrollBar()->value(), 3 * line);
  for (int notch = 0; notch < 40 && !Visible(kTotalLine); ++notch) Wheel(-120);
  EXPECT_TRUE(Visible(kTotalLine));
  EXPECT_LE(View()->m_nScrollPos, View()->m_nScrollMax);

  // Back up with the wheel, then by the bar's own arrows, pages and thumb.
  for (int notch = 0; notch < 40 && View()->m_nScrollPos > 0; ++notch) Wheel(120);
  EXPECT_EQ(View()->m_nScrollPos, 0);
  ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(View()->m_nScrollPos, line);
  ScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(View()->m_nScrollPos, 5 * line);
  ScrollBar()->setSliderDown(true);
  ScrollBar()->setSliderPosition(View()->m_nScrollMax);
  ScrollBar()->setSliderDown(false);
  EXPECT_EQ(View()->m_nScrollPos, View()->m_nScrollMax);
  EXPECT_TRUE(Visible(kTotalLine));

  View()->Widget()->grab().save(
      QString::fromStdString((kScreenshotDir / "view-summary-scrolled.png").string()));
  // Another desktop takes the bar away.
  Frame()->SendMessage(WM_COMMAND, ID_CABINET_DESKTOP);
  EXPECT_FALSE(View()->HasScrollBar());
}

TEST_F(ReportView, FileNewFromAScrolledReportLeavesNoScrollBarOnTheChooser) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  View()->UpdateWindow();
  ASSERT_TRUE(View()->HasScrollBar());
  // Nothing was edited since the sample was opened: New asks nothing, whatever is queued.
  m_prompts.m_answers.push_back(IDNO);
  Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
  m_prompts.m_answers.clear();
  View()->UpdateWindow();
  EXPECT_EQ(View()->m_nPicture, kCabinetChooser);
  EXPECT_FALSE(View()->HasScrollBar());
  EXPECT_EQ(View()->m_bScrollBarShown, 0);
  View()->Widget()->grab().save(
      QString::fromStdString((kScreenshotDir / "view-chooser-after-new.png").string()));
}

TEST_F(ReportView, PrintWithoutAPrinterWritesTheReportToAPdfFile) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  QPrinter& printer = AppPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName({});
  // A landscape page holds fewer lines than the Summary has: the rest goes on a second page.
  const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
  printer.setPageOrientation(QPageLayout::Landscape);
  const std::filesystem::path pdf = m_dir.filePath("summary").toStdString();
  m_prompts.m_files.push_back(pdf);
  m_prompts.m_messages.clear();
  Frame()->SendMessage(WM_COMMAND, 32801);
  ASSERT_EQ(m_prompts.m_fileRequests.size(), 1u);
  const FileDialogRequest& request = m_prompts.m_fileRequests[0];
  EXPECT_FALSE(request.open);
  EXPECT_EQ(request.defaultExtension, "pdf");
  EXPECT_TRUE(m_prompts.m_messages.empty());
  // The file takes its extension and holds the report's pages, the total line among them.
  const std::string text = PdfText(pdf.string() + ".pdf");
  EXPECT_NE(text.find("Summary Data"), std::string::npos);
  EXPECT_NE(text.find(kTotalLine), std::string::npos);
  EXPECT_NE(text.find("Report File:"), std::string::npos);
  EXPECT_NE(text.find("Page 2"), std::string::npos);
  EXPECT_LT(text.find("Duty Cycle"), text.find(kTotalLine));
  // The next print asks again: the file was for that print only.
  EXPECT_TRUE(printer.outputFileName().isEmpty());
  Frame()->SendMessage(WM_COMMAND, 32801);
  EXPECT_EQ(m_prompts.m_fileRequests.size(), 2u);
  EXPECT_TRUE(m_prompts.m_messages.empty());
  printer.setPageOrientation(orientation);
}

// Printing and the print preview leave the report as they found it: at the same place, with
// its scroll bar, the wheel and Page Down reaching the last line.
TEST_F(ReportView, PrintingAndPreviewLeaveTheReportScrollingWhereItWas) {
  ASSERT_TRUE(OpenSample(CabinetType::milkCooler));
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  Frame()->SendMessage(WM_COMMAND, ID_REPORT_SUMMARY);
  View()->UpdateWindow();
  ASSERT_TRUE(View()->HasScrollBar());
  QPrinter& printer = AppPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName({});
  const int line = View()->m_nScrollLine;
  // 0: the Ctrl+P keys.
  const struct {
    const char* what;
    UINT command;
  } cases[] = {{"Print", 32801}, {"Ctrl+P", 0}, {"Print Preview", 32800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Two notches down, where the user was reading.
    while (View()->m_nScrollPos > 0) Wheel(120);
    Wheel(-120);
    Wheel(-120);
    ASSERT_EQ(View()->m_nScrollPos, 6 * line);
    const std::optional<double> before = Baseline(kTotalLine);
    m_prompts.m_files.push_back(
        m_dir.filePath(QString("report-%1.pdf").arg(c.command)).toStdString());
    const int previews = m_prompts.m_printPreviewCount;
    const std::size_t requests = m_prompts.m_fileRequests.size();
    if (c.command == 0) {
      QTest::keyClick(View()->Widget(), Qt::Key_P, Qt::ControlModifier);
    } else {
      Frame()->SendMessage(WM_COMMAND, c.command);
    }
    const std::size_t printed = c.command == 32800 ? 0u : 1u;
    EXPECT_EQ(m_prompts.m_fileRequests.size(), requests + printed) << "the PDF file was asked";
    EXPECT_EQ(m_prompts.m_printPreviewCount, previews + (c.command == 32800 ? 1 : 0));
    ProcessPostedMessages();
    m_prompts.m_files.clear();

    EXPECT_TRUE(View()->HasScrollBar());
    EXPECT_EQ(View()->m_nScrollPos, 6 * line);
    EXPECT_EQ(ScrollBar()->value(), 6 * line);
    EXPECT_EQ(Baseline(kTotalLine), before);
    QTest::keyClick(View()->Widget(), Qt::Key_PageDown);
    EXPECT_EQ(View()->m_nScrollPos, 10 * line) << "Page Down";
    Wheel(120);
    EXPECT_EQ(View()->m_nScrollPos, 7 * line) << "the wheel";
    // On to the report's last line.
    for (int page = 0; page < 40; ++page) QTest::keyClick(View()->Widget(), Qt::Key_PageDown);
    EXPECT_EQ(View()->m_nScrollPos, View()->m_nScrollMax);
    EXPECT_TRUE(Visible(kTotalLine));
  }
  View()->Widget()->grab().save(
      QString::fromStdString((kScreenshotDir / "view-summary-after-printing.png").string()));
}

TEST_F(ReportView, AWindowCloseDuringTheRunWaitsForTheRunToEnd) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  QWindow* window = Frame()->Widget()->windowHandle();
  ASSERT_NE(window, nullptr);
  QCoreApplication::postEvent(window, new QCloseEvent);
  BeginSimulation();
  // The run ran to its end with the window up, and shows its report.
  EXPECT_TRUE(Run().m_lastOutcome.Succeeded());
  EXPECT_TRUE(Frame()->Widget()->isVisible());
  EXPECT_EQ(View()->m_nDesktopMode, kReportsDesktop);
  // Then the close is handled.
  ProcessPostedMessages();
  EXPECT_FALSE(Frame()->Widget()->isVisible());
}

TEST_F(ReportView, MessagesPostedBeforeTheRunAreHandledAfterIt) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  // First Run Hints chosen just before Begin the Simulation: the hints wait for the run.
  m_prompts.m_modalTemplates.clear();
  View()->PostMessage(WM_VIEW_SHOW_FIRST_RUN_HINTS, 1);
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  const auto hintsShown = [&] {
    return std::count(m_prompts.m_modalTemplates.begin(), m_prompts.m_modalTemplates.end(),
                      CFirstRunHintsDlg().TemplateId());
  };
  EXPECT_EQ(hintsShown(), 0);
  ProcessPostedMessages();
  EXPECT_EQ(hintsShown(), 1);
}

}  // namespace

namespace {

// Texts on one line that touch or overlap read as one ("8.14lb/hr").
std::vector<std::string> RunTogether(const std::vector<DrawnText>& texts) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = 0; j < texts.size(); ++j) {
      const DrawnText& a = texts[i];
      const DrawnText& b = texts[j];
      if (i == j || a.y != b.y || a.left > b.left) continue;
      if (a.text.empty() || b.text.empty()) continue;
      if (a.left + a.width + 2 > b.left) found.push_back(a.text + "|" + b.text);
    }
  }
  return found;
}

TEST_F(ReportView, NoReportRunsItsTextsTogetherInANarrowWindow) {
  for (int type : {CabinetType::uprightCoilHousing, CabinetType::overUnder}) {
    ASSERT_TRUE(OpenSample(type));
    BeginSimulation();
    ASSERT_TRUE(Run().m_lastOutcome.Succeeded()) << type;
    // A window narrower than the smallest the program opens with, the smallest main window
    // the program allows, and the usual one; tall enough to show each report whole.
    for (int width : {700, 900, 1014}) {
      Frame()->Widget()->resize(width, 3000);
      for (int kind : {1, 2, 3, 4}) {
        Frame()->SendMessage(WM_COMMAND, 32795 + static_cast<UINT>(kind));
        const CRect client = View()->GetClientRect();
        TextRecorder device(client.Width(), client.Height());
        QPainter painter(&device);
        CDC dc(painter);
        View()->PaintWindow(dc);
        ASSERT_FALSE(device.Texts().empty());
        const std::vector<std::string> joined = RunTogether(device.Texts());
        EXPECT_TRUE(joined.empty()) << "type " << type << " width " << width << " kind " << kind
                                    << ": " << (joined.empty() ? "" : joined[0]);
      }
    }
  }
}

}  // namespace
