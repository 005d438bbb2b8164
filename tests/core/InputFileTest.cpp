/*
 * Exercises WriteInputFile and ReadInputFile, which store a CAnalysisApp as a version number
 * followed by numbered items. Files come either from the program's writer through Written, or from
 * ItemFile, which encodes items by hand so that a mistake shared by writer and reader can still
 * show. Read turns bytes back into a model, and the tests look at the status, the message and the
 * fields. A Written snapshot of PreviousModel, compared before and after, shows that a refused
 * file changed nothing. ItemFile takes the type of each item from kItemKinds and acceptable codes
 * from InputTable, so both must follow the file layout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "core/InputFile.h"
#include "core/InputFileItems.h"
#include "core/InputTable.h"
#include "core/TextLimits.h"
#include "platform/base/Archive.h"

namespace {

// Kind of each item of the file, text (T) or int (I), one string per group of items.
const std::string kItemKinds =
    "TIIIITTTTITT"  // 1-12
    "TTTITTTTIITT"  // 13-24
    "TTTTTTTTTTTT"  // 25-36
    "TTTTTTIITTTT"  // 37-48
    "TTITTTTITTIT"  // 49-60
    "TTTTTITTTTTT"  // 61-72
    "TITITTTTTTTT"  // 73-84
    "ITIITITTTTIT"  // 85-96
    "TTTITTTTTTTI"  // 97-108
    "IITTTTTTTTTT"  // 109-120
    "TTTTTTTTTTIT"  // 121-132
    "TTTITTTTTTIT"  // 133-144
    "ITITTITTTTII"  // 145-156
    "TTTTTITTTTII"  // 157-168
    "TTIITTTTTTTT"  // 169-180
    "TTTTTITTTTTT"  // 181-192
    "TTTTTTTTTITT"  // 193-204
    "ITTTTTIITTTT"  // 205-216
    "ITTTTIITTTTT"  // 217-228
    "TTTTTTTTTIII"  // 229-240
    "TTITTITTTTTI"  // 241-252
    "ITTIITTTTTTT"  // 253-264
    "TTTTTTTTTTIT"  // 265-276
    "TTTTTTTTTITT"  // 277-288
    "TIITTTTTTTTT"  // 289-300
    "TIITIITTTTTT"  // 301-312
    "ITTTTTTTTTTT"  // 313-324
    "TTIIIITTTTTT"  // 325-336
    "TTTTTTTTTTTT"  // 337-348
    "TTTTTTTTTTTT"  // 349-360
    "TITTTTTTTTTT"  // 361-372
    "TTTITTTTTTTT"  // 373-384
    "TTTTTTTTTTTT"  // 385-396
    "TTTTTTTTTTTT"  // 397-408
    "TTTTTTTTTTTT"  // 409-420
    "TTTTITIITTTT"  // 421-432
    "TTTTTTTITITI"  // 433-444
    "IITTIIITTTII"  // 445-456
    "TTTTITTITTIT"  // 457-468
    "TITT"          // 469-472
    "IIITTITTTTTT"  // 473-484
    "TTIITTTTIITT"  // 485-496
    "TTITTITTTTTT"  // 497-508
    "ITTTTITITIIT"  // 509-520
    "TITTTTTTTTTT"  // 521-532
    "TTTTTIIIIIII"  // 533-544
    "IIIIIIITTTTT"  // 545-556
    "TTTTTTTTTTTT"  // 557-568
    "TTTTTTTIIITT"  // 569-580
    "TTTTTT"        // 581-586
    "IIIITTTTTTTT"  // 587-598
    "TTTTTTTIIIII"  // 599-610
    "IIIIIIITTTTT"  // 611-622
    "TTTTTTTTTT"    // 623-632
    "ITTTTTTTTIII"  // 633-644
    "IIIIIIIITTTT"  // 645-656
    "TTTTTTTTTTTT"  // 657-668
    "TTTTT"         // 669-673
    "TTTTTTT"       // 674-680
    "T"             // 681
    "IIII"          // 682-685
    "TTT"           // 686-688
    "TIIIIT"        // 689-694
    "TTTTTTTT"      // 695-702
    "T"             // 703
    "I"             // 704
    "TT"            // 705-706
    "I"             // 707
    "I"             // 708
    "TTITTTITTTTT"  // 709-720
    "T"             // 721
    "TTTTTTTTTTTT"  // 722-733
    "TT"            // 734-735
    "I"             // 736
    "TTTT"          // 737-740
    ;

// Number of items a file of each version 0 to 18 holds.
constexpr int kItemsOfVersion[] = {472, 586, 632, 673, 680, 681, 685, 688, 694, 702,
                                   703, 704, 706, 707, 708, 721, 735, 736, 740};

// Encodes a file from the byte rules alone: ints 4 bytes little-endian, texts with a one-byte
// length (all texts here are short).
class HandBuiltFile {
 public:
  // The lowest byte goes first: 740 is 0x2E4 and becomes E4 02 00 00. The conversion to unsigned
  // keeps the shifts well defined for negative numbers, so -1 becomes four FF bytes.
  void Int(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  }
  // The length must stay below 255 because a first byte of FF announces a wider length prefix,
  // which this class does not write. A fatal assertion needs a function returning void, and it
  // leaves only this function, not the calling test.
  void Text(const std::string& text) {
    ASSERT_LT(text.size(), 255u);
    m_bytes.push_back(static_cast<char>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
  }
  // Appends bytes as they are, without a length prefix, for data that is not an item.
  void Raw(const std::string& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
  std::vector<char> Bytes() const { return m_bytes; }

 private:
  std::vector<char> m_bytes;
};

// Items 3 and 4, the refrigerator category and the cycle type, as the program writes them for a
// cabinet type (item 313): the over / under model's dual loop, the bottle cooler's category,
// a single loop of category 2 for every other type.
std::map<int, int> CycleFieldsOfType(int cabinetType) {
  if (cabinetType == CabinetType::overUnder) {
    // Keys are item numbers counted from 1, as in kItemKinds. Here both values are 1; the bottle
    // cooler gets 3 and 0, and the remaining types get 2 and 0.
    return {{3, RefrigeratorCategory::dualLoop}, {4, CycleType::dualLoop}};
  }
  if (cabinetType == CabinetType::bottleCooler) {
    return {{3, RefrigeratorCategory::bottleCooler}, {4, CycleType::singleEvaporator}};
  }
  return {{3, RefrigeratorCategory::singleLoop}, {4, CycleType::singleEvaporator}};
}

// 1, or the first code of a choice that does not take 1.
int PlainInt(int item) {
  const auto* field = std::get_if<int CAnalysisApp::*>(&InputFileItems()[static_cast<std::size_t>(item - 1)].field);
  for (const InputRow& row : InputTable()) {
    const auto* member = std::get_if<int CAnalysisApp::*>(&row.member);
    if (field && member && *member == *field && row.code.name && row.code.max >= 0 &&
        (row.code.min > 1 || row.code.max < 1))
      return row.code.min;
  }
  return 1;
}

// A file of the given version with items 1 to itemCount: text item n reads "item n", int items
// read 1 (or a code the choice takes) unless ints names another value; the cycle fields are
// those of the cabinet type unless ints names them.
std::vector<char> ItemFile(int version, int itemCount, const std::map<int, int>& ints = {}) {
  // The cabinet type has to be known before the cycle fields can be chosen, although item 313
  // comes after items 3 and 4 in the file. Without an entry in ints the type is the upright one.
  const auto type = ints.find(313);
  std::map<int, int> values =
      CycleFieldsOfType(type == ints.end() ? CabinetType::uprightCoilHousing : type->second);
  // Copied after the cycle fields so that a test can name items 3 and 4 itself and store a cycle
  // that does not fit the cabinet type.
  for (const auto& [item, value] : ints) values[item] = value;
  HandBuiltFile file;
  file.Int(version);
  for (int n = 1; n <= itemCount; ++n) {
    if (kItemKinds[static_cast<std::size_t>(n - 1)] == 'T') {
      file.Text("item " + std::to_string(n));
    } else {
      const auto value = values.find(n);
      file.Int(value == values.end() ? PlainInt(n) : value->second);
    }
  }
  return file.Bytes();
}

// Also serves as a snapshot: two models with equal bytes agree in everything the writer stores. A
// field the writer leaves out needs its own check.
std::vector<char> Written(const CAnalysisApp& app) {
  CArchive ar;
  WriteInputFile(ar, app);
  return ar.Bytes();
}

// The name passed here is only a label for messages; the bytes come from memory, and the tests
// look for this name in the message text.
InputReadResult Read(std::vector<char> bytes, CAnalysisApp& app) {
  CArchive ar(std::move(bytes));
  return ReadInputFile(ar, app, "Cooler.zeb");
}

// A model in memory before a read, unlike both the defaults and the fixtures.
std::unique_ptr<CAnalysisApp> PreviousModel() {
  auto app = std::make_unique<CAnalysisApp>();
  // File New has to run first, since it would overwrite values such as the description set below.
  OnFileNew(*app, false);
  app->m_strDescription = "the model before the read";
  app->m_nCabinetType = CabinetType::rollInCoilHousing;
  app->m_tempRoomAir = "75.0";
  app->m_doorFlagD1 = 1;
  app->m_currentEvapFanEfficiency = "0.33";
  return app;
}

TEST(InputFile, ItemKindsCoverEveryItem) {
  // ItemFile indexes kItemKinds with item numbers up to 740, so a string that is too short would
  // be read past its end.
  ASSERT_EQ(kItemKinds.size(), 740u);
}

// Writes a model, reads it into a blank one and writes that again. Equal bytes show that no stored
// field is lost or moved, and that the repairs and fix-ups made during a read leave a File New
// model's stored values alone.
TEST(InputFile, FileNewModelReadsBackByteForByte) {
  auto model = std::make_unique<CAnalysisApp>();
  OnFileNew(*model, false);
  const std::vector<char> first = Written(*model);
  ASSERT_GE(first.size(), 4u);
  // The version is the first int of the file, lowest byte first, so 18 fills byte 0 and the other
  // three bytes are 0.
  EXPECT_EQ(first[0], 18);
  EXPECT_EQ(first[1] | first[2] | first[3], 0);

  auto copy = std::make_unique<CAnalysisApp>();  // every text empty, every int 0
  const InputReadResult result = Read(first, *copy);
  ASSERT_EQ(result.status, InputReadStatus::kRead) << result.message;
  EXPECT_EQ(result.version, 18);
  EXPECT_EQ(Written(*copy), first);
}

// The stored sample guards the layout against changes: the writer must still give its bytes.
TEST(InputFile, StoredFileNewSampleMatchesTheWriter) {
  CArchive stored(std::filesystem::path(VEMO_TEST_DATA_DIR) / "FileNew.zeb");
  auto app = std::make_unique<CAnalysisApp>();
  const InputReadResult result = ReadInputFile(stored, *app, "FileNew.zeb");
  ASSERT_EQ(result.status, InputReadStatus::kRead) << result.message;
  EXPECT_EQ(app->m_evapWavyFinDepthFF, "0,071");
  EXPECT_EQ(app->m_strFileTitle, "???");

  auto fresh = std::make_unique<CAnalysisApp>();
  OnFileNew(*fresh, false);
  // Bytes is called after the read has gone through the archive, so it has to return the whole
  // file and not just the part still unread.
  EXPECT_EQ(Written(*fresh), stored.Bytes());
}

// Since text item n reads "item n", each expectation ties a field to its position in the file.
// Choosing the over / under type also makes ItemFile store the dual-loop cycle, so the read has no
// reason to replace items 3 and 4.
TEST(InputFile, HandBuiltFileFillsTheFieldsOfEachItem) {
  const std::map<int, int> ints = {{2, 1002},  {313, CabinetType::overUnder},
                                   {376, 1},   {427, 5},
                                   {442, 442}, {147, 147}, {685, 685}, {736, 3}};
  auto app = std::make_unique<CAnalysisApp>();
  const InputReadResult result = Read(ItemFile(18, 740, ints), *app);
  ASSERT_EQ(result.status, InputReadStatus::kRead) << result.message;

  EXPECT_EQ(app->m_strDescription, "item 1");
  EXPECT_EQ(app->m_refrigFlag, 1002);
  EXPECT_EQ(app->m_tempMedium, "item 6");
  EXPECT_EQ(app->m_evapSuperheat, "item 15");  // the second copy wins
  EXPECT_EQ(app->m_evapFanSpeed, "item 20");
  EXPECT_EQ(app->m_upNormalWallArea3, "item 60");
  EXPECT_EQ(app->m_staticWireCount, 147);
  EXPECT_EQ(app->m_nCabinetType, CabinetType::overUnder);
  EXPECT_EQ(app->m_tempCondenserAir, "item 324");
  EXPECT_EQ(app->m_maxIterations, 442);
  EXPECT_EQ(app->m_condUserUValueFF, "item 472");
  EXPECT_EQ(app->m_chestFanPower, "item 476");
  EXPECT_EQ(app->m_doorFrameWidth, "item 662");
  EXPECT_EQ(app->m_doorFrameFrontLip, "item 681");
  EXPECT_EQ(app->m_doorFlagD4, 685);
  EXPECT_EQ(app->m_strFileTitle, "item 703");
  EXPECT_EQ(app->m_antiSweatEstWidth3, "item 721");
  EXPECT_EQ(app->m_refrigIndexFF, 3);
  EXPECT_EQ(app->m_evapFanPulsedPowerFF, "item 740");
  // Flag repair and fix-up for cabinet type 9.
  EXPECT_EQ(app->m_doorDataDoubleDrawers, 0);
  EXPECT_EQ(app->m_compartmentInCabinet, 0);
  // For the dual-loop type the current fan efficiencies are taken from items 695 and 696. An
  // upright model takes the first one from item 697 instead.
  EXPECT_EQ(app->m_currentEvapFanEfficiency, "item 695");
  EXPECT_EQ(app->m_currentEvapFanEfficiencyFF, "item 696");
}

// The three files end at items 472, 681 and 702, so the file title, item 703, lies beyond each of
// them and keeps its default.
TEST(InputFile, OlderVersionsReadTheirItemsAndKeepDefaultsForTheRest) {
  for (int version : {0, 5, 9}) {
    SCOPED_TRACE(version);
    auto app = PreviousModel();
    const InputReadResult result = Read(ItemFile(version, kItemsOfVersion[version]), *app);
    ASSERT_EQ(result.status, InputReadStatus::kRead) << result.message;
    EXPECT_EQ(result.version, version);
    EXPECT_EQ(app->m_condUserUValueFF, "item 472");
    // Items beyond the version keep the factory default, or the previous value where File New
    // sets none.
    EXPECT_EQ(app->m_strFileTitle, "???");
    EXPECT_EQ(app->m_evapFanPulsedPowerFF, "9.0");
    EXPECT_EQ(app->m_doorFlagD1, 1);
    if (version == 0) {
      EXPECT_EQ(app->m_bEnglishUnits, 1);
      EXPECT_EQ(app->m_chestFanPower, "9.4");
      EXPECT_EQ(app->m_doorFrameWidth, "1.5");
    } else {
      EXPECT_EQ(app->m_chestFanPower, "item 476");
      EXPECT_EQ(app->m_doorFrameFrontLip, "item 681");
      // Item 686 first appears in version 7, whose files hold 688 items. Version 5 stops at 681
      // and keeps the default, while version 9 reaches 702 and reads it.
      EXPECT_EQ(app->m_overDoorHeight, version > 6 ? "item 686" : "12.75");
    }
  }
}

// Version 25 is above the current 18, so the reader takes the 740 items it knows and stops there.
// The result still reports 25, the number in the file.
TEST(InputFile, NewerVersionReadsLikeTheCurrentOneAndIgnoresTrailingBytes) {
  HandBuiltFile file;
  // The pointer and the size come from two separate temporaries. Both live until the statement
  // ends and hold the same bytes, so they fit together.
  file.Raw(std::string(ItemFile(25, 740).data(), ItemFile(25, 740).size()));
  file.Raw("trailing bytes");
  auto app = std::make_unique<CAnalysisApp>();
  const InputReadResult result = Read(file.Bytes(), *app);
  ASSERT_EQ(result.status, InputReadStatus::kRead) << result.message;
  EXPECT_EQ(result.version, 25);
  EXPECT_EQ(app->m_evapFanPulsedPowerFF, "item 740");
}

// A file of the current version must be complete. The cuts fall before the version is whole (0 and
// 3 bytes), right after it (4), inside the items, and one byte before the end, which shortens only
// the last text.
TEST(InputFile, CurrentFileCutShortIsDamagedAndLeavesTheModel) {
  const std::vector<char> whole = ItemFile(18, 740);
  for (std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{100},
                           whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE(size);
    auto app = PreviousModel();
    const std::vector<char> before = Written(*app);
    const InputReadResult result =
        Read(std::vector<char>(whole.begin(), whole.begin() + static_cast<long>(size)), *app);
    EXPECT_EQ(result.status, InputReadStatus::kDamaged);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_NE(result.message.find("Cooler.zeb"), std::string::npos) << result.message;
    EXPECT_EQ(Written(*app), before);
    EXPECT_EQ(app->m_currentEvapFanEfficiency, "0.33");
  }
}

TEST(InputFile, OlderFileCutShortKeepsWhatItHolds) {
  // A version-0 file that ends inside item 300.
  std::vector<char> bytes = ItemFile(0, 300);
  // Item 300 is stored as a length byte of 8 and the text "item 300". Without its last 3 bytes the
  // length asks for 8 characters and only 5 are there, so the item counts as missing and its field
  // gets the default 116.7, while item 299 is still read.
  bytes.resize(bytes.size() - 3);
  auto app = PreviousModel();
  // The version decides between the two outcomes of a short file: version 0 gives kReadShort,
  // which counts as success, while version 18 gives kDamaged.
  const InputReadResult result = Read(bytes, *app);
  ASSERT_EQ(result.status, InputReadStatus::kReadShort) << result.message;
  EXPECT_TRUE(result.Succeeded());
  EXPECT_EQ(app->m_louverFinConductivityFF, "116.7");
  EXPECT_EQ(app->m_louverPitchFF, "item 299");
  EXPECT_EQ(app->m_strDescription, "item 1");
  // Cabinet type (item 313) keeps its default 1, so the upright evaporator serves it.
  EXPECT_EQ(app->m_nCabinetType, CabinetType::uprightCoilHousing);
  EXPECT_EQ(app->m_currentEvapFanEfficiency, "0.17");
}

TEST(InputFile, OlderFileReadsUpToItsLastItemAndIgnoresTheTail) {
  // A shorter file saved over a longer one leaves the longer one's tail behind.
  for (int version : {0, 2, 5, 17}) {
    SCOPED_TRACE(version);
    std::vector<char> bytes = ItemFile(18, 740);
    // Changing only the lowest byte is enough, because the upper three bytes of version 18 are 0.
    // The file then claims an older version but still carries all 740 items.
    bytes[0] = static_cast<char>(version);
    auto app = PreviousModel();
    const InputReadResult result = Read(bytes, *app);
    ASSERT_EQ(result.status, InputReadStatus::kRead) << result.message;
    EXPECT_TRUE(result.message.empty()) << result.message;
    EXPECT_EQ(result.version, version);
    const int last = kItemsOfVersion[version];
    EXPECT_EQ(app->m_condUserUValueFF, "item 472");
    // Version 0 ends at item 472, so item 586 keeps its default. Versions 2, 5 and 17 end at 632,
    // 681 and 736 and therefore include it.
    EXPECT_EQ(app->m_antiSweatFrontFraction, last >= 586 ? "item 586" : "0.0");
    EXPECT_EQ(app->m_evapFanPulsedPowerFF, "9.0");  // item 740 stays at its default
  }
}

// Each file is a real one of another kind, found from the repository root two directories above
// the test data. Refusing it must also leave the model in memory as it was.
TEST(InputFile, FilesOfOtherFormatsAreRefused) {
  const std::filesystem::path root =
      std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path();
  for (const std::filesystem::path& file :
       {root / "data" / "Maps" / "Sample R134a 2cc.cmp", root / "data" / "Refrigerants.txt",
        root / "platform" / "fluidlib" / "fluids" / "R134a.fld", root / "README.md"}) {
    SCOPED_TRACE(file);
    CArchive ar(file);
    auto app = PreviousModel();
    const std::vector<char> before = Written(*app);
    EXPECT_EQ(ReadInputFile(ar, *app, "other").status, InputReadStatus::kDamaged);
    EXPECT_EQ(Written(*app), before);
  }
}

TEST(InputFile, NegativeVersionIsDamaged) {
  auto app = PreviousModel();
  const std::vector<char> before = Written(*app);
  // All 472 items of the oldest layout follow the version, so the refusal can only come from the
  // negative number and not from missing data.
  const InputReadResult result = Read(ItemFile(-1, 472), *app);
  EXPECT_EQ(result.status, InputReadStatus::kDamaged);
  EXPECT_EQ(Written(*app), before);
}

// One int item holding a code outside its choice: named is the wording the message must contain,
// and field is the member that has to end up with the fallback.
struct RangeCase {
  int item;
  int value;
  const char* named;
  int CAnalysisApp::*field;
  int fallback;  // the factory default
};

TEST(InputFile, CodesOutOfRangeTakeTheirDefaultsAndAreNamedInOneMessage) {
  using A = CAnalysisApp;
  // Cabinet types 12 and -1, category 0 and cycle type 3 are no codes.
  const RangeCase cases[] = {
      {313, 12, "cabinet type", &A::m_nCabinetType, CabinetType::uprightCoilHousing},
      {313, -1, "cabinet type", &A::m_nCabinetType, CabinetType::uprightCoilHousing},
      {3, 0, "refrigerator category", &A::m_refrigCategory, RefrigeratorCategory::singleLoop},
      {4, 3, "cycle type", &A::m_cycleType, CycleType::singleEvaporator},
      {5, 7, "refrigerant", &A::m_refrigIndex, 0},
      {736, 7, "upper-section refrigerant", &A::m_refrigIndexFF, 0},
      {16, 3, "evaporator fin type", &A::m_evapFinType, 0},
      {145, 4, "condenser configuration", &A::m_condConfig, 1},
      {143, 6, "condenser fin type", &A::m_condFinType, 0},
      {538, 5, "front door layout", &A::m_doorLayout1, 0},
      {539, 3, "front door layout", &A::m_doorLayout4, 0},
      {205, 3, "other hot walls", &A::m_hotWallOtherCount, 1},
      {302, -2, "map list row", &A::m_mapListIndex, -1},
      {473, 0, "unit system", &A::m_bEnglishUnits, 1},
  };
  auto defaults = std::make_unique<CAnalysisApp>();
  OnFileNew(*defaults, true);
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.item);
    // Compares the fallback column with what OnFileNew really sets, so a changed factory default
    // fails here and not as a puzzling read result.
    ASSERT_EQ((*defaults).*c.field, c.fallback);
    auto app = PreviousModel();
    const InputReadResult result = Read(ItemFile(18, 740, {{c.item, c.value}}), *app);
    ASSERT_EQ(result.status, InputReadStatus::kRead) << result.message;
    EXPECT_EQ((*app).*c.field, c.fallback);
    EXPECT_NE(result.message.find("Cooler.zeb"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(c.named), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("holds " + std::to_string(c.value)), std::string::npos)
        << result.message;
    // The rest of the file is read.
    EXPECT_EQ(app->m_condUserUValueFF, "item 472");
    EXPECT_EQ(app->m_evapFanPulsedPowerFF, "item 740");
  }

  // Several at once: one message that names each of them once.
  auto app = PreviousModel();
  // Four unrelated items are out of range in one file. The read still succeeds and collects all of
  // them in a single message.
  const InputReadResult result =
      Read(ItemFile(18, 740, {{313, 12}, {145, 4}, {238, 9}, {5, 99}}), *app);
  ASSERT_EQ(result.status, InputReadStatus::kRead);
  // The comma after the number keeps the search exact: "holds 9," is not found inside "holds 99,".
  for (const char* held : {"holds 12,", "holds 4,", "holds 9,", "holds 99,"}) {
    const auto at = result.message.find(held);
    EXPECT_NE(at, std::string::npos) << held << "\n" << result.message;
    // Searching again from one character past the first hit must find nothing, which proves that
    // the value is reported once.
    EXPECT_EQ(result.message.find(held, at + 1), std::string::npos) << held;
  }
  EXPECT_EQ(app->m_nCabinetType, CabinetType::uprightCoilHousing);
  EXPECT_EQ(app->m_condConfigFF, 1);
  // The fix-up follows the replaced cabinet type: the upright evaporator serves type 1.
  EXPECT_EQ(app->m_currentEvapFanEfficiency, "item 697");
}

// Every choice of the input table, one code below and one above the codes it takes: the read
// replaces it with a code the program knows and names it.
TEST(InputFile, EveryCodeJustOutsideItsCodesIsReplacedAndNamed) {
  // PreviousModel loads no refrigerant list, so the limit is the built-in one with indexes 0 to 6,
  // and 7 is the first index refused.
  constexpr int kBuiltInRefrigerants = 7;
  const auto items = InputFileItems();
  int checked = 0;
  for (const InputRow& row : InputTable()) {
    if (!row.code.name) continue;
    const auto* member = std::get_if<int CAnalysisApp::*>(&row.member);
    ASSERT_NE(member, nullptr) << row.code.name;
    int item = 0;  // the last copy is the one a read keeps
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto* field = std::get_if<int CAnalysisApp::*>(&items[i].field);
      if (field && *field == *member) item = static_cast<int>(i) + 1;
    }
    if (item == 0) continue;  // not stored in the file
    // The maximum of a refrigerant choice is a marker rather than a number, so it is replaced by
    // the last built-in index before the code above it is formed.
    const int max =
        row.code.max == InputCode::kRefrigerantListEnd ? kBuiltInRefrigerants - 1 : row.code.max;
    for (const int held : {row.code.min - 1, max + 1}) {
      SCOPED_TRACE(std::string(row.code.name) + " = " + std::to_string(held));
      auto app = PreviousModel();
      const InputReadResult result = Read(ItemFile(18, 740, {{item, held}}), *app);
      ASSERT_EQ(result.status, InputReadStatus::kRead) << result.message;
      EXPECT_NE(result.message.find(std::string(row.code.name) + ": the file holds " +
                                    std::to_string(held) + ", now "),
                std::string::npos)
          << result.message;
      // Only the range is checked here, not one exact default, because the value taken can depend
      // on other fields: the category and the cycle type follow the cabinet type.
      EXPECT_GE((*app).*(*member), row.code.min);
      EXPECT_LE((*app).*(*member), max);
      ++checked;
    }
  }
  // Rows without a code name and rows not stored in the file are skipped, so the loop could pass
  // without testing much. Each remaining row adds 2, so a count above 40 means at least 21 choices
  // were probed.
  EXPECT_GT(checked, 40);
}

// The cabinet type decides the refrigerator category and the cycle type: a file that holds
// others, from an older program or damaged, takes the type's and is told so, so that no run
// leaves a compartment without its loop.
TEST(InputFile, CycleFieldsFollowTheCabinetType) {
  // The first three numbers go into the file, the next two are expected in the model, and named
  // lists phrases that the message has to contain.
  struct Case {
    int type;
    int category;  // as the file holds them
    int cycleType;
    int categoryTaken;
    int cycleTypeTaken;
    std::vector<std::string> named;
  };
  constexpr int kDualCategory = RefrigeratorCategory::dualLoop;
  constexpr int kSingleCategory = RefrigeratorCategory::singleLoop;
  constexpr int kBottleCategory = RefrigeratorCategory::bottleCooler;
  constexpr int kDualCycle = CycleType::dualLoop;
  constexpr int kSingleCycle = CycleType::singleEvaporator;
  // Cycle types 2, 10001 and -7 and cabinet type 12 are no codes.
  const Case cases[] = {
      {CabinetType::overUnder, kDualCategory, kDualCycle, kDualCategory, kDualCycle, {}},
      {CabinetType::overUnder, kDualCategory, kSingleCycle, kDualCategory, kDualCycle,
       {"cycle type: the file holds 0, now 1."}},
      {CabinetType::overUnder, kDualCategory, 2, kDualCategory, kDualCycle,
       {"cycle type: the file holds 2, now 1."}},
      {CabinetType::overUnder, kDualCategory, 10001, kDualCategory, kDualCycle,
       {"cycle type: the file holds 10001, now 1."}},
      {CabinetType::overUnder, kSingleCategory, kSingleCycle, kDualCategory, kDualCycle,
       {"refrigerator category: the file holds 2, now 1.", "cycle type: the file holds 0, now 1."}},
      {CabinetType::uprightCoilHousing, kSingleCategory, kDualCycle, kSingleCategory, kSingleCycle,
       {"cycle type: the file holds 1, now 0."}},
      {CabinetType::uprightInteriorCoil, kSingleCategory, 2, kSingleCategory, kSingleCycle,
       {"cycle type: the file holds 2, now 0."}},
      {CabinetType::bottleCooler, kSingleCategory, kSingleCycle, kBottleCategory, kSingleCycle,
       {"refrigerator category: the file holds 2, now 3."}},
      {CabinetType::milkCooler, kSingleCategory, -7, kSingleCategory, kSingleCycle,
       {"cycle type: the file holds -7, now 0."}},
      // A cabinet type out of range takes its default, the upright, and the cycle follows it.
      {12, kDualCategory, kDualCycle, kSingleCategory, kSingleCycle,
       {"cabinet type: the file holds 12", "cycle type: the file holds 1, now 0."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", cycle " << c.cycleType);
    auto app = PreviousModel();
    // Items 3 and 4 are given explicitly, which overrides the fitting pair that ItemFile would
    // choose for the type. An over / under file holding 2 and 0 must therefore come back as 1 and
    // 1, with both changes reported.
    const InputReadResult result =
        Read(ItemFile(18, 740, {{313, c.type}, {3, c.category}, {4, c.cycleType}}), *app);
    ASSERT_EQ(result.status, InputReadStatus::kRead) << result.message;
    EXPECT_EQ(app->m_refrigCategory, c.categoryTaken);
    EXPECT_EQ(app->m_cycleType, c.cycleTypeTaken);
    // The message must be empty exactly when nothing is listed for the case, so a file whose cycle
    // already fits its type is opened without a notice.
    EXPECT_EQ(result.message.empty(), c.named.empty()) << result.message;
    for (const std::string& named : c.named) {
      EXPECT_NE(result.message.find(named), std::string::npos) << result.message;
    }
    if (!c.named.empty()) {
      EXPECT_NE(result.message.find("\"Cooler.zeb\" holds a refrigeration cycle"),
                std::string::npos)
          << result.message;
    }
    // The rest of the file is read.
    EXPECT_EQ(app->m_evapFanPulsedPowerFF, "item 740");
  }
}

// These items are amounts and counts, not codes from a list, so the read keeps negative numbers,
// zero and the largest 32-bit value as they are and adds no message.
TEST(InputFile, IntsThatIndexNothingAreTakenAsStored) {
  const std::map<int, int> ints = {{442, -5},        {171, -7},       {576, 0},  {22, -1},
                                   {147, 1000000},   {252, INT32_MAX}, {711, -3}};
  auto app = std::make_unique<CAnalysisApp>();
  const InputReadResult result = Read(ItemFile(18, 740, ints), *app);
  ASSERT_EQ(result.status, InputReadStatus::kRead) << result.message;
  EXPECT_TRUE(result.message.empty()) << result.message;
  EXPECT_EQ(app->m_maxIterations, -5);
  EXPECT_EQ(app->m_condRowsAlongFlow, -7);
  EXPECT_EQ(app->m_doorSections, 0);
  EXPECT_EQ(app->m_evapRowsDeep, -1);
  EXPECT_EQ(app->m_staticWireCount, 1000000);
  EXPECT_EQ(app->m_wireCountFF, INT32_MAX);
  EXPECT_EQ(app->m_antiSweatEstOpenings1, -3);
}

// Each flag is stored as a full 32-bit int, but only 1 means set. The other values tried, 2, -1
// and both extremes among them, must give 0.
TEST(InputFile, TwoStateFlagsAreZeroOrOne) {
  struct Flag {
    int item;
    int CAnalysisApp::*field;
  };
  const Flag flags[] = {{168, &CAnalysisApp::m_wireOneSide},
                        {253, &CAnalysisApp::m_wireOneSideFF},
                        {427, &CAnalysisApp::m_doorDataDoubleDrawers},
                        {444, &CAnalysisApp::m_staticWiresOneSide}};
  for (int value : {INT32_MAX, INT32_MIN, 2, -1, 0, 1}) {
    for (const Flag& flag : flags) {
      SCOPED_TRACE(testing::Message() << "item " << flag.item << " holds " << value);
      auto app = std::make_unique<CAnalysisApp>();
      ASSERT_TRUE(Read(ItemFile(18, 740, {{flag.item, value}}), *app).Succeeded());
      EXPECT_EQ((*app).*flag.field, value == 1 ? 1 : 0);
    }
  }
}

TEST(InputFile, RefrigerantIndexFollowsTheLoadedRefrigerantList) {
  auto app = PreviousModel();
  // With a loaded list of 10 entries the valid indexes are 0 to 9, so 9 is kept although the
  // built-in list ends at 6. Index 10 is one past the end and falls back to 0.
  app->m_bRefrigTableLoaded = 1;
  app->m_nRefrigCount = 10;
  EXPECT_EQ(Read(ItemFile(18, 740, {{5, 9}}), *app).status, InputReadStatus::kRead);
  EXPECT_EQ(app->m_refrigIndex, 9);
  const InputReadResult result = Read(ItemFile(18, 740, {{5, 10}}), *app);
  EXPECT_EQ(result.status, InputReadStatus::kRead);
  EXPECT_EQ(app->m_refrigIndex, 0);
  EXPECT_NE(result.message.find("refrigerant: the file holds 10"), std::string::npos)
      << result.message;
}

TEST(InputFile, LongTextsTakeTheWiderLengthPrefixes) {
  // The prefixes are given with explicit sizes because they contain zero bytes, which would
  // otherwise end the literal early. A length of 254 fits in one byte; 255 takes FF and two bytes,
  // FF 00; 65534 takes FF, then FF FF, then four bytes, lowest first.
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  const Case cases[] = {
      {254, std::string("\xFE", 1)},
      {255, std::string("\xFF\xFF\x00", 3)},
      {65533, std::string("\xFF\xFD\xFF", 3)},
      {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    auto app = std::make_unique<CAnalysisApp>();
    OnFileNew(*app, false);
    app->m_strDescription.assign(c.length, 'x');
    const std::vector<char> bytes = Written(*app);
    // The first 4 bytes are the version and the description is item 1, so its length prefix starts
    // at offset 4.
    EXPECT_EQ(
        std::string(bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(c.prefix.size())),
        c.prefix);
    auto copy = std::make_unique<CAnalysisApp>();
    const InputReadResult result = Read(bytes, *copy);
    // The bytes are valid at every length, so the outcome depends only on the limit for
    // descriptions, which is applied after the text has been read.
    if (c.length <= kMaxDescriptionLength) {
      ASSERT_EQ(result.status, InputReadStatus::kRead);
      EXPECT_EQ(copy->m_strDescription, app->m_strDescription);
    } else {
      // Read whole, and then refused for a length its uses cannot take.
      EXPECT_EQ(result.status, InputReadStatus::kDamaged);
      EXPECT_NE(result.message.find("the description has " + std::to_string(c.length)),
                std::string::npos)
          << result.message;
    }
  }
}

// A text longer than its uses take is refused at open, naming the field; the model stays.
TEST(InputFile, TextsLongerThanTheirUsesTakeAreRefusedNamingTheField) {
  using A = CAnalysisApp;
  // Each row gives a text field, the most characters it may have, and the words that come before
  // the length in the message.
  const struct {
    std::string A::*field;
    std::size_t limit;
    const char* named;
  } cases[] = {{&A::m_strFileTitle, kMaxModelNumberLength, "the cabinet model number has "},
               {&A::m_strDescription, kMaxDescriptionLength, "the description has "},
               {&A::m_mapFile, kMaxInputTextLength, "the compressor map file name has "},
               {&A::m_cabinetHeight, kMaxInputTextLength, "of the file has "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    auto app = std::make_unique<CAnalysisApp>();
    OnFileNew(*app, false);
    (*app).*c.field = std::string(c.limit, '7');
    auto copy = std::make_unique<CAnalysisApp>();
    // A text of exactly the limit must be read back unchanged; one more character, added below,
    // must be refused. The pair pins the limit from both sides.
    ASSERT_EQ(Read(Written(*app), *copy).status, InputReadStatus::kRead);
    EXPECT_EQ((*copy).*c.field, (*app).*c.field);

    (*app).*c.field += "7";
    auto previous = PreviousModel();
    const std::vector<char> before = Written(*previous);
    // Reads through ReadInputFile directly instead of the helper, because the message is expected
    // to quote the name given here, "long.zeb".
    CArchive ar(Written(*app));
    const InputReadResult result = ReadInputFile(ar, *previous, "long.zeb");
    EXPECT_EQ(result.status, InputReadStatus::kDamaged);
    EXPECT_NE(result.message.find("The input file \"long.zeb\" was not opened: "), std::string::npos);
    EXPECT_NE(result.message.find(std::string(c.named) + std::to_string(c.limit + 1) +
                                  " characters; it may have at most " + std::to_string(c.limit)),
              std::string::npos)
        << result.message;
    EXPECT_EQ(Written(*previous), before);
  }
}

// Cut and flipped copies of a real file never crash and never leave a half-read model.
TEST(InputFile, MutatedFilesAreReadWholeOrNotAtAll) {
  auto source = std::make_unique<CAnalysisApp>();
  OnFileNew(*source, false);
  source->m_nCabinetType = CabinetType::overUnder;
  source->m_strDescription = "source model";
  const std::vector<char> good = Written(*source);

  const auto previous = PreviousModel();
  const std::vector<char> before = Written(*previous);

  // The fixed seed gives the same series of mutations on every run with the same standard library,
  // so the mutation number in a failure is enough to find the case again.
  std::mt19937 random(20261217);
  // Returns a number from 0 to below - 1. The argument must not be 0, because the subtraction
  // would wrap around to a huge upper bound.
  auto pick = [&random](std::size_t below) {
    return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
  };
  auto app = std::make_unique<CAnalysisApp>();
  for (int i = 0; i < 3000; ++i) {
    std::vector<char> bytes = good;
    // Kind 0 only cuts the file, kind 1 only changes bytes, and kind 2 does both. A cut always
    // removes at least one byte, and it can leave nothing, which is why the next step checks for
    // an empty file.
    const std::size_t kind = pick(3);
    if (kind != 1) bytes.resize(pick(bytes.size()));
    if (kind != 0 && !bytes.empty()) {
      for (std::size_t flips = 1 + pick(3); flips > 0; --flips) {
        // The mask is between 1 and 255, so each step really changes the byte it hits, though two
        // steps on the same byte may cancel out.
        bytes[pick(bytes.size())] ^= static_cast<char>(1 + pick(255));
      }
    }
    *app = *previous;
    // The model was reset to the previous one just before, since a successful read in an earlier
    // round has changed it.
    const InputReadResult result = Read(std::move(bytes), *app);
    if (!result.Succeeded()) {
      ASSERT_FALSE(result.message.empty()) << "mutation " << i;
      ASSERT_EQ(Written(*app), before) << "mutation " << i;
      ASSERT_EQ(app->m_currentEvapFanEfficiency, "0.33") << "mutation " << i;
    } else if (result.status == InputReadStatus::kReadShort) {
      // A short read is allowed only for older versions. A changed first byte can produce one: 18
      // XOR 16 is 2, and a cut file is then read as version 2.
      ASSERT_LT(result.version, 18) << "mutation " << i;
    }
  }
}

}  // namespace
