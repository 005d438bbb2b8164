#include "engine/CoilStepEvaporator.h"

#include "engine/CoilResult.h"

int SelectEvaporatorCoilCode(const CAnalysisApp&, const CCycleDoc&, int) {
  return 0;
}
EvaporatorCoilSetUp SetUpEvaporatorCoil(int, const CAnalysisApp&, CCycleDoc&, bool) {
  return {};
}
int EvaporatorCoilModelB(const EvaporatorCoilSetUp&, const EvaporatorCoilPass&,
                         EvaporatorCoilResult&) {
  return COIL_EVAP_ZERO_ELEMENT;
}
int EvaporatorCoilModelA(CAnalysisApp&, const EvaporatorCoilSetUp&, const EvaporatorCoilPass&,
                         EvaporatorCoilResult&) {
  return COIL_EVAP_ZERO_ELEMENT;
}
