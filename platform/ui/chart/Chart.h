// A chart window: data sets of points drawn as lines or as markers over two value axes with
// titles, ranges and tick counts, each set with a colour of the 16-colour palette and a legend
// text. Every property stays as set until it is set again; Draw shows them.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

class QChart;
class QRectF;
class QString;
class QGraphicsSimpleTextItem;

class CChart : public CWnd {
 public:
  enum class GraphType { Lines, Markers };
  struct Axis {
    std::string title;
    double minimum = 0;
    double maximum = 1;
    // Intervals between labelled ticks.
    int ticks = 5;
    // Unlabelled ticks within each interval.
    int minorTicks = 0;
  };
  // Sets of which the chart keeps a colour and a legend text.
  static constexpr int kMaxDataSets = 16;

  CChart();
  ~CChart() override;

  // Makes the chart window a child of `parent` at a place in pixels; it shows nothing until
  // drawn.
  bool BuildWindow(CWnd* parent, const CRect& pixels);

  // Forgets the points and their X positions.
  void ResetData();
  void SetGraphType(GraphType type) { m_graphType = type; }
  void SetDataSetCount(int sets);
  void SetPointCount(int points);
  int GetPointCount() const { return m_points; }
  // The X position of each point, the same for every data set.
  void SetXPositions(const std::vector<double>& positions);
  // Point p of set s is values[s * points + p].
  void SetData(int sets, int points, const std::vector<double>& values);

  Axis& XAxis() { return m_x; }
  Axis& YAxis() { return m_y; }
  void SetLegendShown(bool shown) { m_legendShown = shown; }
  // Colour codes 0 to 15: black, dark blue, dark green, dark cyan, dark red, dark magenta,
  // brown, light grey, dark grey, blue, green, cyan, red, magenta, yellow, white.
  void SetDataSetColour(int set, int colourCode);
  void SetLegendText(int set, const std::string& text);
  // A line over the legend's entries that says what they are; empty for none.
  void SetLegendTitle(const std::string& title) { m_legendTitle = title; }
  // The key under which the title's item is found among the legend's children.
  static constexpr int kLegendTitleKey = 0;

  // Shows the data sets, axes and legend as the properties now stand.
  void Draw();

 private:
  QChart* Chart() const;
  // Shows the legend's title as given, the legend wide enough for it.
  void ShowLegendTitle(const QString& text);
  // An X-axis title wider than the plot would be cut: the legend's title then takes a line a
  // word, giving the plot that width.
  void MakeRoomForXTitle(const QRectF& plotArea);

  GraphType m_graphType = GraphType::Lines;
  int m_sets = 0;
  int m_points = 0;
  std::vector<double> m_xPositions;
  std::vector<double> m_values;
  Axis m_x, m_y;
  bool m_legendShown = false;
  std::vector<int> m_colours;
  std::vector<std::string> m_legends;
  std::string m_legendTitle;
  // Drawn over the legend's entries; the legend owns it.
  QGraphicsSimpleTextItem* m_legendTitleItem = nullptr;
};
