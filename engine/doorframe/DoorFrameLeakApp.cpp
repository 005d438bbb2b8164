// The door-frame model on the input model: its texts in, its results back as typed texts.
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "engine/doorframe/DoorFrameLeak.h"

namespace {

constexpr int kNoBackDoor = 4;  // door-layout code "None"; 2 on the worktop's page

// An input as typed, in its own unit.
double Typed(const CAnalysisApp& a, Input input) {
  return NumberOf(a, input);
}

DoorFrameDoorGroup Group(const CAnalysisApp& a, Input width, Input height, Input separation,
                         Input halfSeparation, Input halfDoors) {
  // A nonzero flag is reduced to 1 because the model multiplies by it when adding up leaves and
  // gaps.
  return {Typed(a, width), Typed(a, height), Typed(a, separation), Typed(a, halfSeparation),
          WholeOf(a, halfDoors) ? 1 : 0};
}

}  // namespace

// Fills the model's inputs without converting units or checking ranges. Sizes that do not fit
// together are caught later, by the frame geometry or by the grid solvers.
DoorFrameInputs DoorFrameInputsFromApp(const CAnalysisApp& a) {
  DoorFrameInputs in;
  in.cabinetType = WholeOf(a, Input::nCabinetType);
  in.doorSections = WholeOf(a, Input::doorSections);
  in.linerGap = Typed(a, Input::flangeLinerGap);
  in.capWidth = Typed(a, Input::flangeCapWidth);
  in.capThickness = Typed(a, Input::flangeCapThickness);
  in.breakerThickness = Typed(a, Input::flangeBreakerThickness);
  in.breakerConductivity = Typed(a, Input::flangeConductivity);
  in.innerSkin = Typed(a, Input::innerThickness);
  in.outerSkin = Typed(a, Input::exteriorThickness);
  in.exteriorConductivity = Typed(a, Input::exteriorConductivity);
  in.cabinetWidth = Typed(a, Input::cabinetWidth);
  in.cabinetHeight = Typed(a, Input::cabinetHeight);
  in.cabinetDepth = Typed(a, Input::cabinetDepth);
  in.compartmentWidth = Typed(a, Input::compartmentWidth);
  in.dividingWallThickness2 = Typed(a, Input::dividingWallThickness2);
  in.cabSideThickness = Typed(a, Input::cabSideThickness);
  in.cabTopThickness = Typed(a, Input::cabTopThickness);
  in.cabBottomThickness = Typed(a, Input::cabBottomThickness);
  in.lowerSideThickness = Typed(a, Input::lowerSideThickness);
  in.lowerBottomThickness = Typed(a, Input::lowerBottomThickness);
  in.upperSideThickness = Typed(a, Input::upperSideThickness);
  in.upperTopThickness = Typed(a, Input::upperTopThickness);
  in.wallResistivity = Typed(a, Input::wallResistivity);
  in.lowerResistivity = Typed(a, Input::lowerResistivity);
  in.upperResistivity = Typed(a, Input::upperResistivity);
  // The mullionWall inputs describe the wall separating the two compartments. The mullions between
  // doors have their own inputs further down.
  in.separatorThickness = Typed(a, Input::mullionWallThickness);
  in.separatorResistivity = Typed(a, Input::mullionWallResistivity);
  in.topDistance = Typed(a, Input::topDistance);
  in.housingTopFraction = Typed(a, Input::housingTopFraction);
  // The groups must be stored under these indexes, since the model picks one from the position
  // number: below 50 is front, from 50 up is back, and bases 20 to 29 are upper.
  in.groups[DoorFrameInputs::kFront] =
      Group(a, Input::frontDoorWidth, Input::frontDoorHeight, Input::frontDoorSectionSeparation,
            Input::frontHalfDoorSeparation, Input::doorFlagD1);
  in.groups[DoorFrameInputs::kBack] =
      Group(a, Input::backDoorWidth, Input::backDoorHeight, Input::backDoorSectionSeparation,
            Input::backHalfDoorSeparation, Input::doorFlagD2);
  in.groups[DoorFrameInputs::kUpperFront] =
      Group(a, Input::upperFrontDoorWidth, Input::upperFrontDoorHeight,
            Input::upperDoorSectionSeparation, Input::upperFrontHalfSeparation, Input::doorFlagD3);
  in.groups[DoorFrameInputs::kUpperBack] =
      Group(a, Input::upperBackDoorWidth, Input::upperBackDoorHeight, Input::upperDoorSeparation,
            Input::upperBackHalfSeparation, Input::doorFlagD4);
  in.milkDoorHeight = Typed(a, Input::milkDoorHeight2);
  in.milkBackDoorLayout = WholeOf(a, Input::doorLayoutBack8);
  // The back-door layout is read from a different input depending on the cabinet type. Types not
  // listed keep backDoors false, so their back frame is skipped.
  switch (WholeOf(a, Input::nCabinetType)) {
    case CabinetType::uprightCoilHousing:
    case CabinetType::uprightInteriorCoil:
    case CabinetType::rollInCoilHousing:
      in.backDoors = WholeOf(a, Input::doorLayoutBack1) != kNoBackDoor;
      break;
    // This type marks the absence of back doors with 2, so kNoBackDoor would not work here.
    case CabinetType::backBar: in.backDoors = WholeOf(a, Input::doorLayoutBack4) != 2; break;
    case CabinetType::overUnder:
      in.backDoors = WholeOf(a, Input::doorLayoutBack9) != kNoBackDoor;
      break;
    default:
      break;
  }
  // Read whatever the cabinet type, but it has an effect only when the over / under model's upper
  // section is run.
  in.upperBackDoors = WholeOf(a, Input::doorLayoutExtra2) != kNoBackDoor;
  in.horizontalMullionHeight = Typed(a, Input::horizontalMullionHeight);
  in.horizontalMullionThickness = Typed(a, Input::horizontalMullionThickness);
  in.verticalMullionWidth = Typed(a, Input::verticalMullionWidth);
  in.verticalMullionThickness = Typed(a, Input::verticalMullionThickness);
  in.mullionResistivity = Typed(a, Input::mullionResistivity);
  in.tRoom = Typed(a, Input::tempRoom);
  // Also the cabinet temperature for types with a single compartment; tUpper is used just for the
  // upper section's positions.
  in.tCabinet = Typed(a, Input::tempLowCompartment);
  in.tUpper = Typed(a, Input::tempMediumCompartment);
  return in;
}

