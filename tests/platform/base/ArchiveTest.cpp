#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/Archive.h"

namespace {

std::vector<char> Bytes(std::initializer_list<int> values) {
  std::vector<char> bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// A text that holds every byte value, so that no byte is mistaken for a terminator or sign.
std::string TextOfLength(std::size_t length) {
  std::string text(length, '\0');
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>((i * 7 + 3) % 256);
  return text;
}

struct PrefixCase {
  std::size_t length;
  std::vector<char> prefix;
};

TEST(ArchiveTest, TextLengthPrefixesMatchTheFileLayoutAndRoundTrip) {
  const std::vector<PrefixCase> cases = {
      {0, Bytes({0x00})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {65533, Bytes({0xFF, 0xFD, 0xFF})},
      {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string text = TextOfLength(c.length);
    CArchive out;
    out.WriteText(text);
    std::vector<char> expected = c.prefix;
    expected.insert(expected.end(), text.begin(), text.end());
    ASSERT_EQ(out.Bytes(), expected);

    CArchive in(out.Bytes());
    EXPECT_EQ(in.ReadText(), text);
  }
}

TEST(ArchiveTest, IntsAndShortTextsHaveTheDocumentedBytes) {
  CArchive out;
  out.WriteText("3450");
  out.WriteInt(1);
  out.WriteInt(-2);
  EXPECT_EQ(out.Bytes(), Bytes({0x04, '3', '4', '5', '0', 0x01, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(ArchiveTest, MixedStreamReadsBackInOrderUntilItsEnd) {
  CArchive out;
  out << INT32_MIN << std::string("\x80 caf\xE9") << INT32_MAX << std::string() << 18;
  CArchive in(out.Bytes());
  int32_t first = 0, second = 0, third = 0;
  std::string text, empty = "x";
  in >> first >> text >> second >> empty >> third;
  EXPECT_EQ(first, INT32_MIN);
  EXPECT_EQ(text, "\x80 caf\xE9");
  EXPECT_EQ(second, INT32_MAX);
  EXPECT_EQ(empty, "");
  EXPECT_EQ(third, 18);
  EXPECT_THROW(in.ReadInt(), CArchiveException);
}

TEST(ArchiveTest, EveryCutOfAStreamIsReportedNotReadPast) {
  CArchive out;
  out.WriteInt(7);
  out.WriteText(TextOfLength(300));
  out.WriteText("3450");
  const std::vector<char>& whole = out.Bytes();
  // Where the first, second and third item end.
  const std::vector<std::size_t> itemEnds = {4, 4 + 3 + 300, whole.size()};
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    CArchive in(std::vector<char>(whole.begin(), whole.begin() + static_cast<long>(cut)));
    // The items before the cut read whole; the one the cut falls in is an error.
    const auto wholeItems = std::upper_bound(itemEnds.begin(), itemEnds.end(), cut) - itemEnds.begin();
    auto readItem = [&](long item) {
      if (item == 0) {
        in.ReadInt();
      } else {
        in.ReadText();
      }
    };
    for (long item = 0; item < wholeItems; ++item) EXPECT_NO_THROW(readItem(item));
    EXPECT_THROW(readItem(wholeItems), CArchiveException);
  }
}

TEST(ArchiveTest, LengthsThatTheStreamCannotMeetAreRejected) {
  const std::vector<std::vector<char>> streams = {
      Bytes({0x05, 'a', 'b'}),                              // short length, body cut
      Bytes({0xFF, 0x00, 0x01, 'a'}),                       // 16-bit length 256
      Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),    // 32-bit length of 4 GB
      Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}),    // 2 GB
      Bytes({0xFF, 0xFE, 0xFF, 0x03, 'A', 0, 'B', 0}),      // 3 wide characters, 2 present
      Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),    // 4 G wide characters
      Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 'A', 0}),  // wide marker twice
  };
  for (std::size_t i = 0; i < streams.size(); ++i) {
    SCOPED_TRACE(i);
    CArchive in(streams[i]);
    try {
      in.ReadText();
      ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
      EXPECT_NE(std::string(e.what()).find("cut short or corrupt"), std::string::npos);
    }
  }
}

TEST(ArchiveTest, SixteenBitCharacterTextsBecomeWindowsBytes) {
  // 'A', e-acute, the euro sign, a CJK character, and a surrogate pair (one character).
  // An ordinary text follows, so the pair must be taken whole for it to read back.
  CArchive in(Bytes({0xFF, 0xFE, 0xFF, 0x06, 'A', 0x00, 0xE9, 0x00, 0xAC, 0x20, 0x2D, 0x4E, 0x3D,
                     0xD8, 0x00, 0xDE, 0x02, 'o', 'k'}));
  EXPECT_EQ(in.ReadText(), "A\xE9\x80?\?");
  EXPECT_EQ(in.ReadText(), "ok");
  // A wide text with a 16-bit length, then an ordinary text.
  std::vector<char> rest = Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01});
  for (int i = 0; i < 256; ++i) {
    rest.push_back('z');
    rest.push_back(0);
  }
  rest.push_back(0x02);
  rest.push_back('o');
  rest.push_back('k');
  CArchive second(rest);
  EXPECT_EQ(second.ReadText(), std::string(256, 'z'));
  EXPECT_EQ(second.ReadText(), "ok");
}

TEST(ArchiveTest, ModeMismatchIsRefused) {
  CArchive out;
  EXPECT_TRUE(out.IsStoring());
  EXPECT_THROW(out.ReadInt(), CArchiveException);
  EXPECT_THROW(out.ReadText(), CArchiveException);
  CArchive in(Bytes({0x01, 0, 0, 0}));
  EXPECT_THROW(in.WriteInt(1), CArchiveException);
  EXPECT_THROW(in.WriteText("x"), CArchiveException);
}

TEST(ArchiveTest, FilesSaveAndLoadTheSameBytes) {
  // Of this process: the shuffled runs of this program run beside it.
  const auto folder =
      std::filesystem::path(testing::TempDir()) / ("archive_test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "map.cmp";
  CArchive out;
  out.WriteText(TextOfLength(70000));
  out.WriteInt(-5);
  out.SaveTo(file);
  EXPECT_EQ(std::filesystem::file_size(file), 7u + 70000u + 4u);

  CArchive in(file);
  EXPECT_EQ(in.ReadText(), TextOfLength(70000));
  EXPECT_EQ(in.ReadInt(), -5);

  EXPECT_THROW(CArchive(folder / "missing.cmp"), CArchiveException);
  EXPECT_THROW(out.SaveTo(folder / "no such folder" / "x.cmp"), CArchiveException);
  std::filesystem::remove_all(folder);
}

}  // namespace
