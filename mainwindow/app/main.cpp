// The analysis program.
#include <QApplication>
#include <utility>

#include "core/InputSection.h"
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
  program.View()->SetSectionSheet(InputSection::kCabinetDesign, CabinetDesignCommand(program.View()));
  program.View()->SetSectionSheet(InputSection::kTemperatures, TemperaturesCommand(program.View()));
  program.View()->SetSectionSheet(InputSection::kAccessories, AccessoriesCommand(program.View()));
  program.View()->SetSectionSheet(InputSection::kAntiSweat, AntiSweatCommand(program.View()));
  program.View()->SetSectionSheet(InputSection::kCycleParameters, CycleParametersCommand(program.View()));
  program.View()->SetSectionSheet(InputSection::kEvaporator, EvaporatorCommand(program.View()));
  program.View()->SetSectionSheet(InputSection::kCondenser, CondenserCommand(program.View()));
  program.View()->SetSectionSheet(InputSection::kCompressor, CompressorCommand(program.View()));
  program.View()->SetSectionSheet(InputSection::kInterchanger, InterchangerCommand(program.View()));
  program.View()->SetSectionSheet(InputSection::kCompartments, CompartmentsCommand(program.View()));
  program.View()->SetSectionSheet(InputSection::kDoors, DoorsCommand(program.View()));
  RegisterToolDialogs(*program.Frame());
  const int result = QApplication::exec();
  program.ExitInstance();
  return result;
}
