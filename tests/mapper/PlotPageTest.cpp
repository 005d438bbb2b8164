#include <QChart>
#include <QChartView>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QFontMetrics>
#include <QTableWidget>
#include <QValueAxis>
#include <QAbstractButton>

#include "properties/RefpropLib.h"
#include "mapper/MapEntryPage.h"
#include "mapper/MapIds.h"
#include "mapper/PlotPage.h"
#include "mapper/SmoothedMapPage.h"
#include "MapUtilityDriver.h"
#include "platform/ui/HelpWindow.h"

namespace {

constexpr int kNextDescription = 1128, kNextMap = 1119, kBack = 1120, kNextPlots = 1128;
constexpr int kCapacityRadio = 1140, kPowerRadio = 1141, kIsentropicRadio = 1142,
              kVolumetricRadio = 1143;
constexpr int kMethodRadios[] = {1151, 1145, 1148, 1149};
constexpr int kAllPoints = 1152, kEachRow = 1153;

// Three condensing by four evaporating temperatures of a small R134a compressor (F, Btuh, W).
const char* const kCond[] = {"100", "110", "120"};
const char* const kEvap[] = {"-10", "0", "10", "20"};
const char* const kCapacity[3][4] = {{"356.2", "496.0", "665.3", "868.7"},
                                     {"332.2", "471.9", "641.2", "844.4"},
                                     {"305.4", "445.0", "614.2", "817.3"}};
const char* const kPower[3][4] = {{"53.6", "57.9", "64.1", "70.7"},
                                  {"62.3", "63.3", "69.2", "76.5"},
                                  {"79.0", "70.9", "74.9", "82.3"}};

class PlotPageTest : public MapFluidDriver {
 protected:
  CPlot& PlotPage() { return dynamic_cast<CPlot&>(Page()); }
  QChart* Drawn() { return qobject_cast<QChartView*>(PlotPage().Chart().Widget())->chart(); }
  QValueAxis* Axis(Qt::Orientation o) {
    return qobject_cast<QValueAxis*>(Drawn()->axes(o).value(0));
  }
  bool Checked(int id) {
    auto* button = qobject_cast<QAbstractButton*>(Page().GetDlgItem(id)->Widget());
    return button && button->isChecked();
  }

  // The description as it stands after New (English, R134a, suction and liquid at 90 F), then
  // the map typed into the map page, then Next.
  // A suction temperature replaces the 90 F of New when given.
  void TypeMapAndAnalyse(const char* suctionTemperature = nullptr) {
    ASSERT_TRUE(Start());
    Type(1123, "Acme");
    Type(1124, "K-12");
    if (suctionTemperature) Type(1004, suctionTemperature);
    Click(kNextDescription);
    auto& map = dynamic_cast<CMapEntryPage&>(Page());
    for (int i = 0; i < 3; ++i) map.RowSpinner().ClickDown();
    for (int i = 0; i < 4; ++i) map.ColumnSpinner().ClickDown();
    ASSERT_EQ(Page().GetDlgItemText(1132), "3");
    ASSERT_EQ(Page().GetDlgItemText(1134), "4");
    for (int r = 0; r < 3; ++r) TypeIntoCell(map.CapacityGrid(), r + 1, 0, kCond[r]);
    for (int c = 0; c < 4; ++c) TypeIntoCell(map.CapacityGrid(), 0, c + 1, kEvap[c]);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) {
        TypeIntoCell(map.CapacityGrid(), r + 1, c + 1, kCapacity[r][c]);
        TypeIntoCell(map.PowerGrid(), r + 1, c + 1, kPower[r][c]);
      }
    Click(kNextMap);
    ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_PLOTS);
  }

  std::vector<QString> Legends() {
    std::vector<QString> names;
    for (QAbstractSeries* s : Drawn()->series()) names.push_back(s->name());
    return names;
  }
  // The legend's title as shown; empty when none is.
  QString LegendTitle() {
    for (QGraphicsItem* item : Drawn()->legend()->childItems()) {
      auto* title = dynamic_cast<QGraphicsSimpleTextItem*>(item);
      if (title && item->data(CChart::kLegendTitleKey).isValid() && title->isVisible())
        return title->text();
    }
    return {};
  }
  void ExpectAxes(double xMin, double xMax, int xTicks, double yMin, double yMax) {
    ASSERT_TRUE(Axis(Qt::Horizontal) && Axis(Qt::Vertical));
    EXPECT_DOUBLE_EQ(Axis(Qt::Horizontal)->min(), xMin);
    EXPECT_DOUBLE_EQ(Axis(Qt::Horizontal)->max(), xMax);
    EXPECT_EQ(Axis(Qt::Horizontal)->tickCount(), xTicks + 1);
    EXPECT_DOUBLE_EQ(Axis(Qt::Vertical)->min(), yMin);
    EXPECT_DOUBLE_EQ(Axis(Qt::Vertical)->max(), yMax);
    EXPECT_EQ(Axis(Qt::Vertical)->tickCount(), 6);
  }
};

