// Every input section opened, walked page by page and confirmed without an edit leaves the model
// as it was: the saved file is the same byte for byte, the inputs do not count as changed and a
// sample's daily energy is the same. Over every sample and File New of every cabinet type.
#include <QTest>

#include <string>
#include <variant>
#include <vector>

#include "SectionCommandsFixture.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputFileItems.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/RunSequence.h"
#include "platform/ui/PropertySheet.h"
#include "tests/support/FreshModel.h"

namespace {

namespace fs = std::filesystem;

// Next to the last page, then Finish; a plain dialog is confirmed with OK.
void WalkAndConfirm(CDialog& dialog) {
  auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
  if (!sheet) {
    PressAndSettle(dialog, IDOK);
    return;
  }
  for (int step = 0; step < 40 && IsShown(dialog, ID_WIZNEXT) &&
                     dialog.GetDlgItem(ID_WIZNEXT)->IsWindowEnabled();
       ++step) {
    const CPropertyPage* before = sheet->GetActivePage();
    PressAndSettle(dialog, ID_WIZNEXT);
    if (sheet->GetActivePage() == before) {
      ADD_FAILURE() << "Next stays on page " << step << " of " << dialog.GetWindowText();
      break;
    }
  }
  PressAndSettle(dialog, ID_WIZFINISH);
}

// The file items (numbered from 1) whose values differ between two saved files, read apart.
std::string DifferingItems(const std::vector<char>& a, const std::vector<char>& b) {
  CAnalysisApp first;
  CAnalysisApp second;
  CArchive inA(a);
  CArchive inB(b);
  ReadInputFile(inA, first);
  ReadInputFile(inB, second);
  std::string items;
  const auto all = InputFileItems();
  for (std::size_t k = 0; k < all.size(); ++k) {
    const bool same = std::visit(
        [&](auto field) { return first.*field == second.*field; }, all[k].field);
    if (!same) items += " " + std::to_string(k + 1);
  }
  return items;
}

class NoEditFinish : public SectionCommandsFixture {
 protected:
  // File Open of the file, then File Save over it: the file must come out as it went in.
  void ExpectOpenAndSaveKeepTheBytes(const fs::path& file) {
    const std::vector<char> written = Bytes(file);
    ASSERT_FALSE(written.empty()) << file;
    m_prompts.m_files.push_back(file);
    Command(ID_FILE_OPEN);
    ASSERT_EQ(App().m_bDataLoaded, 1) << file;
    // Gone first, so that only this Save can bring it back.
    fs::remove(file);
    Command(ID_FILE_SAVE);
    ASSERT_TRUE(fs::exists(file));
    const std::vector<char> saved = Bytes(file);
    EXPECT_TRUE(saved == written) << "items" << DifferingItems(written, saved);
  }

  static std::vector<char> Saved() {
    CArchive ar;
    WriteInputFile(ar, App());
    return ar.Bytes();
  }

  // Every section in the order of the view's lists, each confirmed without an edit; after each
  // the saved file is still the one of the model as it was opened.
  void ConfirmEverySection() {
    const std::vector<char> before = Saved();
    for (const UINT id : kSectionCommands) {
      const std::size_t modalsBefore = m_prompts.m_modalTemplates.size();
      m_prompts.m_modalScripts.push_back([](CDialog& dialog) {
        WalkAndConfirm(dialog);
        ProcessPostedMessages();
      });
      Command(id);
      EXPECT_TRUE(m_prompts.m_modalScripts.empty()) << "command " << id << " opened no sheet";
      m_prompts.m_modalScripts.clear();
      EXPECT_GT(m_prompts.m_modalTemplates.size(), modalsBefore);
      EXPECT_TRUE(Saved() == before)
          << "command " << id << " changed file items" << DifferingItems(before, Saved());
    }
    EXPECT_EQ(View().m_bInputsChanged, 0);
  }

  // kWh/day of the single or lower section plus the upper one, as the run computes them.
  static double DailyEnergy() {
    CAnalysisApp& app = App();
    const fs::path folder = app.m_szProgramFolder;
    app.m_szProgramFolder = kDataFolder;
    CCycleDoc doc(kDataFolder / "Refrigerants.txt");
    CCabinetLoads loads;
    CCycleSolver solver;
    const RunOutcome out = RunSimulation(doc, loads, solver, nullptr);
    app.m_szProgramFolder = folder;
    EXPECT_TRUE(out.Succeeded());
    return out.energy.Total() + out.energyUpper.Total();
  }
};

TEST_F(NoEditFinish, EverySampleStaysAsItWas) {
  Begin();
  for (const char* sample : kSamples) {
    SCOPED_TRACE(sample);
    Open(sample);
    App().m_useRefprop = 0;
    const double energyBefore = DailyEnergy();
    Open(sample);
    App().m_useRefprop = 0;
    ConfirmEverySection();
    EXPECT_EQ(DailyEnergy(), energyBefore);
  }
}

// Each type in the program as it starts, since File New leaves what no default covers (the
// flags the pages derive) as the model before had it.
TEST_F(NoEditFinish, FileNewOfEveryCabinetTypeStaysAsItWas) {
  StartFreshProgram();  // whatever the tests before this one in the process left
  Begin();
  const CAnalysisApp started = App();
  for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
    SCOPED_TRACE("cabinet type " + std::to_string(type));
    App() = started;
    ASSERT_NO_FATAL_FAILURE(FileNewOfType(type));
    View().m_bInputsChanged = 0;
    ConfirmEverySection();
  }
}

}  // namespace

namespace {

// Whatever Open derives from a file, the samples and a saved File New model already hold: an
// Open and Save changes not one byte of them.
TEST_F(NoEditFinish, OpenAndSaveKeepEverySampleAndEveryFileNewTypeByteForByte) {
  Begin();
  const fs::path files = m_root / "program" / "Files";
  fs::create_directories(files);
  for (const char* sample : kSamples) {
    SCOPED_TRACE(sample);
    fs::copy_file(kDataFolder / "Samples" / sample, files / sample);
    ExpectOpenAndSaveKeepTheBytes(files / sample);
  }
  const CAnalysisApp started = App();
  for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
    SCOPED_TRACE("cabinet type " + std::to_string(type));
    App() = started;
    ASSERT_NO_FATAL_FAILURE(FileNewOfType(type));
    const fs::path file = files / ("new " + std::to_string(type) + ".zeb");
    m_prompts.m_files.push_back(file);
    Command(ID_FILE_SAVE_AS);
    ExpectOpenAndSaveKeepTheBytes(file);
  }
}

}  // namespace
