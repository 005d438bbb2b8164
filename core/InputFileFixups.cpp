#include "core/InputFileFixups.h"

#include <array>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"

void RepairInputFlags(CAnalysisApp& app) {
  constexpr std::array kFlags = {
      &CAnalysisApp::m_doorDataDoubleDrawers,  &CAnalysisApp::m_doorDataFrenchDoors,
      &CAnalysisApp::m_staticWiresOneSide,     &CAnalysisApp::m_specifyInitialCondTemp,
      &CAnalysisApp::m_specifyInitialEvapTemp, &CAnalysisApp::m_overrideEvapDP,
      &CAnalysisApp::m_overrideCondDP,
      // The wire condenser's air side counts the wire rows as this flag plus one.
      &CAnalysisApp::m_wireOneSide,            &CAnalysisApp::m_wireOneSideFF,
  };
  for (int CAnalysisApp::*flag : kFlags) {
    if (app.*flag != 0 && app.*flag != 1) app.*flag = 0;
  }
}

namespace {

struct ServingEvaporator {
  int CAnalysisApp::*fanOffWithCompressor;
  std::string CAnalysisApp::*fanEfficiency;
};

// The evaporator page whose fan settings apply to a cabinet type; none for other types.
const ServingEvaporator* EvaporatorServing(int cabinetType) {
  static constexpr ServingEvaporator kUpright{&CAnalysisApp::m_uprightFanOffWithCompressor,
                                              &CAnalysisApp::m_uprightFanEfficiency};
  static constexpr ServingEvaporator kInteriorCoil{&CAnalysisApp::m_type2FanOffWithCompressor,
                                                   &CAnalysisApp::m_type2FanEfficiency};
  static constexpr ServingEvaporator kChest{&CAnalysisApp::m_chestFanOffWithCompressor,
                                            &CAnalysisApp::m_chestFanEfficiency};
  static constexpr ServingEvaporator kMilk{&CAnalysisApp::m_milkFanOffWithCompressor,
                                           &CAnalysisApp::m_milkFanEfficiency};
  static constexpr ServingEvaporator kDualLoop{&CAnalysisApp::m_evapFanOffWithCompressor,
                                               &CAnalysisApp::m_evapFanEfficiency};
  switch (cabinetType) {
    case CabinetType::uprightCoilHousing:
    case CabinetType::rollInCoilHousing:
    case CabinetType::backBar:
    case CabinetType::worktop:
    case CabinetType::baseModel: return &kUpright;
    case CabinetType::uprightInteriorCoil: return &kInteriorCoil;
    case CabinetType::bottleCooler: return &kChest;
    case CabinetType::milkCooler: return &kMilk;
    case CabinetType::overUnder: return &kDualLoop;
    default:
      return nullptr;
  }
}

}  // namespace

void ApplyPostLoadFixup(CAnalysisApp& app) {
  const int type = app.m_nCabinetType;
  app.m_compartmentInCabinet = HasCompressorCompartment(type) ? 1 : 0;

  if (const ServingEvaporator* serving = EvaporatorServing(type)) {
    app.m_currentEvapFanOffWithCompressor = app.*serving->fanOffWithCompressor;
    app.m_currentEvapFanEfficiency = app.*serving->fanEfficiency;
  }
  if (type == CabinetType::overUnder) {
    app.m_currentEvapFanOffWithCompressorFF = app.m_evapFanOffWithCompressorFF;
    app.m_currentEvapFanEfficiencyFF = app.m_evapFanEfficiencyFF;
  }
}

namespace {

// The pair of door-layout codes (below) of each cabinet type; -1 for none.
constexpr int kPairOfType[] = {-1, 0, 0, 0, 1, 2, 3, 3, 4, 5};

int DoorLayoutPairOf(int type) {
  return IsCabinetType(type) ? kPairOfType[type] : -1;
}

}  // namespace

bool SameDoorLayoutCodes(int typeA, int typeB) {
  return DoorLayoutPairOf(typeA) == DoorLayoutPairOf(typeB);
}

void ClearOtherDoorLayouts(CAnalysisApp& app) {
  struct LayoutPair {
    int CAnalysisApp::*front;
    int CAnalysisApp::*back;
  };
  // One pair per group of cabinet types, in the order of DoorLayoutPairOf.
  static constexpr LayoutPair kPairs[] = {
      {&CAnalysisApp::m_doorLayout1, &CAnalysisApp::m_doorLayoutBack1},
      {&CAnalysisApp::m_doorLayout4, &CAnalysisApp::m_doorLayoutBack4},
      {&CAnalysisApp::m_doorLayout5, &CAnalysisApp::m_doorLayoutBack5},
      {&CAnalysisApp::m_doorLayout6, &CAnalysisApp::m_doorLayoutBack6},
      {&CAnalysisApp::m_doorLayout8, &CAnalysisApp::m_doorLayoutBack8},
      {&CAnalysisApp::m_doorLayout9, &CAnalysisApp::m_doorLayoutBack9},
  };
  const int pair = DoorLayoutPairOf(app.m_nCabinetType);
  if (pair < 0) return;
  const auto kept = static_cast<std::size_t>(pair);
  for (std::size_t i = 0; i < std::size(kPairs); ++i) {
    if (i == kept) continue;
    app.*kPairs[i].front = 0;
    app.*kPairs[i].back = 0;
  }
}

void DeriveFromCabinetType(CAnalysisApp& app) {
  ApplyPostLoadFixup(app);
  ClearOtherDoorLayouts(app);
}