TEST_F(PlotPageTest, TypedMapIsPlottedByEachPlotType) {
  TypeMapAndAnalyse();
  EXPECT_EQ(Frame().GetWindowText(), "Compressor Model: Graphic Analysis (Acme model K-12)");
  EXPECT_TRUE(m_prompts.m_messages.empty());
  Command(ID_HELP);
  EXPECT_EQ(LastHelpTopic(), 120);
  // The chart fills the inside of its frame.
  const CRect frame = Page().GetDlgItem(1139)->GetWindowRect();
  const CRect chart = PlotPage().Chart().GetWindowRect();
  EXPECT_EQ(chart, (CRect{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1}));
  EXPECT_TRUE(Checked(kCapacityRadio));
  EXPECT_TRUE(Checked(kMethodRadios[0]));
  EXPECT_TRUE(Checked(kAllPoints));
  EXPECT_FALSE(Checked(kEachRow));

  // Capacity: a line of 4 points per condensing temperature, legends the temperatures.
  ASSERT_EQ(Drawn()->series().size(), 3);
  EXPECT_EQ(Legends(), (std::vector<QString>{"100", "110", "120"}));
  EXPECT_TRUE(Drawn()->legend()->isVisible());
  EXPECT_EQ(LegendTitle(), "Condenser temp (F)");
  auto* first = qobject_cast<QLineSeries*>(Drawn()->series()[0]);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->points(), (QList<QPointF>{{-10, 356.2}, {0, 496.0}, {10, 665.3}, {20, 868.7}}));
  EXPECT_EQ(Axis(Qt::Horizontal)->titleText(), "Evaporator Temperature (F)");
  EXPECT_EQ(Axis(Qt::Vertical)->titleText(), "Capacity (Btuh)");
  // -10 .. 20 F; 305.4 .. 868.7 Btuh out to hundreds.
  ExpectAxes(-10, 20, 5, 300, 900);
  Screenshot("vemomap-analysis-capacity");

  Click(kPowerRadio);
  ASSERT_EQ(Drawn()->series().size(), 3);
  EXPECT_EQ(Legends(), (std::vector<QString>{"100", "110", "120"}));
  EXPECT_EQ(Axis(Qt::Vertical)->titleText(), "Power (W)");
  ExpectAxes(-10, 20, 5, 0, 100);
  Screenshot("vemomap-analysis-power");

  // Efficiencies: one set of the 12 points. R134a saturates at 16.6 psia at -10 F and at
  // 186 psia at 120 F, so the largest pressure ratio is 11.2: axis 0 to 20.
  for (int radio : {kIsentropicRadio, kVolumetricRadio}) {
    Click(radio);
    ASSERT_EQ(Drawn()->series().size(), 1);
    auto* markers = qobject_cast<QScatterSeries*>(Drawn()->series()[0]);
    ASSERT_TRUE(markers);
    EXPECT_EQ(markers->count(), 12);
    EXPECT_FALSE(Drawn()->legend()->isVisible());
    EXPECT_EQ(LegendTitle(), "");
    EXPECT_EQ(Axis(Qt::Horizontal)->titleText(), "Pressure Ratio");
    ExpectAxes(0, 20, 5, 0, 1);
    double largest = 0;
    for (const QPointF& p : markers->points()) {
      largest = std::max(largest, p.x());
      EXPECT_GT(p.y(), 0.3);
      EXPECT_LT(p.y(), 1.0);
    }
    EXPECT_NEAR(largest, 186.0 / 16.6, 0.1);
  }
  EXPECT_EQ(Axis(Qt::Vertical)->titleText(), "Volumetric Efficiency");
  Screenshot("vemomap-analysis-volumetric");
  Click(kIsentropicRadio);
  EXPECT_EQ(Axis(Qt::Vertical)->titleText(), "Isentropic Efficiency");
  Screenshot("vemomap-analysis-isentropic");
  EXPECT_TRUE(m_prompts.m_messages.empty());
}

