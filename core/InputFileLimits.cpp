#include "core/InputFileLimits.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CycleCodes.h"

namespace {

// Upper bound of a refrigerant index: the length of the refrigerant list in use.
constexpr int kRefrigerantList = -1;
// Bound of a list row that the file cannot know the length of.
constexpr int kMaxListRow = 10000;
constexpr int kBuiltInRefrigerants = 7;

struct InputLimit {
  int CAnalysisApp::*field;
  int min;
  int max;
  const char* what;
};

constexpr InputLimit kInputLimits[] = {
    {&CAnalysisApp::m_nCabinetType, 0, 9, "cabinet type"},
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
    {&CAnalysisApp::m_hotWallOtherCount, 0, 2, "number of other hot walls"},
    {&CAnalysisApp::m_mapListIndex, -1, kMaxListRow, "compressor map list row"},
    {&CAnalysisApp::m_mapListIndexFF, -1, kMaxListRow, "upper-section compressor map list row"},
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

std::vector<ReplacedInput> ReplaceOutOfRangeCodes(CAnalysisApp& app, const CAnalysisApp& defaults) {
  std::vector<ReplacedInput> replaced;
  for (const InputLimit& limit : kInputLimits) {
    const int value = app.*limit.field;
    const int max = limit.max == kRefrigerantList ? RefrigerantChoices(app) - 1 : limit.max;
    if (value >= limit.min && value <= max) continue;
    app.*limit.field = defaults.*limit.field;
    replaced.push_back({limit.what, value, app.*limit.field});
  }
  return replaced;
}

std::vector<ReplacedInput> TakeCycleCodesOfCabinetType(CAnalysisApp& app) {
  const CycleCodes codes = CycleCodesOf(app.m_nCabinetType);
  const struct {
    int CAnalysisApp::*field;
    int value;
    const char* what;
  } kDecided[] = {{&CAnalysisApp::m_refrigCategory, codes.category, "refrigerator category"},
                  {&CAnalysisApp::m_cycleType, codes.cycleType, "cycle type"}};
  std::vector<ReplacedInput> replaced;
  for (const auto& decided : kDecided) {
    const int held = app.*decided.field;
    if (held == decided.value) continue;
    app.*decided.field = decided.value;
    replaced.push_back({decided.what, held, decided.value});
  }
  return replaced;
}

std::string DescribeReplacedInputs(const std::vector<ReplacedInput>& replaced) {
  std::string text;
  for (const ReplacedInput& input : replaced) {
    text += "\n- " + input.what + ": the file holds " + std::to_string(input.held) +
            ", now " + std::to_string(input.now) + ".";
  }
  return text;
}
