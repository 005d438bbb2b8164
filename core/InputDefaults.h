// File New: the factory defaults of the input model.
#pragma once

class CAnalysisApp;

// Sets every defaulted input field to its factory default; fields without a default keep what
// they hold. A real File New (not quiet) also marks the model as a new, loaded run; the quiet form
// only prepares the defaults that a file read then overwrites.
void OnFileNew(CAnalysisApp& app, bool quietDefaults);

// For a model whose cabinet type has just been chosen in place of `previousType`: File New's
// door-layout codes for a type that keeps them in other codes than the previous one, none for
// the other types, and what File Open derives from the type, so that the model, saved, reads
// back as it was written.
void TakeChosenCabinetType(CAnalysisApp& app, int previousType);
