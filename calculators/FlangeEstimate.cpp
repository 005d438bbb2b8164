#include "calculators/FlangeEstimate.h"

#include <cmath>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"
#include "engine/doorframe/DoorFrameLeak.h"

namespace {

const char* const kBottleCooler = "    Not yet available for bottle cooler.    ";
const char* const kNotFinite =
    "    The door frame gives no finite heat leak: check the breaker and wall inputs.    ";

bool Text(double value, std::string& text, std::string& message) {
  if (!std::isfinite(value)) {
    if (message.empty()) message = kNotFinite;
    return false;
  }
  text = FormatNumber(value, -3);
  return true;
}

}  // namespace

FlangeEstimate EstimateFlangeHeat(const CAnalysisApp& app, const FlangeBreaker& breaker, int mode) {
  FlangeEstimate e;
  const int type = app.m_nCabinetType;
  if (mode == 5 || (mode == 4 && type == CabinetType::bottleCooler)) {
    e.computed = true;
    e.message = kBottleCooler;
    return e;
  }
  const bool runs =
      mode == 1 || mode == 6 || mode == 4 || (mode == 2 && type == CabinetType::overUnder);
  if (!runs) return e;
  e.computed = true;

  DoorFrameInputs in = DoorFrameInputsFromApp(app);
  in.linerGap = breaker.linerGap;
  in.capWidth = breaker.capWidth;
  in.capThickness = breaker.capThickness;
  in.breakerThickness = breaker.breakerThickness;
  in.breakerConductivity = breaker.conductivity;
  CDoorFrameLeak model;
  const DoorFrameResult r = model.Compute(in, mode);
  e.message = r.message;
  const bool overUnder = type == CabinetType::overUnder;
  if (mode == 4) {
    if (r.lower.computed) Text(r.lower.fraction, e.fraction, e.message);
    e.fractionLower = e.fraction;
    if (overUnder && r.upper.computed) Text(r.upper.fraction, e.fraction, e.message);
  }
  // Every run yields the heat leaks, the anti-sweat fraction's too: its first pass is the
  // thermal break's.
  if (mode == 2 || (mode == 4 && overUnder)) {
    if (r.lower.computed) Text(r.lower.heatLeak, e.heatLeakLower, e.message);
    if (r.upper.computed) Text(r.upper.heatLeak, e.heatLeak, e.message);
  } else if (r.lower.computed) {
    Text(r.lower.heatLeak, e.heatLeak, e.message);
  }
  return e;
}
