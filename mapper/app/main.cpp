// The compressor-map utility.
#include <QApplication>
#include <string>
#include <vector>

#include "mapper/MapApp.h"
#include "platform/ui/NumberLocale.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  UseDecimalPointNumbers();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  CMapApp program;
  if (!program.InitInstance(arguments)) return 1;
  return QApplication::exec();
}
