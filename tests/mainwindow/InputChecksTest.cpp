#include <gtest/gtest.h>

#include <functional>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/InputFile.h"
#include "engine/CabinetLoads.h"
#include "engine/InputChecks.h"
#include "engine/RunSequence.h"
#include "platform/base/Archive.h"

namespace {

const std::filesystem::path kProgramDir = VEMO_PROGRAM_DIR;

// A sample model of a cabinet type, converted and with its loads computed, as before the checks.
class InputChecksTest : public ::testing::Test {
 protected:
  void Open(int type) {
    for (const auto& entry : std::filesystem::directory_iterator(kProgramDir / "Samples")) {
      CArchive ar(entry.path());
      if (ReadInputFile(ar, App()).Succeeded() && App().m_nCabinetType == type) return;
    }
    FAIL() << "no sample of type " << type;
  }
  InputCheckOutcome Check() {
    PrepareModel(doc, loads, App().m_nCabinetType);
    return RunInputChecks(App(), doc, loads);
  }
  CCycleDoc doc{kProgramDir / "Refrigerants.txt"};
  CCabinetLoads loads;
};

TEST_F(InputChecksTest, EverySamplePassesEveryCheck) {
  for (int type = 1; type <= 9; ++type) {
    Open(type);
    const InputCheckOutcome outcome = Check();
    EXPECT_FALSE(outcome.Failed()) << "type " << type << " code " << outcome.code;
  }
}

TEST_F(InputChecksTest, EachFaultGivesItsMessageAndSection) {
  struct Case {
    const char* what;
    int type;
    std::function<void(CAnalysisApp&)> spoil;
    int code;
    int section;
  };
  const std::vector<Case> cases = {
      {"interchanger 1.01", 1, [](CAnalysisApp& a) { a.m_ihxEffectiveness = "1.01"; }, 8, 11},
      {"humidity 95 %", 1, [](CAnalysisApp& a) { a.m_roomHumidity = "95"; }, 22, 3},
      {"room at 120 F", 1, [](CAnalysisApp& a) { a.m_tempRoomAir = "120"; }, 23, 4},
      {"cabinet at 55 F", 1, [](CAnalysisApp& a) { a.m_tempLowCompartment = "55"; }, 24, 4},
      {"zero width", 1, [](CAnalysisApp& a) { a.m_cabinetWidth = "0"; }, 51, 3},
      {"door wider than the cabinet", 1, [](CAnalysisApp& a) { a.m_frontDoorWidth = "200"; }, 51,
       3},
      {"door taller than the cabinet", 1, [](CAnalysisApp& a) { a.m_frontDoorHeight = "500"; }, 53,
       3},
      {"capacity factor 2", 1, [](CAnalysisApp& a) { a.m_capacityMult = "2"; }, 10, 10},
      {"upper set point below the lower", 9,
       [](CAnalysisApp& a) { a.m_tempMediumCompartment = "-10"; }, 29, 4},
      // Several faults: the last check's message, the section set last.
      {"humidity then room temperature", 1,
       [](CAnalysisApp& a) {
         a.m_roomHumidity = "95";
         a.m_tempRoomAir = "120";
       },
       23, 4},
  };
  for (const Case& c : cases) {
    Open(c.type);
    c.spoil(App());
    const InputCheckOutcome outcome = Check();
    EXPECT_EQ(outcome.code, c.code) << c.what;
    EXPECT_EQ(outcome.section, c.section) << c.what;
    EXPECT_FALSE(InputCheckMessage(outcome.code).empty()) << c.what;
  }
}

TEST_F(InputChecksTest, BoundsPassAsWritten) {
  struct Case {
    const char* what;
    std::function<void(CAnalysisApp&)> set;
  };
  const std::vector<Case> cases = {
      {"interchanger 1.0", [](CAnalysisApp& a) { a.m_ihxEffectiveness = "1.0"; }},
      {"humidity 90 %", [](CAnalysisApp& a) { a.m_roomHumidity = "90"; }},
      {"capacity factor 1.75", [](CAnalysisApp& a) { a.m_capacityMult = "1.75"; }},
      {"capacity factor 0.25", [](CAnalysisApp& a) { a.m_capacityMult = "0.25"; }},
  };
  for (const Case& c : cases) {
    Open(1);
    c.set(App());
    EXPECT_FALSE(Check().Failed()) << c.what;
  }
}

}  // namespace
