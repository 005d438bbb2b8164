// A cycle-data sheet tells its opener of a change in any field that the run converts: a field
// the run reads but the sheet does not compare would leave a result standing after its input
// moved (the upper evaporator's air-side box moved the upper evaporating temperature from
// 267.92 to 268.83 K with the inputs still counted unchanged).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/ConvertInputsTable.h"
#include "systeminput/CompressorSheet.h"
#include "systeminput/CondenserSheet.h"
#include "systeminput/EvaporatorSheets.h"

namespace {

bool RunReads(const InputField& field) {
  if (const auto* text = std::get_if<std::string CAnalysisApp::*>(&field)) {
    const auto rows = TextConversionRows();
    return std::any_of(rows.begin(), rows.end(),
                       [text](const TextConversionRow& r) { return r.source == *text; });
  }
  const auto number = std::get<int CAnalysisApp::*>(field);
  const auto rows = IntCopyRows();
  return std::any_of(rows.begin(), rows.end(),
                     [number](const IntCopyRow& r) { return r.source == number; });
}

template <typename Sheet>
std::vector<SnapshotField> SnapshotOf() {
  Sheet sheet("", nullptr);
  return sheet.SnapshotFields();
}

TEST(SheetSnapshot, EveryFieldTheRunReadsIsCompared) {
  const std::pair<const char*, std::function<std::vector<SnapshotField>()>> sheets[] = {
      {"evaporator (over / under)", SnapshotOf<CEvaporator>},
      {"bottle cooler", SnapshotOf<CChest>},
      {"milk cooler", SnapshotOf<CMilkEvap>},
      {"uprights", SnapshotOf<CUpright>},
      {"interior coil", SnapshotOf<CType2Evap>},
      {"condenser", SnapshotOf<CCondenser>},
      {"compressor", SnapshotOf<CCompressor>},
  };
  for (const auto& [name, snapshot] : sheets) {
    const std::vector<SnapshotField> fields = snapshot();
    for (std::size_t k = 0; k < fields.size(); ++k) {
      EXPECT_TRUE(fields[k].compared || !RunReads(fields[k].field))
          << name << ": field " << k << " of the snapshot is read by the run but not compared";
    }
  }
}

}  // namespace
