// The most memory this process has held so far, for bounds on what a reader may take.
#pragma once

#include <sys/resource.h>

inline long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Under the sanitizers code runs and holds memory several times over: bounds of time and memory
// scale by this much.
#ifdef VEMO_SANITIZE
inline constexpr double kSanitizerScale = 4;
#else
inline constexpr double kSanitizerScale = 1;
#endif
