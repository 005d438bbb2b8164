// The picture of the Interchanger dialog: the suction line wound round the liquid line
// between the evaporator and the compressor.
#pragma once

#include <QPixmap>

inline constexpr int kInterchangerPicture = 166;

QPixmap DrawInterchangerPicture();
