// Writes the blank input workbook to the path given.
#include <cstdio>
#include <exception>

#include "excel/InputWorkbookBlank.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: blankform <output.xlsx>\n");
    return 2;
  }
  try {
    std::filesystem::create_directories(std::filesystem::path(argv[1]).parent_path());
    inputbook::WriteBlankForm(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "blankform: %s\n", e.what());
    return 1;
  }
  return 0;
}
