#include "core/InputFileLimits.h"

#include <algorithm>

#include "core/AnalysisApp.h"

namespace {

// Upper bound of a refrigerant index: the length of the refrigerant list in use.
constexpr int kRefrigerantList = -1;
// Generous bound for counts of tubes, rows, wires and the like: no cabinet comes near it, while a
// garbage value would make the engine loop or allocate without end.
constexpr int kMaxCount = 10000;
constexpr int kBuiltInRefrigerants = 7;

struct InputLimit {
  int CAnalysisApp::*field;
  int min;
  int max;
  const char* what;
};

constexpr InputLimit kInputLimits[] = {
    {&CAnalysisApp::m_nCabinetType, 0, 9, "cabinet type"},
    {&CAnalysisApp::m_refrigCategory, 1, 3, "refrigerator category"},
    {&CAnalysisApp::m_cycleType, 0, 2, "cycle type"},
    {&CAnalysisApp::m_refrigIndex, 0, kRefrigerantList, "refrigerant"},
    {&CAnalysisApp::m_refrigIndexFF, 0, kRefrigerantList, "upper-section refrigerant"},
    {&CAnalysisApp::m_evapFinType, 0, 2, "evaporator fin type"},
    {&CAnalysisApp::m_evapFinTypeFF, 0, 2, "upper-section evaporator fin type"},
    {&CAnalysisApp::m_uprightFinType, 0, 2, "upright evaporator fin type"},
    {&CAnalysisApp::m_type2FinType, 0, 2, "interior-coil evaporator fin type"},
    {&CAnalysisApp::m_milkFinType, 0, 2, "milk-cooler evaporator fin type"},
    {&CAnalysisApp::m_chestFinType, 0, 2, "bottle-cooler evaporator fin type"},
    {&CAnalysisApp::m_evapArrangementUpright, 0, 1, "upright evaporator arrangement"},
    {&CAnalysisApp::m_evapArrangementType2, 0, 1, "interior-coil evaporator arrangement"},
    {&CAnalysisApp::m_evapArrangementMilk, 0, 1, "milk-cooler evaporator arrangement"},
    {&CAnalysisApp::m_chestArrangement, 0, 1, "bottle-cooler evaporator arrangement"},
    {&CAnalysisApp::m_condConfig, 0, 3, "condenser configuration"},
    {&CAnalysisApp::m_condConfigFF, 0, 3, "upper-section condenser configuration"},
    {&CAnalysisApp::m_condFinType, 0, 5, "condenser fin type"},
    {&CAnalysisApp::m_condFinTypeFF, 0, 5, "upper-section condenser fin type"},
    // Back bar and worktop codes are doubled before use, so they stay within the five door types.
    {&CAnalysisApp::m_doorLayout1, 0, 4, "front door layout of cabinet types 1 to 3"},
    {&CAnalysisApp::m_doorLayout4, 0, 2, "front door layout of cabinet type 4"},
    {&CAnalysisApp::m_doorLayout5, 0, 4, "sliding door layout of cabinet type 5"},
    {&CAnalysisApp::m_doorLayout6, 0, 2, "front door layout of cabinet types 6 and 7"},
    {&CAnalysisApp::m_doorLayout8, 0, 4, "front door layout of cabinet type 8"},
    {&CAnalysisApp::m_doorLayout9, 0, 4, "front door layout of cabinet type 9"},
    {&CAnalysisApp::m_doorLayoutBack1, 0, 4, "back door layout of cabinet types 1 to 3"},
    {&CAnalysisApp::m_doorLayoutBack4, 0, 2, "back door layout of cabinet type 4"},
    {&CAnalysisApp::m_doorLayoutBack5, 0, 4, "second door layout of cabinet type 5"},
    {&CAnalysisApp::m_doorLayoutBack6, 0, 2, "back door layout of cabinet types 6 and 7"},
    {&CAnalysisApp::m_doorLayoutBack8, 0, 4, "back door layout of cabinet type 8"},
    {&CAnalysisApp::m_doorLayoutBack9, 0, 4, "back door layout of cabinet type 9"},
    {&CAnalysisApp::m_doorLayoutExtra1, 0, 4, "upper front door layout"},
    {&CAnalysisApp::m_doorLayoutExtra2, 0, 4, "upper back door layout"},
    {&CAnalysisApp::m_doorSections, 1, 4, "number of door sections"},
    {&CAnalysisApp::m_hotWallOtherCount, 0, 2, "number of other hot walls"},
    {&CAnalysisApp::m_mapListIndex, -1, kMaxCount, "compressor map list row"},
    {&CAnalysisApp::m_mapListIndexFF, -1, kMaxCount, "upper-section compressor map list row"},
    {&CAnalysisApp::m_evapCircuits, 0, kMaxCount, "number of evaporator circuits"},
    {&CAnalysisApp::m_evapCircuitsFF, 0, kMaxCount, "number of upper-section evaporator circuits"},
    {&CAnalysisApp::m_evapRowsNormal, 0, kMaxCount, "number of evaporator rows normal to air flow"},
    {&CAnalysisApp::m_evapRowsDeep, 0, kMaxCount, "number of evaporator rows deep"},
    {&CAnalysisApp::m_evapRowsNormalFF, 0, kMaxCount,
     "number of upper-section evaporator rows normal to air flow"},
    {&CAnalysisApp::m_evapRowsDeepFF, 0, kMaxCount, "number of upper-section evaporator rows deep"},
    {&CAnalysisApp::m_upNormalWallTubes, 0, kMaxCount,
     "number of tube legs of the first cold wall"},
    {&CAnalysisApp::m_upNormalWallTubes2, 0, kMaxCount,
     "number of tube legs of the second cold wall"},
    {&CAnalysisApp::m_upNormalWallTubes3, 0, kMaxCount,
     "number of tube legs of the third cold wall"},
    {&CAnalysisApp::m_chestColdWallBottomTubes, 0, kMaxCount,
     "number of bottle-cooler tube legs, bottom"},
    {&CAnalysisApp::m_chestColdWallSideTubes, 0, kMaxCount,
     "number of bottle-cooler tube legs, side walls"},
    {&CAnalysisApp::m_dualEvapWallTubes, 0, kMaxCount,
     "number of dual-evaporator tube legs, first wall"},
    {&CAnalysisApp::m_dualEvapWallTubes2, 0, kMaxCount,
     "number of dual-evaporator tube legs, second wall"},
    {&CAnalysisApp::m_dualEvapPlateTubes, 0, kMaxCount,
     "number of dual-evaporator plate tube legs"},
    {&CAnalysisApp::m_type2TopTubes, 0, kMaxCount, "number of interior-coil top panel tube legs"},
    {&CAnalysisApp::m_type2BackTubes, 0, kMaxCount, "number of interior-coil back wall tube legs"},
    {&CAnalysisApp::m_type2SideTubes, 0, kMaxCount, "number of interior-coil side wall tube legs"},
    {&CAnalysisApp::m_milkFrontTubes, 0, kMaxCount, "number of milk-cooler front wall tube legs"},
    {&CAnalysisApp::m_milkSideTubes, 0, kMaxCount, "number of milk-cooler side wall tube legs"},
    {&CAnalysisApp::m_staticWireCount, 0, kMaxCount, "number of static condenser wires"},
    {&CAnalysisApp::m_staticTubeRows, 0, kMaxCount, "number of static condenser tube rows"},
    {&CAnalysisApp::m_wireRowsW, 0, kMaxCount, "number of wire-and-tube rows along W"},
    {&CAnalysisApp::m_wireRowsH, 0, kMaxCount, "number of wire-and-tube rows along H"},
    {&CAnalysisApp::m_wireRowsWFF, 0, kMaxCount,
     "number of upper-section wire-and-tube rows along W"},
    {&CAnalysisApp::m_wireRowsHFF, 0, kMaxCount,
     "number of upper-section wire-and-tube rows along H"},
    {&CAnalysisApp::m_wireCount, 0, kMaxCount, "number of condenser wires"},
    {&CAnalysisApp::m_wireCountFF, 0, kMaxCount, "number of upper-section condenser wires"},
    {&CAnalysisApp::m_condCircuits, 0, kMaxCount, "number of condenser circuits"},
    {&CAnalysisApp::m_condCircuitsFF, 0, kMaxCount, "number of upper-section condenser circuits"},
    {&CAnalysisApp::m_condRowsAlongFlow, 0, kMaxCount, "number of condenser rows along air flow"},
    {&CAnalysisApp::m_condRowsAlongFlowFF, 0, kMaxCount,
     "number of upper-section condenser rows along air flow"},
    {&CAnalysisApp::m_condTubesNormal, 0, kMaxCount,
     "number of condenser tubes normal to air flow"},
    {&CAnalysisApp::m_condTubesNormalFF, 0, kMaxCount,
     "number of upper-section condenser tubes normal to air flow"},
    {&CAnalysisApp::m_condSlitsPerRow, 0, kMaxCount, "number of condenser slits per row"},
    {&CAnalysisApp::m_condSlitsPerRowFF, 0, kMaxCount,
     "number of upper-section condenser slits per row"},
    {&CAnalysisApp::m_hotWallLegs, 0, kMaxCount, "number of hot-wall legs"},
    {&CAnalysisApp::m_otherWallLegs1, 0, kMaxCount, "number of legs of the first other hot wall"},
    {&CAnalysisApp::m_otherWallLegs2, 0, kMaxCount, "number of legs of the second other hot wall"},
    {&CAnalysisApp::m_microRowsAlongFlow, 0, kMaxCount,
     "number of microchannel rows along air flow"},
    {&CAnalysisApp::m_microRowsAlongFlowFF, 0, kMaxCount,
     "number of upper-section microchannel rows along air flow"},
    {&CAnalysisApp::m_microChannels, 0, kMaxCount, "number of microchannel flow channels"},
    {&CAnalysisApp::m_microChannelsFF, 0, kMaxCount,
     "number of upper-section microchannel flow channels"},
    {&CAnalysisApp::m_microRowsNormal, 0, kMaxCount,
     "number of microchannel rows normal to air flow"},
    {&CAnalysisApp::m_microRowsNormalFF, 0, kMaxCount,
     "number of upper-section microchannel rows normal to air flow"},
    {&CAnalysisApp::m_maxIterations, 0, kMaxCount, "maximum number of iterations"},
    {&CAnalysisApp::m_antiSweatEstOpenings1, 0, kMaxCount,
     "number of openings of the first anti-sweat group"},
    {&CAnalysisApp::m_antiSweatEstOpenings2, 0, kMaxCount,
     "number of openings of the second anti-sweat group"},
};

// The dialogs offer the records of the refrigerant list when it was read, else the built-in
// refrigerants.
int RefrigerantChoices(const CAnalysisApp& app) {
  if (app.m_bRefrigTableLoaded && app.m_nRefrigCount > 0) {
    return std::min(app.m_nRefrigCount, static_cast<int>(app.m_strRefrigNames.size()));
  }
  return kBuiltInRefrigerants;
}

}  // namespace

std::string CheckInputLimits(const CAnalysisApp& app) {
  for (const InputLimit& limit : kInputLimits) {
    const int value = app.*limit.field;
    const int max = limit.max == kRefrigerantList ? RefrigerantChoices(app) - 1 : limit.max;
    if (value >= limit.min && value <= max) continue;
    return std::string("the ") + limit.what + " is " + std::to_string(value) +
           "; it must be between " + std::to_string(limit.min) + " and " + std::to_string(max) +
           ".";
  }
  return {};
}
