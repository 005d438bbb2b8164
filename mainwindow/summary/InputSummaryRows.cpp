#include "mainwindow/summary/InputSummaryRows.h"

#include <array>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"

namespace {

constexpr std::array<const char*, 2> kCycleTypeNames = {"Single evaporator", "Dual loop"};
constexpr std::array<const char*, 5> kDoorTypeNames = {"Solid full", "Solid Half", "Glass Full",
                                                       "Glass Half", "None"};

template <std::size_t N>
std::string Name(const std::array<const char*, N>& names, int index) {
  return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : "";
}

class Rows {
 public:
  explicit Rows(std::vector<InputSummaryRow>& rows) : m_rows(rows) {}
  void Section(int code) { m_code = code; }
  void Heading(const std::string& label) { m_rows.push_back({m_code, label, ""}); }
  void Blank() { m_rows.push_back({0, "", ""}); }
  void Row(const std::string& label, const std::string& value) {
    m_rows.push_back({m_code, label, value});
  }
  void Row(const std::string& label, int value) { Row(label, IntToString(value)); }
  void Row(const std::string& label, const char* value) { Row(label, std::string(value)); }
  void YesNo(const std::string& label, int flag) { Row(label, flag ? "YES" : "NO"); }
  void Coded(int code, const std::string& label, const std::string& value) {
    m_rows.push_back({code, label, value});
  }

