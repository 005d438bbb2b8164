#include "engine/CoilStepCondenser.h"

#include "engine/CoilResult.h"

int SelectCondenserCoilCode(const CCycleDoc&, int) {
  return 0;
}
CondenserCoilSetUp SetUpCondenserCoil(int, const CAnalysisApp&, const CCycleDoc&) {
  return {};
}
int CondenserCoilModel(const CondenserCoilSetUp&, const CondenserCoilPass&, CondenserCoilResult&) {
  return COIL_COND_ZERO_ELEMENT;
}
