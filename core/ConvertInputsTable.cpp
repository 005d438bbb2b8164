#include "core/ConvertInputsTable.h"

#include <vector>

#include "core/InputTable.h"

namespace {

struct ConversionRows {
  std::vector<TextConversionRow> text;
  std::vector<IntCopyRow> whole;
};

const ConversionRows& Rows() {
  static const ConversionRows rows = [] {
    ConversionRows r;
    for (const InputRow& row : InputTable()) {
      for (const InputSiField& si : row.si) {
        if (si.number)
          r.text.push_back(
              {std::get<std::string CAnalysisApp::*>(row.member), si.conversion, si.number});
        if (si.copy) r.whole.push_back({std::get<int CAnalysisApp::*>(row.member), si.copy});
      }
    }
    return r;
  }();
  return rows;
}

}  // namespace

std::span<const TextConversionRow> TextConversionRows() { return Rows().text; }
std::span<const IntCopyRow> IntCopyRows() { return Rows().whole; }
