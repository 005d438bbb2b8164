#include "core/InputDefaults.h"

#include "core/AnalysisApp.h"
#include "core/InputFileFixups.h"
#include "core/InputTable.h"

namespace {

// The door-layout codes of each cabinet type, front and back.
constexpr Input kDoorLayouts[] = {
    Input::doorLayout1,     Input::doorLayout4,     Input::doorLayout6,     Input::doorLayout8,
    Input::doorLayout5,     Input::doorLayout9,     Input::doorLayoutBack1, Input::doorLayoutBack4,
    Input::doorLayoutBack6, Input::doorLayoutBack8, Input::doorLayoutBack5, Input::doorLayoutBack9,
};

}  // namespace

void OnFileNew(CAnalysisApp& app, bool quietDefaults) {
  if (!quietDefaults) {
    app.m_bDataLoaded = 1;
    app.m_bNewRun = 1;
  }
  for (const InputRow& row : InputTable()) ApplyFactoryDefault(app, row);
  // A new model holds what Open derives from its cabinet type (its active evaporator copies are
  // those of its type, not what the model before left in them), so that it reads back as saved.
  if (!quietDefaults) DeriveFromCabinetType(app);
}

void TakeChosenCabinetType(CAnalysisApp& app, int previousType) {
  // The codes of another type were cleared: the type's own start as File New has them.
  if (!SameDoorLayoutCodes(app.m_nCabinetType, previousType)) {
    for (const Input id : kDoorLayouts) ApplyFactoryDefault(app, RowOf(id));
  }
  DeriveFromCabinetType(app);
}
