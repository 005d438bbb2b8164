#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CompressorMapFile.h"
#include "platform/base/Archive.h"

namespace {

// A map whose every text tells where it stands.
CompressorMapStaging MarkedMap() {
  CompressorMapStaging map;
  map.manufacturer = "maker";
  map.model = "model";
  map.capacityText = "3450";
  map.eer = "5.6";
  map.speed = "3500";
  map.voltage = "115";
  map.englishUnits = 0;
  map.siUnits = 1;
  map.refrigerant = 4;
  map.condRows = 4;
  map.evapColumns = 6;
  for (std::size_t i = 0; i < map.condTemp.size(); ++i) map.condTemp[i] = "t" + std::to_string(i);
  for (std::size_t i = 0; i < map.evapTemp.size(); ++i) map.evapTemp[i] = "e" + std::to_string(i);
  for (std::size_t i = 0; i < map.capacity.size(); ++i) {
    map.capacity[i] = "c" + std::to_string(i);
    map.power[i] = "p" + std::to_string(i);
  }
  map.suctionIsTemperature = 0;
  map.liquidIsTemperature = 1;
  map.suctionValue = "10";
  map.liquidValue = "95";
  return map;
}

bool SameMap(const CompressorMapStaging& a, const CompressorMapStaging& b) {
  return a.manufacturer == b.manufacturer && a.model == b.model &&
         a.capacityText == b.capacityText && a.eer == b.eer && a.speed == b.speed &&
         a.voltage == b.voltage && a.englishUnits == b.englishUnits && a.siUnits == b.siUnits &&
         a.refrigerant == b.refrigerant && a.condRows == b.condRows &&
         a.evapColumns == b.evapColumns && a.condTemp == b.condTemp && a.evapTemp == b.evapTemp &&
         a.capacity == b.capacity && a.power == b.power &&
         a.suctionIsTemperature == b.suctionIsTemperature &&
         a.liquidIsTemperature == b.liquidIsTemperature && a.suctionValue == b.suctionValue &&
         a.liquidValue == b.liquidValue;
}

TEST(CompressorMapWrite, WrittenMapReadsBackWhole) {
  CArchive out;
  WriteCompressorMap(out, MarkedMap());
  // A marker after the map reads back only when the reader took the map's bytes exactly.
  out.WriteInt(0x5EA1);
  CArchive in(out.Bytes());
  CompressorMapStaging back;
  EXPECT_EQ(ReadCompressorMap(in, back), "");
  EXPECT_TRUE(SameMap(back, MarkedMap()));
  EXPECT_EQ(in.ReadInt(), 0x5EA1);
}

TEST(CompressorMapWrite, ItemsStandInFileOrder) {
  CArchive out;
  WriteCompressorMap(out, MarkedMap());
  const std::vector<char>& b = out.Bytes();
  // Third text "3450": one length byte, then the characters.
  const std::vector<char> expected = {4, '3', '4', '5', '0'};
  EXPECT_EQ(std::vector<char>(b.begin() + 12, b.begin() + 17), expected);
  // After the six texts: English 0, SI 1, refrigerant 4, rows 4 before columns 6.
  const std::size_t ints = 6 + 6 + 5 + 4 + 5 + 4;
  EXPECT_EQ(b[ints + 4], 1);
  EXPECT_EQ(b[ints + 8], 4);
  EXPECT_EQ(b[ints + 12], 4);
  EXPECT_EQ(b[ints + 16], 6);
}

TEST(CompressorMapWrite, FileEndingBeforeRatingTakesTheReadersDefaults) {
  CArchive out;
  WriteCompressorMap(out, MarkedMap());
  std::vector<char> cut = out.Bytes();
  cut.resize(cut.size() - (4 + 4 + 3 + 3));
  struct Case {
    MapRatingDefaults defaults;
    const char* text;
  };
  for (const Case& c : {Case{MapRatingDefaults::ByUnits, "32.22"},
                        Case{MapRatingDefaults::Utility, "90.0"}}) {
    CArchive in(cut);
    CompressorMapStaging back;
    EXPECT_EQ(ReadCompressorMap(in, back, c.defaults), "");
    EXPECT_EQ(back.suctionValue, c.text);
    EXPECT_EQ(back.liquidValue, c.text);
    EXPECT_EQ(back.suctionIsTemperature, 1);
  }
}

}  // namespace
