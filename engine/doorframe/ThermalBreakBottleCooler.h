#pragma once

#include <string>

// The thermal breaker of the bottle cooler's sliding-door frame, in inch-pound units.
struct BottleBreakerInputs {
  double breakerConductivity = 0.0;  // k_b, Btu/hr-ft-F
  double breakerThickness = 0.0;     // t_b, in
  double ledgeDepth = 0.0;           // L, in
  double bracketHeight = 0.0;        // h_br, in
  double bracketThickness = 0.0;     // t_br, in
  double standoffHeight = 0.0;       // s, in
  double tRoomF = 0.0;
  double tCabinetF = 0.0;
};

struct BottleBreakerResult {
  std::string error;               // empty when the network was solved
  double heatLeak = 0.0;           // Btu/hr-ft-100F
  double antiSweatFraction = 0.0;  // share of the heater's heat that reaches the cabinet
  // Heat from the room and from the cabinet air into the breaker, without and with the heater
  // (Btu/hr per ft of frame).
  double qRoom = 0.0;
  double qCabinet = 0.0;
  double qRoomHeated = 0.0;
  double qCabinetHeated = 0.0;
  int unknowns = 0;
};

// Builds the 36-cell network of breaker, air gaps and support bracket and solves it without and
// with 1 Btu/hr of anti-sweat heat in the gap beside the bracket.
BottleBreakerResult ComputeBottleBreakerHeat(const BottleBreakerInputs& in);
