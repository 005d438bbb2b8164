// The blank input workbook: labels, section titles and shading of the form, made from the row
// table. The program folder carries it as "archive/blank.xlsx"; the build makes it.
#pragma once

#include <filesystem>

#include "platform/workbook/Workbook.h"

namespace inputbook {

void BuildBlankForm(workbook::Worksheet& sheet);

// Writes the blank form; the same table gives the same bytes.
void WriteBlankForm(const std::filesystem::path& path);

}  // namespace inputbook
