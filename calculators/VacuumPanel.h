// Net insulation resistivity of a freezer wall partly covered by a vacuum insulation panel,
// counting the heat that bypasses the panel through its enclosure at the panel edges.
#pragma once

#include <string>

struct VacuumPanelInputs {
  double side1Cm = 0.0;  // the two sides of the wall face
  double side2Cm = 0.0;
  double insulationCm = 0.0;
  double foamResistivity = 0.0;   // m2-C/W-cm
  double panelResistivity = 0.0;  // m2-C/W-cm
  double coverage = 0.0;          // share of the face the panel covers, 0-1
  double panelFraction = 0.0;     // share of the insulation thickness the panel takes, 0-1
  double enclosureMm = 0.0;
  double enclosureConductivity = 0.0;  // W/m-C
  bool shuntIncluded = false;          // the panel resistivity already counts the enclosure
  // The cabinet skins, in m and W/m-K.
  double linerThickness = 0.0;
  double linerConductivity = 0.0;
  double shellThickness = 0.0;
  double shellConductivity = 0.0;
};

struct VacuumPanelResult {
  std::string message;  // empty when the value holds
  double netResistivity = 0.0;  // m2-C/W-cm
};

VacuumPanelResult ComputeVacuumPanel(const VacuumPanelInputs& in);

// Heat per unit temperature that the enclosure skin carries around the panel edge: the skin as
// a fin of length l on both faces, joined across the edge of thickness L, face temperatures 1
// (side a) and 0 (side b). Conductances per ft2, lengths in ft.
double EdgeFlux(double ga, double gb, double gc, double k, double te, double edge, double l);
