// The application's printing services: the printer set-up, and a portrait or landscape
// orientation for one printout that is put back afterwards.
#pragma once

// Saves the orientation (one saved value for the program) and sets portrait or landscape;
// with restore set, puts back the orientation saved last.
void SetPrinterOrientation(bool restore, bool landscape);

// The printer set-up dialog; the chosen printer and settings become the application's.
// Returns IDOK or IDCANCEL.
int DoPrintSetupDialog();
