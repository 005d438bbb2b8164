// A bitmap of the program's resources, by its resource id.
#pragma once

#include <QPixmap>

class CBitmap {
 public:
  // False, leaving the bitmap empty, when the program has no picture of that id.
  bool LoadBitmap(int resourceId);
  bool IsEmpty() const { return m_pixmap.isNull(); }
  int GetResourceId() const { return m_resourceId; }
  int Width() const { return m_pixmap.width(); }
  int Height() const { return m_pixmap.height(); }
  const QPixmap& Pixmap() const { return m_pixmap; }

 private:
  QPixmap m_pixmap;
  int m_resourceId = 0;
};
