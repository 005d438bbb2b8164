#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "platform/base/Archive.h"

namespace {

// A map file assembled byte by byte: ints as 4 bytes little-endian, texts with a one-byte
// length in front.
struct MapBytes {
  std::vector<char> bytes;

  MapBytes& Int(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(u >> shift));
    return *this;
  }
  MapBytes& Text(const std::string& text) {
    bytes.push_back(static_cast<char>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
};

// A whole map with a mark in every text: capacity cell i reads "c<i>", power cell i "p<i>".
MapBytes HeaderOfMap(const std::string& tag, int englishUnits, int rows, int columns) {
  MapBytes map;
  map.Text(tag + "maker").Text(tag + "model").Text("3450").Text("5.6").Text("3500").Text("115");
  map.Int(englishUnits).Int(englishUnits ? 0 : 1).Int(3).Int(rows).Int(columns);
  return map;
}

MapBytes MapUpToPowerTable(const std::string& tag, int englishUnits = 1, int rows = 6,
                           int columns = 8) {
  MapBytes map = HeaderOfMap(tag, englishUnits, rows, columns);
  for (int i = 0; i < 12; ++i) map.Text(tag + "t" + std::to_string(i));
  for (int i = 0; i < 8; ++i) map.Text(tag + "e" + std::to_string(i));
  for (int i = 0; i < 48; ++i) map.Text(tag + "c" + std::to_string(i));
  for (int i = 0; i < 48; ++i) map.Text(tag + "p" + std::to_string(i));
  return map;
}

MapBytes WholeMap(const std::string& tag) {
  return MapUpToPowerTable(tag).Int(0).Int(1).Text("10").Text("95");
}

class CompressorMapTest : public ::testing::Test {
 protected:
  CCycleDoc doc{VEMO_TEST_DATA_DIR "/refrigerants_crlf.txt"};
  CAnalysisApp& app = App();

  void Read(const MapBytes& map) {
    CArchive ar(map.bytes);
    doc.m_nSerializeMode = SERIALIZE_READ_MAP;
    doc.Serialize(ar);
    doc.ApplyCompressorMap();
  }
};

TEST_F(CompressorMapTest, HandAssembledBytesMatchTheArchiveLayout) {
  MapBytes sample;
  sample.Text("3450").Int(1);
  const std::vector<char> expected = {4, '3', '4', '5', '0', 1, 0, 0, 0};
  EXPECT_EQ(sample.bytes, expected);
}

TEST_F(CompressorMapTest, WholeMapFillsStagingAndActiveBlocks) {
  Read(WholeMap("A"));
  ASSERT_FALSE(doc.MapReadFailed()) << doc.m_strMapReadError;
  EXPECT_EQ(app.m_cmpManufacturer, "Amaker");
  EXPECT_EQ(app.m_cmpModel, "Amodel");
  EXPECT_EQ(app.m_cmpCapacityText, "3450");
  EXPECT_EQ(app.m_cmpEER, "5.6");
  EXPECT_EQ(app.m_cmpSpeed, "3500");
  EXPECT_EQ(app.m_cmpVoltage, "115");
  EXPECT_EQ(app.m_cmpEnglishUnits, 1);
  EXPECT_EQ(app.m_cmpSIUnits, 0);
  EXPECT_EQ(app.m_cmpRefrigerant, 3);
  EXPECT_EQ(app.m_cmpCondRows, 6);
  EXPECT_EQ(app.m_cmpEvapColumns, 8);
  EXPECT_EQ(app.m_cmpSuctionIsTemperature, 0);
  EXPECT_EQ(app.m_cmpLiquidIsTemperature, 1);
  EXPECT_EQ(app.m_cmpSuctionValue, "10");
  EXPECT_EQ(app.m_cmpLiquidValue, "95");
  // The staging block holds power cells 29 and 30 exchanged ...
  EXPECT_EQ(app.m_cmpPower[29], "Ap30");
  EXPECT_EQ(app.m_cmpPower[30], "Ap29");
  // ... and the active block every cell in the file's order.
  for (int i = 0; i < 48; ++i) {
    EXPECT_EQ(app.m_mapCapacity[i], "Ac" + std::to_string(i));
    EXPECT_EQ(app.m_mapPower[i], "Ap" + std::to_string(i));
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(app.m_mapEvapTemp[i], "Ae" + std::to_string(i));
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(app.m_mapCondTemp[row], "At" + std::to_string(2 * row));
    EXPECT_EQ(app.m_mapCondTempPower[row], "At" + std::to_string(2 * row + 1));
  }
}

TEST_F(CompressorMapTest, ReadingTheSameFileTwiceGivesTheSameBlocks) {
  Read(WholeMap("A"));
  const auto power = app.m_mapPower;
  const auto staging = app.m_cmpPower;
  Read(WholeMap("A"));
  EXPECT_EQ(app.m_mapPower, power);
  EXPECT_EQ(app.m_cmpPower, staging);
}

TEST_F(CompressorMapTest, MapEndingAfterThePowerTableTakesTheRatingDefaults) {
  struct Case {
    int englishUnits;
    const char* value;
  };
  for (const Case& c : {Case{1, "90"}, Case{0, "32.22"}}) {
    Read(WholeMap("A"));  // ratings 0, 1, "10", "95" before
    Read(MapUpToPowerTable("B", c.englishUnits));
    ASSERT_FALSE(doc.MapReadFailed()) << doc.m_strMapReadError;
    EXPECT_EQ(app.m_cmpSuctionIsTemperature, 1);
    EXPECT_EQ(app.m_cmpLiquidIsTemperature, 1);
    EXPECT_EQ(app.m_cmpSuctionValue, c.value);
    EXPECT_EQ(app.m_cmpLiquidValue, c.value);
    EXPECT_EQ(app.m_mapPower[47], "Bp47");
  }
}

TEST_F(CompressorMapTest, DamagedMapIsRejectedAndTheMapReadBeforeStays) {
  struct Case {
    const char* what;
    MapBytes bytes;
  };
  MapBytes cutInCapacity = HeaderOfMap("B", 1, 6, 8);
  for (int i = 0; i < 20; ++i) cutInCapacity.Text("Bt");
  for (int i = 0; i < 10; ++i) cutInCapacity.Text("Bc");
  MapBytes cutInPower = MapUpToPowerTable("B");
  cutInPower.bytes.resize(cutInPower.bytes.size() - 10);
  MapBytes cutInHeader = HeaderOfMap("B", 1, 6, 8);
  cutInHeader.bytes.resize(cutInHeader.bytes.size() - 2);
  const Case cases[] = {
      {"no condenser temperature", MapUpToPowerTable("B", 1, 0, 8)},
      {"seven condenser temperatures", MapUpToPowerTable("B", 1, 7, 8)},
      {"negative condenser count", MapUpToPowerTable("B", 1, -1, 8)},
      {"no evaporator temperature", MapUpToPowerTable("B", 1, 6, 0)},
      {"nine evaporator temperatures", MapUpToPowerTable("B", 1, 6, 9)},
      {"cut in the capacity table", cutInCapacity},
      {"cut in the power table", cutInPower},
      {"cut in the counts", cutInHeader},
      {"empty file", MapBytes{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Read(WholeMap("A"));
    Read(c.bytes);
    EXPECT_TRUE(doc.MapReadFailed());
    EXPECT_EQ(app.m_cmpManufacturer, "Amaker");
    EXPECT_EQ(app.m_cmpCondRows, 6);
    EXPECT_EQ(app.m_cmpEvapColumns, 8);
    EXPECT_EQ(app.m_cmpSuctionValue, "10");
    EXPECT_EQ(app.m_mapCapacity[47], "Ac47");
    EXPECT_EQ(app.m_mapPower[29], "Ap29");
    EXPECT_EQ(app.m_mapCondTemp[0], "At0");
  }
  // A good map read after a damaged one clears the error.
  Read(WholeMap("C"));
  EXPECT_FALSE(doc.MapReadFailed());
  EXPECT_EQ(app.m_mapPower[30], "Cp30");
}

TEST_F(CompressorMapTest, SmallMapReadsWholeTables) {
  Read(WholeMap("A"));
  Read(MapUpToPowerTable("D", 1, 1, 2));
  ASSERT_FALSE(doc.MapReadFailed());
  EXPECT_EQ(app.m_cmpCondRows, 1);
  EXPECT_EQ(app.m_cmpEvapColumns, 2);
  EXPECT_EQ(app.m_mapCapacity[47], "Dc47");
}

}  // namespace
