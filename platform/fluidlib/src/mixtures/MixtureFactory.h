// The multi-fluid mixture model behind SETUPdll when more than one fluid file is named.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

// mixtureFile holds the binary interaction parameters; it is resolved like a fluid file.
std::unique_ptr<Substance> MakeMixture(std::vector<std::shared_ptr<const HelmholtzFluid>> components,
                                       const std::filesystem::path& mixtureFile, Error& error);

}  // namespace fluidlib
