// The shared library as the program uses it: loaded by name from the program folder, it
// finds its fluid files beside itself.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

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

// A copy of the program folder's library with the program's fluids beside it, in a folder of its
// own: the loader keeps a library it has loaded once for the whole process, so only a file of
// its own starts unselected however often and in whatever order the tests run.
class LibraryCopy {
 public:
  LibraryCopy() {
    static int counter = 0;
    const std::filesystem::path program(VEMO_PROGRAM_DIR);
    folder_ = std::filesystem::temp_directory_path() /
              ("vemofluid-load-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(folder_);
    std::filesystem::copy_file(program / "libvemofluid.so", Library());
    std::filesystem::create_directory_symlink(program / "fluids", folder_ / "fluids");
  }
  ~LibraryCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path Library() const { return folder_ / "libvemofluid.so"; }

 private:
  std::filesystem::path folder_;
};

TEST(LoadedLibrary, StartsUnselectedThenFindsItsFluidsBesideItself) {
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(VEMO_PROGRAM_DIR) / "libvemofluid.so"));
  const LibraryCopy copy;
  const auto library = copy.Library();
  WithoutFluidFolderVariable unset;
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  using Setup = decltype(&SETUPdll);
  using Saturation = decltype(&SATTdll);
  using Critical = decltype(&CRITPdll);
  const auto setup = reinterpret_cast<Setup>(dlsym(handle, "SETUPdll"));
  const auto saturation = reinterpret_cast<Saturation>(dlsym(handle, "SATTdll"));
  const auto critical = reinterpret_cast<Critical>(dlsym(handle, "CRITPdll"));
  ASSERT_NE(setup, nullptr);
  ASSERT_NE(saturation, nullptr);
  ASSERT_NE(critical, nullptr);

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

  // It answers for CO2: the measured critical pressure 7377.3 kPa (W. Duschek, R. Kleinrahm,
  // W. Wagner, J. Chem. Thermodyn. 1990, doi:10.1016/0021-9614(90)90173-N), and at 0 degC a
  // saturation pressure below it.
  double tc = 0, pc = 0, dc = 0;
  critical(x, &tc, &pc, &dc, &ierr, herr.data(), 255);
  ASSERT_EQ(ierr, 0) << herr;
  EXPECT_NEAR(pc, 7377.3, 7.4);
  saturation(&t, x, &kph, &p, &dl, &dv, xl, xv, &ierr, herr.data(), 255);
  ASSERT_EQ(ierr, 0) << herr;
  EXPECT_GT(p, 0);
  EXPECT_LT(p, pc);
  dlclose(handle);
}

}  // namespace
