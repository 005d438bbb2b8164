// Builds the multi-fluid model of given components from the mixture file's binary pairs.
#pragma once

#include <memory>
#include <vector>

#include "mixtures/MixtureFile.h"
#include "mixtures/MixtureModel.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

// Every pair of components needs its line in the parameters; a missing pair is an error
// that names it.
std::shared_ptr<const MixtureModel> BuildMixtureModel(
    std::vector<std::shared_ptr<const HelmholtzFluid>> components,
    const MixtureParameters& parameters, Error& error);

}  // namespace fluidlib
