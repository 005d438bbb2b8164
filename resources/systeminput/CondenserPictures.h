// Pictures of the condenser pages: each heat-exchanger configuration and the wire fins.
#pragma once

#include <QPixmap>

inline constexpr int kWireTubeCondenserPicture = 171;
inline constexpr int kHotWallPicture = 173;
inline constexpr int kMicrochannelCondenserPicture = 174;
inline constexpr int kPlateFinCondenserPicture = 175;
inline constexpr int kWireFinPicture = 177;
inline constexpr int kSlitFinPicture = 183;
inline constexpr int kLouverFinPicture = 191;

// A null pixmap when there is no picture of that id.
QPixmap DrawCondenserPicture(int resourceId);
// Tubing fixed to the inside of a cabinet wall.
QPixmap DrawHotWallPicture();
