// The routines of fluidlib.h: they translate arguments and evaluate the selected substance.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "ErrorCodes.h"
#include "SelectedSubstance.h"
#include "Setup.h"
#include "fluidlib.h"

namespace fluidlib {
namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Writes text blank-padded into a caller's fixed-length string (no terminating zero, as
// the length travels with the string).
void WriteText(char* target, long length, std::string_view text) {
  if (!target || length <= 0) return;
  const auto n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(length));
  std::memcpy(target, text.data(), n);
  std::memset(target + n, ' ', static_cast<std::size_t>(length) - n);
}

std::string_view ReadText(const char* source, long length) {
  if (!source || length <= 0) return {};
  const std::size_t n = strnlen(source, static_cast<std::size_t>(length));
  return {source, n};
}

Composition ReadComposition(const double* z) {
  Composition c{};
  if (z) std::copy(z, z + FLUIDLIB_NCMAX, c.begin());
  return c;
}

void WriteComposition(double* target, const Composition& c) {
  if (target) std::copy(c.begin(), c.end(), target);
}

// Runs one evaluation of the selected substance. On failure every output becomes NaN so
// that nothing left in them can pass for a result.
template <class Evaluate>
void Run(int* ierr, char* herr, long herrLength, std::initializer_list<double*> outputs,
         Evaluate evaluate) {
  Error error;
  const Substance* substance = SelectedSubstance();
  if (!substance)
    error = {kNotSetUp, "no fluid selected: SETUPdll has not been called successfully"};
  else
    error = evaluate(*substance);
  if (error && error.code == 0) error.code = kNoConvergence;
  if (ierr) *ierr = error.code;
  WriteText(herr, herrLength, error.message);
  if (error)
    for (double* output : outputs)
      if (output) *output = kNotANumber;
}

struct FlashOutputs {
  double *T, *p, *D, *Dl, *Dv, *x, *y, *q, *e, *h, *s, *cv, *cp, *w;
};

void WriteFlash(const FlashState& st, const FlashOutputs& o) {
  for (auto [target, value] : {std::pair{o.T, st.T},
                               {o.p, st.p},
                               {o.D, st.D},
                               {o.Dl, st.Dl},
                               {o.Dv, st.Dv},
                               {o.q, st.q},
                               {o.e, st.e},
                               {o.h, st.h},
                               {o.s, st.s},
                               {o.cv, st.cv},
                               {o.cp, st.cp},
                               {o.w, st.w}})
    if (target) *target = value;
  WriteComposition(o.x, st.x);
  WriteComposition(o.y, st.y);
}

Error Missing() {
  return {kBadArgument, "a required argument is missing"};
}

using FlashMember = Error (Substance::*)(double, double, const Composition&, FlashState&) const;

// A flash from two inputs; the outputs that are this flash's inputs are left out (nullptr).
void RunFlash(FlashMember flash, const double* first, const double* second, const double* z,
              const FlashOutputs& o, int* ierr, char* herr, long herrLength) {
  Run(ierr, herr, herrLength, {o.T, o.p, o.D, o.Dl, o.Dv, o.q, o.e, o.h, o.s, o.cv, o.cp, o.w},
      [&](const Substance& sub) {
        if (!first || !second) return Missing();
        FlashState st;
        Error error = (sub.*flash)(*first, *second, ReadComposition(z), st);
        if (!error) WriteFlash(st, o);
        return error;
      });
}

}  // namespace
}  // namespace fluidlib

using namespace fluidlib;