TEST_F(PlotPageTest, EachSmoothingMethodAndScopeRedrawsTheSmoothedMap) {
  TypeMapAndAnalyse();
  Click(kEachRow);
  EXPECT_TRUE(Checked(kEachRow));
  EXPECT_FALSE(Checked(kAllPoints));
  Click(kAllPoints);
  EXPECT_TRUE(Checked(kAllPoints));
  EXPECT_FALSE(Checked(kEachRow));

  const double mapped = qobject_cast<QLineSeries*>(Drawn()->series()[0])->at(0).y();
  for (int scope : {kAllPoints, kEachRow}) {
    Click(scope);
    for (int method = 0; method < 4; ++method) {
      SCOPED_TRACE(testing::Message() << "method " << method << " scope " << scope);
      Click(kMethodRadios[method]);
      EXPECT_TRUE(Checked(kMethodRadios[method]));
      ASSERT_EQ(Drawn()->series().size(), 3);
      EXPECT_EQ(Legends(), (std::vector<QString>{"100", "110", "120"}));
      const auto* line = qobject_cast<QLineSeries*>(Drawn()->series()[0]);
      ASSERT_EQ(line->count(), 4);
      // The smoothed capacity stays near the map's; only the original data are exact.
      if (method == 0) {
        EXPECT_DOUBLE_EQ(line->at(0).y(), mapped);
      } else {
        EXPECT_NEAR(line->at(0).y(), mapped, 0.1 * mapped);
      }
    }
  }
  EXPECT_TRUE(m_prompts.m_messages.empty());
  Screenshot("vemomap-analysis-quadratic-each-row");

  // Back keeps the options for the next visit of the page.
  Click(kVolumetricRadio);
  Click(kBack);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
  EXPECT_EQ(Model().m_plotType, 3);
  EXPECT_EQ(Model().m_smoothingMethod, 3);
  EXPECT_EQ(Model().m_fitEachRow, 1);
  EXPECT_EQ(Model().m_fitAllPoints, 0);
  Click(kNextMap);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_PLOTS);
  EXPECT_TRUE(Checked(kVolumetricRadio));
  EXPECT_TRUE(Checked(kMethodRadios[3]));
  EXPECT_TRUE(Checked(kEachRow));
  ASSERT_EQ(Drawn()->series().size(), 1);

  // Next hands the map's rows and columns over to the smoothed-map page.
  Click(kNextPlots);
  EXPECT_EQ(Frame().CurrentPage(), ID_PAGE_SMOOTHED_MAP);
  EXPECT_EQ(Model().m_analysis.condTemp[2], 120);
  EXPECT_EQ(Model().m_analysis.evapTemp[3], 20);

  // The typed map was never saved: New asks, and No lets it go.
  m_prompts.m_messages.clear();
  m_prompts.m_answers.assign({IDNO});
  Command(ID_FILE_NEW);
  EXPECT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(Frame().CurrentPage(), ID_PAGE_DESCRIPTION);
}

TEST_F(PlotPageTest, PointsThatCannotBeReducedAreToldOnceWithWhatTheFitsLeftOut) {
  // A 5 F return gas is liquid over the 10 and 20 F evaporating columns.
  TypeMapAndAnalyse("5");
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  const std::string& told = m_prompts.m_messages[0].text;
  EXPECT_EQ(m_prompts.m_messages[0].Icon(), MB_ICONWARNING);
  EXPECT_EQ(told.rfind("Some points of the map could not be analysed:\n\nThe fits left out 6 of 12 "
                       "points: 6 that could not be reduced (from every fit).\nCondenser 100.0 F, "
                       "evaporator 10.0 F: suction state",
                       0),
            0u)
      << told;
  ASSERT_EQ(Drawn()->series().size(), 3);

  // The same failures met again by the efficiency plot are not told twice.
  Click(kIsentropicRadio);
  EXPECT_EQ(m_prompts.m_messages.size(), 1u);
  ASSERT_EQ(Drawn()->series().size(), 1);
  EXPECT_EQ(qobject_cast<QScatterSeries*>(Drawn()->series()[0])->count(), 6);
}

// A large compressor's map given on the command line: the analysis page ticks the same scope
// as after File Open, and the capacity plot shows its six-digit labels and both axis titles
// whole, units included.
TEST_F(PlotPageTest, CommandLineMapOfSixDigitCapacitiesIsPlottedWhole) {
  ASSERT_TRUE(StartWithSixDigitMap());
  Click(kNextDescription);
  Click(kNextMap);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_PLOTS);
  EXPECT_TRUE(Checked(kMethodRadios[0]));
  EXPECT_TRUE(Checked(kAllPoints));
  EXPECT_FALSE(Checked(kEachRow));
  EXPECT_TRUE(Checked(kCapacityRadio));
  // The chart lays itself out again once the legend has made room.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QStringList texts;
  for (QGraphicsItem* item : Drawn()->scene()->items()) {
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
      texts << text->toPlainText();
  }
  EXPECT_TRUE(texts.contains("Evaporator Temperature (F)")) << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts.contains("Capacity (Btuh)")) << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts.contains("183100")) << texts.join(" | ").toStdString();
  // The legend's title gives the room, a word a line.
  EXPECT_EQ(LegendTitle().replace('\n', ' '), "Condenser temp (F)");
  for (const QString& text : texts) {
    EXPECT_FALSE(text.contains("...") || text.contains(QChar(0x2026))) << text.toStdString();
  }
  Screenshot("vemomap-capacity-plot-six-digits");

  // The smoothed map shows the same values whole.
  Click(kNextPlots);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_SMOOTHED_MAP);
  auto* grid = qobject_cast<QTableWidget*>(
      dynamic_cast<CSmoothedMapPage&>(Page()).Grid().Widget());
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->item(2, 1)->text(), "120000.5");
  const QFontMetrics metrics(grid->font());
  for (int r = 0; r < grid->rowCount(); ++r) {
    for (int c = 0; c < grid->columnCount(); ++c) {
      const QString text = grid->item(r, c) ? grid->item(r, c)->text() : QString();
      EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(text) + 6)
          << r << "," << c << " " << text.toStdString();
    }
  }
  Screenshot("vemomap-smoothed-map-six-digits");
}

}  // namespace
