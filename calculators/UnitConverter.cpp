#include "calculators/UnitConverter.h"

namespace {

// Factors per base unit: the millimetre, ft3/min, Btu/hr-ft-F, ft3, Btu and Btu/hr. The kcal
// is the International Table calorie throughout (4.1868 J), as in the conductivity row.
constexpr ConversionCategoryInfo kCategories[kConversionCategories] = {
    {"Length",
     5,
     {{{"Inches (in)", 0.03937008},
       {"Feet (ft)", 0.00328084},
       {"Millimeters (mm)", 1.0},
       {"Centimeters (cm)", 0.1},
       {"Meters (m)", 0.001}}}},
    {"Flow Rate",
     5,
     {{{"Cubic feet per minute (ft3/min)", 1.0},
       {"Cubic feet per hour (ft3/hr)", 60.0},
       {"Liters per second (liter/sec)", 0.4719474},
       {"Liters per minute (liter/min)", 28.31684},
       {"Liters per hour (liter/hr)", 1699.011}}}},
    {"Temperature",
     4,
     {{{"Fahrenheit (F)", 1.0},
       {"Rankine (R)", 1.0},
       {"Centigrade (C)", 1.0},
       {"Kelvin (K)", 1.0},
       {"", 1.0}}}},
    {"Thermal Conductivity and Resistivity",
     5,
     {{{"Btu units (Btu/hr-ft-F)", 1.0},
       {"Watt units (W/m-C)", 1.730735},
       {"kCal units (kCal/m-hr-C)", 1.48816476},
       {"Resistivity - British units (hr-ft2-F/Btu-in)", 0.08333333},
       {"Resistivity - SI units (m2-C/W-cm)", 0.00577789}}}},
    {"Volume",
     5,
     {{{"Cubic inches (in3)", 1728.0},
       {"Cubic feet (ft3)", 1.0},
       {"Gallons (gal)", 7.48052},
       {"Cubic meters (m3)", 0.02831685},
       {"Liters (liter)", 28.31685}}}},
    {"Energy",
     4,
     {{{"Btu", 1.0}, {"Calorie", 251.9958}, {"watt-sec", 1055.056}, {"kJoule", 1.055056}, {"", 1.0}}}},
    {"Power",
     4,
     {{{"Btu/hr", 1.0}, {"kCal/hr", 0.2519958}, {"Watt", 0.2930711}, {"kJ/hr", 1.055056}, {"", 1.0}}}},
};

constexpr int kFirstResistivityBox = 3;

void ConvertTemperature(int source, double v, ConversionResult& r) {
  double c = 0.0;
  switch (source) {
    case 0:
      c = (v - 32.0) * 0.5555555555555556;
      break;
    case 1:
      c = (v - 459.67 - 32.0) * 0.5555555555555556;
      break;
    case 2:
      c = v;
      break;
    default:
      c = v - 273.15;
      break;
  }
  const double f = source == 0 ? v : source == 1 ? v - 459.67 : c * 1.8 + 32.0;
  r.values = {f, f + 459.67, c, source == 3 ? v : c + 273.15, std::nullopt};
}

}  // namespace

const ConversionCategoryInfo& ConversionCategoryTable(int category) {
  return kCategories[category];
}

ConversionResult ConvertUnits(int category, int sourceBox, double value) {
  ConversionResult r;
  if (category < 0 || category >= kConversionCategories || sourceBox < 0 ||
      sourceBox >= kCategories[category].boxes) {
    return r;
  }
  const ConversionCategoryInfo& info = kCategories[category];
  if (category == CONV_TEMPERATURE) {
    ConvertTemperature(sourceBox, value, r);
    return r;
  }
  const double source = info.units[sourceBox].factor;
  if (category == CONV_CONDUCTIVITY) {
    if (value == 0.0) {
      r.message = "   A zero thermal conductivity or resistivity is not allowed   ";
      return r;
    }
    const double k = sourceBox < kFirstResistivityBox ? value / source : source / value;
    for (int j = 0; j < info.boxes; ++j) {
      const double f = info.units[j].factor;
      r.values[j] = j < kFirstResistivityBox ? k * f : f / k;
    }
    return r;
  }
  for (int j = 0; j < info.boxes; ++j) r.values[j] = value * info.units[j].factor / source;
  return r;
}
