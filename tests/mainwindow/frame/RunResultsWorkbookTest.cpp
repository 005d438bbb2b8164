// A run from the window leaves its results workbook in the results folder of the profile.
#include <QSettings>

#include "core/CabinetTypes.h"
#include "tests/mainwindow/RunControlFixture.h"

namespace {

// Counts the boxes by a part of their text, so a box that adds a path or a reason around the
// sentence still counts. Expecting an exact count also catches a failure told twice.
int SaveFailures(const ScriptedPrompts& prompts) {
  int count = 0;
  for (const MessageBoxRecord& box : prompts.m_messages)
    if (box.text.find("The results workbook could not be saved.") != std::string::npos) ++count;
  return count;
}

// Lists the folder without going into subfolders. With the error code overload a folder that
// cannot be opened gives an empty list instead of an exception, so the test then fails on its
// count.
std::vector<std::filesystem::path> Workbooks(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    if (entry.path().extension() == ".xlsx") found.push_back(entry.path());
  return found;
}

}  // namespace

TEST_F(RunControlFixture, SuccessfulRunSavesItsWorkbookInTheResultsFolder) {
  const std::filesystem::path folder =
      View()->m_profile->value("directory/path").toString().toStdString();
  // Checked before the run, so that a profile without a usable folder is reported here and not as
  // a missing workbook.
  ASSERT_FALSE(folder.empty());
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  const auto found = Workbooks(folder);
  ASSERT_EQ(found.size(), 1u);
  // rfind with position 0 can match only at the start, so 0 means that the name begins with the
  // file title and an underscore.
  EXPECT_EQ(found[0].filename().string().rfind(App().m_strFileTitle + "_", 0), 0u);
  // The workbook reads back with its summary.
  workbook::Application app;
  auto book = app.GetWorkbooks().Open(found[0]);
  EXPECT_EQ(book->ActiveSheet().Cells(2, 1).Value(), "VEMO Cabinet Loads and Cycle Analysis");
  EXPECT_EQ(SaveFailures(m_prompts), 0);
}

TEST_F(RunControlFixture, UnwritableResultsFolderIsToldAndTheResultsStay) {
  // This folder is not made here, and the last check requires that the run does not make it
  // either.
  const std::filesystem::path missing = m_dir.path().toStdString() + "/no such folder";
  View()->m_profile->setValue("directory/path", QString::fromStdString(missing.string()));
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  EXPECT_EQ(SaveFailures(m_prompts), 1);
  // The failed save must not cost the user the run: the results remain valid and the reports
  // desktop is shown.
  EXPECT_EQ(View()->m_bResultsValid, 1);
  EXPECT_EQ(View()->m_nDesktopMode, kReportsDesktop);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// A model whose number is still the "???" of File New is saved as Untitled, not as "____".
TEST_F(RunControlFixture, ARunOfAModelWithoutANumberSavesAnUntitledWorkbook) {
  const std::filesystem::path folder =
      View()->m_profile->value("directory/path").toString().toStdString();
  ASSERT_TRUE(OpenSample(CabinetType::milkCooler));
  App().m_strFileTitle = "???";
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  const auto found = Workbooks(folder);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].filename().string().rfind("Untitled_", 0), 0u) << found[0].filename();
  EXPECT_EQ(SaveFailures(m_prompts), 0);
}
