#include "mapper/analysis/MapPointStates.h"

#include "mapper/analysis/MapFluid.h"
#include "mapper/model/CompressorMapModel.h"

namespace {

// The saturation states are taken this far from the phase boundary.
constexpr double kSaturationOffset = 0.01;

double FahrenheitToKelvin(double t) { return (t + 459.67) * 5.0 / 9.0; }

}  // namespace

MapRating RatingOf(const CompressorMapModel& model) {
  MapRating rating;
  rating.english = model.m_englishUnits == 1;
  rating.suctionIsTemperature = model.m_suctionIsTemperature == 1;
  rating.liquidIsTemperature = model.m_liquidIsTemperature == 1;
  rating.suction = model.m_suctionNumber;
  rating.liquid = model.m_liquidNumber;
  return rating;
}

MapPointConditions ConvertPoint(const MapRating& rating, double condTemp, double evapTemp,
                                double capacity) {
  MapPointConditions point;
  double suction = rating.suction;
  double liquid = rating.liquid;
  if (rating.english) {
    point.evaporatingT = FahrenheitToKelvin(evapTemp);
    point.condensingT = FahrenheitToKelvin(condTemp);
    suction = rating.suctionIsTemperature ? FahrenheitToKelvin(suction) : suction * 5.0 / 9.0;
    liquid = rating.liquidIsTemperature ? FahrenheitToKelvin(liquid) : liquid * 5.0 / 9.0;
    point.capacity = capacity * kBtuhToKJh;
  } else {
    point.evaporatingT = evapTemp + 273.15;
    point.condensingT = condTemp + 273.15;
    if (rating.suctionIsTemperature) suction += 273.15;
    if (rating.liquidIsTemperature) liquid += 273.15;
    point.capacity = capacity * kKcalhToKJh;
  }
  point.liquidValue = liquid;
  point.liquidT =
      rating.liquidIsTemperature ? liquid : point.condensingT - liquid - kSaturationOffset;
  point.suctionT =
      rating.suctionIsTemperature ? suction : point.evaporatingT + suction + kSaturationOffset;
  return point;
}

double MapCapacityOf(const MapRating& rating, double kJh) {
  return kJh * (rating.english ? kKJhToBtuh : kKJhToKcalh);
}

std::optional<MapPointStates> ComputePointStates(CMapFluid& fluid, const MapPointConditions& point,
                                                 std::string& problem) {
  MapPointStates states;
  MapStateRecord& record = fluid.m_record;
  auto fail = [&](const std::string& what) {
    problem = what + ": " + fluid.Error();
    return std::nullopt;
  };
  record.T = point.evaporatingT;
  if (!fluid.ComputeMapState(kMapDewPressure)) return fail("evaporating pressure");
  states.evaporatingP = record.P;

  record.T = point.suctionT;
  if (!fluid.ComputeMapState(kMapTemperaturePressure)) return fail("suction state");
  if (!record.vapour) {
    problem = "suction state: the refrigerant is liquid at the suction temperature";
    return std::nullopt;
  }
  states.suctionH = record.h;
  states.suctionS = record.s;
  states.suctionDensity = fluid.MolarMass() * record.D;

  // A map's condensing temperature is a dew point, as rating standards state it for a blend and
  // as the analysis program reads the map; for a pure fluid dew and bubble points are one.
  record.T = point.condensingT;
  if (!fluid.ComputeMapState(kMapDewPressure)) return fail("condensing pressure");
  states.condensingP = record.P;

  // A blend's liquid at that pressure is no warmer than its bubble point, which lies the glide
  // below the condensing temperature: a liquid at or above it is the saturated liquid.
  if (!fluid.ComputeMapState(kMapBubbleTemperature)) return fail("liquid state");
  const double bubbleT = record.T;
  states.liquidH = record.h;
  if (point.liquidT < bubbleT) {
    record.T = point.liquidT;
    record.P = states.condensingP;
    if (!fluid.ComputeMapState(kMapTemperaturePressure)) return fail("liquid state");
    if (!record.vapour) states.liquidH = record.h;
  }

  record.P = states.condensingP;
  record.s = states.suctionS;
  if (!fluid.ComputeMapState(kMapPressureEntropy)) return fail("isentropic discharge state");
  states.isentropicH = record.h;
  return states;
}

double CapacityOfVolumeFlow(const MapPointStates& states, double molarMass, const MapRating& rating,
                            double volumeFlow) {
  const double massFlow = states.suctionDensity * volumeFlow;
  return MapCapacityOf(rating,
                       (states.suctionH / molarMass - states.liquidH / molarMass) * massFlow);
}

double PowerOfEfficiency(const MapPointStates& states, double molarMass, double volumeFlow,
                         double efficiency) {
  const double massFlow = states.suctionDensity * volumeFlow;
  return (states.isentropicH / molarMass - states.suctionH / molarMass) * massFlow /
         (efficiency * kWattToKJh);
}
