// The door-frame model on the input model: its texts in, its results back as typed texts.
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"
#include "engine/doorframe/DoorFrameLeak.h"

namespace {

constexpr int kNoBackDoor = 4;  // door-layout code "None"; 2 on the worktop's page

DoorFrameDoorGroup Group(const std::string& width, const std::string& height,
                         const std::string& separation, const std::string& halfSeparation,
                         int halfDoors) {
  return {ParseNumber(width), ParseNumber(height), ParseNumber(separation),
          ParseNumber(halfSeparation), halfDoors ? 1 : 0};
}

}  // namespace

DoorFrameInputs DoorFrameInputsFromApp(const CAnalysisApp& a) {
  DoorFrameInputs in;
  in.cabinetType = a.m_nCabinetType;
  in.doorSections = a.m_doorSections;
  in.linerGap = ParseNumber(a.m_flangeLinerGap);
  in.capWidth = ParseNumber(a.m_flangeCapWidth);
  in.capThickness = ParseNumber(a.m_flangeCapThickness);
  in.breakerThickness = ParseNumber(a.m_flangeBreakerThickness);
  in.breakerConductivity = ParseNumber(a.m_flangeConductivity);
  in.innerSkin = ParseNumber(a.m_innerThickness);
  in.outerSkin = ParseNumber(a.m_exteriorThickness);
  in.exteriorConductivity = ParseNumber(a.m_exteriorConductivity);
  in.cabinetWidth = ParseNumber(a.m_cabinetWidth);
  in.cabinetHeight = ParseNumber(a.m_cabinetHeight);
  in.cabinetDepth = ParseNumber(a.m_cabinetDepth);
  in.compartmentWidth = ParseNumber(a.m_compartmentWidth);
  in.dividingWallThickness2 = ParseNumber(a.m_dividingWallThickness2);
  in.cabSideThickness = ParseNumber(a.m_cabSideThickness);
  in.cabTopThickness = ParseNumber(a.m_cabTopThickness);
  in.cabBottomThickness = ParseNumber(a.m_cabBottomThickness);
  in.lowerSideThickness = ParseNumber(a.m_lowerSideThickness);
  in.lowerBottomThickness = ParseNumber(a.m_lowerBottomThickness);
  in.upperSideThickness = ParseNumber(a.m_upperSideThickness);
  in.upperTopThickness = ParseNumber(a.m_upperTopThickness);
  in.wallResistivity = ParseNumber(a.m_wallResistivity);
  in.lowerResistivity = ParseNumber(a.m_lowerResistivity);
  in.upperResistivity = ParseNumber(a.m_upperResistivity);
  in.separatorThickness = ParseNumber(a.m_mullionWallThickness);
  in.separatorResistivity = ParseNumber(a.m_mullionWallResistivity);
  in.topDistance = ParseNumber(a.m_topDistance);
  in.housingTopFraction = ParseNumber(a.m_housingTopFraction);
  in.groups[DoorFrameInputs::kFront] =
      Group(a.m_frontDoorWidth, a.m_frontDoorHeight, a.m_frontDoorSectionSeparation,
            a.m_frontHalfDoorSeparation, a.m_doorFlagD1);
  in.groups[DoorFrameInputs::kBack] =
      Group(a.m_backDoorWidth, a.m_backDoorHeight, a.m_backDoorSectionSeparation,
            a.m_backHalfDoorSeparation, a.m_doorFlagD2);
  in.groups[DoorFrameInputs::kUpperFront] =
      Group(a.m_upperFrontDoorWidth, a.m_upperFrontDoorHeight, a.m_upperDoorSectionSeparation,
            a.m_upperFrontHalfSeparation, a.m_doorFlagD3);
  in.groups[DoorFrameInputs::kUpperBack] =
      Group(a.m_upperBackDoorWidth, a.m_upperBackDoorHeight, a.m_upperDoorSeparation,
            a.m_upperBackHalfSeparation, a.m_doorFlagD4);
  in.milkDoorHeight = ParseNumber(a.m_milkDoorHeight2);
  in.milkBackDoorLayout = a.m_doorLayoutBack8;
  switch (a.m_nCabinetType) {
    case CabinetType::uprightCoilHousing:
    case CabinetType::uprightInteriorCoil:
    case CabinetType::rollInCoilHousing: in.backDoors = a.m_doorLayoutBack1 != kNoBackDoor; break;
    case CabinetType::backBar: in.backDoors = a.m_doorLayoutBack4 != 2; break;
    case CabinetType::overUnder: in.backDoors = a.m_doorLayoutBack9 != kNoBackDoor; break;
    default:
      break;
  }
  in.upperBackDoors = a.m_doorLayoutExtra2 != kNoBackDoor;
  in.horizontalMullionHeight = ParseNumber(a.m_horizontalMullionHeight);
  in.horizontalMullionThickness = ParseNumber(a.m_horizontalMullionThickness);
  in.verticalMullionWidth = ParseNumber(a.m_verticalMullionWidth);
  in.verticalMullionThickness = ParseNumber(a.m_verticalMullionThickness);
  in.mullionResistivity = ParseNumber(a.m_mullionResistivity);
  in.tRoom = ParseNumber(a.m_tempRoom);
  in.tCabinet = ParseNumber(a.m_tempLowCompartment);
  in.tUpper = ParseNumber(a.m_tempMediumCompartment);
  return in;
}

std::string CDoorFrameLeak::Compute(CAnalysisApp& app) {
  const int mode = app.m_doorModelMode;
  if (mode != 1 && mode != 2 && mode != 4 && mode != 6) return {};
  const DoorFrameResult r = Compute(DoorFrameInputsFromApp(app), mode);
  const auto text = [](const DoorFrameSectionResult& s, double value) {
    return s.computed ? FormatNumber(value, -3) : std::string("0.0");
  };
  const bool overUnder = app.m_nCabinetType == CabinetType::overUnder;

  app.m_breakerHeatLower = text(r.lower, r.lower.heatLeak);
  if (overUnder) app.m_breakerHeatUpper = text(r.upper, r.upper.heatLeak);
  const DoorFrameSectionResult& last = r.upper.computed ? r.upper : r.lower;
  if (last.computed) {
    app.m_flangeEstimateHeatLeak = text(last, last.heatLeak);
    app.m_flangeEstimateFraction = text(last, last.fraction);
  }
  if (mode == 4) {
    if (app.m_antiSweatUseSource1) {
      app.m_antiSweatLowerFraction = text(r.lower, r.lower.fraction);
      if (overUnder) app.m_antiSweatUpperFraction = text(r.upper, r.upper.fraction);
    }
    if (app.m_antiSweatUseSource2) {
      app.m_antiSweatLowerCycleFraction = text(r.lower, r.lower.fraction);
      if (overUnder) app.m_antiSweatUpperCycleFraction = text(r.upper, r.upper.fraction);
    }
  }
  return r.message;
}
