// Transport correlations of the hydrofluorocarbons and hydrofluoroolefins that have their
// own: R134a, R152a, R125 and the conductivity of R1234yf.
#include "transport/TransportData.h"

namespace fluidlib {

// R134a.
// Viscosity: M. L. Huber, A. Laesecke, R. A. Perkins, Model for the viscosity and thermal
// conductivity of refrigerants, including a new correlation for the viscosity of R134a,
// Ind. Eng. Chem. Res. 42, 3163-3178 (2003).
// Thermal conductivity: R. A. Perkins, A. Laesecke, J. Howley, M. L. V. Ramires, A. N. Gurova,
// L. Cusco, Experimental thermal conductivity values for the IUPAC round-robin sample of
// 1,1,1,2-tetrafluoroethane (R134a), NISTIR 6605 (2000); critical-enhancement parameters as
// used by M. O. McLinden, S. A. Klein, R. A. Perkins, Int. J. Refrig. 23, 43-63 (2000).
const FluidTransport kR134aTransport{
    "R134a",
    ViscosityCorrelation{{ChapmanEnskogPrefactor(102.031, 0.468932, 2.1357e-8),
                          299.363,
                          false,
                          {{0.355404, 0}, {-0.464337, 1}, {0.0257353, 2}}},
                         0.468932,
                         {374.21,
                          5.017053,
                          {{-2.06900719e-05, 0, 1, 0, 1},
                           {3.56029549e-07, 6, 2, 0, 1},
                           {2.11101816e-06, 2, 2, 0, 1},
                           {1.39601415e-05, 0.5, 2, 0, 1},
                           {-4.5643502e-06, -2, 2, 0, 1},
                           {-3.51593275e-06, 0, 3, 0, 1}},
                          {{2.1476332e-04, 0, 0}},
                          {{3.163695636, 0}},
                          {{1, 0}, {-0.0890173375, -1}, {0.100035295, -2}}}},
    ConductivityCorrelation{{1, {{-0.0105248, 0}, {8.00982e-05, 1}}, {{1, 0}}},
                            {1,
                             515.249968352,
                             {{0.00377406093, 0, 1},
                              {0.010534223865, 0, 2},
                              {-0.002952794565, 0, 3},
                              {0.00128672592, 0, 4}}},
                            {.GAMMA = 0.0496, .xi0 = 1.94e-10, .qD = 1.89202e9}}};

// R152a: R. Krauss, V. C. Weiss, T. A. Edison, J. V. Sengers, K. Stephan, Transport
// properties of 1,1-difluoroethane (R152a), Int. J. Thermophys. 17, 731-757 (1996).
const FluidTransport kR152aTransport{
    "R152A",
    ViscosityCorrelation{
        {ChapmanEnskogPrefactor(66.05, 0.46115, 2.6695992007e-8),
         354.84,
         false,
         {{0.4425728, 0}, {-0.5138403, 1}, {0.1547566, 2}, {-0.02821844, 3}, {0.001578286, 4}}},
        0,
        {386.411,
         5.571536714610144,
         {{-3.772282824e-06, 0, 1, 0, 1},
          {2.647627488e-05, 0, 2, 0, 1},
          {-1.578969e-05, 0, 3, 0, 1},
          {5.52346488e-06, 0, 4, 0, 1}},
         {{2.087674344e-05, 0, 0}},
         {{2.91733, 0}},
         {{1, 0}}}},
    ConductivityCorrelation{{1, {{-0.014942, 0}, {9.73283e-05, 1}}, {{1, 0}}},
                            {386.411,
                             368.0,
                             {{0.0106039395, 0, 1},
                              {0.0136956435, 0, 2},
                              {-0.0062916315, 0, 3},
                              {0.00197942745, 0, 4}}},
                            {.GAMMA = 0.0487, .xi0 = 1.894e-10, .qD = 2.28832951945e9}}};

// Below about 245 K the R152a viscosity correlation approaches the pole of its free-volume
// term (at 16.25 mol/L) and fails; its dilute-gas conductivity, linear in T, falls to zero
// at 153.5 K. There, ECS on propane (which reaches down to 90 K): Lennard-Jones parameters
// of Krauss et al.; density shape factor fitted to the Krauss correlation at 245 to 340 K
// up to 15.5 mol/L and 10 MPa (reproduced within 4 %); Eucken factor f_int fitted to its
// dilute-gas conductivity and viscosity at 240 to 400 K (within 3 %).
const CorrelationFallback kR152aFallback{
    15.3,
    15.7,
    250,
    230,
    {"R152A",
     EcsViscosity{"propane",
                  0.46115,
                  354.84,
                  {5.571536714610144, {{1.1617915, 0}, {-0.2009105, 1}, {0.052020035, 2}}}},
     EcsConductivity{"propane",
                     {{0.000666473, 0}, {1.83579e-06, 1}},
                     {5.571536714610144, {{1, 0}}},
                     std::get<ConductivityCorrelation>(kR152aTransport.conductivity).critical}}};

const CorrelationFallback* FindCorrelationFallback(std::string_view fluidName) {
  return fluidName == kR152aTransport.name ? &kR152aFallback : nullptr;
}

// R125.
// Viscosity: M. L. Huber, A. Laesecke, Correlation for the viscosity of pentafluoroethane
// (R125) from the triple point to 500 K at pressures up to 60 MPa, Ind. Eng. Chem. Res. 45,
// 4447-4453 (2006); dilute gas from kinetic theory with Neufeld's collision integral.
// Thermal conductivity: R. A. Perkins, M. L. Huber, Measurement and correlation of the thermal
// conductivity of pentafluoroethane (R125) from 190 K to 512 K at pressures to 70 MPa,
// J. Chem. Eng. Data 51, 898-904 (2006).
const FluidTransport kR125Transport{
    "R125",
    ViscosityCorrelation{{ChapmanEnskogPrefactor(120.0214, 0.5235), 237.077, true, {}},
                         0.5235,
                         {339.173,
                          4.779,
                          {{5.677448e-06, 2, 2, 0, 1}, {-5.096662e-06, 1, 3, 0, 1}},
                          {{1.412564e-04, 0, 1}},
                          {{3.033797, 0}, {0.2992464, -0.5}},
                          {{1, 0}}}},
    ConductivityCorrelation{{339.173, {{-0.0046082, 0}, {0.0168688, 1}, {0.00488345, 2}}, {{1, 0}}},
                            {339.173,
                             573.5822706,
                             {{-0.0072941, 0, 1},
                              {0.01105, -1, 1},
                              {0.041634, 0, 2},
                              {-0.028924, -1, 2},
                              {-0.031149, 0, 3},
                              {0.0278399, -1, 3},
                              {0.0112682, 0, 4},
                              {-0.01211, -1, 4},
                              {-0.00138322, 0, 5},
                              {0.00211196, -1, 5}}},
                            {.GAMMA = 0.0496, .xi0 = 1.94e-10, .qD = 1.7139e9}}};

// R1234yf.
// Viscosity by extended corresponding states on R134a; shape factor fitted to the data of
// X. Zhao et al., J. Chem. Eng. Data 59, 1366-1371 (2014) (I. H. Bell, 2015).
// Thermal conductivity: R. A. Perkins, M. L. Huber, Measurement and correlation of the thermal
// conductivity of 2,3,3,3-tetrafluoroprop-1-ene (R1234yf) and trans-1,3,3,3-tetrafluoropropene
// (R1234ze(E)), J. Chem. Eng. Data 56, 4868-4874 (2011).
const FluidTransport kR1234yfTransport{
    "R1234yf",
    EcsViscosity{
        "R134a", 0.5328, 281.14, {4.17, {{0.17682139, 0}, {0.74500256, 1}, {-0.16912621, 2}}}},
    ConductivityCorrelation{{367.85, {{-0.0102778, 0}, {0.0291098, 1}, {0.000860643, 2}}, {{1, 0}}},
                            {367.85,
                             475.55,
                             {{-0.0368219, 0, 1},
                              {0.0883226, 0, 2},
                              {-0.0705909, 0, 3},
                              {0.0259026, 0, 4},
                              {-0.0032295, 0, 5},
                              {0.0397166, -1, 1},
                              {-0.077239, -1, 2},
                              {0.0664707, -1, 3},
                              {-0.0249071, -1, 4},
                              {0.00336228, -1, 5}}},
                            {.GAMMA = 0.0496, .xi0 = 1.94e-10, .qD = 1.7137960582e9}}};

}  // namespace fluidlib
