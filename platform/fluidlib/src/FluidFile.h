// Fluid files: our own text format, one pure fluid's equation of state per file, found by
// the base name that callers give (case-insensitively) in the library's fluid folder.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

// The folder that holds the fluid files: "fluids" beside the loaded library file, unless
// the environment names another one.
std::filesystem::path FluidFolder();

// Resolves a name such as "..\fluids\R143A.fld" or "isobutan" to a file in FluidFolder().
std::filesystem::path FindFluidFile(std::string_view requestedName, Error& error);

// The base name a request names: no directory part (either separator), no padding blanks.
std::string RequestedBaseName(std::string_view requestedName);

std::shared_ptr<const HelmholtzFluid> ReadFluidFile(const std::filesystem::path& file,
                                                    Error& error);

// The same from a stream; source names the file in messages.
std::shared_ptr<const HelmholtzFluid> ParseFluidFile(std::istream& in, const std::string& source,
                                                     Error& error);

}  // namespace fluidlib
