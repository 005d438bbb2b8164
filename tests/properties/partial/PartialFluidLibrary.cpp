// A fluid-property library with only two of the routines, each answering a fixed state: the
// binding must report the routines it lacks instead of calling them.
#include "fluidlib.h"

extern "C" {

FLUIDLIB_API void SETUPdll(int*, char*, char*, char*, int* ierr, char*, long, long, long, long) {
  *ierr = 0;
}

FLUIDLIB_API void SATTdll(double*, double*, int*, double* p, double* rhol, double* rhov, double*,
                          double*, int* ierr, char*, long) {
  *p = 100;
  *rhol = 10;
  *rhov = 0.1;
  *ierr = 0;
}
}
