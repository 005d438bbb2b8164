#pragma once

// What the door-frame heat-leak model reads of the input model, as numbers in inch-pound units
// (in, F, Btu/hr-ft-F, hr-ft2-F/Btu-in).
struct DoorFrameDoorGroup {
  double width = 0.0;              // w_d
  double height = 0.0;             // h_d
  double sectionSeparation = 0.0;  // s
  double halfSeparation = 0.0;     // s_h
  int halfDoors = 0;               // k_h: 1 when the group has half doors
};

struct DoorFrameInputs {
  enum Group { kFront, kBack, kUpperFront, kUpperBack };

  int cabinetType = 0;
  int doorSections = 0;  // n, for every group

  // Thermal breaker and cap.
  double linerGap = 0.0;             // g
  double capWidth = 0.0;             // c
  double capThickness = 0.0;         // t_c
  double breakerThickness = 0.0;     // t_b
  double breakerConductivity = 0.0;  // k_b

  double innerSkin = 0.0;
  double outerSkin = 0.0;
  double exteriorConductivity = 0.0;

  double cabinetWidth = 0.0;
  double cabinetHeight = 0.0;
  double cabinetDepth = 0.0;
  double compartmentWidth = 0.0;
  double dividingWallThickness2 = 0.0;
  double cabSideThickness = 0.0;
  double cabTopThickness = 0.0;
  double cabBottomThickness = 0.0;
  double lowerSideThickness = 0.0;
  double lowerBottomThickness = 0.0;
  double upperSideThickness = 0.0;
  double upperTopThickness = 0.0;
  double wallResistivity = 0.0;
  double lowerResistivity = 0.0;
  double upperResistivity = 0.0;
  double separatorThickness = 0.0;  // the separating wall's average thickness
  double separatorResistivity = 0.0;
  double topDistance = 0.0;         // separating wall to the outside top surface
  double housingTopFraction = 0.0;  // milk cooler: fraction of the top covered

  DoorFrameDoorGroup groups[4];
  double milkDoorHeight = 0.0;  // milk cooler front panel
  int milkBackDoorLayout = 0;   // 0: the milk cooler has a back panel
  bool backDoors = false;       // cabinet or lower section has back doors
  bool upperBackDoors = false;

  double horizontalMullionHeight = 0.0;
  double horizontalMullionThickness = 0.0;
  double verticalMullionWidth = 0.0;
  double verticalMullionThickness = 0.0;
  double mullionResistivity = 0.0;

  double tRoom = 0.0;
  double tCabinet = 0.0;  // cabinet or lower compartment
  double tUpper = 0.0;    // upper compartment
};
