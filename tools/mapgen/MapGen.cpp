// Writes the sample compressor maps of data/Maps from stated compressor descriptions: a
// displacement, a speed and volumetric and isentropic efficiencies that fall with the
// pressure ratio. Each map cell is the capacity and power of that compressor at the map's
// rating condition (return gas at a fixed temperature, liquid saturated at the condensing
// pressure), with the refrigerant's properties from the project's fluid library.
//
//   mapgen <fluids folder> <output folder>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fluidlib.h"
#include "platform/base/Archive.h"

namespace fs = std::filesystem;

namespace {

struct Compressor {
  std::string model;     // model text of the map; the file is named after it
  int refrigerantIndex;  // index in the refrigerant list
  std::vector<const char*> fluidFiles;
  std::vector<double> moleFractions;
  double displacementCm3;           // swept volume per revolution
  bool english;                     // F, Btu/h (else C, kcal/h)
  std::array<double, 6> condTemps;  // map unit
  std::array<double, 8> evapTemps;  // map unit
  double returnGasTemp;             // map unit
  // The rating point of the description's capacity and EER, evaporating and condensing (map
  // unit): -25 C and 55 C, or -10 F and 130 F for the English map.
  double ratingEvapTemp;
  double ratingCondTemp;
};


constexpr double kRpm = 3450;

// Volumetric and isentropic efficiency of every sample compressor against the pressure ratio.
double VolumetricEfficiency(double ratio) {
  return std::max(0.3, 0.95 - 0.035 * (ratio - 1.0));
}
double IsentropicEfficiency(double ratio) {
  return std::max(0.3, 0.70 - 0.006 * (ratio - 4.0) * (ratio - 4.0));
}

Compressor SiMap(const char* model, int index, std::vector<const char*> files,
                 std::vector<double> fractions, double cm3) {
  return {model, index, std::move(files),         std::move(fractions),
          cm3,   false, {20, 27, 34, 41, 48, 55}, {-30, -25, -20, -15, -10, -5, 0, 5},
          32.22, -25,   55};
}

// A freezer compressor's map reaches down to -45 C evaporating.
Compressor LowTemperatureMap(const char* model, int index, std::vector<const char*> files,
                             std::vector<double> fractions, double cm3) {
  return {model, index, std::move(files),         std::move(fractions),
          cm3,   false, {30, 37, 44, 51, 58, 65}, {-45, -40, -35, -30, -25, -20, -15, -10},
          32.22, -25,   55};
}

Compressor EnglishMap(const char* model, int index, std::vector<const char*> files,
                      std::vector<double> fractions, double cm3) {
  return {model,
          index,
          std::move(files),
          std::move(fractions),
          cm3,
          true,
          {80, 90, 100, 110, 120, 130},
          {-30, -20, -10, 0, 10, 20, 30, 40},
          90,
          -10,
          130};
}

const std::vector<Compressor>& Compressors() {
  // R404A: mole fractions of R125/R134a/R143a 44/4/52 by mass.
  static const std::vector<Compressor> list = {
      SiMap("Sample R134a 2.5cc", 0, {"R134a.fld"}, {1.0}, 2.5),
      EnglishMap("Sample R134a 3cc English", 0, {"R134a.fld"}, {1.0}, 3.0),
      SiMap("Sample R134a 2cc", 0, {"R134a.fld"}, {1.0}, 2.0),
      SiMap("Sample R290 2cc", 2, {"propane.fld"}, {1.0}, 2.0),
      SiMap("Sample R404A 1.5cc", 3, {"R125.fld", "R134a.fld", "R143a.fld"},
            {0.357817, 0.038264, 0.603919}, 1.5),
      SiMap("Sample R600a 4.5cc", 5, {"isobutan.fld"}, {1.0}, 4.5),
      SiMap("Sample R134a 4cc", 0, {"R134a.fld"}, {1.0}, 4.0),
      LowTemperatureMap("Sample R290 freezer 9cc", 2, {"propane.fld"}, {1.0}, 9.0),
  };
  return list;
}

struct GasState {
  double d, h, s;  // mol/L, J/mol, J/(mol K)
};

// The properties a map cell needs, from the fluid library in its molar units.
class LibraryFluid {
 public:
  explicit LibraryFluid(const Compressor& c) {
    std::string files;
    for (const char* f : c.fluidFiles) {
      if (!files.empty()) files += '|';
      files += f;
    }
    std::string mix = "HMX.BNC";
    files.resize(FLUIDLIB_FILES_LENGTH, ' ');
    mix.resize(FLUIDLIB_PATH_LENGTH, ' ');
    char ref[FLUIDLIB_REF_LENGTH] = {'D', 'E', 'F'};
    int nc = static_cast<int>(c.fluidFiles.size());
    int ierr = 0;
    SETUPdll(&nc, files.data(), mix.data(), ref, &ierr, m_herr, FLUIDLIB_FILES_LENGTH,
             FLUIDLIB_PATH_LENGTH, FLUIDLIB_REF_LENGTH, FLUIDLIB_ERR_LENGTH);
    Check(ierr, "set-up");
    std::copy(c.moleFractions.begin(), c.moleFractions.end(), m_z);
  }
  // Enthalpy of the saturated liquid at a pressure (kPa).
  double SaturatedLiquidEnthalpy(double p) {
    Outputs o;
    int phase = 1;
    SATPdll(&p, m_z, &phase, &o.t, &o.dl, &o.dv, o.x, o.y, &o.ierr, m_herr, FLUIDLIB_ERR_LENGTH);
    Check(o.ierr, "saturation");
    double t = o.t;
    double d = o.dl;
    TDFLSHdll(&t, &d, m_z, &o.p, &o.dl, &o.dv, o.x, o.y, &o.q, &o.e, &o.h, &o.s, &o.cv, &o.cp, &o.w,
              &o.ierr, m_herr, FLUIDLIB_ERR_LENGTH);
    Check(o.ierr, "T-D flash");
    return o.h;
  }
  // Dew pressure (phase 2) or bubble pressure (phase 1) at a temperature, kPa.
  double SaturationPressure(double t, int phase) {
    Outputs o;
    SATTdll(&t, m_z, &phase, &o.p, &o.dl, &o.dv, o.x, o.y, &o.ierr, m_herr, FLUIDLIB_ERR_LENGTH);
    Check(o.ierr, "saturation");
    return o.p;
  }
  GasState AtTP(double t, double p) {
    Outputs o;
    TPFLSHdll(&t, &p, m_z, &o.d, &o.dl, &o.dv, o.x, o.y, &o.q, &o.e, &o.h, &o.s, &o.cv, &o.cp, &o.w,
              &o.ierr, m_herr, FLUIDLIB_ERR_LENGTH);
    Check(o.ierr, "T-p flash");
    return {o.d, o.h, o.s};
  }
  double EnthalpyAtPS(double p, double s) {
    Outputs o;
    PSFLSHdll(&p, &s, m_z, &o.t, &o.d, &o.dl, &o.dv, o.x, o.y, &o.q, &o.e, &o.h, &o.cv, &o.cp, &o.w,
              &o.ierr, m_herr, FLUIDLIB_ERR_LENGTH);
    Check(o.ierr, "p-s flash");
    return o.h;
  }

