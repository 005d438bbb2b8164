// Repairs and derived fields that follow the loading of an input or map file.
#pragma once

class CAnalysisApp;

// Sets each two-state flag that a file may hold as garbage to 0 unless it is 0 or 1.
void RepairInputFlags(CAnalysisApp& app);

// Derives the fields that follow from the cabinet type: whether the compressor compartment is
// part of the cabinet, and the fan settings of the evaporator that serves the cabinet.
void ApplyPostLoadFixup(CAnalysisApp& app);

// Keeps the door-layout pair of the current cabinet type and clears the others.
void ClearOtherDoorLayouts(CAnalysisApp& app);

// Whether two cabinet types keep their door layouts in the same pair of codes.
bool SameDoorLayoutCodes(int typeA, int typeB);

// Both of the above, as File Open derives them, for a model whose cabinet type was set otherwise
// (chosen on the pages, written by a tool): saved, it then reads back as it was written.
void DeriveFromCabinetType(CAnalysisApp& app);
