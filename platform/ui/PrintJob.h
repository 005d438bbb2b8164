// A print command's job on the application's printer. Without a printer the pages go to a PDF
// file that the user names through the file-dialog seam; a file chosen in the printer set-up
// is written again.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

class QPrinter;

enum class PrintOutcome { Printed, Cancelled, Failed };

// `print` draws the pages on the printer it is given and says whether it could.
PrintOutcome PrintOnAppPrinter(const std::string& pdfName, const std::filesystem::path& folder,
                               const std::function<bool(QPrinter&)>& print);
