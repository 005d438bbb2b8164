// The refrigerant list: the built-in refrigerants and the entries of "Refrigerants.txt".
#pragma once

#include <array>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kRefrigTableSize = 30;
inline constexpr int kBuiltInRefrigerants = 7;
inline constexpr int kMaxComponents = 5;
inline constexpr std::size_t kMaxRefrigNameLength = 30;
inline constexpr std::size_t kMaxComponentFileLength = 31;

// One refrigerant or mixture of the list.
struct RefrigerantRecord {
  int m_number = 0;
  int m_componentCount = 0;
  std::array<float, kMaxComponents> m_fraction{};  // mole fractions in component order
  // Molar mass (kg/kmol), critical pressure (kPa), critical temperature (K), lowest
  // temperature (K).
  std::array<float, 4> m_value{};
  std::array<std::string, kMaxComponents> m_componentFile;  // fluid file of each component
  std::string m_name;

  bool operator==(const RefrigerantRecord&) const = default;
};

struct RefrigerantList {
  std::array<RefrigerantRecord, kRefrigTableSize> records;
  int count = 0;  // distinct entry numbers read
  // Entry numbers that stand more than once, each once, in file order; the later entry wins.
  std::vector<int> repeated;
};

// The seven built-in refrigerants in RefrigerantIndex order, with their fluids and data.
const std::array<RefrigerantRecord, kBuiltInRefrigerants>& BuiltInRefrigerants();

// A table holding the built-in refrigerants at 0 to 6 and no entry read.
RefrigerantList BuiltInRefrigerantList();

// Reads the entries of a list into a table that starts out holding `initial`. Entries with
// numbers outside the table or with a component count outside 1 to 5 are skipped; names
// and file names longer than their fields are cut. An entry whose number stood before
// replaces the earlier one, as a second name block replaces the first.
RefrigerantList ParseRefrigerantList(std::istream& in, const RefrigerantList& initial);

// What to tell the user about a list read: the repeated entry numbers; empty when none.
std::string RefrigerantListNotice(const RefrigerantList& list);

// The list file read over the built-in refrigerants, or nothing when the file cannot be
// opened.
std::optional<RefrigerantList> ReadRefrigerantListFile(const std::filesystem::path& file);
