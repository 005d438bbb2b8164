/*
 * Keeps a list of fields and a parallel list of values, where a value belongs to the field at the
 * same index. Take fills the values; Restore and Differs then walk them, so the three must see the
 * same field list.
 */
#include "wizard/FieldSnapshot.h"

#include <stdexcept>
#include <type_traits>

#include "core/AnalysisApp.h"
#include "core/InputTable.h"

namespace {

std::variant<std::string, int> ValueOf(const CAnalysisApp& app, const InputField& field) {
  return std::visit([&app](auto member) -> std::variant<std::string, int> { return app.*member; },
                    field);
}

}  // namespace

SnapshotField::SnapshotField(Input id, bool isCompared) : compared(isCompared) {
  std::visit(
      [this](auto member) {
        // A double input has no place in a snapshot value, so naming one throws while the field
        // list is built, not later at Cancel.
        if constexpr (std::is_same_v<decltype(member), double CAnalysisApp::*>) {
          throw std::logic_error("a snapshot keeps texts and choices, not numbers");
        } else {
          field = member;
        }
      },
      RowOf(id).member);
}

FieldSnapshot::FieldSnapshot(std::vector<SnapshotField> fields) : m_fields(std::move(fields)) {}

void FieldSnapshot::Take(const CAnalysisApp& app) {
  m_values.clear();
  for (const SnapshotField& entry : m_fields) m_values.push_back(ValueOf(app, entry.field));
}

void FieldSnapshot::Restore(CAnalysisApp& app) const {
  // Bounded by the values, not the fields, so a Restore before the first Take writes nothing.
  for (std::size_t i = 0; i < m_values.size(); ++i) {
    std::visit(
        [&](auto member) {
          using Value = std::remove_reference_t<decltype(app.*member)>;
          app.*member = std::get<Value>(m_values[i]);
        },
        m_fields[i].field);
  }
}

bool FieldSnapshot::Differs(const CAnalysisApp& app) const {
  for (std::size_t i = 0; i < m_values.size(); ++i) {
    if (m_fields[i].compared && ValueOf(app, m_fields[i].field) != m_values[i]) return true;
  }
  return false;
}
