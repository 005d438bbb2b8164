#include <gtest/gtest.h>

#include "tests/engine/SampleSweep.h"

namespace {

// Every sample over the temperatures a user may enter converges; where a compressor runs all
// the time the capacity warning says so; the coils' air and refrigerant heats balance within
// 0.1 %. Under the sanitizers only every n-th point runs.
#ifdef VEMO_SANITIZE
constexpr int kStride = 23;
#else
constexpr int kStride = 1;
#endif
constexpr double kBalanceLimit = 0.001;

class SampleSweep : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(SampleSweep, EveryPointConvergesAndBalances) {
  const auto [index, fluidLibrary] = GetParam();
  const SweepSample& sample = SweepSamples()[index];
  for (const SweepPoint& point : SweepPoints(sample, kStride)) {
    const SweepVerdict v = RunSweepPoint(sample, point, fluidLibrary);
    SCOPED_TRACE(std::string(sample.file) + " air " + FormatNumber(point.airF, 0) +
                 " F, cabinet " + FormatNumber(point.cabinetF, 0) + " F");
    EXPECT_TRUE(v.converged) << v.message;
    if (v.converged) {
      EXPECT_LE(v.worstBalance, kBalanceLimit);
      EXPECT_EQ(v.capacityWarning, v.dutyAtOne);
    }
  }
}

// A compressor too small for its cabinet, in either loop, still gives a converged run: its
// compressor runs all the time and the capacity warning says so.
TEST_P(SampleSweep, UndersizedCompressorsConvergeAtFullDuty) {
  const auto [index, fluidLibrary] = GetParam();
  const SweepSample& sample = SweepSamples()[index];
  const bool dual = std::string(sample.file) == "Over under dual-temp model.zeb";
  for (const bool upper : {false, true}) {
    if (upper && !dual) continue;
    for (const double multiplier : {0.25, 0.3, 0.4, 0.5, 0.6}) {
      const SweepVerdict v = RunUndersizedPoint(sample, multiplier, upper, fluidLibrary);
      SCOPED_TRACE(std::string(sample.file) + (upper ? " upper" : " lower") +
                   " loop, capacity x " + FormatNumber(multiplier, 2));
      EXPECT_TRUE(v.converged) << v.message;
      if (v.converged) {
        EXPECT_EQ(v.capacityWarning, v.dutyAtOne);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSweep,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(
                                                                    SweepSamples().size())),
                                            ::testing::Bool()),
                         [](const auto& info) { return SampleRoutineName(info); });

}  // namespace
