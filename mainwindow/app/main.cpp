// The analysis program.
#include <QApplication>
#include <utility>

#include "mainwindow/commands/CabinetDesignCommand.h"
#include "mainwindow/commands/CabinetHeatCommands.h"
#include "mainwindow/commands/CompartmentsCommand.h"
#include "mainwindow/commands/CycleDataCommands.h"
#include "mainwindow/commands/DoorsCommand.h"
#include "mainwindow/commands/ToolCommands.h"
#include "mainwindow/frame/AnalysisStartup.h"
#include "mainwindow/frame/CycleView.h"
#include "platform/ui/NumberLocale.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  UseDecimalPointNumbers();
  StartupOptions options;
  // A file named on the command line opens as File Open would open it.
  if (argc > 1) options.fileToOpen = argv[1];
  AnalysisProgram program(std::move(options));
  // A second start says so and ends.
  if (!program.InitInstance()) return 0;
  program.View()->SetSectionSheet(1, CabinetDesignCommand(program.View()));
  program.View()->SetSectionSheet(4, TemperaturesCommand(program.View()));
  program.View()->SetSectionSheet(5, AccessoriesCommand(program.View()));
  program.View()->SetSectionSheet(6, AntiSweatCommand(program.View()));
  program.View()->SetSectionSheet(7, CycleParametersCommand(program.View()));
  program.View()->SetSectionSheet(8, EvaporatorCommand(program.View()));
  program.View()->SetSectionSheet(9, CondenserCommand(program.View()));
  program.View()->SetSectionSheet(10, CompressorCommand(program.View()));
  program.View()->SetSectionSheet(11, InterchangerCommand(program.View()));
  program.View()->SetSectionSheet(2, CompartmentsCommand(program.View()));
  program.View()->SetSectionSheet(3, DoorsCommand(program.View()));
  RegisterToolDialogs(*program.Frame());
  const int result = QApplication::exec();
  program.ExitInstance();
  return result;
}
