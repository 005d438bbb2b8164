// The whole preparation of a run on a new model: File New, the SI conversion, LoadInputs and
// the compute routine of each cabinet type.
#include <gtest/gtest.h>

#include <cmath>

#include "CabinetLoadsFixture.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"

using namespace cabinet_fixture;

namespace {

class CabinetLoadsFileNew : public ::testing::TestWithParam<int> {
 protected:
  void Prepare(int type) {
    OnFileNew(App(), false);
    App().m_nCabinetType = type;
    m_doc.ConvertInputs();
    m_loads.LoadInputs(m_doc);
    Compute(m_loads);
  }
  CCycleDoc m_doc{std::filesystem::path(VEMO_TEST_DATA_DIR) / "no-refrigerant-list.txt"};
  CCabinetLoads m_loads;
};

TEST_P(CabinetLoadsFileNew, NewModelGivesFiniteLoadsThatAddUp) {
  const int type = GetParam();
  Prepare(type);
  const CCabinetLoads& c = m_loads;
  ASSERT_TRUE(c.m_inputError.empty()) << c.m_inputError;
  for (double v : AllResults(c)) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(c.m_tRoom, 305.37, 1e-9);        // 90 F
  EXPECT_DOUBLE_EQ(c.m_defrostAvgPower, 7.5);  // electric defrost, 10 min of 450 W every 10 h
  EXPECT_GT(c.m_qSides[0], 0.0);
  EXPECT_GT(c.m_qBottom[0], 0.0);
  EXPECT_GT(c.m_qFrontDoors[0], 0.0);
  EXPECT_GT(c.m_qTotal[0], 0.0);
  EXPECT_NEAR(c.m_qTotal[0], SumOfComponents(c, 0), 1e-9 * c.m_qTotal[0]);
  if (type == CabinetType::overUnder) {
    EXPECT_GT(c.m_qTotal[1], 0.0);
    EXPECT_NEAR(c.m_qTotal[1], SumOfComponents(c, 1), 1e-9 * c.m_qTotal[1]);
  }
  // The door-opening model found the compartments where the load model left them.
  EXPECT_EQ(m_doc.m_innerVolume, c.m_innerVolume);
  EXPECT_EQ(m_doc.m_innerSurface, c.m_innerSurface);
  EXPECT_NEAR(c.m_innerVolume, 10.0 * 0.001 / 0.035315, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Types1To9, CabinetLoadsFileNew,
                         ::testing::Range<int>(CabinetType::uprightCoilHousing,
                                               CabinetType::overUnder + 1));

TEST_F(CabinetLoadsFileNew, ConvertedInputsMatchTheHandConvertedCabinet) {
  Prepare(CabinetType::worktop);
  // Same top wall as worked by hand from the default texts.
  EXPECT_NEAR(m_loads.m_qTop[0], kWorktopTopWall, kWorktopTopWallTolerance);
  EXPECT_EQ(m_loads.m_nDoorEntries, 1);  // one solid full door, none at the back

  Prepare(CabinetType::backBar);
  EXPECT_NEAR(m_loads.m_width, (26.0 - 11.0) * kInch, 1e-15);  // compartment beside it
  EXPECT_EQ(m_loads.m_tBelowBottom, m_loads.m_tCompressorSpace);

  Prepare(CabinetType::uprightCoilHousing);
  EXPECT_EQ(m_loads.m_nFrontEntries, 1);
  EXPECT_EQ(m_loads.m_nBackEntries, 1);
  EXPECT_EQ(m_loads.m_qBack[0], 0.0);
  EXPECT_EQ(m_loads.m_tBelowBottom, m_loads.m_tRoom);
}

TEST_F(CabinetLoadsFileNew, PreparingAgainForgetsTheEarlierType) {
  Prepare(CabinetType::milkCooler);
  ASSERT_GT(m_loads.m_qFrontWall, 0.0);
  Prepare(CabinetType::uprightCoilHousing);
  EXPECT_EQ(m_loads.m_qFrontWall, 0.0);
  EXPECT_EQ(m_loads.m_qBackPanel, 0.0);
  EXPECT_EQ(m_loads.m_solverAreaFront, 0.0);
}

}  // namespace
