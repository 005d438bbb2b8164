/*
 * Opens the system's maths library through the wrapper and checks lookup, failed opens and moves.
 * A lookup gives null for an unknown name and also when no library is open. Error holds the reason
 * after a failed open.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/base/SharedLibrary.h"

namespace {

using CosineFunction = double (*)(double);

TEST(SharedLibraryTest, FindsExportedFunctionsAndNothingElse) {
  CSharedLibrary library;
  ASSERT_TRUE(library.Open("libm.so.6")) << library.Error();
  // The cast is unchecked, so the type must match the C signature of cos.
  const auto cosine = reinterpret_cast<CosineFunction>(library.Symbol("cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(library.Symbol("NoSuchRoutine"), nullptr);
}

TEST(SharedLibraryTest, FailureTellsWhy) {
  CSharedLibrary library;
  EXPECT_FALSE(library.Open("/nonexistent/libnothing.so"));
  EXPECT_FALSE(library.IsOpen());
  EXPECT_NE(library.Error().find("libnothing"), std::string::npos) << library.Error();
  EXPECT_EQ(library.Symbol("cos"), nullptr);

  // An empty name must not hand back the running program's own symbols.
  EXPECT_FALSE(library.Open(""));
  EXPECT_FALSE(library.Error().empty());
}

TEST(SharedLibraryTest, MovingHandsOverTheLibrary) {
  CSharedLibrary first;
  ASSERT_TRUE(first.Open("libm.so.6"));
  CSharedLibrary second(std::move(first));
  EXPECT_FALSE(first.IsOpen());
  ASSERT_TRUE(second.IsOpen());
  CSharedLibrary third;
  third = std::move(second);
  EXPECT_FALSE(second.IsOpen());
  EXPECT_NE(third.Symbol("cos"), nullptr);
  // After closing, the lookup must give null rather than an address into an unloaded library.
  third.Close();
  EXPECT_EQ(third.Symbol("cos"), nullptr);
}

}  // namespace
