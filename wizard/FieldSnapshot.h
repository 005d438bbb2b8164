// A copy of the input fields that a wizard sheet's pages may edit, taken when the sheet opens:
// written back when the user cancels, and compared to tell the opener whether anything changed.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/InputFileItems.h"
#include "core/InputId.h"

struct SnapshotField {
  SnapshotField(InputField f, bool isCompared = true) : field(f), compared(isCompared) {}
  // The field of the input's row.
  SnapshotField(Input id, bool isCompared = true);

  InputField field;
  // Whether a difference in this field counts as a change.
  bool compared = true;
};

class FieldSnapshot {
 public:
  explicit FieldSnapshot(std::vector<SnapshotField> fields);

  void Take(const CAnalysisApp& app);
  // Writes every copy back; running it again gives the same result.
  void Restore(CAnalysisApp& app) const;
  // True when a compared field differs: texts byte for byte ("26.00" and "26" differ), ints by
  // value. Nothing differs before the first Take.
  bool Differs(const CAnalysisApp& app) const;

 private:
  std::vector<SnapshotField> m_fields;
  std::vector<std::variant<std::string, int>> m_values;
};
