// The analysis program.
#include <QApplication>

#include "mainwindow/AnalysisStartup.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  AnalysisProgram program;
  // A second start ends quietly.
  if (!program.InitInstance()) return 0;
  const int result = QApplication::exec();
  program.ExitInstance();
  return result;
}
