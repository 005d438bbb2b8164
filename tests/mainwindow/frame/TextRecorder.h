// A paint device that keeps the texts drawn on it with their places, so a test can tell which
// lines of a report fall inside a window.
#pragma once

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <optional>
#include <string>
#include <vector>

struct DrawnText {
  std::string text;
  double y = 0;  // baseline, in device pixels
  double left = 0;
  double width = 0;
};

class TextRecorder : public QPaintDevice {
 public:
  TextRecorder(int width, int height) : m_width(width), m_height(height) {}

  QPaintEngine* paintEngine() const override { return &m_engine; }
  const std::vector<DrawnText>& Texts() const { return m_engine.texts; }
  // The baseline of the first text that holds the given one; nothing when none does.
  std::optional<double> BaselineOf(const std::string& text) const {
    for (const DrawnText& drawn : Texts()) {
      if (drawn.text.find(text) != std::string::npos) return drawn.y;
    }
    return std::nullopt;
  }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return m_width;
      case PdmHeight:
        return m_height;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      case PdmDepth:
        return 32;
      default:
        return QPaintDevice::metric(metric);
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      const QPointF at = painter()->transform().map(p);
      // The ink, not the blanks that pad a number to its column.
      const QString text = item.text();
      const QString trimmed = text.trimmed();
      const QFontMetricsF metrics(item.font());
      const qsizetype lead = text.indexOf(trimmed);
      const double left = metrics.horizontalAdvance(text.left(lead));
      const double right = metrics.horizontalAdvance(text.mid(lead + trimmed.size()));
      texts.push_back({trimmed.toStdString(), at.y(), at.x() + left, item.width() - left - right});
    }
    Type type() const override { return QPaintEngine::User; }
    std::vector<DrawnText> texts;
  };

  int m_width;
  int m_height;
  mutable Engine m_engine;
};
