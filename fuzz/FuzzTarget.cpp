// The libFuzzer entry of one reader; VEMO_FUZZ_EXERCISE names its exercise.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/ReaderExercises.h"

namespace {

// VEMO_FUZZ_RUN must be set only for an exercise that takes the second argument.
bool Exercise(std::span<const char> bytes) {
#if VEMO_FUZZ_RUN
  return readers::VEMO_FUZZ_EXERCISE(bytes, true);
#else
  return readers::VEMO_FUZZ_EXERCISE(bytes);
#endif
}

}  // namespace

// libFuzzer calls this once before the first input, so the folders are known when the exercises
// build their document.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  readers::SetDataFolders({VEMO_SOURCE_DATA_DIR, VEMO_SOURCE_FLUID_DIR});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  Exercise({reinterpret_cast<const char *>(data), size});
  return 0;
}
