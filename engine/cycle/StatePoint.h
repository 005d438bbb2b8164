// The fifteen refrigerant state points of one loop of the cycle.
#pragma once

inline constexpr int kStatePointCount = 15;

enum StatePoint : int {
  SP_SUCTION = 0,            // compressor suction
  SP_DISCHARGE = 1,          // compressor discharge
  SP_COND_INLET = 2,         // condenser inlet, after the refrigerant-line anti-sweat loop
  SP_COND_SAT_VAPOR = 3,     // saturated vapour after the desuperheating zone
  SP_COND_SAT_LIQUID = 4,    // saturated liquid after the two-phase zone
  SP_COND_OUTLET = 5,        // subcooled liquid leaving the condenser
  SP_LIQUID_LINE = 6,        // liquid line (same state as 5)
  SP_IHX_LIQUID_OUT = 7,     // liquid after the interchanger
  SP_EVAP_INLET = 11,        // evaporator inlet after the expansion device
  SP_EVAP_SAT_VAPOR = 12,    // saturated vapour at the evaporating temperature
  SP_EVAP_OUTLET = 13,       // evaporator outlet, superheated
  SP_SUCTION_AFTER_IHX = 14  // suction gas after the interchanger
};

// Temperature K, pressure kPa, enthalpy J/mol, entropy J/(mol K), density kg/m3, quality.
struct StatePointTable {
  double m_T[kStatePointCount] = {};
  double m_P[kStatePointCount] = {};
  double m_h[kStatePointCount] = {};
  double m_s[kStatePointCount] = {};
  double m_rho[kStatePointCount] = {};
  double m_x[kStatePointCount] = {};
};

// One state as the state call leaves it in its argument slots (molar density).
struct RefrigStateValues {
  double T = 0, P = 0, D = 0, h = 0, s = 0, cp = 0, cv = 0, q = 0;
};

// Writes a state into the table; the density becomes kg/m3 with the refrigerant's molar mass.
void StoreStatePoint(StatePointTable& table, int point, const RefrigStateValues& state,
                     double molarMass);
