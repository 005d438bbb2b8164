// Pictures of the refrigeration-system input pages, drawn by code.
#pragma once

#include <QPixmap>

// A finned-tube evaporator coil with its fan.
inline constexpr int kEvaporatorCoilPicture = 153;
// The milk cooler's evaporator: a fan-forced coil, or tubing in the cabinet liner.
inline constexpr int kMilkFanForcedPicture = 372;
inline constexpr int kMilkColdWallPicture = 371;
// An upright cabinet whose evaporator is tubing in its liner.
inline constexpr int kUprightColdWallPicture = 381;
// The freezer box of a one-door refrigerator.
inline constexpr int kFreezerBoxPicture = 151;

// A null pixmap when there is no picture of that id.
QPixmap DrawSystemInputPicture(int resourceId);
