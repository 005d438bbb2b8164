// File New: the factory defaults of the input model.
#pragma once

class CAnalysisApp;

// Sets every defaulted input field to its factory default; fields without a default keep what
// they hold. A real File New (not quiet) also marks the model as a new, loaded run; the quiet form
// only prepares the defaults that a file read then overwrites.
void OnFileNew(CAnalysisApp& app, bool quietDefaults);
