// The rows of the input conversion: each SI field of the document with its source field of
// the application object and the conversion between them, as the input table gives them.
#pragma once

#include <span>
#include <string>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/SiConversion.h"

struct TextConversionRow {
  std::string CAnalysisApp::*source;
  SiConversion conversion;
  double CCycleDoc::*target;
};

struct IntCopyRow {
  int CAnalysisApp::*source;
  int CCycleDoc::*target;
};

std::span<const TextConversionRow> TextConversionRows();
std::span<const IntCopyRow> IntCopyRows();