 private:
  // Every output slot the routines write, of which a map cell needs a few.
  struct Outputs {
    double t = 0, p = 0, d = 0, dl = 0, dv = 0, q = 0, e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0;
    double x[FLUIDLIB_NCMAX] = {}, y[FLUIDLIB_NCMAX] = {};
    int ierr = 0;
  };
  void Check(int ierr, const char* what) {
    if (ierr > 0) {
      throw std::runtime_error(std::string(what) + ": " + std::string(m_herr, FLUIDLIB_ERR_LENGTH));
    }
  }
  double m_z[FLUIDLIB_NCMAX] = {};
  char m_herr[FLUIDLIB_ERR_LENGTH] = {};
};

std::string Number(double v, int decimals) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

double ToKelvin(double t, bool english) {
  return english ? (t - 32.0) * 5.0 / 9.0 + 273.15 : t + 273.15;
}

// Capacity and power (W) of the compressor at a dew point each side (K).
struct Duty {
  double capacityW, powerW;
};

Duty DutyAt(LibraryFluid& fluid, const Compressor& c, double tEvap, double tCond) {
  const double returnGas = ToKelvin(c.returnGasTemp, c.english);
  const double sweptM3PerS = c.displacementCm3 * 1e-6 * kRpm / 60.0;
  // Condensing temperatures are dew points, as the analysis program reads them.
  const double pDischarge = fluid.SaturationPressure(tCond, 2);
  // Saturated liquid at the discharge pressure: no subcooling.
  const double hLiquid = fluid.SaturatedLiquidEnthalpy(pDischarge);
  const double pSuction = fluid.SaturationPressure(tEvap, 2);
  const double ratio = pDischarge / pSuction;
  const GasState suction = fluid.AtTP(returnGas, pSuction);
  const double hIsentropic = fluid.EnthalpyAtPS(pDischarge, suction.s);
  // mol/s through the cylinder, then J/mol times mol/s gives W.
  const double flow = VolumetricEfficiency(ratio) * sweptM3PerS * suction.d * 1000.0;
  return {flow * (suction.h - hLiquid),
          flow * (hIsentropic - suction.h) / IsentropicEfficiency(ratio)};
}

constexpr double kBtuPerHourPerW = 3.412142;
constexpr double kKcalPerHourPerW = 0.859845;

double InMapUnit(double capacityW, bool english) {
  return capacityW * (english ? kBtuPerHourPerW : kKcalPerHourPerW);
}

void WriteMap(const fs::path& out, const Compressor& c) {
  LibraryFluid fluid(c);
  std::array<std::string, 48> capacity, power;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 8; ++j) {
      const Duty duty =
          DutyAt(fluid, c, ToKelvin(c.evapTemps[j], c.english), ToKelvin(c.condTemps[i], c.english));
      capacity[8 * i + j] = Number(InMapUnit(duty.capacityW, c.english), 1);
      power[8 * i + j] = Number(duty.powerW, 1);
    }
  }
  // The description's rating: capacity in the map's unit, EER in Btu/h per W.
  const Duty rated = DutyAt(fluid, c, ToKelvin(c.ratingEvapTemp, c.english),
                            ToKelvin(c.ratingCondTemp, c.english));
  const std::string ratedCapacity = Number(InMapUnit(rated.capacityW, c.english), 1);
  const std::string eer = Number(rated.capacityW * kBtuPerHourPerW / rated.powerW, 2);

  CArchive ar;
  ar << std::string("Sample") << c.model << ratedCapacity << eer << Number(kRpm, 0)
     << std::string("115");
  ar << int32_t(c.english ? 1 : 0) << int32_t(c.english ? 0 : 1) << int32_t(c.refrigerantIndex)
     << int32_t(6) << int32_t(8);
  for (double t : c.condTemps) ar << Number(t, 2) << Number(t, 2);
  for (double t : c.evapTemps) ar << Number(t, 2);
  for (const auto& text : capacity) ar << text;
  for (const auto& text : power) ar << text;
  // Return gas as a temperature; the liquid as a subcooling of 0, which holds at every
  // condensing temperature (a liquid temperature would bar the rows below it).
  ar << int32_t(1) << int32_t(0) << Number(c.returnGasTemp, 2) << Number(0.0, 2);
  ar.SaveTo(out / (c.model + ".cmp"));
  std::printf("%s: rated capacity %s, EER %s\n", c.model.c_str(), ratedCapacity.c_str(),
              eer.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mapgen <fluids folder> <output folder>\n");
    return 2;
  }
  // The fluid library finds its fluid files in the folder this names.
  setenv("VEMO_FLUID_DIR", argv[1], 1);
  int failures = 0;
  for (const Compressor& c : Compressors()) {
    try {
      WriteMap(argv[2], c);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", c.model.c_str(), e.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
