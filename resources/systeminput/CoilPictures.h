// Pictures of the evaporator coil pages: the tube-and-fin coil of each fin pattern, the fins
// themselves, the specified air side, and the cold-wall tubing of the milk cooler and of the
// upright with interior coil.
#pragma once

#include <QPixmap>

inline constexpr int kPlateFinCoilPicture = 139;
inline constexpr int kPlainFinPicture = 140;
inline constexpr int kWavyFinCoilPicture = 142;
inline constexpr int kHerringboneCoilPicture = 143;
inline constexpr int kWavyFinPicture = 145;
inline constexpr int kHerringboneFinPicture = 146;
inline constexpr int kAirSideElementPicture = 313;
inline constexpr int kSpineFinPicture = 315;
inline constexpr int kMilkSingleServicePicture = 378;
inline constexpr int kMilkDoubleServicePicture = 379;
inline constexpr int kTopPanelTubingPicture = 382;
inline constexpr int kBackPanelTubingPicture = 385;

// A null pixmap when there is no picture of that id.
QPixmap DrawCoilPicture(int resourceId);
