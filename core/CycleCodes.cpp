#include "core/CycleCodes.h"

CycleCodes CycleCodesOf(int cabinetType) {
  if (cabinetType == 9) return {1, 2, 1};
  if (cabinetType == 5) return {3, 1, 0};
  return {2, 0, 0};
}
