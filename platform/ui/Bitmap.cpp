#include "platform/ui/Bitmap.h"

#include <utility>

CBitmap::CBitmap(int resourceId, QPixmap picture)
    : m_pixmap(std::move(picture)), m_resourceId(m_pixmap.isNull() ? 0 : resourceId) {}
