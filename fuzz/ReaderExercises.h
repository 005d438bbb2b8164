// Each reader of a file that users bring, fed with the bytes of one file and followed by what the
// program does next with what it read. The fuzz targets and the mutation tests share them. A call
// returns whether the reader accepted the bytes; it must never crash, hang or read outside its
// memory, whatever the bytes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace readers {

// The folder of the program's data (Refrigerants.txt, Maps/, Samples/) and of the fluid files.
struct DataFolders {
  std::filesystem::path data;
  std::filesystem::path fluids;
};
// Set once before the first exercise.
void SetDataFolders(const DataFolders &folders);

// An input file (.zeb): the read, then the conversion, the cabinet loads and the checks before a
// run; with `run`, a model that passes the checks is also run.
bool ExerciseInputFile(std::span<const char> bytes, bool run);

// A compressor map (.cmp): the read, applying the map and turning it into the run's grid, then
// interpolating in that grid.
bool ExerciseCompressorMap(std::span<const char> bytes);

// A refrigerant list (Refrigerants.txt): the parse, then the document's table built from it.
bool ExerciseRefrigerantList(std::span<const char> bytes);

// A fluid file: the parse with its critical point and saturation table, then a few property
// evaluations.
bool ExerciseFluidFile(std::span<const char> bytes);

// The mixture file: the parse, then a model of R32 and R125 built from it and evaluated.
bool ExerciseMixtureFile(std::span<const char> bytes);

}  // namespace readers
