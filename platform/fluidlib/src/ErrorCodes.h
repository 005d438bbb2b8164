// The nonzero codes the library's routines return in ierr.
#pragma once

namespace fluidlib {

enum ErrorCode : int {
  kNotSetUp = 1,       // a routine called before a successful SETUPdll
  kFileNotFound = 2,   // a fluid or mixture file that is not in the fluid folder
  kBadFluidFile = 3,   // a fluid file that cannot be read as one
  kBadArgument = 4,    // a component count, composition, phase flag or reference state
  kOutOfRange = 5,     // a state outside the range of the equation of state
  kNoConvergence = 6,  // an iteration that ended without converging
};

}  // namespace fluidlib
