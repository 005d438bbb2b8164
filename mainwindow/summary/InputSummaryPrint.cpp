/*
 * Draws the summary rows through a painter, moving one vertical position down the page and
 * counting lines to know when to start another. PrintInputSummaryTo builds the rows in their
 * printout wording, then calls PageHeader, Description and Row in that order, since the header
 * sets the starting position and the description's lines count against the first page.
 * PrintInputSummary wraps this for the application's printer and sets the orientation before and
 * after.
 */
#include "mainwindow/summary/InputSummaryPrint.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "mainwindow/reports/PrinterSettings.h"
#include "mainwindow/reports/ReportRenderer.h"
#include "mainwindow/summary/InputSummaryRows.h"
#include "platform/ui/AppPrinter.h"

namespace {

constexpr int kRowsPerPage = 45;

class SummaryPrinter {
 public:
  SummaryPrinter(QPrinter& printer, QPainter& painter, const CAnalysisApp& app)
      : m_printer(printer), m_dc(painter), m_app(app) {
    const int dpi = painter.device()->logicalDpiY();
    // Eleven points in device pixels, cut to a whole number: 600 dpi gives 91. A result of 12, as
    // at 80 dpi, is lowered to 11.
    int height = dpi * 11 / 72;
    if (height == 12) height = 11;
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(std::max(1, height));
    m_dc.SelectFont(font);
    m_h = QFontMetrics(font, painter.device()).lineSpacing();
    const int horzRes = painter.device()->width();
    // Column edges at elevenths of the width: 1100 pixels put the margins at 100 and 1000, labels
    // at 200 and values at 700.
    for (int k = 1; k <= 10; ++k) m_stop[k] = horzRes * k / 11;
  }

  void PageHeader() {
    if (m_page > 1) m_printer.newPage();
    m_rows = 0;
    m_y = 2 * m_h;
    m_dc.TextOut(m_stop[1], m_y, "Data File:  " + m_app.m_strCurrentFile);
    RightAligned("Page " + IntToString(m_page));
    m_y += 3 * m_h / 2;
    m_dc.MoveTo(m_stop[1], m_y);
    m_dc.LineTo(m_stop[10], m_y);
    m_y = 4 * m_h;
    m_dc.TextOut(m_stop[1], m_y, "VEMO Cabinet Loads and Cycle Analysis");
    RightAligned(ReportDateTime());
    m_y += 4 * m_h;
    const std::string title = m_page > 1 ? "Input Data Summary, Continued" : "Input Data Summary";
    m_dc.TextOut((m_stop[1] + m_stop[10] - m_dc.GetTextExtent(title).x) / 2, m_y, title);
    m_y += 2 * m_h;
    ++m_page;
  }

  void Description(const std::string& text) {
    const std::vector<std::string> lines = WrapDescriptionLines(text);
    for (const std::string& line : lines) {
      m_y += m_h;
      m_dc.TextOut(m_stop[2], m_y, line);
    }
    if (text.empty()) return;
    m_y += 2 * m_h;
    // A three-line description counts as 5 with its gap, so 40 rows follow on the first page and
    // end at the same height as 45 on a later one.
    m_rows += static_cast<int>(lines.size()) + 2;
  }

  void Row(const InputSummaryRow& row) {
    if (m_rows >= kRowsPerPage) PageHeader();
    m_y += m_h;
    m_dc.TextOut(m_stop[2], m_y, row.label);
    m_dc.TextOut(m_stop[7], m_y, row.value);
    ++m_rows;
  }

 private:
  void RightAligned(const std::string& text) {
    m_dc.TextOut(m_stop[10] - m_dc.GetTextExtent(text).x, m_y, text);
  }

  QPrinter& m_printer;
  CDC m_dc;
  const CAnalysisApp& m_app;
  int m_h = 0;
  int m_stop[11] = {};
  int m_y = 0;
  int m_page = 1;
  int m_rows = 0;
};

}  // namespace

bool PrintInputSummaryTo(QPrinter& printer, CAnalysisApp& app,
                         const std::vector<std::string>& refrigerants) {
  const std::vector<InputSummaryRow> rows = BuildInputSummaryRows(app, refrigerants, true);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  SummaryPrinter out(printer, painter, app);
  out.PageHeader();
  out.Description(app.m_strDescription);
  for (const InputSummaryRow& row : rows) out.Row(row);
  painter.end();
  return true;
}

bool PrintInputSummary(CAnalysisApp& app, const std::vector<std::string>& refrigerants) {
  SetPrinterOrientation(false, false);
  // The result is held so that the orientation call after it runs for a refused job too.
  const bool printed = PrintInputSummaryTo(AppPrinter(), app, refrigerants);
  SetPrinterOrientation(true, false);
  return printed;
}
