// The counts of the input model (tubes, rows, circuits, wires, legs, channels, slits, openings,
// iterations): a file may hold any value, and the checks before a run judge them against the
// range the engine's sums can take.
#pragma once

class CAnalysisApp;

inline constexpr int kMaxInputCount = 10000;
// The iterations the solver may be allowed, as the convergence dialog takes them.
inline constexpr int kMinIterations = 1;
inline constexpr int kMaxIterations = 30;

// The input section of the last count that is negative or above kMaxInputCount; 0 when none.
int LastInputCountSectionOutOfRange(const CAnalysisApp& app);
