// The picture of the template hint: a workbook emblem, a title and the note that the input
// templates must be left as they are.
#pragma once

#include <QPixmap>

inline constexpr int kTemplateHintPicture = 515;

QPixmap DrawTemplateHintPicture();
