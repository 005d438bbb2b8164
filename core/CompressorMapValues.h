// The numeric maps of the two compressors, read from the active map block's texts.
#pragma once

class CAnalysisApp;

enum class CompressorSection { Lower, Upper };

// Puts the active block's temperatures, capacities and powers, as numbers, into the numeric
// map of the section's compressor; cells beyond the map's counts become 0, so nothing of an
// earlier map stays.
void StoreCompressorMapValues(CAnalysisApp& app, CompressorSection section);
