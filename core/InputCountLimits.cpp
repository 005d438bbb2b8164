#include "core/InputCountLimits.h"

#include "core/AnalysisApp.h"
#include "core/InputSection.h"

namespace {

using namespace InputSection;

struct InputCount {
  int CAnalysisApp::*field;
  int section;
};

constexpr InputCount kInputCounts[] = {
    {&CAnalysisApp::m_evapCircuits, kEvaporator},
    {&CAnalysisApp::m_evapCircuitsFF, kEvaporator},
    {&CAnalysisApp::m_evapRowsNormal, kEvaporator},
    {&CAnalysisApp::m_evapRowsDeep, kEvaporator},
    {&CAnalysisApp::m_evapRowsNormalFF, kEvaporator},
    {&CAnalysisApp::m_evapRowsDeepFF, kEvaporator},
    {&CAnalysisApp::m_upNormalWallTubes, kEvaporator},
    {&CAnalysisApp::m_upNormalWallTubes2, kEvaporator},
    {&CAnalysisApp::m_upNormalWallTubes3, kEvaporator},
    {&CAnalysisApp::m_chestColdWallBottomTubes, kEvaporator},
    {&CAnalysisApp::m_chestColdWallSideTubes, kEvaporator},
    {&CAnalysisApp::m_dualEvapWallTubes, kEvaporator},
    {&CAnalysisApp::m_dualEvapWallTubes2, kEvaporator},
    {&CAnalysisApp::m_dualEvapPlateTubes, kEvaporator},
    {&CAnalysisApp::m_type2TopTubes, kEvaporator},
    {&CAnalysisApp::m_type2BackTubes, kEvaporator},
    {&CAnalysisApp::m_type2SideTubes, kEvaporator},
    {&CAnalysisApp::m_milkFrontTubes, kEvaporator},
    {&CAnalysisApp::m_milkSideTubes, kEvaporator},
    {&CAnalysisApp::m_staticWireCount, kCondenser},
    {&CAnalysisApp::m_staticTubeRows, kCondenser},
    {&CAnalysisApp::m_wireRowsW, kCondenser},
    {&CAnalysisApp::m_wireRowsH, kCondenser},
    {&CAnalysisApp::m_wireRowsWFF, kCondenser},
    {&CAnalysisApp::m_wireRowsHFF, kCondenser},
    {&CAnalysisApp::m_wireCount, kCondenser},
    {&CAnalysisApp::m_wireCountFF, kCondenser},
    {&CAnalysisApp::m_condCircuits, kCondenser},
    {&CAnalysisApp::m_condCircuitsFF, kCondenser},
    {&CAnalysisApp::m_condRowsAlongFlow, kCondenser},
    {&CAnalysisApp::m_condRowsAlongFlowFF, kCondenser},
    {&CAnalysisApp::m_condTubesNormal, kCondenser},
    {&CAnalysisApp::m_condTubesNormalFF, kCondenser},
    {&CAnalysisApp::m_condSlitsPerRow, kCondenser},
    {&CAnalysisApp::m_condSlitsPerRowFF, kCondenser},
    {&CAnalysisApp::m_hotWallLegs, kCondenser},
    {&CAnalysisApp::m_otherWallLegs1, kCondenser},
    {&CAnalysisApp::m_otherWallLegs2, kCondenser},
    {&CAnalysisApp::m_microRowsAlongFlow, kCondenser},
    {&CAnalysisApp::m_microRowsAlongFlowFF, kCondenser},
    {&CAnalysisApp::m_microChannels, kCondenser},
    {&CAnalysisApp::m_microChannelsFF, kCondenser},
    {&CAnalysisApp::m_microRowsNormal, kCondenser},
    {&CAnalysisApp::m_microRowsNormalFF, kCondenser},
    {&CAnalysisApp::m_maxIterations, kTolerances},
    {&CAnalysisApp::m_antiSweatEstOpenings1, kAntiSweat},
    {&CAnalysisApp::m_antiSweatEstOpenings2, kAntiSweat},
};

}  // namespace

int LastInputCountSectionOutOfRange(const CAnalysisApp& app) {
  int section = InputSection::kNone;
  for (const InputCount& count : kInputCounts) {
    const int value = app.*count.field;
    if (value < 0 || value > kMaxInputCount) section = count.section;
  }
  return section;
}
