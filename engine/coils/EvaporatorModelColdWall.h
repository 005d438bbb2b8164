// Cold-wall evaporator: refrigerant tubing bonded to the liner panels of cabinet types 2 and 8.
// Each panel works as a fin between its tube legs. SI units, heat in kJ/h.
#pragma once

#include <vector>

class CCycleDoc;

struct ColdWallPanel {
  double area = 0;       // m2
  double dimension = 0;  // across the tube legs, m
  int tubes = 0;         // tube legs
};

struct ColdWallInputs {
  double tCompartment = 0;  // K, the low-temperature compartment
  double tRoom = 0;         // K
  double linerConductivitySi = 0;
  double linerThicknessM = 0;
  double coldWallUA = 0;  // room to wall refrigerant, W/K
  std::vector<ColdWallPanel> panels;
};

struct ColdWallResult {
  double plateArea = 0;    // effective panel area, m2
  double tubeLength = 0;   // m
  double heat = 0;         // taken up by the tubing, kJ/h
  double panelArea = 0;    // total panel area, m2
  double efficiency = 0;   // effective over total panel area
  double conductance = 0;  // air-side conductance, Btu/(h F)
};

// False when a panel's effective area exceeds its area; the panels before it have been added.
bool RateColdWall(const ColdWallInputs& in, double tEvap, ColdWallResult& out);

// Panels of the upright cabinet with interior coil (back, top, side) and of the milk cooler
// (side, front), with their liners.
ColdWallInputs InteriorCoilColdWallOf(const CCycleDoc& doc, double coldWallUA);
ColdWallInputs MilkCoolerColdWallOf(const CCycleDoc& doc, double coldWallUA);
