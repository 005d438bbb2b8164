// The calculation kinds of the refrigerant state call: which of its arguments are inputs
// and which it writes.
#pragma once

enum RefrigStateKind : int {
  STATE_SAT_VAPOR_T = 1,    // T -> P, D, h, s, cp, cv; q = 1
  STATE_SAT_LIQUID_T = 2,   // T -> P, D, h, s, cp, cv; q = 0
  STATE_SAT_VAPOR_P = 3,    // P -> T, D, h, s, cp, cv; q = 1
  STATE_SAT_LIQUID_P = 4,   // P -> T, D, h, s, cp, cv; q = 0
  STATE_TP = 5,             // T, P -> D, h, s, cp, cv, q
  STATE_PD = 6,             // P, D -> T, h, s, cp, cv, q
  STATE_PH = 7,             // P, h -> T, D, s, cp, cv, q
  STATE_PS = 8,             // P, s -> T, D, h, cp, cv, q
  STATE_PH_ALT = 9,         // P, h; the own equation of state keeps the liquid side below hv
  STATE_TRANSPORT_TD = 10,  // T, D -> transport fields of the application object only
};
