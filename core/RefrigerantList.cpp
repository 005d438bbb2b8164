#include "core/RefrigerantList.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include "core/NumberText.h"

namespace {

// Critical data and lowest temperatures: pure fluids from the papers of their reference
// equations of state (R134a: Tillner-Roth and Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657;
// R152a: Outcalt and McLinden, Int. J. Thermophys. 17 (1996) 1051; propane: Lemmon,
// McLinden and Wagner, J. Chem. Eng. Data 54 (2009) 3141; isobutane: Buecker and Wagner,
// J. Phys. Chem. Ref. Data 35 (2006) 929; CO2: Span and Wagner, J. Phys. Chem. Ref. Data 25
// (1996) 1509), the lowest temperature being the triple point. Blends from the pseudo-pure
// fluid equations of Lemmon, Int. J. Thermophys. 24 (2003) 991, valid from 200 K. Mole
// fractions of R404A (R125/R134a/R143a 44/4/52 by mass) and R507A (R125/R143a 50/50).
RefrigerantRecord Record(int number, const char* name, std::initializer_list<float> fractions,
                         std::initializer_list<const char*> files, std::array<float, 4> values) {
  RefrigerantRecord r;
  r.m_number = number;
  r.m_name = name;
  r.m_componentCount = static_cast<int>(fractions.size());
  std::copy(fractions.begin(), fractions.end(), r.m_fraction.begin());
  std::copy(files.begin(), files.end(), r.m_componentFile.begin());
  r.m_value = values;
  return r;
}

std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return line;
}

// The number a line begins with, 0 when it begins with none; texts read as the input texts
// are, in the C locale.
float LeadingFloat(const std::string& line) {
  return static_cast<float>(ParseNumber(line));
}

// The whole number a line begins with; -1 for a number beyond the int range.
int LeadingInt(const std::string& line) {
  const double value = ParseNumber(line);
  if (!(value > -2147483648.0 && value < 2147483648.0)) return -1;
  return static_cast<int>(value);
}

class LineReader {
 public:
  explicit LineReader(std::istream& in) : m_in(in) {}
  // The next line without its line end (LF or CR LF), or false at the end of the input.
  bool Next(std::string& line) {
    if (!std::getline(m_in, line)) return false;
    line.resize(WithoutLineEnd(line).size());
    return true;
  }

 private:
  std::istream& m_in;
};

enum class BlockRead { kTaken, kSkipped, kCut };

// Reads the data lines that follow a name line: count, fractions, files and the four values.
// A component count outside 1 to 5 makes the rest of the entry unreadable: its lines are
// skipped up to the empty line that ends the entry.
BlockRead ReadBlock(LineReader& lines, RefrigerantRecord& block) {
  std::string line;
  if (!lines.Next(line)) return BlockRead::kCut;
  const int count = LeadingInt(line);
  if (count < 1 || count > kMaxComponents) {
    while (lines.Next(line)) {
      if (line.empty()) return BlockRead::kSkipped;
    }
    return BlockRead::kCut;
  }
  block.m_componentCount = count;
  for (int i = 0; i < count; ++i) {
    if (!lines.Next(line)) return BlockRead::kCut;
    block.m_fraction[i] = LeadingFloat(line);
  }
  for (int i = 0; i < kMaxComponents; ++i) {
    if (i >= count) {
      block.m_componentFile[i].clear();
      block.m_fraction[i] = 0;
      continue;
    }
    if (!lines.Next(line)) return BlockRead::kCut;
    block.m_componentFile[i] = line.substr(0, kMaxComponentFileLength);
  }
  for (float& value : block.m_value) {
    if (!lines.Next(line)) return BlockRead::kCut;
    value = LeadingFloat(line);
  }
  return BlockRead::kTaken;
}

}  // namespace

const std::array<RefrigerantRecord, kBuiltInRefrigerants>& BuiltInRefrigerants() {
  static const std::array<RefrigerantRecord, kBuiltInRefrigerants> table = {
      Record(0, "R134a", {1.0f}, {"R134a.fld"}, {102.032f, 4059.28f, 374.18f, 169.85f}),
      Record(1, "R152a", {1.0f}, {"R152a.fld"}, {66.051f, 4516.8f, 386.411f, 154.56f}),
      Record(2, "R290", {1.0f}, {"propane.fld"}, {44.09562f, 4251.2f, 369.89f, 85.525f}),
      Record(3, "R404A", {0.35782f, 0.03826f, 0.60392f}, {"R125.fld", "R134a.fld", "R143a.fld"},
             {97.6038f, 3734.8f, 345.27f, 200.0f}),
      Record(4, "R507A", {0.41184f, 0.58816f}, {"R125.fld", "R143a.fld"},
             {98.8592f, 3704.9f, 343.765f, 200.0f}),
      Record(5, "R600a", {1.0f}, {"isobutan.fld"}, {58.1222f, 3629.0f, 407.81f, 113.73f}),
      Record(6, "R744", {1.0f}, {"CO2.fld"}, {44.0098f, 7377.3f, 304.1282f, 216.592f}),
  };
  return table;
}

RefrigerantList BuiltInRefrigerantList() {
  RefrigerantList list;
  std::copy(BuiltInRefrigerants().begin(), BuiltInRefrigerants().end(), list.records.begin());
  return list;
}

RefrigerantList ParseRefrigerantList(std::istream& in, const RefrigerantList& initial) {
  RefrigerantList list = initial;
  list.count = 0;
  list.repeated.clear();
  std::array<bool, kRefrigTableSize> taken{};
  LineReader lines(in);
  std::string line;
  bool more = lines.Next(line);
  while (more) {
    if (line.empty() || line.front() == '/') {
      more = lines.Next(line);
      continue;
    }
    if (line.front() == '-') break;

    const int number = LeadingInt(line);
    const bool inTable = number >= 0 && number < kRefrigTableSize;
    RefrigerantRecord entry = inTable ? list.records[number] : RefrigerantRecord{};
    entry.m_number = number;
    BlockRead read = BlockRead::kTaken;
    // Name blocks follow until an empty line; a later block of the same entry overwrites it.
    while ((more = lines.Next(line)) && !line.empty()) {
      RefrigerantRecord block = entry;
      block.m_name = line.substr(0, kMaxRefrigNameLength);
      read = ReadBlock(lines, block);
      if (read != BlockRead::kTaken) break;
      entry = block;
    }
    if (read == BlockRead::kCut) break;  // the file ends inside the entry: it is not taken
    if (inTable) {
      list.records[number] = entry;
      if (!taken[number]) {
        taken[number] = true;
        ++list.count;
      } else if (std::find(list.repeated.begin(), list.repeated.end(), number) ==
                 list.repeated.end()) {
        list.repeated.push_back(number);
      }
    }
    if (more) more = lines.Next(line);
  }
  return list;
}

std::string RefrigerantListNotice(const RefrigerantList& list) {
  if (list.repeated.empty()) return {};
  std::string numbers;
  for (std::size_t i = 0; i < list.repeated.size(); ++i) {
    if (i > 0) numbers += i + 1 == list.repeated.size() ? " and " : ", ";
    numbers += std::to_string(list.repeated[i]);
  }
  const bool one = list.repeated.size() == 1;
  return std::string("\"Refrigerants.txt\" gives ") + (one ? "entry " : "entries ") + numbers +
         " more than once; the last entry of each number is used.";
}

std::optional<RefrigerantList> ReadRefrigerantListFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return ParseRefrigerantList(in, BuiltInRefrigerantList());
}
