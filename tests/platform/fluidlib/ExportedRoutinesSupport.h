// Calling the library's C routines as the program does: blank-padded fixed-length strings.
#pragma once

#include <array>
#include <string>

#include "FluidTestSupport.h"
#include "fluidlib.h"

namespace fluidlib::test {

using Array = std::array<double, FLUIDLIB_NCMAX>;

struct FixedText {
  // Shorter text is padded with blanks, so "X" at length 3 becomes "X  "; text longer than length
  // makes bytes grow past it.
  explicit FixedText(const std::string& text, std::size_t length) : bytes(length, ' ') {
    bytes.replace(0, text.size(), text);
  }
  std::string bytes;
};

struct SetupResult {
  // Starts at -1 so that a call that never sets it cannot pass for success.
  int ierr = -1;
  std::string herr;
};

inline SetupResult SelectFluids(int nc, const std::string& files,
                                const std::string& reference = "DEF",
                                const std::string& mixtureFile = "..\\Fluids\\HMX.BNC") {
  UseSourceFluidFolder();
  FixedText hfiles(files, FLUIDLIB_FILES_LENGTH), hfmix(mixtureFile, 255), hrf(reference, 3),
      herr("Ok", 255);
  SetupResult result;
  // The trailing lengths follow the order of the string arguments and must equal the buffer sizes
  // above.
  SETUPdll(&nc, hfiles.bytes.data(), hfmix.bytes.data(), hrf.bytes.data(), &result.ierr,
           herr.bytes.data(), FLUIDLIB_FILES_LENGTH, 255, 3, 255);
  result.herr = herr.bytes;
  return result;
}

inline std::string Trimmed(std::string text) {
  // For all-blank text the search gives npos, and npos + 1 wraps to 0, so everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace fluidlib::test
