// One map point in the property routines' terms: its temperatures and capacity converted from
// the map's units, and the refrigerant states at the evaporator and condenser sides.
#pragma once

#include <optional>
#include <string>

class CMapFluid;
struct CompressorMapModel;

// The map's rating condition and units, as the description page stored them.
struct MapRating {
  bool english = true;
  bool suctionIsTemperature = true;
  bool liquidIsTemperature = true;
  double suction = 0;  // superheat or suction temperature, map unit
  double liquid = 0;   // subcooling or liquid temperature, map unit
};
MapRating RatingOf(const CompressorMapModel& model);

// Capacity of the map's unit into kJ/h and back.
inline constexpr double kBtuhToKJh = 1.055056;
inline constexpr double kKcalhToKJh = 4.1848;
inline constexpr double kKJhToBtuh = 0.9478169879134378;
inline constexpr double kKJhToKcalh = 0.2389600458803288;
// Watts into kJ/h.
inline constexpr double kWattToKJh = 3.6;

struct MapPointConditions {
  double evaporatingT = 0;  // K
  double condensingT = 0;   // K
  double suctionT = 0;      // K
  double liquidT = 0;       // K
  // The liquid-side rating value converted: a temperature in K, or a subcooling in K.
  double liquidValue = 0;
  double capacity = 0;  // kJ/h
};
MapPointConditions ConvertPoint(const MapRating& rating, double condTemp, double evapTemp,
                                double capacity);
// Capacity in kJ/h back into the map's unit.
double MapCapacityOf(const MapRating& rating, double kJh);

// The states of a point, in the routines' molar units.
struct MapPointStates {
  double evaporatingP = 0;    // kPa
  double suctionH = 0;        // J/mol
  double suctionS = 0;        // J/(mol K)
  double suctionDensity = 0;  // kg/m3
  double condensingP = 0;     // kPa
  double liquidH = 0;         // J/mol
  double isentropicH = 0;     // J/mol, at the condensing pressure and the suction entropy
};

// Computes the states; nothing, with the reason in `problem`, when a state call fails.
std::optional<MapPointStates> ComputePointStates(CMapFluid& fluid, const MapPointConditions& point,
                                                 std::string& problem);

// Capacity (map unit) that a suction volume flow (m3/h) carries between the point's suction and
// liquid states.
double CapacityOfVolumeFlow(const MapPointStates& states, double molarMass, const MapRating& rating,
                            double volumeFlow);
// Electric power (W) of the isentropic compression of that flow at an isentropic efficiency.
double PowerOfEfficiency(const MapPointStates& states, double molarMass, double volumeFlow,
                         double efficiency);
