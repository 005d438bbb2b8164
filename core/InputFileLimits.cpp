#include "core/InputFileLimits.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CycleCodes.h"
#include "core/InputTable.h"

namespace {

constexpr int kBuiltInRefrigerants = 7;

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
  for (const InputRow& row : InputTable()) {
    const InputCode& code = row.code;
    // The cabinet type decides the cycle type: TakeCycleCodesOfCabinetType gives and names it.
    if (!code.name || row.id == Input::cycleType) continue;
    int& value = WholeOf(app, row.id);
    const int max =
        code.max == InputCode::kRefrigerantListEnd ? RefrigerantChoices(app) - 1 : code.max;
    if (value >= code.min && value <= max) continue;
    const int held = value;
    value = WholeOf(defaults, row.id);
    replaced.push_back({code.name, held, value});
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
    text += "\n- " + input.what + ": the file holds " + std::to_string(input.held) + ", now " +
            std::to_string(input.now) + ".";
  }
  return text;
}
