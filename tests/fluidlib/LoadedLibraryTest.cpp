// The shared library as the program uses it: loaded by name from the program folder, it
// finds its fluid files beside itself. Only this test loads it, so it starts unselected.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fluidlib.h"

namespace {

// Runs with VEMO_FLUID_DIR unset and puts it back afterwards.
class WithoutFluidFolderVariable {
 public:
  WithoutFluidFolderVariable() {
    if (const char* value = std::getenv("VEMO_FLUID_DIR")) saved_ = value;
    unsetenv("VEMO_FLUID_DIR");
  }
  ~WithoutFluidFolderVariable() {
    if (saved_) setenv("VEMO_FLUID_DIR", saved_->c_str(), 1);
  }

 private:
  std::optional<std::string> saved_;
};

TEST(LoadedLibrary, StartsUnselectedThenFindsItsFluidsBesideItself) {
  const auto library = std::filesystem::path(VEMO_PROGRAM_DIR) / "libvemofluid.so";
  ASSERT_TRUE(std::filesystem::exists(library)) << library;
  WithoutFluidFolderVariable unset;
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  using Setup = decltype(&SETUPdll);
  using Saturation = decltype(&SATTdll);
  const auto setup = reinterpret_cast<Setup>(dlsym(handle, "SETUPdll"));
  const auto saturation = reinterpret_cast<Saturation>(dlsym(handle, "SATTdll"));
  ASSERT_NE(setup, nullptr);
  ASSERT_NE(saturation, nullptr);

  std::string files(FLUIDLIB_FILES_LENGTH, ' '), mixture(255, ' '), reference = "DEF";
  std::string herr(255, ' ');
  double x[FLUIDLIB_NCMAX] = {1.0}, t = 273.15, p = 0, dl = 0, dv = 0;
  double xl[FLUIDLIB_NCMAX], xv[FLUIDLIB_NCMAX];
  int kph = 1;

  // A fresh library has no fluid selected: a call before SETUPdll is an error.
  int ierr = 0;
  saturation(&t, x, &kph, &p, &dl, &dv, xl, xv, &ierr, herr.data(), 255);
  EXPECT_NE(ierr, 0);
  EXPECT_NE(herr.find_first_not_of(' '), std::string::npos);
  EXPECT_TRUE(std::isnan(p));

  files.replace(0, 20, "..\\fluids\\CO2.fld   ");
  int nc = 1;
  setup(&nc, files.data(), mixture.data(), reference.data(), &ierr, herr.data(),
        FLUIDLIB_FILES_LENGTH, 255, 3, 255);
  ASSERT_EQ(ierr, 0) << herr;

  // CO2 at 0 degC: 3485.1 kPa (Span and Wagner 1996).
  saturation(&t, x, &kph, &p, &dl, &dv, xl, xv, &ierr, herr.data(), 255);
  ASSERT_EQ(ierr, 0) << herr;
  EXPECT_NEAR(p, 3485.1, 3.5);
  dlclose(handle);
}

}  // namespace
