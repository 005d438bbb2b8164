#include "engine/EvaporatorModel.h"

#include "engine/CoilResult.h"

int CEvaporatorModel::Solve(int, double, double, double) {
  return COIL_EVAP_DATA_FAULT;
}
int CEvaporatorModel::InteriorCoilColdWall(double) {
  return 0;
}
int CEvaporatorModel::MilkCoolerColdWall(double) {
  return 0;
}
