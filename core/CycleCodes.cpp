#include "core/CycleCodes.h"

#include "core/CabinetTypes.h"

CycleCodes CycleCodesOf(int cabinetType) {
  if (cabinetType == CabinetType::overUnder)
    return {RefrigeratorCategory::dualLoop, 2, CycleType::dualLoop};
  if (cabinetType == CabinetType::bottleCooler)
    return {RefrigeratorCategory::bottleCooler, 1, CycleType::singleEvaporator};
  return {RefrigeratorCategory::singleLoop, 0, CycleType::singleEvaporator};
}
