// The map utility's pictures by resource id, drawn by code: the compressor beside its
// description, the cycle beside its rating condition and the analysis page's banner.
#pragma once

#include <QPixmap>

constexpr int kCompressorPicture = 133;
constexpr int kRatingConditionPicture = 138;
constexpr int kAnalysisBanner = 139;

// A null pixmap when the utility has no picture of that id.
QPixmap DrawMapPicture(int resourceId);
