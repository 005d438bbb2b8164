#include "platform/ui/NumberLocale.h"

#include <clocale>

void UseDecimalPointNumbers() { std::setlocale(LC_NUMERIC, "C"); }
