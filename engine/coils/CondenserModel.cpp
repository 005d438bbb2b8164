#include "engine/coils/CondenserModel.h"

#include "core/CoilTypes.h"
#include "engine/coils/CoilResult.h"

int CCondenserModel::Solve(int, double tCond, double pCond, double molarFlow) {
  if (m_pDoc == nullptr) return COIL_COND_DATA_FAULT;
  const CondenserDesign design = CondenserDesignOf(*m_pDoc, kLowerCondenser);
  // Static and hot-wall condensers have no coil step and no air-side model to rate.
  if (design.config == COND_STATIC || design.config == COND_HOTWALL) {
    m_rating = CondenserRating{};
    m_tubeLength = m_airflow = m_areaM2 = 0;
    return COIL_OK;
  }
  return Rate(design, tCond, pCond, molarFlow);
}
