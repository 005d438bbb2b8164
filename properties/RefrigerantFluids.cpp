#include "properties/RefrigerantFluids.h"

#include "core/CycleDoc.h"
#include "core/RefrigerantList.h"

std::optional<RefrigerantFluids> FluidsOfRefrigerant(int index, const CCycleDoc* doc) {
  switch (index) {
    case 0:
      return RefrigerantFluids{"..\\fluids\\R134a.fld", {1.0}};
    case 1:
      return RefrigerantFluids{"..\\fluids\\R152a.fld", {1.0}};
    case 2:
      return RefrigerantFluids{"..\\fluids\\propane.fld", {1.0}};
    case 3:
      return RefrigerantFluids{"..\\fluids\\R125.fld|..\\fluids\\R134a.fld|..\\fluids\\R143a.fld",
                               {0.35782, 0.03826, 0.60392}};
    case 4:
      return RefrigerantFluids{"..\\fluids\\R125.fld|..\\fluids\\R143A.fld", {0.41184, 0.58816}};
    case 5:
      return RefrigerantFluids{"..\\fluids\\isobutan.fld", {1.0}};
    case 6:
      return RefrigerantFluids{"..\\fluids\\CO2.fld", {1.0}};
    default:
      break;
  }
  if (doc == nullptr || index < 0 || index >= kRefrigTableSize) return std::nullopt;
  const RefrigerantRecord& record = doc->m_pRefrigTable[index];
  if (record.m_componentCount < 1 || record.m_componentCount > kMaxComponents) return std::nullopt;
  RefrigerantFluids fluids;
  for (int i = 0; i < record.m_componentCount; ++i) {
    if (i > 0) fluids.files += '|';
    fluids.files += "..\\fluids\\" + record.m_componentFile[i];
    fluids.fractions.push_back(record.m_fraction[i]);
  }
  return fluids;
}
