#include "platform/ui/PropertyPagePicture.h"

#include <QLabel>

#include "platform/ui/Wnd.h"

bool SetPicture(CWnd& control, const QPixmap& picture) {
  auto* label = qobject_cast<QLabel*>(control.Widget());
  if (!label) return false;
  label->setPixmap(picture);
  label->resize(picture.size());
  return true;
}
