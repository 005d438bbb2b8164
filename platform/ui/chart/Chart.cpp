#include "platform/ui/chart/Chart.h"

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/ui/DisplayText.h"

namespace {

constexpr QRgb kPalette[16] = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 160, 0),   qRgb(0, 192, 192),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(224, 192, 0), qRgb(255, 255, 255)};

// Space around the legend's title, in pixels.
constexpr qreal kLegendTitleInset = 3;

QColor PaletteColour(int code) { return QColor(kPalette[std::clamp(code, 0, 15)]); }

// The fewest decimals (up to 4) that print every labelled tick exactly.
int LabelDecimals(const CChart::Axis& axis) {
  const int intervals = std::max(axis.ticks, 1);
  const double step = (axis.maximum - axis.minimum) / intervals;
  for (int decimals = 0; decimals < 4; ++decimals) {
    const double scale = std::pow(10.0, decimals);
    bool exact = true;
    for (int k = 0; k <= intervals && exact; ++k) {
      const double scaled = (axis.minimum + k * step) * scale;
      exact = std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, std::abs(scaled));
    }
    if (exact) return decimals;
  }
  return 4;
}

QValueAxis* MakeAxis(const CChart::Axis& axis) {
  auto* value = new QValueAxis;
  value->setTitleText(ToDisplay(axis.title));
  QFont titleFont = value->titleFont();
  titleFont.setPointSize(9);
  titleFont.setBold(false);
  value->setTitleFont(titleFont);
  QFont labelFont = value->labelsFont();
  labelFont.setPointSize(8);
  value->setLabelsFont(labelFont);
  value->setRange(axis.minimum, axis.maximum);
  value->setTickCount(std::max(axis.ticks, 1) + 1);
  value->setMinorTickCount(std::max(axis.minorTicks, 0));
  value->setLabelFormat(QString("%.%1f").arg(LabelDecimals(axis)));
  value->setGridLineVisible(true);
  return value;
}

}  // namespace

CChart::CChart() : m_colours(kMaxDataSets, 0), m_legends(kMaxDataSets) {}

CChart::~CChart() = default;

bool CChart::BuildWindow(CWnd* parent, const CRect& pixels) {
  if (!parent || !parent->Widget()) return false;
  auto* chart = new QChart;
  chart->setBackgroundBrush(Qt::white);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->legend()->setVisible(false);
  m_legendTitleItem = new QGraphicsSimpleTextItem(chart->legend());
  m_legendTitleItem->setData(kLegendTitleKey, QStringLiteral("legend title"));
  m_legendTitleItem->setVisible(false);
  QObject::connect(chart, &QChart::plotAreaChanged, chart,
                   [this](const QRectF& area) { MakeRoomForXTitle(area); });
  auto* view = new QChartView(chart, parent->Widget());
  view->setFrameShape(QFrame::NoFrame);
  view->setBackgroundBrush(Qt::white);
  view->setRenderHint(QPainter::Antialiasing);
  view->setGeometry(pixels.left, pixels.top, pixels.Width(), pixels.Height());
  CreateFromWidget(view, parent);
  view->show();
  return true;
}

QChart* CChart::Chart() const {
  auto* view = qobject_cast<QChartView*>(Widget());
  return view ? view->chart() : nullptr;
}

void CChart::ResetData() {
  m_xPositions.clear();
  m_values.clear();
}

void CChart::SetDataSetCount(int sets) { m_sets = std::max(sets, 0); }

void CChart::SetPointCount(int points) { m_points = std::max(points, 0); }

void CChart::SetXPositions(const std::vector<double>& positions) { m_xPositions = positions; }

void CChart::SetData(int sets, int points, const std::vector<double>& values) {
  const std::size_t count = static_cast<std::size_t>(std::max(sets, 0) * std::max(points, 0));
  m_values.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(
                                                        std::min(count, values.size())));
}

void CChart::SetDataSetColour(int set, int colourCode) {
  if (set >= 0 && set < kMaxDataSets) m_colours[static_cast<std::size_t>(set)] = colourCode;
}

void CChart::SetLegendText(int set, const std::string& text) {
  if (set >= 0 && set < kMaxDataSets) m_legends[static_cast<std::size_t>(set)] = text;
}

void CChart::Draw() {
  QChart* chart = Chart();
  if (!chart) return;
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  QValueAxis* x = MakeAxis(m_x);
  QValueAxis* y = MakeAxis(m_y);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);

  for (int s = 0; s < m_sets; ++s) {
    QXYSeries* series = nullptr;
    const QColor colour = PaletteColour(s < kMaxDataSets ? m_colours[static_cast<std::size_t>(s)] : 0);
    if (m_graphType == GraphType::Lines) {
      auto* line = new QLineSeries;
      line->setPen(QPen(colour, 2));
      line->setPointsVisible(true);
      series = line;
    } else {
      auto* markers = new QScatterSeries;
      markers->setMarkerSize(7);
      markers->setColor(colour);
      markers->setBorderColor(colour);
      series = markers;
    }
    if (s < kMaxDataSets) series->setName(ToDisplay(m_legends[static_cast<std::size_t>(s)]));
    // A point without a finite value or position is left out rather than drawn anywhere.
    for (int p = 0; p < m_points; ++p) {
      const std::size_t i = static_cast<std::size_t>(s * m_points + p);
      const auto px = static_cast<std::size_t>(p);
      if (i >= m_values.size() || px >= m_xPositions.size()) break;
      if (std::isfinite(m_xPositions[px]) && std::isfinite(m_values[i]))
        series->append(m_xPositions[px], m_values[i]);
    }
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
  }

  QLegend* legend = chart->legend();
  legend->setVisible(m_legendShown);
  legend->setAlignment(Qt::AlignRight);
  QFont legendFont = legend->font();
  legendFont.setPointSize(8);
  legend->setFont(legendFont);

  if (m_legendTitleItem) m_legendTitleItem->setFont(legendFont);
  ShowLegendTitle(ToDisplay(m_legendTitle));
}

void CChart::ShowLegendTitle(const QString& text) {
  QChart* chart = Chart();
  if (!chart) return;
  QLegend* legend = chart->legend();
  // The title stands in a top margin of the legend, which is made wide enough for it.
  const bool titled = m_legendShown && !m_legendTitle.empty() && m_legendTitleItem;
  if (m_legendTitleItem) {
    m_legendTitleItem->setText(text);
    m_legendTitleItem->setVisible(titled);
    m_legendTitleItem->setPos(kLegendTitleInset, kLegendTitleInset);
  }
  const QRectF title = titled ? m_legendTitleItem->boundingRect() : QRectF();
  legend->setContentsMargins(0, titled ? title.height() + 2 * kLegendTitleInset : 0, 0, 0);
  legend->setMinimumWidth(titled ? title.width() + 2 * kLegendTitleInset : 0);
}

void CChart::MakeRoomForXTitle(const QRectF& plotArea) {
  QChart* chart = Chart();
  if (!chart || !m_legendTitleItem || !m_legendTitleItem->isVisible()) return;
  const QList<QAbstractAxis*> axes = chart->axes(Qt::Horizontal);
  if (axes.isEmpty()) return;
  const QFontMetricsF title(axes.front()->titleFont());
  if (title.horizontalAdvance(axes.front()->titleText()) < plotArea.width()) return;
  QString wrapped = ToDisplay(m_legendTitle);
  wrapped.replace(QChar(' '), QChar('\n'));
  // Once wrapped, the title has given all the room it can.
  if (m_legendTitleItem->text() != wrapped) ShowLegendTitle(wrapped);
}
