// The argument variables of the fluid-property library, shared by all calls (the library's
// routines take every argument by address), and the table of its bound routines.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "fluidlib.h"
#include "platform/base/SharedLibrary.h"

// Every routine name the binding looks up, in table order.
inline constexpr std::array<std::string_view, 93> kRefpropRoutineNames = {
    "ABFL1dll",   "ABFL2dll",  "ACTVYdll",  "AGdll",     "CCRITdll",  "CP0dll",     "CRITPdll",
    "CSATKdll",   "CV2PKdll",  "CVCPKdll",  "CVCPdll",   "DBDTdll",   "DBFL1dll",   "DBFL2dll",
    "DDDPdll",    "DDDTdll",   "DEFLSHdll", "DHD1dll",   "DHFLSHdll", "DIELECdll",  "DOTFILLdll",
    "DPDD2dll",   "DPDDKdll",  "DPDDdll",   "DPDTKdll",  "DPDTdll",   "DPTSATKdll", "DSFLSHdll",
    "ENTHALdll",  "ENTROdll",  "ESFLSHdll", "FGCTYdll",  "FPVdll",    "GERG04dll",  "GETFIJdll",
    "GETKTVdll",  "GIBBSdll",  "HSFLSHdll", "INFOdll",   "LIMITKdll", "LIMITSdll",  "LIMITXdll",
    "MELTPdll",   "MELTTdll",  "MLTH2Odll", "NAMEdll",   "PDFL1dll",  "PDFLSHdll",  "PEFLSHdll",
    "PHFL1dll",   "PHFLSHdll", "PQFLSHdll", "PREOSdll",  "PRESSdll",  "PSFL1dll",   "PSFLSHdll",
    "PUREFLDdll", "QMASSdll",  "QMOLEdll",  "SATDdll",   "SATEdll",   "SATHdll",    "SATPdll",
    "SATSdll",    "SATTdll",   "SETAGAdll", "SETKTVdll", "SETMIXdll", "SETMODdll",  "SETREFdll",
    "SETUPdll",   "SPECGRdll", "SUBLPdll",  "SUBLTdll",  "SURFTdll",  "SURTENdll",  "TDFLSHdll",
    "TEFLSHdll",  "THERM0dll", "THERM2dll", "THERM3dll", "THERMdll",  "THFLSHdll",  "TPFLSHdll",
    "TPRHOdll",   "TQFLSHdll", "TRNPRPdll", "TSFLSHdll", "VIRBdll",   "VIRCdll",    "WMOLdll",
    "XMASSdll",   "XMOLEdll"};

struct RefpropArgumentBlock {
  double T = 0, P = 0, D = 0;
  std::array<double, FLUIDLIB_NCMAX> z{};  // overall composition, mole fractions
  double Dl = 0, Dv = 0;
  std::array<double, FLUIDLIB_NCMAX> x{}, y{};  // liquid and vapour compositions
  int kph = 0;                                  // saturation phase flag
  double q = 0, e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0;
  double eta = 0, tcx = 0;  // viscosity, conductivity
  int ierr = 0;
  char herr[FLUIDLIB_ERR_LENGTH + 1] = {};
  int nc = 0;
  char hfiles[FLUIDLIB_FILES_LENGTH + 1] = {};
  char hfmix[FLUIDLIB_PATH_LENGTH + 1] = {};
  char hrf[FLUIDLIB_REF_LENGTH + 1] = {};

  // The library stays loaded for the life of the process once loaded; its bound routines,
  // empty where the library lacks the name.
  CSharedLibrary library;
  std::string loadedName;
  std::array<void*, kRefpropRoutineNames.size()> routines{};

  // The bound address of a routine by name, nullptr when not bound.
  void* Routine(std::string_view name) const;
};

RefpropArgumentBlock& RefpropArguments();
