// Every test starts on the model of a freshly started program: a field that one test sets, or
// that a file it reads does not hold, never reaches the next test of the same process.
#include "tests/support/FreshModel.h"

#include <gtest/gtest.h>

#include "core/AnalysisApp.h"

void StartFreshProgram() { App() = CAnalysisApp(); }

namespace {

class FreshModel : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { StartFreshProgram(); }
};

[[maybe_unused]] const bool kRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshModel);
  return true;
}();

}  // namespace
