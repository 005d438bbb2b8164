// The choices of the template wizard for a new model, kept between its runs: each field keeps
// its last value until a page stores it again.
#pragma once

#include <string>

// Whether the template wizard gives the blank form as it is or fills in its choices.
enum TemplateMode : int {
  TEMPLATE_RAW = 0,
  TEMPLATE_PROCESSED = 1,
};

struct NewModelChoices {
  // Cabinet design; ints are 0 or 1 unless said.
  int lowerBackGlass = 0;
  int lowerFrontGlass = 0;
  int automaticDefrost = 0;
  int milkEvapCover = 0;
  int lowerBackDoor = 0;
  int lowerElectricAntiSweat = 0;
  int lowerVaporAntiSweat = 0;
  std::string modelName;
  int cabinetTypeIndex = 0;  // cabinet type - 1
  int upperBackDoor = 0;
  int upperElectricAntiSweat = 0;
  int upperVaporAntiSweat = 0;
  int upperBackGlass = 0;
  int upperFrontGlass = 0;
  // Refrigeration system: the refrigerant of the only loop (the upper loop's for the over /
  // under model), the lower loop's, and a copy of the first.
  int refrigIndex = 0;
  int secondRefrigIndex = 0;
  int refrigIndexCopy = 0;
  int lowerMapListIndex = 0;  // -1 when the list had no entry
  int upperMapListIndex = 0;
  int coldWallEvap = 0;
  int lowerCondUserAirSide = 0;
  int cyclingLosses = 0;
  int lowerEvapUserAirSide = 0;
  int lowerMicrochannel = 0;
  int shellInletTemp = 0;
  int lowerWireFin = 0;
  int upperCondUserAirSide = 0;
  int upperEvapUserAirSide = 0;
  int upperMicrochannel = 0;
  int upperWireFin = 0;
  std::string lowerMapTitle;  // empty when the list had no entry
  std::string upperMapTitle;

  int CabinetType() const { return cabinetTypeIndex + 1; }
};
