// Result codes of the coil models and coil steps: 0 or the cycle solver's failure code of the
// same value, so that the solver can return them unchanged.
#pragma once

enum CoilResult : int {
  COIL_OK = 0,
  COIL_COLD_PLATE_ERROR = -5,
  COIL_COND_ZERO_ELEMENT = -7,
  COIL_EVAP_ZERO_ELEMENT = -8,
  COIL_EVAP_PRESSURE_DROP = -10,
  COIL_COND_PRESSURE_DROP = -11,
  COIL_EVAP_DATA_FAULT = -12,
  COIL_COND_DATA_FAULT = -13,
  COIL_PROPERTY_ERROR = -14,  // a refrigerant state could not be computed
};
