// Writes one sample input file per cabinet type: the File New model with the cabinet type,
// its refrigerator category and cycle, and the sample compressor maps chosen, so that a user
// can open it and run at once. The File New doors fit the upright cabinets only; the other
// types get doors that fit their cabinet (see data/Samples/README.txt). Each file holds what
// the input pages would store for it, so that opening a section and finishing it without an
// edit changes nothing: the values the pages derive from the others are set as they set them.
//
//   sampleinputs <output folder>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleCodes.h"
#include "core/InputDefaults.h"
#include "core/InputFile.h"
#include "core/InputTable.h"
#include "core/MapFolderListing.h"
#include "core/RefrigerantList.h"
#include "platform/base/Archive.h"

namespace {

constexpr const char* kLowerMap = "Sample R134a 2.5cc.cmp";
constexpr const char* kUpperMap = "Sample R134a 2cc.cmp";

const char* const kFileNames[9] = {
    "Upright with coil housing.zeb",
    "Upright with interior coil.zeb",
    "Roll-in with coil housing.zeb",
    "Back bar keg cooler.zeb",
    "Horizontal bottle cooler.zeb",
    "Worktop undercounter.zeb",
    "Base model.zeb",
    "Milk cooler.zeb",
    "Over under dual-temp model.zeb",
};

// Door sizes (in) that pass the door checks in the File New cabinet, 62.25 in high and 26 in
// wide with 6.03 in top and 5.08 in bottom walls, of the types whose File New doors do not.
void FitDoors(CAnalysisApp& app, int type) {
  switch (type) {
    case CabinetType::backBar:  // two doors in the 15 in beside the compressor compartment, front
                                // and back, below the top wall
      TextOf(app, Input::frontDoorWidth) = TextOf(app, Input::backDoorWidth) = "7.00";
      TextOf(app, Input::frontDoorHeight) = TextOf(app, Input::backDoorHeight) = "55.0";
      // A back bar has two or three door sections; the design page sets the mullion flags and
      // the anti-sweat page counts the mullions.
      WholeOf(app, Input::doorSections) = 2;
      WholeOf(app, Input::doorFlagB2) = WholeOf(app, Input::doorFlagB4) = 1;
      WholeOf(app, Input::antiSweatDoorFlag5) = 1;
      break;
    case CabinetType::bottleCooler:  // the sliding doors' frame covers the 4.76 in side walls
      TextOf(app, Input::doorFrameWidth) = "5.0";
      break;
    case CabinetType::worktop:  // below the top wall; the door page gives the back column the
                                // front's height
      TextOf(app, Input::frontDoorHeight) = TextOf(app, Input::backDoorHeight) = "55.0";
      break;
    case CabinetType::baseModel:  // 15 in beside the compressor compartment, below the top wall
      TextOf(app, Input::frontDoorWidth) = "14.00";
      TextOf(app, Input::frontDoorHeight) = TextOf(app, Input::backDoorHeight) = "55.0";
      break;
    case CabinetType::overUnder:  // the separating wall lies 40 in below the top: 40 in doors
                                  // above, 20 in below
      TextOf(app, Input::upperFrontDoorHeight) = TextOf(app, Input::upperBackDoorHeight) = "40.0";
      TextOf(app, Input::frontDoorHeight) = TextOf(app, Input::backDoorHeight) = "20.0";
      break;
    default:
      break;
  }
}

// File New set to a cabinet type as the Cabinet Design page sets it: the refrigerator category
// and cycle of the type, and what File Open derives from the type, so that Open and Save of the
// sample write it back byte for byte.
CAnalysisApp NewModelOfType(int type) {
  CAnalysisApp app;
  OnFileNew(app, false);
  const int fileNewType = WholeOf(app, Input::nCabinetType);
  WholeOf(app, Input::nCabinetType) = type;
  const CycleCodes codes = CycleCodesOf(type);
  WholeOf(app, Input::refrigCategory) = codes.category;
  WholeOf(app, Input::cycleType) = codes.cycleType;
  TakeChosenCabinetType(app, fileNewType);
  return app;
}

// What the reports and the input summary print for a sample, in place of File New's request
// for a description: which cabinet it is (`what`), its size and refrigerant, and that it is a
// sample. Read from the model, so that it follows a change of the sample.
std::string SampleDescription(const CAnalysisApp& app, const std::string& what) {
  // The samples use built-in refrigerants only.
  const auto refrigerant = [&app](Input id) {
    return BuiltInRefrigerants().at(static_cast<std::size_t>(WholeOf(app, id))).m_name;
  };
  std::string refrigerants = "refrigerant " + refrigerant(Input::refrigIndex);
  if (WholeOf(app, Input::nCabinetType) == CabinetType::overUnder) {
    refrigerants = refrigerant(Input::refrigIndex) == refrigerant(Input::refrigIndexFF)
                       ? refrigerants + " in both sections"
                       : "refrigerants " + refrigerant(Input::refrigIndex) + " (lower section) and " +
                             refrigerant(Input::refrigIndexFF) + " (upper section)";
  }
  return "Sample model: " + what + ", " + TextOf(app, Input::cabinetWidth) + " in wide, " +
         TextOf(app, Input::cabinetDepth) + " in deep, " + TextOf(app, Input::cabinetHeight) +
         " in high, " + refrigerants +
         ". A sample for learning the program, not a model of a real cabinet.";
}

// The positions (from 1) of the chosen maps in the compressor pages' list of the Maps folder
// beside the samples, which those pages store with the choice.
void SetMapListIndices(CAnalysisApp& app, const std::filesystem::path& maps) {
  const auto titles = ListMapFileTitles(maps, SIZE_MAX).value_or(std::vector<std::string>{});
  const auto indexOf = [&titles](const std::string& file) {
    for (std::size_t i = 0; i < titles.size(); ++i) {
      if (titles[i] + ".cmp" == file) return static_cast<int>(i) + 1;
    }
    return 0;
  };
  WholeOf(app, Input::mapListIndex) = indexOf(TextOf(app, Input::mapFile));
  if (WholeOf(app, Input::mapChosenFF))
    WholeOf(app, Input::mapListIndexFF) = indexOf(TextOf(app, Input::mapFileFF));
}

// The two samples beyond one per cabinet type: uprights with coil housing as users rate them.
void WriteRatingSamples(const std::filesystem::path& folder) {
  struct Sample {
    const char* file;
    const char* what;
    void (*set)(CAnalysisApp&);
  };
  const Sample samples[] = {
      {"Glass-door merchandiser.zeb",
       "Glass-door merchandiser (upright with coil housing, full glass front door)",
       [](CAnalysisApp& app) {
         WholeOf(app, Input::doorLayout1) = 2;  // full glass door
         WholeOf(app, Input::doorFlagA1) = 1;   // as the door page marks a glass front
         WholeOf(app, Input::antiSweatDoorFlag3) = 1;
         TextOf(app, Input::mapFile) = "Sample R134a 4cc.cmp";
       }},
      {"Reach-in freezer.zeb", "Reach-in freezer (upright with coil housing)",
       [](CAnalysisApp& app) {
         TextOf(app, Input::tempLowCompartment) = TextOf(app, Input::tempLow) = "-0.4";  // -18 C
         WholeOf(app, Input::refrigIndex) = 2;                                           // R290
         TextOf(app, Input::mapFile) = "Sample R290 freezer 9cc.cmp";
       }},
  };
  for (const Sample& sample : samples) {
    CAnalysisApp app = NewModelOfType(CabinetType::uprightCoilHousing);
    WholeOf(app, Input::mapChosen) = 1;
    // Two evaporator circuits: one File New circuit of 1/4 in tubing loses more than a quarter
    // of the suction pressure at the flow these compressors pump through it.
    WholeOf(app, Input::evapCircuits) = 2;
    sample.set(app);
    TextOf(app, Input::strDescription) = SampleDescription(app, sample.what);
    SetMapListIndices(app, folder.parent_path() / "Maps");
    CArchive ar;
    WriteInputFile(ar, app);
    ar.SaveTo(folder / sample.file);
    std::printf("%s\n", sample.file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sampleinputs <output folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const int type : kCabinetTypes) {
    CAnalysisApp app = NewModelOfType(type);
    // The bottle cooler's small load: with the larger compressor its outer loop swings between
    // two evaporating temperatures on the fluid library instead of converging.
    TextOf(app, Input::mapFile) = type == CabinetType::bottleCooler ? kUpperMap : kLowerMap;
    WholeOf(app, Input::mapChosen) = 1;
    FitDoors(app, type);
    if (type == CabinetType::overUnder) {
      TextOf(app, Input::mapFileFF) = kUpperMap;
      WholeOf(app, Input::mapChosenFF) = 1;
    }
    TextOf(app, Input::strDescription) =
        SampleDescription(app, CabinetTypeName(type, CabinetNameStyle::sentence));
    SetMapListIndices(app, folder.parent_path() / "Maps");
    CArchive ar;
    WriteInputFile(ar, app);
    ar.SaveTo(folder / kFileNames[type - 1]);
    std::printf("%s\n", kFileNames[type - 1]);
  }
  WriteRatingSamples(folder);
  return 0;
}
