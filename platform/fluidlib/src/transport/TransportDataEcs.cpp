// Extended corresponding states parameters of the fluids without correlations of their own.
#include "transport/TransportData.h"

namespace fluidlib {

// Critical enhancement of the ECS fluids: the generic parameters of McLinden et al. (2000)
// with the fluid's own cut-off wave number.
namespace {
constexpr CriticalEnhancement kGenericCritical{.GAMMA = 0.0496, .xi0 = 1.94e-10, .qD = 2e9};
}  // namespace

// R143a.
// Viscosity: S. A. Klein, M. O. McLinden, A. Laesecke, An improved extended corresponding
// states method for estimation of viscosity of pure refrigerants and mixtures, Int. J.
// Refrig. 20, 208-217 (1997).
// Thermal conductivity: M. O. McLinden, S. A. Klein, R. A. Perkins, An extended corresponding
// states model for the thermal conductivity of refrigerants and refrigerant mixtures, Int. J.
// Refrig. 23, 43-63 (2000).
const FluidTransport kR143aTransport{
    "R143a", EcsViscosity{"R134a", 0.5025, 267.1, {5.12845, {{1.134, 0}, {-0.0801, 1}}}},
    EcsConductivity{"R134a",
                    {{0.0010066, 0}, {1.3729e-06, 1}},
                    {5.12845, {{1.1779, 0}, {-0.20541, 1}, {0.06487, 2}, {-0.006473, 3}}},
                    kGenericCritical}};

// R32: M. L. Huber, A. Laesecke, R. A. Perkins, Model for the viscosity and thermal
// conductivity of refrigerants, including a new correlation for the viscosity of R134a,
// Ind. Eng. Chem. Res. 42, 3163-3178 (2003); propane is the reference fluid of both
// shape factors.
const FluidTransport kR32Transport{
    "R32", EcsViscosity{"propane", 0.4098, 289.65, {8.15, {{0.7954, 0}, {0.0542658, 1}}}},
    EcsConductivity{"propane",
                    {{0.000436654, 0}, {1.78134e-06, 1}},
                    {8.15, {{1.2942, 0}, {-0.0924549, 1}}},
                    kGenericCritical}};

}  // namespace fluidlib
