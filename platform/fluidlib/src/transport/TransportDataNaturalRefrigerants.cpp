// Transport correlations of propane, isobutane and carbon dioxide.
#include "transport/TransportData.h"

namespace fluidlib {

// Propane.
// Viscosity: E. Vogel, C. Kuechenmeister, E. Bich, A. Laesecke, Reference correlation of the
// viscosity of propane, J. Phys. Chem. Ref. Data 27, 947-970 (1998).
// Thermal conductivity: K. N. Marsh, R. A. Perkins, M. L. V. Ramires, Measurement and
// correlation of the thermal conductivity of propane from 86 K to 600 K at pressures to
// 70 MPa, J. Chem. Eng. Data 47, 932-940 (2002).
const FluidTransport kPropaneTransport{
    "n-Propane",
    ViscosityCorrelation{{ChapmanEnskogPrefactor(44.0956, 0.49748, 2.1357e-8),
                          263.88,
                          false,
                          {{0.25104574, 0}, {-0.47271238, 1}, {0.060836515, 3}}},
                         0.49748,
                         {369.825,
                          5.0,
                          {{3.59873030195e-05, 0, 2, 0, 1},
                           {-1.80512188564e-04, 1, 2, 0, 1},
                           {8.77124888223e-05, 2, 2, 0, 1},
                           {-1.05773052525e-04, 0, 3, 0, 1},
                           {2.05319740877e-04, 1, 3, 0, 1},
                           {-1.2921093261e-04, 2, 3, 0, 1},
                           {5.89491587759e-05, 0, 4, 0, 1},
                           {-1.297400331e-04, 1, 4, 0, 1},
                           {7.66280419971e-05, 2, 4, 0, 1},
                           {-9.59407868475e-06, 0, 5, 0, 1},
                           {2.10726986598e-05, 1, 5, 0, 1},
                           {-1.43971968187e-05, 2, 5, 0, 1}},
                          {{1.61688405374e-03, 0, 1}},
                          {{2.50053938863, 0}, {2.1517543007383, -0.5}},
                          {{1, 0}}}},
    ConductivityCorrelation{{369.85, {{-0.00124778, 0}, {0.00816371, 1}, {0.0199374, 2}}, {{1, 0}}},
                            {369.82,
                             220.3,
                             {{-0.03695, 0, 1},
                              {0.148658, 0, 2},
                              {-0.119986, 0, 3},
                              {0.0412431, 0, 4},
                              {-0.00486905, 0, 5},
                              {0.0482798, -1, 1},
                              {-0.135636, -1, 2},
                              {0.117588, -1, 3},
                              {-0.0436911, -1, 4},
                              {0.00616079, -1, 5}}},
                            {.GAMMA = 0.0496, .xi0 = 1.94e-10, .qD = 1.39541049488e9}}};

// Isobutane.
// Viscosity: E. Vogel, C. Kuechenmeister, E. Bich, Viscosity correlation for isobutane over
// wide ranges of the fluid region, Int. J. Thermophys. 21, 343-356 (2000).
// Thermal conductivity: R. A. Perkins, Measurement and correlation of the thermal conductivity
// of isobutane from 114 K to 600 K at pressures to 70 MPa, J. Chem. Eng. Data 47, 1272-1279
// (2002).
const FluidTransport kIsobutaneTransport{
    "IsoButane",
    ViscosityCorrelation{{ChapmanEnskogPrefactor(58.1222, 0.46445, 2.1357e-8),
                          307.55,
                          false,
                          {{0.53583008, 0}, {-0.4562963, 1}, {0.049911282, 2}}},
                         0.46445,
                         {407.817,
                          3.86,
                          {{1.03511763411e-04, 0, 2, 0, 1},
                           {-3.12670896234e-04, 1, 2, 0, 1},
                           {1.45253750239e-04, 2, 2, 0, 1},
                           {-2.10649894193e-04, 0, 3, 0, 1},
                           {3.86269696509e-04, 1, 3, 0, 1},
                           {-2.14963015527e-04, 2, 3, 0, 1},
                           {1.1258036092e-04, 0, 4, 0, 1},
                           {-2.23242033154e-04, 1, 4, 0, 1},
                           {1.19114788598e-04, 2, 4, 0, 1},
                           {-1.819097459e-05, 0, 5, 0, 1},
                           {3.60438957232e-05, 1, 5, 0, 1},
                           {-2.1396018405e-05, 2, 5, 0, 1}},
                          {{1.9403760699e-03, 0, 1}},
                          {{2.33859774637, 0}, {2.352551508384381, -0.5}},
                          {{1, 0}}}},
    ConductivityCorrelation{{407.85, {{-0.00237901, 0}, {0.0106601, 1}, {0.0215811, 2}}, {{1, 0}}},
                            {407.85,
                             224.4,
                             {{-0.0411789, 0, 1},
                              {0.146805, 0, 2},
                              {-0.11919, 0, 3},
                              {0.0410226, 0, 4},
                              {-0.00488704, 0, 5},
                              {0.0476346, -1, 1},
                              {-0.128445, -1, 2},
                              {0.107565, -1, 3},
                              {-0.0385968, -1, 4},
                              {0.00520901, -1, 5}}},
                            {.GAMMA = 0.0496, .xi0 = 1.94e-10, .qD = 1.5205402175e9}}};

// Carbon dioxide.
// Viscosity: A. Fenghour, W. A. Wakeham, V. Vesovic, The viscosity of carbon dioxide,
// J. Phys. Chem. Ref. Data 27, 31-44 (1998): eta0 = 1.00697 T^0.5 / Psi(T*) uPa s with
// ln Psi = sum a_i (ln T*)^i, T* = T / 251.196 K; excess viscosity
// d11 rho + d21 rho^2 + d64 rho^6 / T*^3 + d81 rho^8 + d82 rho^8 / T* (rho in kg/m3).
// Thermal conductivity: M. L. Huber, E. A. Sykioti, M. J. Assael, R. A. Perkins, Reference
// correlation of the thermal conductivity of carbon dioxide from the triple point to 1100 K
// and up to 200 MPa, J. Phys. Chem. Ref. Data 45, 013102 (2016): lambda0 = Tr^0.5 / sum L_k /
// Tr^k mW/(m K), Tr = T / 304.1282 K.
namespace {
constexpr double kCO2MolarMass = 44.0098;          // g/mol
constexpr double kPerKgPerM3 = 1 / kCO2MolarMass;  // mol/L of 1 kg/m3
}  // namespace

const FluidTransport kCarbonDioxideTransport{
    "CarbonDioxide",
    ViscosityCorrelation{
        {1.00697e-6,
         251.196,
         false,
         {{0.235156, 0}, {-0.491266, 1}, {5.211155e-2, 2}, {5.347906e-2, 3}, {-1.537102e-2, 4}}},
        0,
        {251.196,
         kPerKgPerM3,
         {{0.4071119e-8, 0, 1, 0, 1},
          {0.7198037e-10, 0, 2, 0, 1},
          {0.2411697e-22, 3, 6, 0, 1},
          {0.2971072e-28, 0, 8, 0, 1},
          {-0.1627888e-28, 1, 8, 0, 1}},
         {},
         {},
         {}}},
    ConductivityCorrelation{
        {304.1282,
         {{1e-3, 0.5}},
         {{1.51874307e-2, 0}, {2.80674040e-2, -1}, {2.28564190e-2, -2}, {-7.41624210e-3, -3}}},
        {304.1282,
         467.6,
         {{0.0100128, 0, 1},
          {0.0560488, 0, 2},
          {-0.081162, 0, 3},
          {0.0624337, 0, 4},
          {-0.0206336, 0, 5},
          {0.00253248, 0, 6},
          {0.00430829, -1, 1},
          {-0.0358563, -1, 2},
          {0.067148, -1, 3},
          {-0.0522855, -1, 4},
          {0.0174571, -1, 5},
          {-0.00196414, -1, 6}}},
        {.R0 = 1.02,
         .GAMMA = 0.052,
         .xi0 = 1.5e-10,
         .qD = 2.5e9,
         .TrefOverTc = 456.19 / 304.1282}}};

}  // namespace fluidlib