std::string CDoorFrameLeak::Compute(CAnalysisApp& app) {
  const int mode = app.m_doorModelMode;
  // Other modes, 5 among them, return before anything is written, so earlier results stay in the
  // input model.
  if (mode != 1 && mode != 2 && mode != 4 && mode != 6) return {};
  // The inputs are copied out in full before the results are written back, so writing texts cannot
  // disturb the calculation.
  const DoorFrameResult r = Compute(DoorFrameInputsFromApp(app), mode);
  const auto text = [](const DoorFrameSectionResult& s, double value) {
    // A section that failed or was not run is written as "0.0", which keeps a result from earlier
    // inputs from standing next to new ones.
    return s.computed ? FormatNumber(value, -3) : std::string("0.0");
  };
  const bool overUnder = WholeOf(app, Input::nCabinetType) == CabinetType::overUnder;

  // Written in mode 4 as well, since the unheated flows are solved there too and give a heat leak
  // along with the fraction.
  TextOf(app, Input::breakerHeatLower) = text(r.lower, r.lower.heatLeak);
  if (overUnder) TextOf(app, Input::breakerHeatUpper) = text(r.upper, r.upper.heatLeak);
  // The estimate fields hold one section: the upper if it was computed, otherwise the lower. If an
  // over / under run fails in its upper section, they show the lower; if neither was computed,
  // they keep their old texts.
  const DoorFrameSectionResult& last = r.upper.computed ? r.upper : r.lower;
  if (last.computed) {
    TextOf(app, Input::flangeEstimateHeatLeak) = text(last, last.heatLeak);
    TextOf(app, Input::flangeEstimateFraction) = text(last, last.fraction);
  }
  // Fractions are copied to the anti-sweat inputs in this mode alone, because the other modes
  // solve without the heater and would give 0.
  if (mode == 4) {
    // The two switches are independent: with both set, the same fractions go to both pairs of
    // inputs, and with neither set they appear just in the estimate field.
    if (WholeOf(app, Input::antiSweatUseSource1)) {
      TextOf(app, Input::antiSweatLowerFraction) = text(r.lower, r.lower.fraction);
      if (overUnder) TextOf(app, Input::antiSweatUpperFraction) = text(r.upper, r.upper.fraction);
    }
    if (WholeOf(app, Input::antiSweatUseSource2)) {
      TextOf(app, Input::antiSweatLowerCycleFraction) = text(r.lower, r.lower.fraction);
      if (overUnder)
        TextOf(app, Input::antiSweatUpperCycleFraction) = text(r.upper, r.upper.fraction);
    }
  }
  // Returned after the texts are written, so a message can come with a valid lower section and an
  // upper one shown as "0.0".
  return r.message;
}
