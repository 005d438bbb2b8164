// A small English R134a map on the fluid library of the program tree, with the refrigerant list
// of the source data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "mapper/analysis/MapFluid.h"
#include "mapper/analysis/MapReduction.h"
#include "mapper/model/CompressorMapModel.h"
#include "platform/base/ProgramFolder.h"
#include "properties/RefpropLib.h"
#include "tests/engine/RunSequenceFixture.h"

class MapAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolderForTests(kSourceDataFolder);
    CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
    App().m_useRefprop = 1;
    NewMap(model);
    // Rated at 90 F return gas and 90 F liquid.
    model.m_suctionNumber = 90;
    model.m_liquidNumber = 90;
    model.m_condRows = 3;
    model.m_evapColumns = 4;
    for (int r = 0; r < 3; ++r) {
      const double tc = 100 + 10 * r;
      model.m_condTemp[2 * r] = model.m_condTemp[2 * r + 1] = FormatNumber(tc, -1);
      for (int c = 0; c < 4; ++c) {
        const double te = -10 + 10 * c;
        SetCell(r, c, 3000 + 110 * te - 15 * (tc - 100), 420 + 3 * te + 4 * (tc - 100));
      }
    }
    for (int c = 0; c < 4; ++c) model.m_evapTemp[c] = FormatNumber(-10 + 10 * c, -1);
  }
  void TearDown() override {
    CRefpropLib::SetLibraryName("libvemofluid.so");
    SetProgramFolderForTests({});
  }

  void SetCell(int r, int c, double capacity, double power) {
    model.m_capacity[8 * r + c] = FormatNumber(capacity, -1);
    model.m_power[8 * r + c] = FormatNumber(power, -1);
  }

  // The page's order: load, reduce and fit.
  MapReduction& Reduce() {
    EXPECT_TRUE(fluid.LoadFluid(model.m_refrigerant)) << fluid.Error();
    reduction.LoadMapValues(false);
    reduction.FitEfficiencies();
    return reduction;
  }

  CompressorMapModel model;
  CMapFluid fluid;
  MapReduction reduction{model, fluid};
};
