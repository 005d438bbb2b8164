#include "engine/CondenserModelFF.h"

#include "engine/CoilResult.h"

int CCondenserModelFF::Solve(int, double, double, double) {
  return COIL_COND_DATA_FAULT;
}
