#include "platform/ui/DeviceContext.h"

#include <QFontMetrics>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DisplayText.h"

QColor ToQColor(COLORREF color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
  m_painter.fillRect(rect.left, rect.top, rect.Width(), rect.Height(), ToQColor(color));
}

void CDC::BitBlt(int x, int y, int width, int height, const CBitmap& bitmap, int sx, int sy) {
  if (bitmap.IsEmpty()) return;
  m_painter.drawPixmap(x, y, bitmap.Pixmap(), sx, sy, width, height);
}

void CDC::StretchBlt(const CRect& dest, const CBitmap& bitmap, const CRect& source) {
  if (bitmap.IsEmpty()) return;
  m_painter.drawPixmap(QRect(dest.left, dest.top, dest.Width(), dest.Height()), bitmap.Pixmap(),
                       QRect(source.left, source.top, source.Width(), source.Height()));
}

void CDC::TextOut(int x, int y, const std::string& text) {
  m_painter.save();
  m_painter.setPen(QColor(Qt::black));
  const QFontMetrics metrics(m_painter.font());
  m_painter.drawText(x, y + metrics.ascent(), ToDisplay(text));
  m_painter.restore();
}

CPoint CDC::GetTextExtent(const std::string& text) const {
  const QFontMetrics metrics(m_painter.font());
  return {metrics.horizontalAdvance(ToDisplay(text)), metrics.height()};
}

void CDC::LineTo(int x, int y) {
  m_painter.drawLine(m_current.x, m_current.y, x, y);
  m_current = {x, y};
}
