// The most memory this process has held so far, for bounds on what a reader may take.
#pragma once

#include <sys/resource.h>

inline long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
