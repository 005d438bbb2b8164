/*
 * Hands a state point's fields by address to the refrigerant state call, so that results land in
 * place.
 */
#include "engine/coils/CoilStepStatePoint.h"

#include "properties/RefrigState.h"

bool ComputeCoilState(int kind, CoilStatePoint& s) {
  return ComputeRefrigState(kind, &s.T, &s.P, &s.D, &s.h, &s.s, &s.cp, &s.cv, &s.x) !=
         REFRIG_STATE_FAILED;
}
