// Pictures of the heat-leak estimators and engineering calculators, drawn by code: sections of
// breakers, gaskets, door frames and door edges with their dimensions, and the view-factor
// geometries.
#pragma once

#include <QPixmap>

// A null pixmap when there is no picture of that id.
QPixmap DrawEstimatorPicture(int resourceId);
