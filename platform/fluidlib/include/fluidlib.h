/* The fluid-property library's routines, exported with C linkage.
 *
 * Every argument is passed by address, in the routine library's published order; the
 * lengths of the string arguments follow as values after the last argument. Units are
 * molar: T in K, P in kPa, D in mol/L, h and e in J/mol, s, cv and cp in J/(mol K), w in
 * m/s, viscosity in uPa s, thermal conductivity in W/(m K). Quality q is the molar vapour
 * fraction, below 0 for subcooled liquid and above 1 for superheated or supercritical
 * states. Phase flag kph: 1 bubble point (liquid), 2 dew point (vapour).
 *
 * Every routine sets ierr (0 on success) and, on failure, a blank-padded message in herr;
 * on failure its outputs are not to be used.
 */
#ifndef VEMO_FLUIDLIB_H
#define VEMO_FLUIDLIB_H

#ifdef __cplusplus
extern "C" {
#endif

/* Sizes the callers allocate. */
enum {
  FLUIDLIB_NCMAX = 20,           /* length of every composition array */
  FLUIDLIB_FILES_LENGTH = 10000, /* the fluid-file string, names joined by '|' */
  FLUIDLIB_PATH_LENGTH = 255,    /* the mixture-file string */
  FLUIDLIB_REF_LENGTH = 3,       /* the reference-state string */
  FLUIDLIB_ERR_LENGTH = 255      /* the error text */
};

#define FLUIDLIB_API __attribute__((visibility("default")))

FLUIDLIB_API void SETUPdll(int* nc, char* hfiles, char* hfmix, char* hrf, int* ierr, char* herr,
                           long hfiles_length, long hfmix_length, long hrf_length, long herr_length);
FLUIDLIB_API void SATTdll(double* t, double* x, int* kph, double* p, double* rhol, double* rhov,
                          double* xliq, double* xvap, int* ierr, char* herr, long herr_length);
FLUIDLIB_API void SATPdll(double* p, double* x, int* kph, double* t, double* rhol, double* rhov,
                          double* xliq, double* xvap, int* ierr, char* herr, long herr_length);
FLUIDLIB_API void TPFLSHdll(double* t, double* p, double* z, double* d, double* dl, double* dv,
                            double* x, double* y, double* q, double* e, double* h, double* s,
                            double* cv, double* cp, double* w, int* ierr, char* herr,
                            long herr_length);
FLUIDLIB_API void TDFLSHdll(double* t, double* d, double* z, double* p, double* dl, double* dv,
                            double* x, double* y, double* q, double* e, double* h, double* s,
                            double* cv, double* cp, double* w, int* ierr, char* herr,
                            long herr_length);
FLUIDLIB_API void PDFLSHdll(double* p, double* d, double* z, double* t, double* dl, double* dv,
                            double* x, double* y, double* q, double* e, double* h, double* s,
                            double* cv, double* cp, double* w, int* ierr, char* herr,
                            long herr_length);
FLUIDLIB_API void PHFLSHdll(double* p, double* h, double* z, double* t, double* d, double* dl,
                            double* dv, double* x, double* y, double* q, double* e, double* s,
                            double* cv, double* cp, double* w, int* ierr, char* herr,
                            long herr_length);
FLUIDLIB_API void PSFLSHdll(double* p, double* s, double* z, double* t, double* d, double* dl,
                            double* dv, double* x, double* y, double* q, double* e, double* h,
                            double* cv, double* cp, double* w, int* ierr, char* herr,
                            long herr_length);
FLUIDLIB_API void TRNPRPdll(double* t, double* d, double* x, double* eta, double* tcx, int* ierr,
                            char* herr, long herr_length);
FLUIDLIB_API void WMOLdll(double* x, double* wm);
FLUIDLIB_API void TPRHOdll(double* t, double* p, double* x, int* kph, int* kguess, double* d,
                           int* ierr, char* herr, long herr_length);
FLUIDLIB_API void CRITPdll(double* x, double* tcrit, double* pcrit, double* dcrit, int* ierr,
                           char* herr, long herr_length);

#ifdef __cplusplus
}
#endif

#endif
