// Pictures of the cabinet input pages and their picture dialogs, drawn by code: the nine cabinet
// types of the Cabinet Design page, and the dimension and wall schematics of each type.
#pragma once

#include <QPixmap>
#include <array>

// Where the Cabinet Design page's picture control sits on the page, in page pixels; the picture
// draws each type inside its click target.
inline constexpr int kTypePictureLeft = 30;
inline constexpr int kTypePictureTop = 19;

// The click targets of cabinet types 1 to 9 in page pixels (left, top, right, bottom); each type
// is drawn inside its own.
inline constexpr std::array<std::array<int, 4>, 9> kTypeTargets = {{
    {55, 30, 105, 86},
    {125, 30, 180, 86},
    {205, 30, 250, 86},
    {45, 100, 100, 150},
    {130, 100, 185, 150},
    {200, 100, 265, 150},
    {45, 165, 110, 220},
    {130, 165, 190, 220},
    {210, 165, 250, 220},
}};

// A null pixmap when there is no picture of that id.
QPixmap DrawCabinetInputPicture(int resourceId);
