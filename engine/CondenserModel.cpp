#include "engine/CondenserModel.h"

#include "engine/CoilResult.h"

int CCondenserModel::Solve(int, double, double, double) {
  return COIL_COND_DATA_FAULT;
}
