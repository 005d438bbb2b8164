// Texts of the model are Windows-1252 bytes; the toolkit shows Unicode. These convert at the
// edge of the display and nowhere else.
#pragma once

#include <QString>
#include <string>

QString ToDisplay(const std::string& bytes);
std::string FromDisplay(const QString& text);
