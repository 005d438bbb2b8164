#include "core/AnalysisApp.h"
#include "core/CompressorMapFile.h"
#include "core/CycleDoc.h"

void CCycleDoc::ApplyCompressorMap() {
  CAnalysisApp& app = App();
  app.m_mapCapacity = app.m_cmpCapacity;
  // The staging block holds power cells 29 and 30 exchanged; the active block takes them in
  // the file's order.
  for (int i = 0; i < kMapCells; ++i) app.m_mapPower[i] = app.m_cmpPower[StagingPowerIndex(i)];
  app.m_mapEvapTemp = app.m_cmpEvapTemp;
  for (int row = 0; row < kMapCondRows; ++row) {
    app.m_mapCondTemp[row] = app.m_cmpCondTemp[2 * row];
    app.m_mapCondTempPower[row] = app.m_cmpCondTemp[2 * row + 1];
  }
}
