#pragma once

#include <string>

// Heat through one frame position or mullion, per foot of frame (inch-pound units).
struct DoorFrameGridHeat {
  std::string error;        // empty when the grid was solved
  double qRoom = 0.0;       // from the room into the frame
  double qCabinet = 0.0;    // from the frame into the cabinet
  double qPlainWall = 0.0;  // what the plain wall passes over the same width
  // With the heater: the same flows without it, from the same network.
  double qRoomUnheated = 0.0;
  double qCabinetUnheated = 0.0;
};

// A frame position: the wall of thickness t and insulation conductivity k_i ends at the door
// opening; aOpen of its face is exposed to the room, the rest covered by the door.
struct DoorFrameSection {
  double wallThickness = 0.0;           // t, in
  double totalThickness = 0.0;          // t_w, skins and insulation, in
  double insulationConductivity = 0.0;  // k_i
  double aOpen = 0.0;                   // in
  bool separator = false;               // the outer face is the middle of the separating wall
};

// A mullion between doors: thickness across, half its height from its middle.
struct DoorFrameMullion {
  double thickness = 0.0;     // T_m, in
  double height = 0.0;        // M, in
  double conductivity = 0.0;  // k_m
  double aOpen = 0.0;         // in
};

// The thermal breaker and cap of the frame (in, Btu/hr-ft-F) and the liners around them.
struct DoorFrameBreaker {
  double linerGap = 0.0;
  double capWidth = 0.0;
  double capThickness = 0.0;
  double breakerThickness = 0.0;
  double breakerConductivity = 0.0;
  double innerSkin = 0.0;
  double exteriorConductivity = 0.0;
};

DoorFrameGridHeat SolveFrameSection(const DoorFrameBreaker& b, const DoorFrameSection& s,
                                    double tRoom, double tCabinet, bool heater);
DoorFrameGridHeat SolveMullion(const DoorFrameBreaker& b, const DoorFrameMullion& m, double tRoom,
                               double tCabinet, bool heater);
