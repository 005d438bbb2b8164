// A started program with the input sections' sheets of the real program and the sample maps
// in its folder: samples opened, File New of a cabinet type and the menu commands as a user
// gives them.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SheetDriver.h"
#include "cabinetinput/pages/Cabinet.h"
#include "core/CabinetTypes.h"
#include "core/InputFile.h"
#include "mainwindow/commands/CabinetDesignCommand.h"
#include "mainwindow/commands/CabinetHeatCommands.h"
#include "mainwindow/commands/CompartmentsCommand.h"
#include "mainwindow/commands/CycleDataCommands.h"
#include "mainwindow/commands/DoorsCommand.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "platform/base/Archive.h"
#include "resources/cabinetinput/CabinetInputPictures.h"
#include "tests/mainwindow/ProgramFixture.h"

inline const std::filesystem::path kDataFolder =
    std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "data";

// Every sample the program ships: one per cabinet type, then the two rating samples.
inline constexpr const char* kSamples[] = {
    "Upright with coil housing.zeb",  "Upright with interior coil.zeb",
    "Roll-in with coil housing.zeb",  "Back bar keg cooler.zeb",
    "Horizontal bottle cooler.zeb",   "Worktop undercounter.zeb",
    "Base model.zeb",                 "Milk cooler.zeb",
    "Over under dual-temp model.zeb", "Glass-door merchandiser.zeb",
    "Reach-in freezer.zeb",
};

// The menu commands of the input sections, in the menus' order.
inline constexpr UINT kSectionCommands[] = {ID_CABINET_DESIGN,   ID_COMPARTMENTS, ID_DOORS,
                                            ID_TEMPERATURES,     ID_ACCESSORIES,  ID_ANTI_SWEAT,
                                            ID_CYCLE_PARAMETERS, ID_EVAPORATOR,   ID_CONDENSER,
                                            ID_COMPRESSOR,       ID_INTERCHANGER};

class SectionCommandsFixture : public ProgramFixture {
 protected:
  void Begin() {
    // The compressor sheet finds the samples' maps in the program folder.
    std::filesystem::copy(kDataFolder / "Maps", m_root / "program" / "Maps",
                          std::filesystem::copy_options::recursive);
    Start();
    CCycleView* view = &View();
    view->SetSectionSheet(1, CabinetDesignCommand(view));
    view->SetSectionSheet(2, CompartmentsCommand(view));
    view->SetSectionSheet(3, DoorsCommand(view));
    view->SetSectionSheet(4, TemperaturesCommand(view));
    view->SetSectionSheet(5, AccessoriesCommand(view));
    view->SetSectionSheet(6, AntiSweatCommand(view));
    view->SetSectionSheet(7, CycleParametersCommand(view));
    view->SetSectionSheet(8, EvaporatorCommand(view));
    view->SetSectionSheet(9, CondenserCommand(view));
    view->SetSectionSheet(10, CompressorCommand(view));
    view->SetSectionSheet(11, InterchangerCommand(view));
  }

  void Command(UINT id) {
    Frame().SendMessage(WM_COMMAND, id);
    ProcessPostedMessages();
  }

  // File Open of a sample of the data folder.
  void Open(const std::string& sample) { OpenFile(kDataFolder / "Samples" / sample); }

  void OpenFile(const std::filesystem::path& file) {
    m_prompts.m_files.push_back(file);
    Command(ID_FILE_OPEN);
    ASSERT_TRUE(m_prompts.m_files.empty());
    ASSERT_EQ(App().m_bDataLoaded, 1) << file;
  }

  // File New, then the cabinet type clicked in Cabinet Design and the sheet finished.
  void FileNewOfType(int type) {
    Command(ID_FILE_NEW);
    m_prompts.m_modalScripts.push_back([type](CDialog& dialog) {
      auto& sheet = dynamic_cast<CCabinet&>(dialog);
      const auto& target = kTypeTargets[static_cast<std::size_t>(type - 1)];
      ClickAt(sheet.m_shell, (target[0] + target[2]) / 2, (target[1] + target[3]) / 2);
      PressAndSettle(sheet, ID_WIZFINISH);
    });
    Command(ID_CABINET_DESIGN);
    ASSERT_EQ(App().m_nCabinetType, type);
  }

  // A File New model has no compressor map: it runs on the maps of its type's sample, chosen
  // as the compressor sheet chooses them.
  static void ChooseTheSampleMaps(int type) {
    CAnalysisApp sample;
    CArchive ar(kDataFolder / "Samples" / kSamples[type - 1]);
    ASSERT_TRUE(ReadInputFile(ar, sample).Succeeded());
    CAnalysisApp& app = App();
    app.m_mapFile = sample.m_mapFile;
    app.m_mapFileFF = sample.m_mapFileFF;
    app.m_mapListIndex = sample.m_mapListIndex;
    app.m_mapListIndexFF = sample.m_mapListIndexFF;
    app.m_mapChosen = 1;
    app.m_mapChosenFF = type == CabinetType::overUnder ? 1 : 0;
  }

  static std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};
