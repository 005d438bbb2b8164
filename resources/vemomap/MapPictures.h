// The map utility's pictures by resource id, drawn by code: the compressor beside its
// description and the cycle beside its rating condition.
#pragma once

#include <QPixmap>

constexpr int kCompressorPicture = 133;
constexpr int kRatingConditionPicture = 138;

// A null pixmap when the utility has no picture of that id.
QPixmap DrawMapPicture(int resourceId);
