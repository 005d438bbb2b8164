#include "excel/InputRowLookup.h"

#include "excel/InputWorkbookRows.h"

namespace inputbook {

int RowOfField(std::string CAnalysisApp::*field, int type) {
  for (const InputRow& r : InputRows()) {
    if ((r.text == field || r.twin == field) && (r.types & TypeBit(type))) return r.row;
  }
  return 0;
}

}  // namespace inputbook
