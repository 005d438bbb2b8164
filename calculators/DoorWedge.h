// Heat through the edge of a door panel whose inner face rests over part of its width on the
// cabinet flange, per foot of door edge and per 1 F between room and cabinet (Btu/hr).
#pragma once

#include <string>

struct DoorWedgeInputs {
  double width = 0.0;        // a, in
  double overlap = 0.0;      // b, in: the part of the inner face on the flange
  double thickness = 0.0;    // dX, in
  double conductivity = 0.0; // k, Btu/hr-ft-F
  double outerFilm = 0.0;    // ho, Btu/hr-ft2-F
  double innerFilm = 0.0;    // hi, Btu/hr-ft2-F
  bool insulatedEdges = false;
};

struct DoorWedgeResult {
  std::string message;  // empty when the three flows hold
  double qWhole = 0.0;     // Qa: one-dimensional over the whole width
  double qUncovered = 0.0; // Qa-b: one-dimensional over the part off the flange
  double qWedge = 0.0;     // two-dimensional, the overlap adiabatic
  // The graded network's heat from the room and into the cabinet, for its energy balance.
  double qRoomSide = 0.0;
  double qCabinetSide = 0.0;
};

DoorWedgeResult ComputeDoorWedge(const DoorWedgeInputs& in);
