// Tests of the state call with our fluid library selected, able to switch to the own equation.
#pragma once

#include <gtest/gtest.h>

#include "core/AnalysisApp.h"
#include "properties/Helmholtz.h"
#include "properties/FluidLibraryCall.h"
#include "properties/RefpropLib.h"
#include "properties/RefrigState.h"
#include "tests/properties/StateCall.h"

class LibraryPath : public ::testing::Test {
 protected:
  void SetUp() override {
    CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
    App().m_useRefprop = 1;
    ASSERT_TRUE(Select(0)) << RefrigStateError();
  }
  void TearDown() override { CRefpropLib::SetLibraryName("libvemofluid.so"); }

  // Selects the refrigerant in both routines; false when the library refused it.
  bool Select(int index) {
    ClearRefrigStateError();
    LoadHelmholtzFluid(index);
    SelectRefrigerant(App(), index);
    return !FluidLibrary(App()).HasError();
  }

  int Library(int kind, StateArgs& a) {
    App().m_useRefprop = 1;
    return Call(ComputeRefrigState, kind, a);
  }
  int Own(int kind, StateArgs& a) {
    App().m_useRefprop = 0;
    const int result = Call(ComputeRefrigState, kind, a);
    App().m_useRefprop = 1;
    return result;
  }
};
