// The Input Data Summary on paper: the rows in two columns, 45 to a page, under a page header,
// the description on the first page, in portrait whatever the printer was set to.
#pragma once

#include <string>
#include <vector>

class CAnalysisApp;
class QPrinter;

// On the application's printer; false when the printer refused the job.
bool PrintInputSummary(CAnalysisApp& app, const std::vector<std::string>& refrigerants);
// On a given printer (or PDF file).
bool PrintInputSummaryTo(QPrinter& printer, CAnalysisApp& app,
                         const std::vector<std::string>& refrigerants);
