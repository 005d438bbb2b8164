// Every reader of a file that users bring, fed with damaged copies of the samples it finds: flipped
// bits, files cut short, lengths and counts set to 0, -1 and 2^31-1, pieces of two files joined.
// None may crash or read outside its memory (CI runs these under the sanitizers); what a reader
// accepts must be safe to use.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "core/InputFile.h"
#include "core/InputFileItems.h"
#include "core/InputFileLimits.h"
#include "fuzz/ReaderExercises.h"
#include "fuzz/SampleMutations.h"
#include "platform/base/Archive.h"

namespace {

namespace fs = std::filesystem;
using readers::Bytes;
using readers::FieldKind;

const fs::path kSourceRoot = fs::path(VEMO_TEST_DATA_DIR).parent_path().parent_path();
const fs::path kFluids = kSourceRoot / "platform" / "fluidlib" / "fluids";

class ReaderMutations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { readers::SetDataFolders({kSourceRoot / "data", kFluids}); }
};

Bytes FileBytes(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a folder with the given extension, in name order; new samples join by themselves.
std::vector<Bytes> SamplesIn(const fs::path &folder, const std::string &extension) {
  std::vector<fs::path> files;
  for (const auto &entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Bytes> samples;
  for (const fs::path &file : files) samples.push_back(FileBytes(file));
  return samples;
}

std::vector<FieldKind> InputFileFields() {
  std::vector<FieldKind> fields = {FieldKind::kInt};  // the version
  for (const InputItem &item : InputFileItems()) {
    fields.push_back(item.field.index() == 0 ? FieldKind::kText : FieldKind::kInt);
  }
  return fields;
}

std::vector<FieldKind> CompressorMapFields() {
  std::vector<FieldKind> fields(6, FieldKind::kText);
  fields.insert(fields.end(), 5, FieldKind::kInt);
  fields.insert(fields.end(), 20 + 48 + 48, FieldKind::kText);
  fields.insert(fields.end(), 2, FieldKind::kInt);
  fields.insert(fields.end(), 2, FieldKind::kText);
  return fields;
}

// Copies of each sample: `flips` with flipped bits, `cuts` cut short, `fields` fields each set to
// 0, -1 and 2^31-1, and `splices` joined from two samples. An archive's fields are of the given
// kinds; without kinds the samples are text and their numbers are the fields.
readers::MutationPlan Plan(int flips, int cuts, int fields, int splices,
                           std::vector<FieldKind> archiveFields = {}) {
  readers::MutationPlan plan;
  plan.format =
      archiveFields.empty() ? readers::SampleFormat::kText : readers::SampleFormat::kArchive;
  plan.fields = std::move(archiveFields);
  plan.flipsPerSample = flips;
  plan.cutsPerSample = cuts;
  plan.fieldsPerSample = fields;
  plan.splices = splices;
  return plan;
}

// The samples must read; their copies only must not fault.
void FeedMutations(const std::vector<Bytes> &samples, const readers::MutationPlan &plan,
                   bool (*exercise)(std::span<const char>)) {
  for (const Bytes &sample : samples) ASSERT_TRUE(exercise(sample));
  for (const Bytes &bytes : readers::MutatedSamples(samples, plan)) exercise(bytes);
}

// An accepted model holds each code in its range and each two-state flag as 0 or 1.
void ExpectSafeModel(const std::string &where) {
  auto copy = std::make_unique<CAnalysisApp>(App());
  auto defaults = std::make_unique<CAnalysisApp>();
  OnFileNew(*defaults, true);
  const auto replaced = ReplaceOutOfRangeCodes(*copy, *defaults);
  EXPECT_TRUE(replaced.empty()) << where << DescribeReplacedInputs(replaced);
  for (int flag : {App().m_wireOneSide, App().m_wireOneSideFF, App().m_staticWiresOneSide}) {
    EXPECT_TRUE(flag == 0 || flag == 1) << where;
  }
}

TEST_F(ReaderMutations, InputFiles) {
  std::vector<Bytes> samples = SamplesIn(kSourceRoot / "data" / "Samples", ".zeb");
  samples.push_back(FileBytes(fs::path(VEMO_TEST_DATA_DIR) / "FileNew.zeb"));
  ASSERT_GE(samples.size(), 2u);
  for (const Bytes &sample : samples) ASSERT_TRUE(readers::ExerciseInputFile(sample, false));

  const std::vector<Bytes> mutated =
      readers::MutatedSamples(samples, Plan(96, 32, 48, 160, InputFileFields()));
  // Every sixteenth copy that passes the checks is also run.
  for (std::size_t i = 0; i < mutated.size(); ++i) {
    if (readers::ExerciseInputFile(mutated[i], i % 16 == 0)) {
      ExpectSafeModel("copy " + std::to_string(i));
    }
  }
}

TEST_F(ReaderMutations, CompressorMaps) {
  const std::vector<Bytes> samples = SamplesIn(kSourceRoot / "data" / "Maps", ".cmp");
  ASSERT_GE(samples.size(), 2u);
  FeedMutations(samples, Plan(160, 48, 96, 160, CompressorMapFields()),
                readers::ExerciseCompressorMap);
}

TEST_F(ReaderMutations, RefrigerantLists) {
  const std::vector<Bytes> samples = {
      FileBytes(kSourceRoot / "data" / "Refrigerants.txt"),
      FileBytes(fs::path(VEMO_TEST_DATA_DIR) / "refrigerants_crlf.txt")};
  FeedMutations(samples, Plan(320, 80, 160, 160), readers::ExerciseRefrigerantList);
}

TEST_F(ReaderMutations, FluidFiles) {
  // Two fluids: one of power and exponential terms only, one with every kind of term.
  const std::vector<Bytes> samples = {FileBytes(kFluids / "R32.fld"),
                                      FileBytes(kFluids / "CO2.fld")};
  FeedMutations(samples, Plan(48, 24, 32, 32), readers::ExerciseFluidFile);
}

TEST_F(ReaderMutations, MixtureFiles) {
  const std::vector<Bytes> samples = {FileBytes(kFluids / "HMX.BNC")};
  FeedMutations(samples, Plan(320, 80, 200, 80), readers::ExerciseMixtureFile);
}

// The faults that files from the field showed, each read the way the program reads it.
TEST_F(ReaderMutations, ReproducersFromTheField) {
  // A wire condenser whose one-side flag holds 2^31-1, run after the checks.
  const std::vector<Bytes> samples = SamplesIn(kSourceRoot / "data" / "Samples", ".zeb");
  ASSERT_FALSE(samples.empty());
  CArchive sample(samples.front());
  ASSERT_TRUE(ReadInputFile(sample, App()).Succeeded());
  App().m_wireOneSide = INT_MAX;
  App().m_wireOneSideFF = INT_MAX;
  CArchive written;
  WriteInputFile(written, App());
  EXPECT_TRUE(readers::ExerciseInputFile(written.Bytes(), true));
  EXPECT_EQ(App().m_wireOneSide, 0);
  EXPECT_EQ(App().m_wireOneSideFF, 0);

  // Term exponents that reached outside the tables or overflowed.
  auto withLine = [](const fs::path &file, const std::string &start, const std::string &line) {
    const Bytes bytes = FileBytes(file);
    std::string text(bytes.begin(), bytes.end());
    const std::size_t at = text.find("\n" + start) + 1;
    text.replace(at, text.find('\n', at) - at, line);
    return Bytes(text.begin(), text.end());
  };
  for (const char *line : {"power 0.5 1.0 -40 0 0", "power 0.5 1.0 1e20 0 0",
                           "power 0.5 1.0 1 46341 0", "power 0.5 1.0 2.7 1 0"}) {
    EXPECT_FALSE(readers::ExerciseFluidFile(withLine(kFluids / "R32.fld", "power ", line))) << line;
  }
  EXPECT_FALSE(
      readers::ExerciseMixtureFile(withLine(kFluids / "HMX.BNC", "term ", "term 0.1 1.0 2 46341")));

  // Files that fuzzing found, each read, checked and run.
  for (const Bytes &bytes : SamplesIn(fs::path(VEMO_TEST_DATA_DIR) / "reader-regressions", ".zeb"))
    readers::ExerciseInputFile(bytes, true);

  // Repeated entry numbers count once.
  std::string list;
  for (int n : {0, 1, 2, 1, 1, 3}) {
    list += std::to_string(n) + "\nR" + std::to_string(n) + "\n1\n1\nR32.fld\n1\n2\n3\n4\n\n";
  }
  EXPECT_TRUE(readers::ExerciseRefrigerantList(Bytes(list.begin(), list.end())));
}

}  // namespace
