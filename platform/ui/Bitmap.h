// A bitmap of the program's resources: the picture of a resource id, as its user gives it.
#pragma once

#include <QPixmap>

class CBitmap {
 public:
  CBitmap() = default;
  // An empty picture leaves the bitmap empty, of id 0.
  CBitmap(int resourceId, QPixmap picture);
  bool IsEmpty() const { return m_pixmap.isNull(); }
  int GetResourceId() const { return m_resourceId; }
  int Width() const { return m_pixmap.width(); }
  int Height() const { return m_pixmap.height(); }
  const QPixmap& Pixmap() const { return m_pixmap; }

 private:
  QPixmap m_pixmap;
  int m_resourceId = 0;
};
