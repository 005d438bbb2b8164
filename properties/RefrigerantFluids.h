// The fluid files and composition that select a refrigerant in the fluid-property library.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CCycleDoc;

struct RefrigerantFluids {
  std::string files;              // one file per component, joined by '|'
  std::vector<double> fractions;  // mole fractions in file order
};

// Indices 0 to 6 are built in; higher indices come from the document's refrigerant table.
// Nothing when the index names no refrigerant with fluid files.
std::optional<RefrigerantFluids> FluidsOfRefrigerant(int index, const CCycleDoc* doc);
