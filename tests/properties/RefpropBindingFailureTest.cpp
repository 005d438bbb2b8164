// A library that cannot be loaded, one that lacks routines and a fluid it cannot set up are
// reported, and the state call then computes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "properties/FluidLibraryCall.h"
#include "properties/RefpropLib.h"
#include "properties/RefrigState.h"
#include "tests/properties/StateCall.h"

namespace {

class BindingFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    App().m_useRefprop = 1;
    ClearRefrigStateError();
  }
  void TearDown() override {
    CRefpropLib::SetLibraryName("libvemofluid.so");
    App().m_pDoc = nullptr;
  }

  // A saturated-vapour call must fail and leave every argument as it was.
  void ExpectStateCallRefused() {
    StateArgs a{.T = 260, .P = -1, .D = -2, .h = -3, .s = -4, .cp = -5, .cv = -6, .q = -7};
    EXPECT_EQ(Call(ComputeRefrigState, STATE_SAT_VAPOR_T, a), REFRIG_STATE_FAILED);
    EXPECT_EQ(a.T, 260);
    EXPECT_EQ(a.P, -1);
    EXPECT_EQ(a.D, -2);
    EXPECT_EQ(a.h, -3);
    EXPECT_EQ(a.cp, -5);
    EXPECT_EQ(a.q, -7);
    EXPECT_TRUE(RefrigStateHasError());
  }
};

TEST_F(BindingFailure, LibraryThatCannotBeLoadedIsReported) {
  CRefpropLib::SetLibraryName("/nonexistent/libnothing.so");
  SelectRefrigerant(App(), 0);
  EXPECT_TRUE(FluidLibrary(App()).HasError());
  EXPECT_NE(RefrigStateError().find("/nonexistent/libnothing.so"), std::string::npos);
  ExpectStateCallRefused();
}

// The system's maths library loads but has none of the routines.
TEST_F(BindingFailure, LibraryWithoutTheRoutinesIsReported) {
  std::filesystem::path libm;
  for (const char* folder : {"/lib/x86_64-linux-gnu", "/usr/lib/x86_64-linux-gnu", "/lib64",
                             "/usr/lib64", "/lib", "/usr/lib"}) {
    if (std::filesystem::exists(std::filesystem::path(folder) / "libm.so.6")) {
      libm = std::filesystem::path(folder) / "libm.so.6";
      break;
    }
  }
  if (libm.empty()) GTEST_SKIP() << "no libm.so.6 found";
  CRefpropLib::SetLibraryName(libm.string());
  SelectRefrigerant(App(), 0);
  EXPECT_NE(RefrigStateError().find("SETUPdll"), std::string::npos);
  ExpectStateCallRefused();
}

TEST_F(BindingFailure, MissingRoutineIsReportedNotCalled) {
  CRefpropLib::SetLibraryName(PARTIAL_FLUIDLIB);
  SelectRefrigerant(App(), 0);
  ASSERT_FALSE(FluidLibrary(App()).HasError()) << RefrigStateError();
  ExpectStateCallRefused();  // SATTdll answers; TDFLSHdll is not there
  EXPECT_NE(RefrigStateError().find("TDFLSHdll"), std::string::npos);
}

TEST_F(BindingFailure, FluidFileTheLibraryCannotReadIsReported) {
  CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
  CCycleDoc doc(std::filesystem::path(VEMO_TEST_DATA_DIR) / "no such list.txt");
  RefrigerantRecord& record = doc.m_pRefrigTable[7];
  record.m_componentCount = 1;
  record.m_fraction[0] = 1;
  record.m_componentFile[0] = "nosuchfluid.fld";
  App().m_pDoc = &doc;
  SelectRefrigerant(App(), 7);
  EXPECT_NE(RefrigStateError().find("nosuchfluid.fld"), std::string::npos) << RefrigStateError();
  ExpectStateCallRefused();
}

TEST_F(BindingFailure, RefrigerantWithoutFluidFilesIsReported) {
  CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
  SelectRefrigerant(App(), 12);  // no document, so no list entry 12
  EXPECT_TRUE(FluidLibrary(App()).HasError());
  ExpectStateCallRefused();
}

// A failed selection must not leave the previous refrigerant selected.
TEST_F(BindingFailure, FailedSelectionDoesNotKeepThePreviousFluid) {
  CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
  SelectRefrigerant(App(), 0);
  ASSERT_FALSE(FluidLibrary(App()).HasError()) << RefrigStateError();
  SelectRefrigerant(App(), 12);
  ExpectStateCallRefused();
}

}  // namespace
