#include "platform/ui/AppPrinter.h"

#include <QPrinter>

QPrinter& AppPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}
