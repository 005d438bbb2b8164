// Pictures of the Door Heat Leak Paths page, drawn by code: a section through the cabinet wall
// where a door or lid closes on it, with the thermal break or the gasket marked.
#pragma once

#include <QPixmap>

// A null pixmap when there is no picture of that id.
QPixmap DrawHeatLeakPicture(int resourceId);
