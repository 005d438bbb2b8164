#include "engine/EvaporatorModelFF.h"

#include "engine/CoilResult.h"

int CEvaporatorModelFF::Solve(int, double, double, double) {
  return COIL_EVAP_DATA_FAULT;
}
