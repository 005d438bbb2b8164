#include "mapper/analysis/MapFluid.h"

#include <cmath>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/RefrigerantList.h"
#include "platform/base/ProgramFolder.h"
#include "properties/Helmholtz.h"
#include "properties/FluidLibraryCall.h"
#include "properties/RefrigState.h"

CMapFluid::CMapFluid() = default;

CMapFluid::~CMapFluid() = default;

bool CMapFluid::Fail(const std::string& message) {
  m_error = message;
  return false;
}

bool CMapFluid::LoadFluid(int index) {
  m_loaded = false;
  m_refrigerant = index;
  m_molarMass = 0;
  m_error.clear();
  if (index < 0 || index >= kRefrigTableSize)
    return Fail("No refrigerant of the list is chosen for the map.");
  // The list is read anew, so an edit of "Refrigerants.txt" counts from the next set-up.
  m_refrigerants = std::make_unique<CCycleDoc>(ProgramFolder() / "Refrigerants.txt");
  const double molarMass = m_refrigerants->m_dMolarMass[static_cast<std::size_t>(index)];
  if (!(molarMass > 0))
    return Fail("Refrigerant " + std::to_string(index) + " has no molar mass in the list.");

  CAnalysisApp& app = App();
  ClearRefrigStateError();
  LoadHelmholtzFluid(index);
  if (app.m_useRefprop) {
    // The library takes a listed mixture's fluid files from the document's table.
    CCycleDoc* const previous = app.m_pDoc;
    app.m_pDoc = m_refrigerants.get();
    SelectRefrigerant(app, index);
    app.m_pDoc = previous;
  }
  if (RefrigStateHasError()) return Fail(RefrigStateError());
  m_molarMass = molarMass;
  m_loaded = true;
  // A routine that holds no data for the fluid is found here rather than at every point.
  const double criticalT =
      m_refrigerants->m_pRefrigTable[static_cast<std::size_t>(index)].m_value[2];
  m_record = MapStateRecord{};
  m_record.T = criticalT > 0 ? 0.8 * criticalT : 250.0;
  if (!ComputeMapState(kMapDewPressure)) {
    m_loaded = false;
    m_molarMass = 0;
    return false;
  }
  return true;
}

bool CMapFluid::ComputeMapState(MapStateCode code) {
  if (!m_loaded) {
    return Fail(m_error.empty() ? "No refrigerant is set up for the map." : m_error);
  }
  static constexpr struct {
    MapStateCode code;
    int kind;
  } kKinds[] = {{kMapDewPressure, STATE_SAT_VAPOR_T},
                {kMapBubbleTemperature, STATE_SAT_LIQUID_P},
                {kMapTemperaturePressure, STATE_TP},
                {kMapPressureEntropy, STATE_PS}};
  int kind = 0;
  for (const auto& entry : kKinds) {
    if (entry.code == code) kind = entry.kind;
  }
  if (kind == 0) return Fail("There is no map state calculation " + std::to_string(code) + ".");

  double T = m_record.T, P = m_record.P, D = 0, h = m_record.h, s = m_record.s;
  double cp = 0, cv = 0, q = 0;
  ClearRefrigStateError();
  const int phase = ComputeRefrigState(kind, &T, &P, &D, &h, &s, &cp, &cv, &q);
  if (phase == REFRIG_STATE_FAILED || RefrigStateHasError()) {
    return Fail(RefrigStateHasError()
                    ? RefrigStateError()
                    : std::string("The refrigerant state could not be computed."));
  }
  for (double value : {T, P, D, h, s}) {
    if (!std::isfinite(value)) return Fail("The property routine returned no number for a state.");
  }
  m_record.T = T;
  m_record.P = P;
  m_record.h = h;
  m_record.s = s;
  if (code == kMapTemperaturePressure) {
    m_record.D = D;
    m_record.vapour = phase != 0;
  }
  return true;
}
