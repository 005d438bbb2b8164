// The numeric map of a compressor after a smaller map than the one before it: the smaller
// map's numbers, nothing of the earlier one, and the other compressor's map untouched.
#include <gtest/gtest.h>

#include "core/AnalysisApp.h"
#include "core/CompressorMapValues.h"

namespace {

TEST(CompressorMapValues, ASmallerMapLeavesNothingOfTheMapBefore) {
  CAnalysisApp& app = App();
  app.m_mapCapacityValue[5][7] = 99.0;
  app.m_mapEvapTempValue[7] = 99.0;
  app.m_mapPowerValueFF[0][0] = 7.0;
  app.m_cmpCondRows = 2;
  app.m_cmpEvapColumns = 3;
  app.m_mapCondTemp = {"90", "150", "?", "", "", ""};
  app.m_mapEvapTemp = {"-10.5", "0", "10", "20", "", "", "", ""};
  app.m_mapCapacity.fill("12");
  app.m_mapCapacity[8 + 2] = "2345.5";
  app.m_mapPower.fill("7");
  app.m_mapPower[1] = "abc";
  StoreCompressorMapValues(app, CompressorSection::Lower);
  EXPECT_EQ(app.m_mapCondTempValue, (std::array<double, 6>{90, 150, 0, 0, 0, 0}))
      << "cells beyond the rows are 0";
  EXPECT_EQ(app.m_mapEvapTempValue, (std::array<double, 8>{-10.5, 0, 10, 0, 0, 0, 0, 0}));
  EXPECT_EQ(app.m_mapCapacityValue[1][2], 2345.5);
  EXPECT_EQ(app.m_mapCapacityValue[0][3], 0.0);
  EXPECT_EQ(app.m_mapCapacityValue[5][7], 0.0);
  EXPECT_EQ(app.m_mapPowerValue[0][1], 0.0) << "a text that is no number";
  EXPECT_EQ(app.m_mapPowerValue[1][0], 7.0);
  EXPECT_EQ(app.m_mapPowerValueFF[0][0], 7.0);

  // Counts a foreign file may hold beyond the map's room read no further than the map.
  app.m_cmpCondRows = 40;
  app.m_cmpEvapColumns = -3;
  StoreCompressorMapValues(app, CompressorSection::Upper);
  EXPECT_EQ(app.m_mapCapacityValueFF[5][0], 0.0);
  EXPECT_EQ(app.m_mapCondTempValueFF[1], 150.0);
}

}  // namespace
