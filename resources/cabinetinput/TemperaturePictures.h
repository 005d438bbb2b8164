// Pictures of the Compartment Temperatures page, drawn by code: the cabinet of each type with
// where the room air, compressor and compartment temperatures are taken.
#pragma once

#include <QPixmap>

// A null pixmap when there is no picture of that id.
QPixmap DrawTemperaturePicture(int resourceId);