extern "C" {

void SETUPdll(int* nc, char* hfiles, char* hfmix, char* hrf, int* ierr, char* herr,
              long hfiles_length, long hfmix_length, long hrf_length, long herr_length) {
  // A failed selection clears the previous one: later calls must not evaluate a fluid the
  // caller no longer believes selected.
  SelectSubstance(nullptr);
  Error error;
  std::unique_ptr<Substance> substance;
  if (!nc)
    error = Missing();
  else
    substance = SetUpSubstance(*nc, ReadText(hfiles, hfiles_length), ReadText(hfmix, hfmix_length),
                               ReadText(hrf, hrf_length), error);
  if (!error && !substance) error = {kBadFluidFile, "the fluids could not be set up"};
  if (!error) SelectSubstance(std::move(substance));
  if (ierr) *ierr = error.code;
  WriteText(herr, herr_length, error.message);
}

void SATTdll(double* t, double* x, int* kph, double* p, double* rhol, double* rhov, double* xliq,
             double* xvap, int* ierr, char* herr, long herr_length) {
  Run(ierr, herr, herr_length, {p, rhol, rhov}, [&](const Substance& sub) -> Error {
    if (!t || !kph || !p || !rhol || !rhov) return Missing();
    SaturationState sat;
    if (Error error = sub.SaturationAtT(*t, ReadComposition(x), *kph, sat)) return error;
    *p = sat.p;
    *rhol = sat.Dl;
    *rhov = sat.Dv;
    WriteComposition(xliq, sat.x);
    WriteComposition(xvap, sat.y);
    return {};
  });
}

void SATPdll(double* p, double* x, int* kph, double* t, double* rhol, double* rhov, double* xliq,
             double* xvap, int* ierr, char* herr, long herr_length) {
  Run(ierr, herr, herr_length, {t, rhol, rhov}, [&](const Substance& sub) -> Error {
    if (!p || !kph || !t || !rhol || !rhov) return Missing();
    SaturationState sat;
    if (Error error = sub.SaturationAtP(*p, ReadComposition(x), *kph, sat)) return error;
    *t = sat.T;
    *rhol = sat.Dl;
    *rhov = sat.Dv;
    WriteComposition(xliq, sat.x);
    WriteComposition(xvap, sat.y);
    return {};
  });
}

void TPFLSHdll(double* t, double* p, double* z, double* d, double* dl, double* dv, double* x,
               double* y, double* q, double* e, double* h, double* s, double* cv, double* cp,
               double* w, int* ierr, char* herr, long herr_length) {
  RunFlash(&Substance::FlashTP, t, p, z, {nullptr, nullptr, d, dl, dv, x, y, q, e, h, s, cv, cp, w},
           ierr, herr, herr_length);
}

void TDFLSHdll(double* t, double* d, double* z, double* p, double* dl, double* dv, double* x,
               double* y, double* q, double* e, double* h, double* s, double* cv, double* cp,
               double* w, int* ierr, char* herr, long herr_length) {
  RunFlash(&Substance::FlashTD, t, d, z, {nullptr, p, nullptr, dl, dv, x, y, q, e, h, s, cv, cp, w},
           ierr, herr, herr_length);
}

void PDFLSHdll(double* p, double* d, double* z, double* t, double* dl, double* dv, double* x,
               double* y, double* q, double* e, double* h, double* s, double* cv, double* cp,
               double* w, int* ierr, char* herr, long herr_length) {
  RunFlash(&Substance::FlashPD, p, d, z, {t, nullptr, nullptr, dl, dv, x, y, q, e, h, s, cv, cp, w},
           ierr, herr, herr_length);
}

void PHFLSHdll(double* p, double* h, double* z, double* t, double* d, double* dl, double* dv,
               double* x, double* y, double* q, double* e, double* s, double* cv, double* cp,
               double* w, int* ierr, char* herr, long herr_length) {
  RunFlash(&Substance::FlashPH, p, h, z, {t, nullptr, d, dl, dv, x, y, q, e, nullptr, s, cv, cp, w},
           ierr, herr, herr_length);
}

void PSFLSHdll(double* p, double* s, double* z, double* t, double* d, double* dl, double* dv,
               double* x, double* y, double* q, double* e, double* h, double* cv, double* cp,
               double* w, int* ierr, char* herr, long herr_length) {
  RunFlash(&Substance::FlashPS, p, s, z, {t, nullptr, d, dl, dv, x, y, q, e, h, nullptr, cv, cp, w},
           ierr, herr, herr_length);
}

void TRNPRPdll(double* t, double* d, double* x, double* eta, double* tcx, int* ierr, char* herr,
               long herr_length) {
  Run(ierr, herr, herr_length, {eta, tcx}, [&](const Substance& sub) {
    if (!t || !d || !eta || !tcx) return Missing();
    return sub.Transport(*t, *d, ReadComposition(x), *eta, *tcx);
  });
}

// No error argument: before a selection the molar mass is 0, which no caller can mistake
// for a fluid's.
void WMOLdll(double* x, double* wm) {
  if (!wm) return;
  const Substance* substance = SelectedSubstance();
  *wm = substance ? substance->MolarMass(ReadComposition(x)) : 0;
}

// The guess flag is accepted; the density is always found from the library's own start.
void TPRHOdll(double* t, double* p, double* x, int* kph, int* /*kguess*/, double* d, int* ierr,
              char* herr, long herr_length) {
  Run(ierr, herr, herr_length, {d}, [&](const Substance& sub) {
    if (!t || !p || !kph || !d) return Missing();
    return sub.DensityTP(*t, *p, ReadComposition(x), *kph, *d);
  });
}

void CRITPdll(double* x, double* tcrit, double* pcrit, double* dcrit, int* ierr, char* herr,
              long herr_length) {
  Run(ierr, herr, herr_length, {tcrit, pcrit, dcrit}, [&](const Substance& sub) {
    if (!tcrit || !pcrit || !dcrit) return Missing();
    return sub.Critical(ReadComposition(x), *tcrit, *pcrit, *dcrit);
  });
}

}  // extern "C"
