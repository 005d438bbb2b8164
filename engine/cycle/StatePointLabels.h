// The state points a loop's table shows, in its order, by their number in the loop's arrays
// (1-based) and their short name.
#pragma once

#include <array>
#include <string>

struct StatePointLabel {
  int point;
  const char* name;
};

inline constexpr std::array<StatePointLabel, 12> kStatePointLabels = {{
    {1, "Comp In"},
    {2, "Comp Out"},
    {3, "Cond In"},
    {4, "Cond Dew"},
    {5, "Cond Bub"},
    {6, "Cond Out"},
    {7, "Int In"},
    {8, "Subcool"},
    {12, "Evap In"},
    {13, "Evap Dew"},
    {14, "Evap Out"},
    {15, "Int Out"},
}};

// "  1  Comp In", "12  Evap In"
inline std::string ReportStatePointText(const StatePointLabel& label) {
  return (label.point < 10 ? "  " : "") + std::to_string(label.point) + "  " + label.name;
}

// " 1 Comp In", "12 Evap In"
inline std::string WorkbookStatePointText(const StatePointLabel& label) {
  return (label.point < 10 ? " " : "") + std::to_string(label.point) + " " + label.name;
}
