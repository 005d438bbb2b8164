// Finding a field's row in the input workbook's row table.
#pragma once

#include <string>

class CAnalysisApp;

namespace inputbook {

// The row that holds `field` for cabinet type `type`; 0 when the table has none.
int RowOfField(std::string CAnalysisApp::*field, int type);

}  // namespace inputbook
