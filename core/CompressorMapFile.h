// The compressor map file (".cmp"): reading it into the map staging block of the application
// object, and writing it (the map utility).
#pragma once

#include <array>
#include <string>

class CArchive;
class CAnalysisApp;

inline constexpr int kMapCondRows = 6;
inline constexpr int kMapEvapColumns = 8;
inline constexpr int kMapCells = kMapCondRows * kMapEvapColumns;

// The map staging block, apart from the application object so that a map is read whole
// before any of it is taken.
struct CompressorMapStaging {
  std::string manufacturer, model, capacityText, eer, speed, voltage;
  int englishUnits = 0;
  int siUnits = 0;
  int refrigerant = 0;
  int condRows = 0;
  int evapColumns = 0;
  std::array<std::string, 2 * kMapCondRows> condTemp;  // capacity-row, power-row pairs
  std::array<std::string, kMapEvapColumns> evapTemp;
  std::array<std::string, kMapCells> capacity;  // row-major
  std::array<std::string, kMapCells> power;     // row-major, cells 29 and 30 exchanged
  int suctionIsTemperature = 0;
  int liquidIsTemperature = 0;
  std::string suctionValue, liquidValue;
};

// Position in the staging power table of the power cell at `fileCell` of the file (and the
// reverse: the exchange is its own inverse).
constexpr int StagingPowerIndex(int fileCell) {
  return fileCell == 29 ? 30 : fileCell == 30 ? 29 : fileCell;
}

CompressorMapStaging StagingBlockOf(const CAnalysisApp& app);
void SetStagingBlock(CAnalysisApp& app, const CompressorMapStaging& map);

// The rating texts a file that ends before its rating items takes: the analysis program
// picks them by the map's units, the map utility gives both "90.0".
enum class MapRatingDefaults { ByUnits, Utility };

// Reads one map file over `map`. Returns an empty text when the map is whole, else what is
// wrong with the file; `map` is then partly overwritten and must not be used.
std::string ReadCompressorMap(CArchive& ar, CompressorMapStaging& map,
                              MapRatingDefaults defaults = MapRatingDefaults::ByUnits);

// Writes `map` as a whole map file, every row and column whatever the counts say.
void WriteCompressorMap(CArchive& ar, const CompressorMapStaging& map);
