// Finding an input's row in the input workbook's row table.
#pragma once

#include "core/InputId.h"

namespace inputbook {

// The row that holds `input` for cabinet type `type`; 0 when the table has none.
int RowOfInput(Input input, int type);

}  // namespace inputbook
