// What the map page checks before a map is analysed, and how messages name a map's rows and
// points.
#pragma once

#include <string>
#include <vector>

struct CompressorMapModel;

// "Condenser 100.0 F" and "Condenser 100.0 F, evaporator -10.0 F" (" C" for an SI map).
std::string MapRowName(bool english, double condTemp);
std::string MapPointName(bool english, double condTemp, double evapTemp);

// The largest capacity or power a cell may hold, in any of the map's units: far above any
// compressor, and low enough that the reduction's sums stay finite.
inline constexpr double kLargestMapValue = 1e9;

// What keeps the map's rows and columns in use from being analysed, as the user is told it;
// empty when they may be. In this order: temperatures that are not numbers; the first
// condenser temperature below a rating liquid temperature; temperatures out of ascending order;
// capacities or powers that are not numbers above 0 and up to kLargestMapValue. Cells are
// named all together, as UnsavableMapCellsMessage names them.
std::string MapEntryFault(const CompressorMapModel& model);

// Every cell in use that a map file must not hold, one line each, naming the cell: a
// temperature that is not a number, a capacity or power that is not a number above 0 and up to
// kLargestMapValue. Empty when the map may be saved.
std::vector<std::string> UnsavableMapCells(const CompressorMapModel& model);

// The cells of UnsavableMapCells under a heading that begins with what was refused ("The map
// is not saved"), as many as a message box shows; empty when there are none.
std::string UnsavableMapCellsMessage(const CompressorMapModel& model, const std::string& refused);

// A heading over the first lines of a list, one a line, and how many more there are.
std::string ListedProblems(const std::string& heading, const std::vector<std::string>& lines);
