#include "mainwindow/commands/CabinetHeatCommands.h"

#include "cabinetinput/pages/OnePageSheets.h"

namespace {

SectionSheetRunner Runner(CWnd* view, WizardOutcome (*run)(CWnd*, const CRect&)) {
  return [view, run](const CRect& placement, int) {
    const WizardOutcome outcome = run(view, placement);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}

}  // namespace

SectionSheetRunner TemperaturesCommand(CWnd* view) {
  return Runner(view, RunTemperatures);
}

SectionSheetRunner AccessoriesCommand(CWnd* view) {
  return Runner(view, RunAccessories);
}

SectionSheetRunner AntiSweatCommand(CWnd* view) {
  return Runner(view, RunAntiSweat);
}
