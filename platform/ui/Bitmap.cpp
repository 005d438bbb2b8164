#include "platform/ui/Bitmap.h"

#include "resources/pictures/Pictures.h"

bool CBitmap::LoadBitmap(int resourceId) {
  m_pixmap = DrawPicture(resourceId);
  m_resourceId = m_pixmap.isNull() ? 0 : resourceId;
  return !m_pixmap.isNull();
}
