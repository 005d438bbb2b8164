/*
 * Draws a CChart inside a real parent window, then looks into the Qt Charts objects behind it to
 * see what came out. A test fills the chart through its setters, calls Draw, and then reads
 * series, axes and legend through the fixture's helpers. Both tests draw twice on the same chart,
 * so they also check that a second Draw replaces the earlier series instead of adding to them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>

#include "platform/ui/chart/Chart.h"

namespace {

class ChartWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_parent.CreateFromWidget(new QWidget, nullptr);
    m_parent.Widget()->resize(400, 400);
    // The rectangle is left, top, right, bottom, so the chart's widget is 370 - 10 = 360 pixels
    // wide and high. If this fails, gtest skips the test body, whose helpers all need the widget.
    ASSERT_TRUE(m_chart.BuildWindow(&m_parent, {10, 10, 370, 370}));
  }
  void TearDown() override { m_parent.DestroyWindow(); }
  QChart* Drawn() { return qobject_cast<QChartView*>(m_chart.Widget())->chart(); }
  // Null when there is no axis in that direction, as value(0) of an empty list is null.
  QValueAxis* Axis(Qt::Orientation o) {
    return qobject_cast<QValueAxis*>(Drawn()->axes(o).value(0));
  }

  // The legend has other child items too, so the title is known by the data stored under
  // kLegendTitleKey. It is no QObject, hence the dynamic_cast.
  QGraphicsSimpleTextItem* LegendTitle() {
    for (QGraphicsItem* item : Drawn()->legend()->childItems()) {
      if (item->data(CChart::kLegendTitleKey).isValid())
        return dynamic_cast<QGraphicsSimpleTextItem*>(item);
    }
    return nullptr;
  }

  CWnd m_parent;
  CChart m_chart;
};

TEST_F(ChartWindowTest, LinesOfEachSetWithLegendsAndAxes) {
  EXPECT_EQ(m_chart.Widget()->geometry(), QRect(10, 10, 360, 360));
  m_chart.SetGraphType(CChart::GraphType::Lines);
  m_chart.SetDataSetCount(2);
  m_chart.SetPointCount(3);
  m_chart.SetXPositions({-10, 0, 10});
  // Values lie set after set: 100, 200, 300 belong to set 0 and 150, NaN, 350 to set 1, each
  // matched by index to an X position.
  m_chart.SetData(2, 3, {100, 200, 300, 150, std::nan(""), 350});
  m_chart.XAxis() = {"Evaporator Temperature (F)", -10, 10, 5, 0};
  m_chart.YAxis() = {"Capacity (Btuh)", 100, 400, 5, 1};
  for (int set = 0; set < 3; ++set) m_chart.SetLegendText(set, std::to_string(90 + 10 * set));
  m_chart.SetDataSetColour(0, 1);
  m_chart.SetDataSetColour(1, 4);
  m_chart.SetLegendShown(true);
  m_chart.Draw();

  const auto series = Drawn()->series();
  ASSERT_EQ(series.size(), 2);
  auto* first = qobject_cast<QLineSeries*>(series[0]);
  auto* second = qobject_cast<QLineSeries*>(series[1]);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->name(), "90");
  EXPECT_EQ(second->name(), "100");
  EXPECT_EQ(first->pen().color(), QColor(0, 0, 128));
  EXPECT_EQ(second->pen().color(), QColor(128, 0, 0));
  EXPECT_EQ(first->points(), (QList<QPointF>{{-10, 100}, {0, 200}, {10, 300}}));
  // The point without a value is left out, not drawn at zero.
  EXPECT_EQ(second->points(), (QList<QPointF>{{-10, 150}, {10, 350}}));
  EXPECT_TRUE(Drawn()->legend()->isVisible());
  EXPECT_FALSE(LegendTitle()->isVisible());

  // A title over the entries says what they are; the legend is wide enough for it.
  m_chart.SetLegendTitle("Condenser temp (F)");
  m_chart.Draw();
  // Lets posted layout work run before the legend's geometry is measured.
  QApplication::processEvents();
  QGraphicsSimpleTextItem* title = LegendTitle();
  ASSERT_TRUE(title);
  EXPECT_TRUE(title->isVisible());
  // In a window this narrow it takes a line a word, so that the X-axis title is not cut.
  EXPECT_EQ(title->text(), "Condenser\ntemp\n(F)");
  const QRectF legend = Drawn()->legend()->sceneBoundingRect();
  const QRectF titleRect = title->sceneBoundingRect();
  EXPECT_TRUE(legend.contains(titleRect)) << legend.width() << " " << titleRect.width();
  EXPECT_EQ(Drawn()->series().size(), 2);

  QValueAxis* x = Axis(Qt::Horizontal);
  QValueAxis* y = Axis(Qt::Vertical);
  ASSERT_TRUE(x && y);
  EXPECT_EQ(x->titleText(), "Evaporator Temperature (F)");
  EXPECT_DOUBLE_EQ(x->min(), -10);
  EXPECT_DOUBLE_EQ(x->max(), 10);
  // Five steps have six ticks, here 4 apart.
  EXPECT_EQ(x->tickCount(), 6);
  EXPECT_EQ(y->titleText(), "Capacity (Btuh)");
  EXPECT_DOUBLE_EQ(y->min(), 100);
  EXPECT_DOUBLE_EQ(y->max(), 400);
  EXPECT_EQ(y->minorTickCount(), 1);
  // A step is (400 - 100) / 5 = 60, shown without decimals; the next test's step of 1 / 5 = 0.2 is
  // shown with one.
  EXPECT_EQ(y->labelFormat(), "%.0f");
}

TEST_F(ChartWindowTest, MarkersReplaceTheLinesAndKeepTheOtherProperties) {
  m_chart.SetDataSetCount(3);
  m_chart.SetPointCount(1);
  m_chart.SetXPositions({0});
  m_chart.SetData(3, 1, {1, 2, 3});
  m_chart.SetLegendText(0, "90");
  m_chart.SetDataSetColour(0, 12);
  m_chart.Draw();

  // The legend text and colour given to set 0 above must outlive this call; they are not set again
  // before the second Draw.
  m_chart.ResetData();
  m_chart.SetGraphType(CChart::GraphType::Markers);
  m_chart.SetDataSetCount(1);
  m_chart.SetPointCount(2);
  m_chart.SetXPositions({2.5, 4.0});
  m_chart.SetData(1, 2, {0.61, 0.55});
  m_chart.YAxis() = {"Isentropic Efficiency", 0, 1, 5, 1};
  m_chart.Draw();

  const auto series = Drawn()->series();
  ASSERT_EQ(series.size(), 1);
  auto* markers = qobject_cast<QScatterSeries*>(series[0]);
  ASSERT_TRUE(markers);
  EXPECT_EQ(markers->points(), (QList<QPointF>{{2.5, 0.61}, {4.0, 0.55}}));
  EXPECT_EQ(markers->color(), QColor(255, 0, 0));
  EXPECT_EQ(markers->name(), "90");
  EXPECT_EQ(Drawn()->axes().size(), 2);
  EXPECT_EQ(Axis(Qt::Vertical)->labelFormat(), "%.1f");
}

}  // namespace
