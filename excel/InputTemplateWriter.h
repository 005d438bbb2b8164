// The prepared input template: a fresh copy of the blank input workbook with the template
// wizard's choices for a new model (CAnalysisApp::m_newModel) in the rows of the form, for the
// user to fill in and read back.
#pragma once

#include <ctime>

#include "excel/InputWorkbookLayout.h"

class CAnalysisApp;
class CCycleDoc;

namespace inputbook {

// Writes the choices into the open sheet, a fresh copy of the blank form.
void FillTemplateSheet(CWorkbookCells& cells, workbook::Worksheet& sheet, const CAnalysisApp& app,
                       const CCycleDoc& doc, const std::tm& now);

// The whole write: a fresh copy of the blank form, filled and saved as paths.result. Raises
// workbook::AutomationError when the form cannot be opened or the result saved.
void WriteInputTemplate(CWorkbookCells& cells, const CAnalysisApp& app, const CCycleDoc& doc,
                        const Paths& paths, const std::tm& now);

}  // namespace inputbook
