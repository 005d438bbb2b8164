// The binding of the fluid-property library: loading it by name, binding its routines,
// selecting a refrigerant and evaluating states. A missing library or routine, a fluid it
// cannot set up and every error code it returns end the operation with a message; no
// routine is called through an entry the library did not provide.
#include "properties/RefpropLib.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "core/AnalysisApp.h"
#include "platform/base/ProgramFolder.h"
#include "properties/RefpropArgumentBlock.h"
#include "properties/RefrigerantFluids.h"

namespace {

// The routines by RefpropRoutine code.
constexpr std::array<std::string_view, 24> kRoutineByCode = {
    "WMOLdll",   "SATTdll",   "SATPdll",   "SATDdll",   "TPRHOdll",  "TPFLSHdll",
    "TDFLSHdll", "THFLSHdll", "TSFLSHdll", "PDFLSHdll", "PHFLSHdll", "PSFLSHdll",
    "DHFLSHdll", "HSFLSHdll", "TQFLSHdll", "PQFLSHdll", "THERMdll",  "ENTROdll",
    "ENTHALdll", "PRESSdll",  "TRNPRPdll", "XMASSdll",  "XMOLEdll",  "CRITPdll"};

enum RoutineCode {
  kSATT = 1,
  kSATP = 2,
  kTPFLSH = 5,
  kTDFLSH = 6,
  kPDFLSH = 9,
  kPHFLSH = 10,
  kPSFLSH = 11,
  kTRNPRP = 20,
};

std::string& LibraryNameSetting() {
  static std::string name = "libvemofluid.so";
  return name;
}

std::filesystem::path LibraryPath() {
  const std::string& name = LibraryNameSetting();
  if (name.find('/') != std::string::npos) return name;
  return ProgramFolder() / name;
}

template <std::size_t N>
void CopyText(char (&target)[N], const std::string& text) {
  std::memset(target, ' ', N - 1);
  std::memcpy(target, text.data(), std::min(text.size(), N - 1));
  target[N - 1] = '\0';
}

template <std::size_t N>
std::string TrimmedText(const char (&text)[N]) {
  std::string result(text, strnlen(text, N));
  while (!result.empty() && (result.back() == ' ' || result.back() == '\0')) result.pop_back();
  return result;
}

bool AllNumbers(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

template <typename Function>
Function Bound(void* address) {
  return reinterpret_cast<Function>(address);
}

}  // namespace

void CRefpropLib::SetLibraryName(const std::string& name) {
  LibraryNameSetting() = name;
}

const std::string& CRefpropLib::LibraryName() {
  return LibraryNameSetting();
}

void CRefpropLib::ClearError() {
  m_failed = false;
  m_error.clear();
}

bool CRefpropLib::Fail(const std::string& message) {
  if (!m_failed) m_error = message;
  m_failed = true;
  return false;
}

bool CRefpropLib::LoadFluid(int index) {
  ClearError();
  m_fluidSelected = false;
  RefpropArgumentBlock& b = RefpropArguments();

  const std::string path = LibraryPath().string();
  if (!b.library.IsOpen() || b.loadedName != path) {
    b.routines.fill(nullptr);
    b.loadedName.clear();
    if (!b.library.Open(path)) {
      return Fail("The fluid-property library \"" + path +
                  "\" could not be loaded: " + b.library.Error());
    }
    b.loadedName = path;
  }
  for (std::size_t i = 0; i < kRefpropRoutineNames.size(); ++i)
    b.routines[i] = b.library.Symbol(std::string(kRefpropRoutineNames[i]));

  const std::optional<RefrigerantFluids> fluids = FluidsOfRefrigerant(index, App().m_pDoc);
  if (!fluids) {
    return Fail("Refrigerant " + std::to_string(index) +
                " has no fluid files in the refrigerant list.");
  }
  void* setup = b.Routine("SETUPdll");
  if (setup == nullptr) {
    return Fail("The fluid-property library \"" + path + "\" has no routine SETUPdll.");
  }
  b.nc = static_cast<int>(fluids->fractions.size());
  b.z.fill(0);
  std::copy(fluids->fractions.begin(), fluids->fractions.end(), b.z.begin());
  CopyText(b.hfiles, fluids->files);
  CopyText(b.hfmix, "..\\Fluids\\HMX.BNC");
  CopyText(b.hrf, "DEF");
  CopyText(b.herr, "Ok");
  b.ierr = 0;
  Bound<decltype(&SETUPdll)>(setup)(&b.nc, b.hfiles, b.hfmix, b.hrf, &b.ierr, b.herr,
                                    FLUIDLIB_FILES_LENGTH, FLUIDLIB_PATH_LENGTH,
                                    FLUIDLIB_REF_LENGTH, FLUIDLIB_ERR_LENGTH);
  if (b.ierr > 0) {
    return Fail("The fluid-property library could not set up the refrigerant (" + fluids->files +
                "): " + TrimmedText(b.herr));
  }
  m_fluidSelected = true;
  return true;
}

bool CRefpropLib::CallRoutine(int code) {
  if (code < 0 || code >= static_cast<int>(kRoutineByCode.size()))
    return Fail("There is no fluid-property routine with code " + std::to_string(code) + ".");
  const std::string name(kRoutineByCode[code]);
  RefpropArgumentBlock& b = RefpropArguments();
  void* address = b.Routine(name);
  if (address == nullptr) {
    return Fail("The fluid-property library \"" + LibraryName() + "\" has no routine " + name +
                ".");
  }
  b.ierr = 0;
  CopyText(b.herr, "");
  constexpr long kErr = FLUIDLIB_ERR_LENGTH;
  double* z = b.z.data();
  double* x = b.x.data();
  double* y = b.y.data();
  switch (code) {
    case kSATT:
      Bound<decltype(&SATTdll)>(address)(&b.T, z, &b.kph, &b.P, &b.Dl, &b.Dv, x, y, &b.ierr, b.herr,
                                         kErr);
      break;
    case kSATP:
      Bound<decltype(&SATPdll)>(address)(&b.P, z, &b.kph, &b.T, &b.Dl, &b.Dv, x, y, &b.ierr, b.herr,
                                         kErr);
      break;
    case kTPFLSH:
      Bound<decltype(&TPFLSHdll)>(address)(&b.T, &b.P, z, &b.D, &b.Dl, &b.Dv, x, y, &b.q, &b.e,
                                           &b.h, &b.s, &b.cv, &b.cp, &b.w, &b.ierr, b.herr, kErr);
      break;
    case kTDFLSH:
      Bound<decltype(&TDFLSHdll)>(address)(&b.T, &b.D, z, &b.P, &b.Dl, &b.Dv, x, y, &b.q, &b.e,
                                           &b.h, &b.s, &b.cv, &b.cp, &b.w, &b.ierr, b.herr, kErr);
      break;
    case kPDFLSH:
      Bound<decltype(&PDFLSHdll)>(address)(&b.P, &b.D, z, &b.T, &b.Dl, &b.Dv, x, y, &b.q, &b.e,
                                           &b.h, &b.s, &b.cv, &b.cp, &b.w, &b.ierr, b.herr, kErr);
      break;
    case kPHFLSH:
      Bound<decltype(&PHFLSHdll)>(address)(&b.P, &b.h, z, &b.T, &b.D, &b.Dl, &b.Dv, x, y, &b.q,
                                           &b.e, &b.s, &b.cv, &b.cp, &b.w, &b.ierr, b.herr, kErr);
      break;
    case kPSFLSH:
      Bound<decltype(&PSFLSHdll)>(address)(&b.P, &b.s, z, &b.T, &b.D, &b.Dl, &b.Dv, x, y, &b.q,
                                           &b.e, &b.h, &b.cv, &b.cp, &b.w, &b.ierr, b.herr, kErr);
      break;
    case kTRNPRP:
      Bound<decltype(&TRNPRPdll)>(address)(&b.T, &b.D, z, &b.eta, &b.tcx, &b.ierr, b.herr, kErr);
      break;
    default:
      return Fail("The fluid-property routine " + name + " is not used by this program.");
  }
  if (b.ierr > 0)
    return Fail("The fluid-property routine " + name + " failed: " + TrimmedText(b.herr));
  return true;
}

bool CRefpropLib::ComputeState(int code) {
  if (!m_fluidSelected) return Fail("No refrigerant is selected in the fluid-property library.");
  RefpropArgumentBlock& b = RefpropArguments();
  auto badResult = [this] {
    return Fail("The fluid-property library returned no number for this state.");
  };
  switch (code) {
    case 0:
    case 1: {
      b.T = m_temperature;
      b.kph = code == 0 ? 2 : 1;
      if (!CallRoutine(kSATT)) return false;
      const double P = b.P;
      b.D = code == 0 ? b.Dv : b.Dl;
      if (!CallRoutine(kTDFLSH)) return false;
      if (!AllNumbers({P, b.D, b.h, b.s, b.cp, b.cv})) return badResult();
      m_pressure = P;
      m_density = b.D;
      m_quality = code == 0 ? 1 : 0;
      break;
    }
    case 2:
    case 3: {
      b.P = m_pressure;
      b.kph = code == 2 ? 2 : 1;
      if (!CallRoutine(kSATP)) return false;
      const double Tsat = b.T;
      if (code == 2) {
        b.T = Tsat + 0.001;
        b.D = b.Dv;
        if (!CallRoutine(kTDFLSH)) return false;
      } else {
        b.P = m_pressure + 0.001;
        b.D = b.Dl;
        if (!CallRoutine(kPDFLSH)) return false;
      }
      if (!AllNumbers({Tsat, b.D, b.h, b.s, b.cp, b.cv})) return badResult();
      m_temperature = Tsat;
      m_density = b.D;
      m_quality = code == 2 ? 1 : 0;
      break;
    }
    case 4:
    case 5:
    case 6:
    case 7: {
      // The flashes read two of these and write the others.
      constexpr RoutineCode kFlash[] = {kTPFLSH, kPDFLSH, kPHFLSH, kPSFLSH};
      b.T = m_temperature;
      b.P = m_pressure;
      b.D = m_density;
      b.h = m_enthalpy;
      b.s = m_entropy;
      if (!CallRoutine(kFlash[code - 4])) return false;
      if (!AllNumbers({b.T, b.D, b.h, b.s, b.cp, b.cv, b.q})) return badResult();
      m_temperature = b.T;
      m_density = b.D;
      m_quality = b.q;
      break;
    }
    case 8:
      b.T = m_temperature;
      b.D = m_density;
      if (!CallRoutine(kTRNPRP)) return false;
      if (!AllNumbers({b.eta, b.tcx})) return badResult();
      m_viscosity = b.eta;
      m_conductivity = b.tcx * 1000;
      return true;
    default:
      return Fail("There is no fluid-property state code " + std::to_string(code) + ".");
  }
  m_enthalpy = b.h;
  m_entropy = b.s;
  m_cp = b.cp;
  m_cv = b.cv;
  return true;
}
