// Pictures that a page or a picture dialog draws itself (rather than taking a bitmap of the
// program's resources by id), shown in one of its picture controls.
#pragma once

#include <QPixmap>

class CWnd;

// The control takes the picture's size; false when the control shows no pictures.
bool SetPicture(CWnd& control, const QPixmap& picture);
