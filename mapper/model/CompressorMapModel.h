// The map utility's model: one compressor map as texts as typed and integer choices, with the
// state of the utility's file commands, and the window-free work of those commands.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CompressorMapFile.h"
#include "mapper/model/MapAnalysis.h"

// The storage keeps a seventh condenser row, which the map file does not hold.
inline constexpr int kModelCondRows = 7;
inline constexpr int kModelCells = kModelCondRows * kMapEvapColumns;

struct CompressorMapModel {
  std::string m_currentFile;
  std::string m_commandLineFile;
  int m_hasCommandLineFile = 0;
  int m_mapLoaded = 0;
  int m_firstUpdate = 0;
  int m_newMap = 0;
  std::string m_manufacturer, m_model, m_ratedCapacity, m_spareText, m_speed, m_voltage;
  int m_englishUnits = 0;
  int m_siUnits = 0;
  int m_refrigerant = 0;
  int m_suctionIsTemperature = 0;
  int m_liquidIsTemperature = 0;
  std::string m_suctionValue, m_liquidValue;
  double m_suctionNumber = 0;
  double m_liquidNumber = 0;
  int m_plotType = 0;
  int m_smoothingMethod = 0;
  int m_fitEachRow = 0;
  int m_fitAllPoints = 0;
  int m_evapColumns = 0;
  int m_condRows = 0;
  std::array<std::string, kModelCells> m_capacity;       // cell (r, c) at 8r + c
  std::array<std::string, 2 * kModelCondRows> m_condTemp;  // capacity, power block per row
  std::array<std::string, kMapEvapColumns> m_evapTemp;
  std::array<std::string, kModelCells> m_power;  // cell (r, c) at 8r + c
  // The analysis page's results for the smoothed-map page.
  MapAnalysis m_analysis;
  int m_helpContext = 0;
  int m_refrigFileRead = 0;
};

// What a file command did, and what to tell the user (empty: nothing to say).
struct MapCommandResult {
  bool done = false;
  std::string message;
};

// The folder where the map file dialogs start: "Maps" in the program folder.
std::filesystem::path MapsFolder();

// Puts the default map into the model. The rows are the six a map file holds.
void NewMap(CompressorMapModel& model);

// The analysis page's choices for a map just made or read: the capacity plot, the original
// data, and a fit over all temperatures.
void SetFirstAnalysisOptions(CompressorMapModel& model);

// The default temperatures and counts of a new map in the chosen units (English wins when
// both are set, as the pages never set both).
void SetDefaultTemperatures(CompressorMapModel& model, bool english, bool si);
// True while the temperatures and counts are those of one unit set's defaults: the user has
// typed none of them.
bool HasDefaultTemperatures(const CompressorMapModel& model);

// The map's file items, and the model taking them (the seventh row stays as it is).
CompressorMapStaging MapFileItemsOf(const CompressorMapModel& model);
void TakeMapFileItems(CompressorMapModel& model, const CompressorMapStaging& items);

std::vector<char> MapFileBytes(const CompressorMapModel& model);

// Reads a map file into the model. Only a whole map replaces the model (it then counts as read
// from a file); a file that cannot be read or is no map leaves the model and gives a message.
MapCommandResult ReadMapFile(CompressorMapModel& model, const std::filesystem::path& file);

// Writes the model to a file, replacing an older one only once the new content is complete.
MapCommandResult WriteMapFile(const CompressorMapModel& model, const std::filesystem::path& file);

// The file Save As writes for a chosen path: the name is cut at its second '.' and keeps its
// ".cmp" ending ("a.b.c.cmp" gives "a.b.cmp"); folder names are never changed.
std::filesystem::path MapSaveAsTarget(const std::filesystem::path& chosen);

// The question asked before Save As replaces an existing file under the cut name.
std::string MapReplaceQuestion(const std::filesystem::path& target);

// The question asked before a map file is deleted, and the deletion.
std::string MapDeleteQuestion(const std::filesystem::path& file);
MapCommandResult DeleteMapFile(const std::filesystem::path& file);

// The refrigerant names offered: the entries of "Refrigerants.txt" of the program folder in
// number order when it is read (the model notes that), else the six built-in names.
std::vector<std::string> MapRefrigerantNames(CompressorMapModel& model);

// The message filter of the map file dialogs.
inline constexpr const char* kMapFileFilter =
    "Compressor files (*.cmp) | *.cmp | All Files (*.*) | *.* ||";
