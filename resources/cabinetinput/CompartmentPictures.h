// Pictures of the Compartments sheet, drawn by code: where the compressor and the evaporator
// housing sit for each cabinet type (two views for types 4 to 8), and the walls of each page.
#pragma once

#include <QPixmap>

// A null pixmap when there is no picture of that id.
QPixmap DrawCompartmentPicture(int resourceId);
