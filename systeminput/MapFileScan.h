// The map files of the program's "Maps" folder with the header texts read from each, as the
// compressor map lists show them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/MapFolderListing.h"

class CCycleDoc;

// One listed map file: texts in list column order (title, model, refrigerant, voltage, speed,
// capacity in Btu/h, EER in Btu/h per W).
struct MapFileRow {
  std::array<std::string, 7> texts;
  // Empty when the file was read whole; otherwise why it cannot serve as a map.
  std::string fault;

  // The name in the folder, its extension in whatever case it was written.
  std::string file;

  // RefrigerantIndex of a map read whole; -1 for a file that cannot serve as a map.
  int refrigerant = -1;

  const std::string& Title() const { return texts[0]; }
  const std::string& FileName() const { return file; }
};

struct MapFolderScan {
  std::vector<MapFileRow> rows;
  // False when the program has no "Maps" folder.
  bool folderFound = false;
};

// Lists the plain ".cmp" files of the Maps folder by name without
// regard to case (the file system's order is no order), at most `capacity` of them; each file
// is read through the document's map reader, which leaves the last one read in the
// application object's map fields.
MapFolderScan ScanMapFiles(CCycleDoc& doc, std::size_t capacity);
