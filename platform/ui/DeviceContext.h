// A device context over a painter: the same drawing calls for a window, a printer page, a print
// preview or a PDF file.
#pragma once

#include <QFont>
#include <QPainter>
#include <string>

#include "platform/ui/WinTypes.h"

class CBitmap;

class CDC {
 public:
  explicit CDC(QPainter& painter) : m_painter(painter) {}

  QPainter& Painter() { return m_painter; }

  void FillSolidRect(const CRect& rect, COLORREF color);
  // Copies the part (sx, sy, width, height) of a bitmap to (x, y), unscaled.
  void BitBlt(int x, int y, int width, int height, const CBitmap& bitmap, int sx, int sy);
  // Copies the source part of a bitmap into the destination rectangle, scaled.
  void StretchBlt(const CRect& dest, const CBitmap& bitmap, const CRect& source);
  void TextOut(int x, int y, const std::string& text);
  CPoint GetTextExtent(const std::string& text) const;
  void SelectFont(const QFont& font) { m_painter.setFont(font); }
  void MoveTo(int x, int y) { m_current = {x, y}; }
  void LineTo(int x, int y);

 private:
  QPainter& m_painter;
  CPoint m_current;
};

QColor ToQColor(COLORREF color);
