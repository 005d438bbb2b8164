// The program's pictures by resource id, drawn by code: the side panels, the cabinet-type
// chooser and the nine cabinets, the refrigeration-cycle diagrams and the run figures.
#pragma once

#include <QPixmap>

#include "platform/ui/Bitmap.h"

// A null pixmap when the program has no picture of that id.
QPixmap DrawPicture(int resourceId);

// The same as a bitmap of the window layer; empty when there is no picture of that id.
CBitmap PictureBitmap(int resourceId);
