#include <gtest/gtest.h>

#include <type_traits>

#include "CoilStepFluid.h"
#include "core/CabinetTypes.h"
#include "engine/coils/CondenserModelDesign.h"
#include "engine/coils/EvaporatorModelDesign.h"

namespace {

// The builders only read the model: they take it as a constant.
static_assert(std::is_invocable_r_v<CondenserDesign, decltype(&CondenserDesignOf), const CCycleDoc&,
                                    const CondenserSection&>);
static_assert(
    std::is_invocable_r_v<EvaporatorDesign, decltype(&EvaporatorDesignOf), const CAnalysisApp&,
                          const CCycleDoc&, const EvaporatorSection&, Compartment, double>);

class CoilDesignSections : public DefaultModel {
 protected:
  void SetUp() override {
    DefaultModel::SetUp();
    doc.m_nCabinetType = CabinetType::overUnder;
    doc.m_cycleConfig = 1;
    doc.m_refrigIndex = 0;    // R134a below
    doc.m_refrigIndexFF = 2;  // R290 above
  }
  CondenserDesign Condenser(const CondenserSection& section) const {
    return CondenserDesignOf(doc, section);
  }
  EvaporatorDesign Evaporator(const EvaporatorSection& section) const {
    return EvaporatorDesignOf(App(), doc, section, Compartment::Medium, 0.3);
  }
};

// A dual-loop model whose loops use different refrigerants: each coil rates with its own.
TEST_F(CoilDesignSections, EachLoopsCoilsTakeTheirLoopsRefrigerant) {
  EXPECT_EQ(Condenser(kLowerCondenser).refrigIndex, 0);
  EXPECT_EQ(Evaporator(kLowerEvaporator).refrigIndex, 0);
  EXPECT_EQ(Condenser(kUpperCondenser).refrigIndex, 2);
  EXPECT_EQ(Evaporator(kUpperEvaporator).refrigIndex, 2);
}

// Inputs of the upper section reach the upper coils and leave the lower coils as they were,
// and the lower section's inputs likewise.
TEST_F(CoilDesignSections, EachSectionsInputsReachOnlyItsOwnCoils) {
  struct Case {
    const char* what;
    void (*change)(CCycleDoc&);
    bool upper;
    bool (*seen)(const CondenserDesign&, const EvaporatorDesign&);
  };
  const Case cases[] = {
      {"condenser tube", [](CCycleDoc& d) { d.m_condTubeODFFMm = 9.5; }, true,
       [](const CondenserDesign& c, const EvaporatorDesign&) { return c.tubeODMm == 9.5; }},
      {"condenser plain fin",
       [](CCycleDoc& d) {
         d.m_condFinTypeFF = 3;
         d.m_condPlainFinsPerInchFFPitchMm = 2.1;
       },
       true,
       [](const CondenserDesign& c, const EvaporatorDesign&) {
         return c.airSide == CondenserAirSideKind::PlateFin && c.finPitchMm == 2.1;
       }},
      {"condenser fan at rest", [](CCycleDoc& d) { d.m_condFanSpeedFF = 0; }, true,
       [](const CondenserDesign& c, const EvaporatorDesign&) { return c.airflowLps == 0; }},
      {"evaporator herringbone fin",
       [](CCycleDoc& d) {
         d.m_evapFinTypeFF = 2;
         d.m_evapBoneFinDepthFFMm = 1.5;
         d.m_evapBoneHalfWaveFFMm = 3;
       },
       true,
       [](const CondenserDesign&, const EvaporatorDesign& e) {
         return e.kind == EvaporatorKind::FanCoil && e.tanTheta == 0.5;
       }},
      {"evaporator specified air side", [](CCycleDoc& d) { d.m_evapUserAirSideFF = 1; }, true,
       [](const CondenserDesign&, const EvaporatorDesign& e) {
         return e.kind == EvaporatorKind::Specified;
       }},
      {"lower condenser multiplier", [](CCycleDoc& d) { d.m_condUAMult = 1.7; }, false,
       [](const CondenserDesign& c, const EvaporatorDesign&) { return c.uaMult == 1.7; }},
      {"lower evaporator rows", [](CCycleDoc& d) { d.m_evapRowsDeep = 7; }, false,
       [](const CondenserDesign&, const EvaporatorDesign& e) { return e.rowsDeep == 7; }},
  };
  for (const Case& c : cases) {
    SetUp();
    const CondenserDesign lowerCond = Condenser(kLowerCondenser);
    const EvaporatorDesign lowerEvap = Evaporator(kLowerEvaporator);
    const CondenserDesign upperCond = Condenser(kUpperCondenser);
    const EvaporatorDesign upperEvap = Evaporator(kUpperEvaporator);
    c.change(doc);
    const auto& ownCond = c.upper ? kUpperCondenser : kLowerCondenser;
    const auto& ownEvap = c.upper ? kUpperEvaporator : kLowerEvaporator;
    EXPECT_TRUE(c.seen(Condenser(ownCond), Evaporator(ownEvap))) << c.what;
    EXPECT_EQ(Condenser(c.upper ? kLowerCondenser : kUpperCondenser),
              c.upper ? lowerCond : upperCond)
        << c.what;
    EXPECT_EQ(Evaporator(c.upper ? kLowerEvaporator : kUpperEvaporator),
              c.upper ? lowerEvap : upperEvap)
        << c.what;
  }
}

// The block of a cabinet type may specify its own air side; the builder says so in the coil it
// returns and leaves the model's flags as they are.
TEST_F(CoilDesignSections, ABlocksSpecifiedAirSideLeavesTheModelAlone) {
  doc.m_nCabinetType = CabinetType::uprightInteriorCoil;
  doc.m_evapArrangementType2 = 0;
  App().m_evapUserAirSide = 0;
  App().m_type2UserAirSide = 1;
  const EvaporatorDesign coil =
      EvaporatorDesignOf(App(), doc, kLowerEvaporator, Compartment::Low, 0.3);
  App().m_type2UserAirSide = 0;
  EXPECT_EQ(coil.kind, EvaporatorKind::Specified);
  EXPECT_EQ(coil.airSideCode, kUserAirSideCode);
  EXPECT_EQ(App().m_evapUserAirSide, 0);
}

}  // namespace
