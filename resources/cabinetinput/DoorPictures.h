// Pictures of the Doors sheet's pages, drawn by code: solid and glass doors, the bottle cooler's
// sliding doors and their frame, the milk cooler's doors, the door mullions and the base model's
// door over the compressor compartment.
#pragma once

#include <QPixmap>

// A null pixmap when there is no door picture of that id.
QPixmap DrawDoorPicture(int resourceId);