 private:
  std::vector<InputSummaryRow>& m_rows;
  int m_code = 0;
};

void CabinetDesign(Rows& r, const CAnalysisApp& a, int type) {
  r.Section(1);
  r.Heading("CABINET DESIGN");
  r.Row("Category", CabinetTypeName(type, CabinetNameStyle::summary));
  r.Row("Model Number", a.m_strFileTitle);
  r.Row("Height of insulated cabinet  (in)", a.m_cabinetHeight);
  r.Row("Width of insulated cabinet (in)", a.m_cabinetWidth);
  r.Row("Depth  of insulated cabinet (in)", a.m_cabinetDepth);
  r.Blank();
  r.Row("Exterior material thickness (in)", a.m_exteriorThickness);
  r.Row("Exterior material conductivity (Btu/hr-ft-F)", a.m_exteriorConductivity);
  r.Row("Inner material thickness (in)", a.m_innerThickness);
  r.Row("Inner material conductivity (Btu/hr-ft-F)", a.m_innerConductivity);
  r.Blank();
}

void Compartments(Rows& r, const CAnalysisApp& a, int type) {
  r.Section(2);
  r.Heading("COMPRESSOR LOCATION");
  if (a.m_compartmentInCabinet) {
    r.Row("Compressor compartment part of the cabinet", "YES");
    if (type == CabinetType::backBar) {
      r.Row("Width of compartment (in)", a.m_compartmentWidth);
      r.Row("   Does not cut into refrigerated space", "");
    } else {
      r.Row("Height of compartment (in)", a.m_compartmentHeight);
      r.Row("   Dividing wall thickness (in)", a.m_dividingWallThickness);
      r.Row("Width of compartment (in)", a.m_compartmentWidth);
      r.Row("   Dividing wall thickness (in)", a.m_dividingWallThickness2);
    }
  } else {
    r.Row("Compressor compartment part of the cabinet", "NO");
    if (type == CabinetType::milkCooler)
      r.Row("Fraction of bottom wall over compartment", a.m_bottomOverCompartment);
  }
  r.Blank();
  if (type == CabinetType::uprightCoilHousing || type == CabinetType::rollInCoilHousing) {
    r.Heading("EVAPORATOR COIL HOUSING");
    r.Row("Exterior surface area of housing (ft2)", a.m_housingArea);
    r.Row("Insulation thickness (in)", a.m_housingThickness);
    r.Row("Insulation resistivity (hr-ft2-F/Btu-in)", a.m_housingResistivity);
    r.Blank();
  }
  if (type == CabinetType::milkCooler) {
    if (a.m_coldWallCabinet) {
      r.Heading("TOP STATIONARY MEMBER");
      r.Row("Stationary member exterior surface area (ft2)", a.m_housingArea);
    } else {
      r.Heading("EVAPORATOR HOUSING");
      r.Row("Exterior surface area of housing (ft2)", a.m_housingArea);
    }
    r.Row("Insulation thickness (in)", a.m_housingThickness);
    r.Row("Insulation resistivity (hr-ft2-F/Btu-in)", a.m_housingResistivity);
    r.Row("Fraction of top area covered", a.m_housingTopFraction);
    r.Blank();
  }
  if (type == CabinetType::bottleCooler) {
    r.Heading("REFRIGERATION COMPARTMENT");
    r.Row("Storage Volume (cu-ft)", a.m_storageVolume);
    r.Row("Top wall thickness (in)", a.m_cabTopThickness);
    r.Row("Side wall thickness (in)", a.m_cabSideThickness);
    r.Row("Bottom wall thickness (in)", a.m_bottleBottomThickness);
    r.Row("Fraction of top area insulated (-)", a.m_bottleTopInsulatedFraction);
    r.Row("Resistivity (hr-ft2-F/Btu-in)", a.m_wallResistivity);
    r.Row("Cabinet penetration heat (Btu/hr)", a.m_cabPenetrationHeat);
  } else if (type == CabinetType::overUnder) {
    r.Heading("LOWER COMPARTMENT");
    r.Row("Storage Volume (cu-ft)", a.m_storageVolume);
    r.Row("Side wall thickness (in)", a.m_lowerSideThickness);
    r.Row("Back wall thickness (in)", a.m_lowerBackThickness);
    r.Row("Bottom wall thickness (in)", a.m_lowerBottomThickness);
    r.Row("Resistivity (hr-ft2-F/Btu-in)", a.m_lowerResistivity);
    r.Row("Cabinet penetration heat (Btu/hr)", a.m_lowerPenetrationHeat);
    r.Blank();
    r.Heading("UPPER COMPARTMENT");
    r.Row("Storage Volume (cu-ft)", a.m_storageVolumeUpper);
    r.Row("Top wall thickness (in)", a.m_upperTopThickness);
    r.Row("Side wall thickness (in)", a.m_upperSideThickness);
    r.Row("Back wall thickness (in)", a.m_upperBackThickness);
    r.Row("Resistivity (hr-ft2-F/Btu-in)", a.m_upperResistivity);
    r.Row("Cabinet penetration heat (Btu/hr)", a.m_upperPenetrationHeat);
    r.Blank();
    r.Heading("SEPARATING WALL BETWEEN CABINETS");
    r.Row("Distance to outside top surface (in)", a.m_topDistance);
    r.Row("Wall average thickness (in)", a.m_mullionWallThickness);
    r.Row("Wall resistivity (hr-ft2-F/Btu-in)", a.m_mullionWallResistivity);
    r.Blank();
  } else {
    r.Heading("REFRIGERATION COMPARTMENT");
    r.Row("Storage Volume (cu-ft)", a.m_storageVolume);
    r.Row(type == CabinetType::milkCooler ? "Top lid thickness (in)" : "Top wall thickness (in)",
          a.m_cabTopThickness);
    r.Row("Side wall thickness (in)", a.m_cabSideThickness);
    r.Row(type == CabinetType::milkCooler ? "Front and back wall thickness (in)"
                                          : "Back wall thickness (in)",
          a.m_cabBackThickness);
    r.Row("Bottom wall thickness (in)", a.m_cabBottomThickness);
    r.Row("Resistivity (hr-ft2-F/Btu-in)", a.m_wallResistivity);
    r.Row("Cabinet penetration heat leak (Btu/hr)", a.m_cabPenetrationHeat);
  }
}

// One door group of the hinged-door types: F or B picks the door type name.
struct DoorGroupTexts {
  const std::string &height, &width, &separation, &half, &glassU, &frame, &thickness, &resistivity;
};

void DoorGroup(Rows& r, const CAnalysisApp& a, int code, const DoorGroupTexts& t,
               const char* separationLabel, const char* frameLabel, bool withSeparation) {
  r.Row("  Height (in)", t.height);
  r.Row("  Width (in)", t.width);
  if (withSeparation && a.m_doorSections > 1) r.Row(separationLabel, t.separation);
  if (code == 1 || code == 3) r.Row("  Half-door seperation (in)", t.half);
  if (code > 1) {
    r.Row("  Glass-pack U-value (Btu/hr-ft2-F)", t.glassU);
    r.Row(frameLabel, t.frame);
  } else {
    r.Row("  Average door thickness (in)", t.thickness);
    r.Row("  Solid door resistivity (hr-ft2-F/Btu-in)", t.resistivity);
  }
}

void Doors(Rows& r, CAnalysisApp& a, int type) {
  r.Section(3);
  if (type == CabinetType::overUnder) {
    r.Heading("LOWER SECTION CABINET DOORS");
  } else {
    r.Blank();
    r.Heading("DOORS");
  }
  if (type == CabinetType::bottleCooler) {
    r.Coded(1, "Number of sliding doors (-)", IntToString(a.m_doorSections));
    if (a.m_doorSections > 1) r.Coded(1, "Door Separation (in)", a.m_bottleDoorSeparation);
  } else {
    r.Coded(1, "Number of door sections (-)", IntToString(a.m_doorSections));
  }
  if (type == CabinetType::bottleCooler) {
    if (a.m_doorLayout5) {
      r.Row("Sliding door type", "Solid");
      if (a.m_doorLayout5 == 1) r.Row("  Door Thickness (in)", a.m_bottleDoorThickness);
      r.Row("  Solid door resistivity (hr-ft2-F/Btu-in)", a.m_bottleDoorResistivity);
    } else {
      r.Row("Sliding door type", "Glass");
      r.Row("  Glass-pack U-value (Btu/hr-ft2-F)", a.m_bottleGlassUValue);
    }
    r.Row("Door Frame Width (in)", a.m_doorFrameWidth);
    r.Row("Door Frame Front Lip (in)", a.m_doorFrameFrontLip);
  } else if (type == CabinetType::milkCooler) {
    r.Row("Front door type", "Solid full");
    r.Row("  Height of door (in)", a.m_milkDoorHeight2);
    r.Row("  Average door thickness (in)", a.m_milkDoorThickness2);
    r.Row("  Solid door resistivity (hr-ft2-F/Btu-in)", a.m_milkDoorResistivity2);
    r.Row("Back door type", Name(kDoorTypeNames, a.m_doorLayoutBack8));
    if (a.m_doorLayoutBack8 == 0) {
      r.Row("  Height of door (in)", a.m_milkDoorHeight);
      r.Row("  Average door thickness (in)", a.m_milkDoorThickness);
      r.Row("  Solid door resistivity (hr-ft2-F/Btu-in)", a.m_milkDoorResistivity);
    }
  } else if (IsCabinetType(type)) {
    int front = a.m_doorLayout1;
    int back = a.m_doorLayoutBack1;
    if (type == CabinetType::backBar) front = 2 * a.m_doorLayout4, back = 2 * a.m_doorLayoutBack4;
    if (type == CabinetType::worktop || type == CabinetType::baseModel)
      front = 2 * a.m_doorLayout6, back = 4;
    if (type == CabinetType::overUnder) front = a.m_doorLayout9, back = a.m_doorLayoutBack9;
    r.Row("Front door type", Name(kDoorTypeNames, front));
    DoorGroup(r, a, front,
              {a.m_frontDoorHeight, a.m_frontDoorWidth, a.m_frontDoorSectionSeparation,
               a.m_frontHalfDoorSeparation, a.m_frontGlassUValue, a.m_frontFrameWidth,
               a.m_frontDoorThickness, a.m_frontDoorResistivity},
              "  Door section seperation (in)", "  Glass door frame width (in)", true);
    r.Row("Back door type", Name(kDoorTypeNames, back));
    if (back < 4) {
      DoorGroup(r, a, back,
                {a.m_backDoorHeight, a.m_backDoorWidth, a.m_backDoorSectionSeparation,
                 a.m_backHalfDoorSeparation, a.m_backGlassUValue, a.m_backFrameWidth,
                 a.m_backDoorThickness, a.m_backDoorResistivity},
                "  Seperation between doors (in)", "  Glass door frame width(in)", true);
    }
    if (type == CabinetType::baseModel) {
      r.Blank();
      r.Heading("DOOR OVER COMPRESSOR CABINET");
      r.Row("  Height (in)", a.m_overDoorHeight);
      r.Row("  Width (in)", a.m_overDoorWidth);
      r.Row("  Face mullion (in)", a.m_overDoorFaceMullion);
      r.Row("  Other properties are the same as for the front doors", "");
    }
  }
  if (IsCabinetType(type)) r.Blank();
  if (type == CabinetType::overUnder) {
    r.Heading("UPPER SECTION DOORS");
    r.Coded(1, "Number of door sections (-)", IntToString(a.m_doorSections));
    const int front = a.m_doorLayoutExtra1;
    const int back = a.m_doorLayoutExtra2;
    const std::string none;
    r.Row("Front door type", Name(kDoorTypeNames, front));
    DoorGroup(r, a, front,
              {a.m_upperFrontDoorHeight, a.m_upperFrontDoorWidth, none,
               a.m_upperFrontHalfSeparation, a.m_upperFrontGlassUValue, a.m_upperFrontFrameWidth,
               a.m_upperFrontDoorThickness, a.m_upperFrontDoorResistivity},
              "", "  Glass door frame width(in)", false);
    r.Row("Back door type", Name(kDoorTypeNames, back));
    if (back < 4) {
      DoorGroup(r, a, back,
                {a.m_upperBackDoorHeight, a.m_upperBackDoorWidth, none, a.m_upperBackHalfSeparation,
                 a.m_upperBackGlassUValue, a.m_upperBackFrameWidth, a.m_upperBackDoorThickness,
                 a.m_upperBackDoorResistivity},
                "", "  Glass door frame width (in)", false);
    }
    r.Blank();
  }
  if (type == CabinetType::bottleCooler || type == CabinetType::milkCooler) {
    a.m_doorFlagB1 = a.m_doorFlagB2 = a.m_doorFlagB3 = a.m_doorFlagB4 = 0;
    a.m_doorFlagC1 = a.m_doorFlagC2 = 0;
  }
  if (a.m_doorFlagB1 || a.m_doorFlagB2 || a.m_doorFlagB3 || a.m_doorFlagB4 || a.m_doorFlagC1 ||
      a.m_doorFlagC2) {
    r.Heading("DOOR MULLIONS");
    if (a.m_doorSections > 1) {
      r.Row("Vertical mullion width (in)", a.m_verticalMullionWidth);
      r.Row("  Thickness (in)", a.m_verticalMullionThickness);
    }
    if (a.m_hasVerticalMullion || a.m_hasHorizontalMullion) {
      r.Row("Horizontal mullion height (in)", a.m_horizontalMullionHeight);
      r.Row("  Thickness (in)", a.m_horizontalMullionThickness);
    }
    r.Row("Mullion resistivity (hr-ft2-F/Btu-in)", a.m_mullionResistivity);
    r.Blank();
  }
  r.Heading("DOOR HEAT LEAK PATHS");
  if (type == CabinetType::overUnder) {
    r.Row("Lower section thermal break heat leak (Btu/hr-ft-100F)", a.m_breakerHeatLower);
    r.Row("Lower section gasket heat leak (Btu/hr-ft-100F)", a.m_gasketHeatLower);
    r.Row("Upper section thermal break heat leak (Btu/hr-ft-100F)", a.m_breakerHeatUpper);
    r.Row("Upper section gasket heat leak (Btu/hr-ft-100F)", a.m_gasketHeatUpper);
  } else {
    r.Row("Thermal break heat leak (Btu/hr-ft-100F)", a.m_breakerHeatLower);
    r.Row("Gasket heat leak (Btu/hr-ft-100F)", a.m_gasketHeatLower);
  }
  r.Blank();
  r.Heading("DOOR OPENING SCHEDULES");
  r.Row("Openings per hour (-)", a.m_openingsPerHour);
  r.Row("Average time open (sec)", a.m_openTime);
  r.Row("Fraction cabinet air exchanges (0-1)", a.m_airExchangeFraction);
  r.Blank();
}

void Temperatures(Rows& r, const CAnalysisApp& a, int type) {
  r.Section(4);
  r.Heading("COMPARTMENT TEMPERATURES");
  r.Row("Room air (F)", a.m_tempRoomAir);
  r.Row("Room relative humidity (%)", a.m_roomHumidity);
  r.Row("Compressor location (F)", a.m_tempCompressorCompartment);
  if (type == CabinetType::overUnder) {
    r.Row("Lower compartment (F)", a.m_tempLowCompartment);
    r.Row("Upper compartment (F)", a.m_tempMediumCompartment);
  } else {
    r.Row("Cabinet (F)", a.m_tempLowCompartment);
  }
  r.Blank();
}

void InsideRows(Rows& r, int type, const std::string& lower, const std::string& upper) {
  if (type == CabinetType::overUnder) {
    r.Row("Inside the lower section (W)", lower);
    r.Row("Inside the upper section (W)", upper);
  } else {
    r.Row("Inside the cabinet (W)", lower);
  }
}

void Accessories(Rows& r, const CAnalysisApp& a, int type) {
  r.Section(5);
  r.Heading("DEFROST");
  switch (a.m_manualDefrost) {
    case 0:
      r.Row("Defrost type", "Manual");
      break;
    case 1:
      r.Row("Defrost type", "Electric");
      r.Row("Timer interval (hr)", a.m_defrostInterval);
      r.Row("Heater on-time (min)", a.m_defrostHeaterOnTime);
      r.Row("Defrost power (W)", a.m_defrostHeaterPower);
      break;
    case 2:
      r.Row("Defrost type", "Cycle");
      r.Row("Compressor shutoff (hr/day)", a.m_accessoryValue4);
      break;
    default:
      break;
  }
  r.Blank();
  r.Heading("CYCLE-DEPENDENT ACCESSORIES ENERGY USE");
  r.Row("Outside the cabinet (W)", a.m_accessoryOutside2);
  InsideRows(r, type, a.m_accessoryInsideLower2, a.m_accessoryInsideUpper2);
  r.Blank();
  r.Heading("CONSTANT ACCESSORIES ENERGY USE");
  r.Row("Outside the cabinet (W)", a.m_accessoryOutside);
  InsideRows(r, type, a.m_accessoryInsideLower, a.m_accessoryInsideUpper);
  r.Blank();
  r.Heading("DOOR OPENING DEPENDENT ENERGY USE");
  InsideRows(r, type, a.m_accessoryInsideLower3, a.m_accessoryInsideUpper3);
}

void AntiSweat(Rows& r, const CAnalysisApp& a, int type, bool printout) {
  r.Section(6);
  const auto n = [](const std::string& text) { return ParseNumber(text); };
  if (a.m_antiSweatUseSource1) {
    if (type == CabinetType::overUnder) {
      if (n(a.m_antiSweatLowerRate) + n(a.m_antiSweatUpperRate) > 0) {
        r.Blank();
        r.Heading("CABINET ELECTRIC ANTI-SWEAT HEAT");
        r.YesNo("Cycle with compressor", a.m_antiSweatCycleWithCompressor);
      }
      if (n(a.m_antiSweatLowerRate) > 0) {
        r.Row(printout ? "Lower section energy rate (W)" : "Lower section energy rate(W)",
              a.m_antiSweatLowerRate);
        r.Row("  Fraction heat leak to lower section (-)", a.m_antiSweatLowerFraction);
      }
      if (n(a.m_antiSweatUpperRate) > 0) {
        r.Row("Upper section energy rate (W)", a.m_antiSweatUpperRate);
        r.Row("  Fraction heat leak to upper section (-)", a.m_antiSweatUpperFraction);
      }
    } else if (n(a.m_antiSweatLowerRate) > 0) {
      r.Blank();
      r.Heading("CABINET ELECTRIC ANTI-SWEAT HEAT");
      r.YesNo("Cycle with compressor", a.m_antiSweatCycleWithCompressor);
      r.Row("Cabinet energy rate (W)", a.m_antiSweatLowerRate);
      r.Row("  Fraction heat leak to cabinet (-)", a.m_antiSweatLowerFraction);
    }
  }
  if (a.m_antiSweatUseSource2) {
    if (type == CabinetType::overUnder) {
      if (n(a.m_antiSweatLowerCycleRate) + n(a.m_antiSweatUpperCycleRate) > 0) {
        r.Blank();
        r.Heading("CABINET VAPOR-LINE ANTI-SWEAT HEAT");
      }
      if (n(a.m_antiSweatLowerCycleRate) > 0) {
        r.Row("Lower section cycle average energy rate (W)", a.m_antiSweatLowerCycleRate);
        r.Row("  Fraction heat leak to lower section (-)", a.m_antiSweatLowerCycleFraction);
      }
      if (n(a.m_antiSweatUpperCycleRate) > 0) {
        r.Row(printout ? "Upper section cycle average rate (W)"
                       : "Upper section cycle average energy rate (W)",
              a.m_antiSweatUpperCycleRate);
        r.Row(printout ? "  Fraction heat leak to upper section cabinet (-)"
                       : "  Fraction heat leak to upper section (-)",
              a.m_antiSweatUpperCycleFraction);
      }
    } else if (n(a.m_antiSweatLowerCycleRate) > 0) {
      r.Blank();
      r.Heading("CABINET VAPOR-LINE ANTI-SWEAT HEAT");
      r.Row("Cabinet cycle average energy rate (W)", a.m_antiSweatLowerCycleRate);
      r.Row("  Fraction heat leak to cabinet (-)", a.m_antiSweatLowerCycleFraction);
    }
  }
  if (a.m_antiSweatUseSource4 || a.m_antiSweatUseSource3) {
    r.Blank();
    r.Heading("GLASS DOOR ANTI-SWEAT HEAT");
    const char* const fraction = "  Fraction heat leak to cabinet (-)";
    const auto door = [&](int flag, const char* label, const std::string& rate,
                          const std::string& share) {
      if (!flag) return;
      r.Row(label, rate);
      r.Row(fraction, share);
    };
    if (type == CabinetType::overUnder) {
      door(a.m_doorFlagA1, "Lower section front door energy rate (W)", a.m_antiSweatFrontRate,
           a.m_antiSweatFrontFraction);
      door(a.m_doorFlagA3, "Lower section back door energy rate (W)", a.m_antiSweatBackRate,
           a.m_antiSweatBackFraction);
      door(a.m_doorFlagA2, "Upper section front door energy rate (W)", a.m_antiSweatUpperFrontRate,
           a.m_antiSweatUpperFrontFraction);
      door(a.m_doorFlagA4, "Upper section back door energy rate (W)", a.m_antiSweatUpperBackRate,
           a.m_antiSweatUpperBackFraction);
    } else {
      door(a.m_doorFlagA1, "Front door energy rate (W)", a.m_antiSweatFrontRate,
           a.m_antiSweatFrontFraction);
      door(a.m_doorFlagA3, "Back door energy rate (W)", a.m_antiSweatBackRate,
           a.m_antiSweatBackFraction);
    }
  }
  r.Blank();
}

void CycleParameters(Rows& r, const CAnalysisApp& a, int type,
                     const std::vector<std::string>& refrigerants) {
  r.Section(7);
  const auto name = [&](int index) {
    return index >= 0 && index < static_cast<int>(refrigerants.size())
               ? refrigerants[static_cast<std::size_t>(index)]
               : std::string();
  };
  r.Heading("CYCLE PARAMETERS");
  if (type == CabinetType::overUnder) {
    r.Row("Low Temperature Refrigerant", name(a.m_refrigIndex));
    r.Row("Medium Temperature Refrigerant", name(a.m_refrigIndexFF));
  } else {
    r.Row("Refrigerant", name(a.m_refrigIndex));
  }
  r.Row("Cycle type", Name(kCycleTypeNames, a.m_cycleType));
  r.YesNo("Cycling losses", a.m_cyclingLoss);
  if (a.m_cyclingLoss) r.Row("Cycles per hour", a.m_cyclesPerHour);
  r.Blank();
}

// The fields of a fan-forced evaporator block.
struct EvaporatorFields {
  int finType, userAirSide;
  const std::string& superheat;
  const char *fanPowerLabel, *fanEfficiencyLabel, *airFlowLabel;
  const std::string &fanPower, &fanEfficiency, &airFlow;
  int cycling;
  const std::string &pulsedFraction, &pulsedPower;
  int pulsing;
  int circuits;
  const std::string &tubeOD, &tubeWall, &rowWidth;
  int rowsNormal;
  const std::string& pitchNormal;
  int rowsDeep;
  const std::string &pitchDeep, &userArea, &userU;
  const std::string &plainThickness, &plainPerInch, &plainConductivity, &plainFraction;
  const std::string &wavyThickness, &wavyPerInch, &wavyConductivity, &wavyFraction, &wavyDepth;
  const std::string &boneThickness, &bonePerInch, &boneConductivity, &boneFraction, &boneDepth,
      &boneHalfWave;
};

EvaporatorFields LowerEvaporatorFields(const CAnalysisApp& a, int finType, int userAirSide,
                                       const std::string& superheat, const char* fanPowerLabel,
                                       const char* fanEfficiencyLabel, const char* airFlowLabel,
                                       const std::string& fanPower,
                                       const std::string& fanEfficiency, const std::string& airFlow,
                                       int cycling, int pulsing) {
  return {finType,
          userAirSide,
          superheat,
          fanPowerLabel,
          fanEfficiencyLabel,
          airFlowLabel,
          fanPower,
          fanEfficiency,
          airFlow,
          cycling,
          a.m_evapFanPulsedFraction,
          a.m_evapFanPulsedPower,
          pulsing,
          a.m_evapCircuits,
          a.m_evapTubeOD,
          a.m_evapTubeWall,
          a.m_evapRowWidth,
          a.m_evapRowsNormal,
          a.m_evapPitchNormal,
          a.m_evapRowsDeep,
          a.m_evapPitchDeep,
          a.m_evapUserArea,
          a.m_evapUserUValue,
          a.m_evapPlainFinThickness,
          a.m_evapPlainFinsPerInch,
          a.m_evapPlainFinConductivity,
          a.m_evapPlainFinFraction,
          a.m_evapWavyFinThickness,
          a.m_evapWavyFinsPerInch,
          a.m_evapWavyFinConductivity,
          a.m_evapWavyFinFraction,
          a.m_evapWavyFinDepth,
          a.m_evapBoneFinThickness,
          a.m_evapBoneFinsPerInch,
          a.m_evapBoneFinConductivity,
          a.m_evapBoneFinFraction,
          a.m_evapBoneFinDepth,
          a.m_evapBoneHalfWave};
}

void FanForcedEvaporator(Rows& r, const EvaporatorFields& f) {
  static constexpr std::array<const char*, 3> kFins = {"plain fin", "smooth wavy fin",
                                                       "herringbone fin"};
  r.Row("Category", f.userAirSide ? std::string("User specified area and heat transfer")
                                  : "Fan-forced, tube and " + Name(kFins, f.finType));
  r.Row("Exit superheat (F)", f.superheat);
  r.Blank();
  r.Row(f.fanPowerLabel, f.fanPower);
  r.Row(f.fanEfficiencyLabel, f.fanEfficiency);
  r.Row(f.airFlowLabel, f.airFlow);
  r.YesNo("Cycle off with compressor", f.cycling);
  if (f.cycling) {
    r.Row("  Fraction of time fan pulsed(-)", f.pulsedFraction);
    r.Row("  Total rated fan power when pulsed (W)", f.pulsedPower);
  }
  r.YesNo("Cycle off if door open", f.pulsing);
  r.Blank();
  r.Row("Number of refrigerant flow circuits", f.circuits);
  r.Row("Tube OD (in)", f.tubeOD);
  r.Row("Tube wall thickness (in)", f.tubeWall);
  r.Row("Width of tube row (in)", f.rowWidth);
  r.Row("Number of rows normal to air flow", f.rowsNormal);
  r.Row("   Pitch (in)", f.pitchNormal);
  r.Row("Number of rows deep", f.rowsDeep);
  r.Row("   Pitch (in)", f.pitchDeep);
  r.Blank();
  if (f.userAirSide) {
    r.Row("Air-side effective area (ft2)", f.userArea);
    r.Row("Air-side U-value (Btu/hr-ft2-F)", f.userU);
    return;
  }
  const auto common = [&](const std::string& t, const std::string& p, const std::string& k,
                          const std::string& fr) {
    r.Row("Fin thickness (in)", t);
    r.Row("Fins per inch (-)", p);
    r.Row("Fin thermal conductivity (Btu/hr-ft-F)", k);
    r.Row("Fraction of tube width finned (-)", fr);
  };
  switch (f.finType) {
    case 0:
      common(f.plainThickness, f.plainPerInch, f.plainConductivity, f.plainFraction);
      break;
    case 1:
      common(f.wavyThickness, f.wavyPerInch, f.wavyConductivity, f.wavyFraction);
      r.Row("Fin pattern depth, peak to valley (in)", f.wavyDepth);
      break;
    case 2:
      common(f.boneThickness, f.bonePerInch, f.boneConductivity, f.boneFraction);
      r.Row("Fin pattern depth, peak to valley (in)", f.boneDepth);
      r.Row("One-half wave length, Xf (in)", f.boneHalfWave);
      break;
    default:
      break;
  }
}

void ColdWallRows(Rows& r, const std::string& superheat, const std::string& tubeOD,
                  const std::string& tubeWall, const std::string& linerThickness,
                  const std::string& linerConductivity) {
  r.Row("Category", "Cold-wall");
  r.Row("Exit superheat (F)", superheat);
  r.Blank();
  r.Row("Tube OD (in)", tubeOD);
  r.Row("Tube wall thickness (in)", tubeWall);
  r.Row("Liner thickness (in)", linerThickness);
  r.Row("Liner conductivity (Btu/hr-ft-F)", linerConductivity);
  r.Blank();
}

void Evaporator(Rows& r, const CAnalysisApp& a, int type) {
  r.Section(8);
  if (type == CabinetType::none) return;
  if (type == CabinetType::bottleCooler) {
    r.Heading("EVAPORATOR");
    FanForcedEvaporator(
        r, LowerEvaporatorFields(a, a.m_chestFinType, a.m_chestUserAirSide, a.m_chestSuperheat,
                                 "Total rated fan power (W)", "Fan efficiency (0-1)",
                                 "Rated air flow rate (cfm)", a.m_chestFanPower,
                                 a.m_chestFanEfficiency, a.m_chestAirFlow,
                                 a.m_chestFanOffWithCompressor, a.m_chestFanOffDoorOpen));
    return;
  }
  if (type == CabinetType::overUnder) {
    r.Heading("LOWER SECTION EVAPORATOR");
    FanForcedEvaporator(
        r, LowerEvaporatorFields(a, a.m_evapFinType, a.m_evapUserAirSide, a.m_evapSuperheat,
                                 "Total rated fan power (W)", "Fan motor efficiency (0-1)",
                                 "Rated air flow rate (cfm)", a.m_evapFanPower,
                                 a.m_evapFanEfficiency, a.m_evapAirFlow,
                                 a.m_evapFanOffWithCompressor, a.m_evapFanOffDoorOpen));
    r.Blank();
    r.Heading("UPPER SECTION EVAPORATOR");
    FanForcedEvaporator(r, {a.m_evapFinTypeFF,
                            a.m_evapUserAirSideFF,
                            a.m_evapSuperheatFF,
                            "Total rated fan power (W)",
                            "Fan efficiency (0-1)",
                            "Rated air flow rate (cfm)",
                            a.m_evapFanPowerFF,
                            a.m_evapFanEfficiencyFF,
                            a.m_evapAirFlowFF,
                            a.m_evapFanOffWithCompressorFF,
                            a.m_evapFanPulsedFractionFF,
                            a.m_evapFanPulsedPowerFF,
                            a.m_evapFanOffDoorOpenFF,
                            a.m_evapCircuitsFF,
                            a.m_evapTubeODFF,
                            a.m_evapTubeWallFF,
                            a.m_evapRowWidthFF,
                            a.m_evapRowsNormalFF,
                            a.m_evapPitchNormalFF,
                            a.m_evapRowsDeepFF,
                            a.m_evapPitchDeepFF,
                            a.m_evapUserAreaFF,
                            a.m_evapUserUValueFF,
                            a.m_evapPlainFinThicknessFF,
                            a.m_evapPlainFinsPerInchFF,
                            a.m_evapPlainFinConductivityFF,
                            a.m_evapPlainFinFractionFF,
                            a.m_evapWavyFinThicknessFF,
                            a.m_evapWavyFinsPerInchFF,
                            a.m_evapWavyFinConductivityFF,
                            a.m_evapWavyFinFractionFF,
                            a.m_evapWavyFinDepthFF,
                            a.m_evapBoneFinThicknessFF,
                            a.m_evapBoneFinsPerInchFF,
                            a.m_evapBoneFinConductivityFF,
                            a.m_evapBoneFinFractionFF,
                            a.m_evapBoneFinDepthFF,
                            a.m_evapBoneHalfWaveFF});
    return;
  }
  r.Heading("EVAPORATOR");
  if (type == CabinetType::uprightInteriorCoil && a.m_evapArrangementType2 == 1) {
    ColdWallRows(r, a.m_type2Superheat, a.m_type2TubeOD, a.m_type2TubeWall, a.m_type2LinerThickness,
                 a.m_type2LinerConductivity);
    r.Row("Top panel total area (ft2)", a.m_type2TopArea);
    r.Row("  Number of tube legs (-)", a.m_type2TopTubes);
    r.Row("  Depth normal to tubes (in)", a.m_type2TopDepth);
    r.Row("Side walls total area (ft2)", a.m_type2SideArea);
    r.Row("  Number of tube legs (-)", a.m_type2SideTubes);
    r.Row("  Dimension normal to tubes (in)", a.m_type2SideDimension);
    r.Row("Back wall total area (ft2)", a.m_type2BackArea);
    r.Row("  Number of tube legs (-)", a.m_type2BackTubes);
    r.Row("  Dimension normal to tubes (in)", a.m_type2BackDimension);
    return;
  }
  if (type == CabinetType::milkCooler && a.m_evapArrangementMilk == 1) {
    ColdWallRows(r, a.m_milkSuperheat, a.m_milkTubeOD, a.m_milkTubeWall, a.m_milkLinerThickness,
                 a.m_milkLinerConductivity);
    r.Row("Side walls total area (ft2)", a.m_milkSideArea);
    r.Row("  Number of tube legs (-)", a.m_milkSideTubes);
    r.Row("  Height normal to tubes (in)", a.m_milkSideHeight);
    r.Row("Front and rear walls total area (m2)", a.m_milkFrontArea);
    r.Row("  Number of tube legs (-)", a.m_milkFrontTubes);
    r.Row("  Height normal to tubes (in)", a.m_milkFrontDimension);
    return;
  }
  const bool two = type == CabinetType::uprightInteriorCoil;
  const bool milk = type == CabinetType::milkCooler;
  FanForcedEvaporator(r, LowerEvaporatorFields(a, a.m_uprightFinType, a.m_evapUserAirSide,
                                               two    ? a.m_type2Superheat
                                               : milk ? a.m_milkSuperheat
                                                      : a.m_uprightSuperheat,
                                               "Rated fan power (W)", "Fan motor efficiency (0-1)",
                                               "Total rated air flow rate (cfm)",
                                               two    ? a.m_type2FanPower
                                               : milk ? a.m_milkFanPower
                                                      : a.m_uprightFanPower,
                                               two    ? a.m_type2FanEfficiency
                                               : milk ? a.m_milkFanEfficiency
                                                      : a.m_uprightFanEfficiency,
                                               two    ? a.m_type2AirFlow
                                               : milk ? a.m_milkAirFlow
                                                      : a.m_uprightAirFlow,
                                               two    ? a.m_type2FanOffWithCompressor
                                               : milk ? a.m_milkFanOffWithCompressor
                                                      : a.m_uprightFanOffWithCompressor,
                                               two    ? a.m_type2FanOffDoorOpen
                                               : milk ? a.m_milkFanOffDoorOpen
                                                      : a.m_uprightFanOffDoorOpen));
}

// The fan-forced and microchannel condenser blocks of the lower (or only) or the upper loop.
void CondenserBlock(Rows& r, const CAnalysisApp& a, bool upper, bool microchannel) {
  const auto pick = [upper](const auto& lower, const auto& upperField) -> const auto& {
    return upper ? upperField : lower;
  };
  const auto fans = [&] {
    r.Row("Subcooling (F)", pick(a.m_subcooling, a.m_subcoolingFF));
    r.Blank();
    r.Row("Rated fan power (W)", pick(a.m_condFanPower, a.m_condFanPowerFF));
    r.Row("Fan motor efficiency (0-1)", pick(a.m_condFanEfficiency, a.m_condFanEfficiencyFF));
    r.Row("Rated air flow rate (cfm)", pick(a.m_condAirFlow, a.m_condAirFlowFF));
    r.Blank();
  };
  if (microchannel) {
    r.Row("Category", "Microchannel with louver fin");
    fans();
    r.Row("Outer width of tube (in)", pick(a.m_microTubeWidth, a.m_microTubeWidthFF));
    r.Row("Height of tube (in)", pick(a.m_microTubeHeight, a.m_microTubeHeightFF));
    r.Row("Hydraulic diameter for flow channels (in)",
          pick(a.m_microHydraulicDiameter, a.m_microHydraulicDiameterFF));
    r.Row("Number of flow channels per tube (-)", pick(a.m_microChannels, a.m_microChannelsFF));
    r.Row("Width of tube row (in)", pick(a.m_microRowWidth, a.m_microRowWidthFF));
    r.Row("Number of rows normal to air flow (-)",
          pick(a.m_microRowsNormal, a.m_microRowsNormalFF));
    r.Row("  Pitch (in)", pick(a.m_microPitch, a.m_microPitchFF));
    r.Row("Number of rows along air flow (-)",
          pick(a.m_microRowsAlongFlow, a.m_microRowsAlongFlowFF));
    r.Row("  Pitch (in)", pick(a.m_microTubePitch, a.m_microTubePitchFF));
    r.Row("Fraction of air through exchanger (-)",
          pick(a.m_microAirFraction, a.m_microAirFractionFF));
    r.Blank();
    r.Row("Fin thickness (in)", pick(a.m_louverFinThickness, a.m_louverFinThicknessFF));
    r.Row("Fin pitch, Fp (in)", pick(a.m_louverFinPitch, a.m_louverFinPitchFF));
    r.Row("Fin thermal conductivity (Btu/hr-ft-F)",
          pick(a.m_louverFinConductivity, a.m_louverFinConductivityFF));
    r.Row("Louver pitch, Lp (in)", pick(a.m_louverPitch, a.m_louverPitchFF));
    r.Row("Louver length, L1 (in)", pick(a.m_louverLength, a.m_louverLengthFF));
    r.Row("Louver angle (deg)", pick(a.m_louverAngle, a.m_louverAngleFF));
    return;
  }
  static constexpr std::array<const char*, 5> kFins = {"wire fin", "smooth wavy fin", "slit fin",
                                                       "plain fin", "herringbone fin"};
  const int finType = pick(a.m_condFinType, a.m_condFinTypeFF);
  const int userAirSide = pick(a.m_condUserAirSide, a.m_condUserAirSideFF);
  r.Row("Category", userAirSide ? std::string("User specified area and heat transfer")
                                : "Fan-forced, tube and " + Name(kFins, finType));
  fans();
  if (finType == 0) {
    const int direction = pick(a.m_wireDirection, a.m_wireDirectionFF);
    r.Row("Air flow direction", direction == 1   ? "L-direction"
                                : direction == 2 ? "H-direction"
                                                 : "W-direction");
    r.Row("Tube OD (in)", pick(a.m_wireTubeOD, a.m_wireTubeODFF));
    r.Row("Tube wall thickness (in)", pick(a.m_wireTubeWall, a.m_wireTubeWallFF));
    r.Row("Lenght of tube along L direction (in)", pick(a.m_wireTubeLength, a.m_wireTubeLengthFF));
    r.Row("Number of rows normal to air flow (-)", pick(a.m_wireRowsH, a.m_wireRowsHFF));
    r.Row("  Pitch (in)", pick(a.m_wirePitchH, a.m_wirePitchHFF));
    r.Row("Number of rows along air flow (-)", pick(a.m_wireRowsW, a.m_wireRowsWFF));
    r.Row("  Pitch (in)", pick(a.m_wirePitchW, a.m_wirePitchWFF));
    r.Row("Fraction of air through exchanger (-)",
          pick(a.m_wireAirFraction, a.m_wireAirFractionFF));
    r.Blank();
    r.Row("Wire diameter (in)", pick(a.m_wireDiameter, a.m_wireDiameterFF));
    r.Row("Number of wires on one side (-)", pick(a.m_wireCount, a.m_wireCountFF));
    r.Row("Wire length (in)", pick(a.m_wireLength, a.m_wireLengthFF));
    r.Row("Wire thermal conductivity (Btu/hr-ft-F)",
          pick(a.m_wireConductivity, a.m_wireConductivityFF));
    r.Row(pick(a.m_wireOneSide, a.m_wireOneSideFF) == 1 ? "Wires on two sides"
                                                        : "Wires on one side only",
          "");
    return;
  }
  r.Row("Number of refrigerant circuits (-)", pick(a.m_condCircuits, a.m_condCircuitsFF));
  r.Row("Tube OD (in)", pick(a.m_condTubeOD, a.m_condTubeODFF));
  r.Row("Tube wall thickness (in)", pick(a.m_condTubeWall, a.m_condTubeWallFF));
  r.Row("Width of tube row (in)", pick(a.m_condRowWidth, a.m_condRowWidthFF));
  r.Row("Number of tubes normal to air flow (-)", pick(a.m_condTubesNormal, a.m_condTubesNormalFF));
  r.Row("  Pitch (in)", pick(a.m_condPitchNormal, a.m_condPitchNormalFF));
  r.Row("Number of rows along air flow (-)", pick(a.m_condRowsAlongFlow, a.m_condRowsAlongFlowFF));
  r.Row("  Pitch (in)", pick(a.m_condPitchAlongFlow, a.m_condPitchAlongFlowFF));
  r.Row("Fraction of air through condenser (-)", pick(a.m_condAirFraction, a.m_condAirFractionFF));
  r.Blank();
  if (userAirSide) {
    r.Row("Air-side effective area (ft2)", pick(a.m_condUserArea, a.m_condUserAreaFF));
    r.Row("Air-side U-value (Btu/hr-ft2-F)", pick(a.m_condUserUValue, a.m_condUserUValueFF));
    return;
  }
  const auto common = [&](const std::string& t, const std::string& p, const std::string& k,
                          const std::string& fr, const char* fractionLabel) {
    r.Row("Fin thickness (in)", t);
    r.Row("Fins per inch (-)", p);
    r.Row("Fin thermal conductivity (Btu/hr-ft-F)", k);
    r.Row(fractionLabel, fr);
  };
  const char* const finned = "Fraction of tube finned (-)";
  switch (finType) {
    case 1:
      common(pick(a.m_condWavyFinThickness, a.m_condWavyFinThicknessFF),
             pick(a.m_condWavyFinsPerInch, a.m_condWavyFinsPerInchFF),
             pick(a.m_condWavyFinConductivity, a.m_condWavyFinConductivityFF),
             pick(a.m_condWavyFinFraction, a.m_condWavyFinFractionFF), finned);
      r.Row("Fin pattern depth, peak to valley (in)",
            pick(a.m_condWavyFinDepth, a.m_condWavyFinDepthFF));
      break;
    case 2:
      common(pick(a.m_condSlitFinThickness, a.m_condSlitFinThicknessFF),
             pick(a.m_condSlitFinsPerInch, a.m_condSlitFinsPerInchFF),
             pick(a.m_condSlitFinConductivity, a.m_condSlitFinConductivityFF),
             pick(a.m_condSlitFinFraction, a.m_condSlitFinFractionFF), finned);
      r.Row("Slit height, Sh (in)", pick(a.m_condSlitHeight, a.m_condSlitHeightFF));
      r.Row("Slit width, Sw (in)", pick(a.m_condSlitWidth, a.m_condSlitWidthFF));
      r.Row("Number of slits per row (-)", pick(a.m_condSlitsPerRow, a.m_condSlitsPerRowFF));
      break;
    case 3:
      common(pick(a.m_condPlainFinThickness, a.m_condPlainFinThicknessFF),
             pick(a.m_condPlainFinsPerInch, a.m_condPlainFinsPerInchFF),
             pick(a.m_condPlainFinConductivity, a.m_condPlainFinConductivityFF),
             pick(a.m_condPlainFinFraction, a.m_condPlainFinFractionFF), finned);
      break;
    case 4:
      common(pick(a.m_condBoneFinThickness, a.m_condBoneFinThicknessFF),
             pick(a.m_condBoneFinsPerInch, a.m_condBoneFinsPerInchFF),
             pick(a.m_condBoneFinConductivity, a.m_condBoneFinConductivityFF),
             pick(a.m_condBoneFinFraction, a.m_condBoneFinFractionFF),
             "Fraction of tube width finned (-)");
      r.Row("Fin pattern depth, peak to valley (in)",
            pick(a.m_condBoneFinDepth, a.m_condBoneFinDepthFF));
      r.Row("One-half wavelength, Xf (in)", pick(a.m_condBoneHalfWave, a.m_condBoneHalfWaveFF));
      break;
    default:
      break;
  }
}

void Condenser(Rows& r, const CAnalysisApp& a, int type, bool printout) {
  r.Section(9);
  r.Blank();
  r.Heading(type == CabinetType::overUnder
                ? (printout ? "LOWER SECTION CABINET CONDENSER" : "LOWER SECTION CONDENSER")
                : "CONDENSER");
  if (a.m_condConfig == 1) CondenserBlock(r, a, false, false);
  if (a.m_condConfig == 3) CondenserBlock(r, a, false, true);
  if (type == CabinetType::overUnder && a.m_condConfigFF == 1) {
    r.Blank();
    r.Heading(printout ? "UPPSE SECTION CONDENSER" : "UPPER SECTION CONDENSER");
    CondenserBlock(r, a, true, false);
  }
  if (a.m_cycleType == CycleType::dualLoop && a.m_condConfigFF == 3) {
    r.Blank();
    r.Heading("UPPER SECTION CONDENSER");
    CondenserBlock(r, a, true, true);
  }
}

void Compressor(Rows& r, const CAnalysisApp& a) {
  r.Section(10);
  r.Blank();
  r.Heading("COMPRESSOR");
  if (a.m_cycleType == CycleType::dualLoop) {
    r.Row("Lower section compressor map", a.m_mapFile);
    r.Row("Lower section capacity multiplier", a.m_capacityMult);
    r.Row("Lower section power multiplier", a.m_powerMult);
    r.Row("Lower section speed multiplier", a.m_speedMult);
    r.Blank();
    r.Row("Upper section compressor map", a.m_mapFileFF);
    r.Row("Upper section capacity multiplier", a.m_capacityMultFF);
    r.Row("Upper section power multiplier", a.m_powerMultFF);
    r.Row("Upper section speed multiplier", a.m_speedMultFF);
  } else {
    r.Row("Compressor map", a.m_mapChosen ? a.m_mapFile : std::string("Not selected"));
    r.Row("Capacity multiplier", a.m_capacityMult);
    r.Row("Power multiplier", a.m_powerMult);
    r.Row("Speed multiplier", a.m_speedMult);
  }
  r.Blank();
}

void Interchanger(Rows& r, const CAnalysisApp& a, int type) {
  r.Section(11);
  r.Heading("INTERCHANGER");
  const std::string calculated = "Calculated";
  const std::string& e1 = a.m_ihxSpecifyInlet ? calculated : a.m_ihxEffectiveness;
  const std::string& e2 = a.m_ihxSpecifyInlet ? calculated : a.m_ihxEffectivenessFF;
  if (a.m_cycleType == CycleType::singleEvaporator) r.Row("Interchanger effectiveness", e1);
  if (type == CabinetType::overUnder) {
    r.Row("Lower section interchanger effectiveness", e1);
    r.Row("Upper section interchanger effectiveness", e2);
  }
  if (a.m_ihxSpecifyInlet) {
    r.Row("Compressor shell inlet temperature (F)", a.m_ihxShellInletTemp);
  } else {
    r.Row("Compressor shell inlet temperature", calculated);
  }
  r.Blank();
}

void Tolerances(Rows& r, const CAnalysisApp& a) {
  r.Section(12);
  r.Heading("SOLUTION TOLERANCES");
  r.Row("Condenser tolerance (F)", a.m_tolCondenserText);
  r.Row("Evaporator tolerance (F)", a.m_tolEvaporatorText);
  r.Row("Loop tolerance (F)", a.m_tolLoopText);
  r.Row("Maximum allowed iterations (-)", a.m_maxIterations);
  r.Row("Number of desuperheating zones", a.m_desuperheatZones);
  r.Blank();
}

void AdjustmentFactors(Rows& r, const CAnalysisApp& a, int type) {
  r.Section(13);
  r.Heading("COMPONENT ADJUSTMENT FACTORS");
  const auto dropRow = [&](bool overridden, const std::string& prefix, const char* part,
                           const std::string& drop, const std::string& mult) {
    if (overridden) {
      r.Row(prefix + part + " pressure drop (psi)", drop);
    } else {
      r.Row(prefix + part + " pressure drop multiplier", mult);
    }
  };
  if (type >= CabinetType::uprightCoilHousing && type <= CabinetType::milkCooler) {
    r.Row("Evaporator UA multiplier", a.m_evapUAMult);
    dropRow(a.m_overrideEvapDP, "", "Evaporator", a.m_evapDP, a.m_evapDPMult);
    r.Row("Condenser UA multiplier", a.m_condUAMult);
    dropRow(a.m_overrideCondDP, "", "Condenser", a.m_condDP, a.m_condDPMult);
  } else if (type == CabinetType::overUnder) {
    r.Row("Lower section evaporator UA multiplier", a.m_evapUAMult);
    dropRow(a.m_overrideEvapDP, "Lower section ", "evaporator", a.m_evapDP, a.m_evapDPMult);
    r.Row("Upper section evaporator UA multiplier", a.m_evapUAMultFF);
    dropRow(a.m_overrideEvapDP, "Upper section ", "evaporator", a.m_evapDPFF, a.m_evapDPMultFF);
    r.Blank();
    r.Row("Lower section condenser UA multiplier", a.m_condUAMult);
    dropRow(a.m_overrideCondDP, "Lower section ", "condenser", a.m_condDP, a.m_condDPMult);
    r.Row("Upper section condenser UA multiplier", a.m_condUAMultFF);
    dropRow(a.m_overrideCondDP, "Upper section ", "condenser", a.m_condDPFF, a.m_condDPMultFF);
  }
}

}  // namespace

std::vector<InputSummaryRow> BuildInputSummaryRows(CAnalysisApp& app,
                                                   const std::vector<std::string>& refrigerants,
                                                   bool printout) {
  std::vector<InputSummaryRow> list;
  Rows r(list);
  const int type = app.m_nCabinetType;
  CabinetDesign(r, app, type);
  Compartments(r, app, type);
  Doors(r, app, type);
  Temperatures(r, app, type);
  Accessories(r, app, type);
  AntiSweat(r, app, type, printout);
  CycleParameters(r, app, type, refrigerants);
  Evaporator(r, app, type);
  Condenser(r, app, type, printout);
  Compressor(r, app);
  Interchanger(r, app, type);
  Tolerances(r, app);
  AdjustmentFactors(r, app, type);
  return list;
}
