# VEMO_FUZZ builds the fuzz targets of fuzz/ when the compiler offers libFuzzer (clang with
# -fsanitize=fuzzer); every project target is then built with coverage for the fuzzer and
# with the address and undefined-behaviour sanitizers. Off by default: the normal build keeps
# its compiler and flags.
option(VEMO_FUZZ "Build the fuzz targets of the file readers (needs clang's libFuzzer)" OFF)
set(VEMO_FUZZ_ACTIVE OFF)
if(VEMO_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstddef>
     #include <cstdint>
     extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, std::size_t) { return 0; }"
    VEMO_COMPILER_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(VEMO_COMPILER_HAS_LIBFUZZER)
    set(VEMO_FUZZ_ACTIVE ON)
  else()
    message(WARNING "VEMO_FUZZ: ${CMAKE_CXX_COMPILER_ID} offers no libFuzzer; configure with "
                    "CXX=clang++ CC=clang to build the fuzz targets")
  endif()
endif()
