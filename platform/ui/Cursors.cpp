#include "platform/ui/Cursors.h"

HCURSOR LoadStandardCursor(HCURSOR id) {
  return id;
}

HCURSOR LoadCursorResource(int resourceId) {
  return resourceId == static_cast<int>(IDC_HAND_RESOURCE) ? IDC_HAND_RESOURCE : 0;
}

QCursor ToQtCursor(HCURSOR cursor) {
  switch (cursor) {
    case IDC_WAIT:
      return QCursor(Qt::WaitCursor);
    case IDC_HAND:
    case IDC_HAND_RESOURCE:
      return QCursor(Qt::PointingHandCursor);
    default:
      return QCursor(Qt::ArrowCursor);
  }
}
