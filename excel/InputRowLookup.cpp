#include "excel/InputRowLookup.h"

#include "excel/InputWorkbookRows.h"

namespace inputbook {

int RowOfInput(Input input, int type) {
  for (const InputRow& r : InputRows()) {
    if ((r.input == input || r.twin == input) && (r.types & TypeBit(type))) return r.row;
  }
  return 0;
}

}  // namespace inputbook
