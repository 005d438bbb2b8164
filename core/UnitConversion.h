// Conversions between the SI units the engine computes in and the inch-pound units the reports
// and dialogs show, named by a unit code.
#pragma once

#include <string>

// A quantity and its pair of units; codes outside 0 to 25 convert nothing.
using UnitCode = int;

inline constexpr UnitCode UNIT_TEMP = 0;              // degC <-> degF
inline constexpr UnitCode UNIT_RESISTANCE = 1;        // K/W <-> hr-degF/Btu
inline constexpr UnitCode UNIT_MASS = 2;              // kg <-> lb
inline constexpr UnitCode UNIT_ENERGY = 3;            // kJ <-> Btu
inline constexpr UnitCode UNIT_PRESSURE = 4;          // kPa <-> psi
inline constexpr UnitCode UNIT_DENSITY = 5;           // kg/m3 <-> lb/ft3
inline constexpr UnitCode UNIT_ENTHALPY = 6;          // kJ/kg <-> Btu/lb
inline constexpr UnitCode UNIT_ENTROPY = 7;           // kJ/kg-K <-> Btu/lb-degF
inline constexpr UnitCode UNIT_TWELFTHS = 8;          // a factor of twelve
inline constexpr UnitCode UNIT_TEMP_DIFF = 9;         // K <-> degF difference (also K <-> degR)
inline constexpr UnitCode UNIT_POWER = 10;            // W <-> Btu/hr
inline constexpr UnitCode UNIT_MM = 11;               // mm <-> in
inline constexpr UnitCode UNIT_CM = 12;               // cm <-> in
inline constexpr UnitCode UNIT_AIRFLOW = 13;          // L/s <-> cfm
inline constexpr UnitCode UNIT_AREA = 14;             // m2 <-> ft2
inline constexpr UnitCode UNIT_M_TO_IN = 15;          // m <-> in
inline constexpr UnitCode UNIT_FILM_COEFF = 16;       // W/m2-K <-> Btu/hr-ft2-degF
inline constexpr UnitCode UNIT_CONDUCTIVITY = 17;     // W/m-K <-> Btu/hr-ft-degF
inline constexpr UnitCode UNIT_PER_CM = 18;           // per cm <-> per in
inline constexpr UnitCode UNIT_RESISTIVITY = 19;      // m2-K/W per cm <-> hr-ft2-degF/Btu per in
inline constexpr UnitCode UNIT_SPECIFIC_HEAT = 20;    // kJ/kg-K <-> Btu/lb-degF
inline constexpr UnitCode UNIT_VISCOSITY = 21;        // uPa-s <-> lb/ft-hr
inline constexpr UnitCode UNIT_SPECIFIC_HEAT_2 = 22;  // kJ/kg-K <-> Btu/lb-degF
inline constexpr UnitCode UNIT_VOLUME = 23;           // L <-> ft3
inline constexpr UnitCode UNIT_FILM_COEFF_2 = 24;     // W/m2-K <-> Btu/hr-ft2-degF (door pages)
inline constexpr UnitCode UNIT_M_TO_FT = 25;          // m <-> ft

// SI value to inch-pound value.
double ToEnglishUnits(UnitCode code, double value);
// Inch-pound value to SI value.
double ToSIUnits(UnitCode code, double value);

// The display hooks of the input pages. Inputs are held as typed, in inch-pound units, so both
// hand the text back unchanged: a page shows exactly the text it stored.
std::string FormatToEnglish(UnitCode code, const std::string& text);
std::string FormatToSI(UnitCode code, const std::string& text);
