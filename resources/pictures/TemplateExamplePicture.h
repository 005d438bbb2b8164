// The template wizard's example: the top of a prepared input template of a milk cooler as a
// spreadsheet program shows it.
#pragma once

#include <QPixmap>

QPixmap DrawTemplateExamplePicture();
