// Saturation and transport fits of the own equation of state. R134a's and R744's transport
// fits and R134a's saturation fits are this program's long-standing fits; the pressure ancillaries
// of R404A and R507A are those of E. W. Lemmon, Int. J. Thermophys. 24 (2003) 991-1006. The other
// fits of fluids 1 to 5 were made from the equations in HelmholtzEquations.cpp by
// properties/fits/MakeHelmholtzFits.cpp (how: see there).
#include "properties/HelmholtzFluidData.h"

namespace {

constexpr SaturationPressureAncillary kR134aPressure{{-0.00089737, -7.322424, 2.236691, -5.258231},
                                                     {0, 1, 2, 3}};

constexpr HelmholtzSaturationFits kR134a{kR134aPressure,
                                         kR134aPressure,
                                         {0.810032, -2.92115, 8.21201, -5.338},
                                         {0.601727, 3.98317, -3.18047, 2.51827},
                                         5.0171,  // the critical density (Tillner-Roth and Baehr)
                                         {0.0055933, -0.000312, -4.9772e-06},
                                         {0.0055933, -0.000312, -4.9772e-06},
                                         {41261.62, 6.00288, 0.033484},
                                         {49118.89, 1.33457, 0.021059},
                                         {3.39268e-06, -0.0032077, 1.49119, -135.1156},
                                         {-8.31029e-08, 8.15167e-05, -0.028479, 4.03482}};

constexpr HelmholtzTransportFits kR134aTransport{{0.00014911, 0.003506, -0.77726},
                                                 {0.00909, -4.1845e-05, 1.7777e-07},
                                                 {8.2143e-05, -0.005917, 6.22012},
                                                 {0.002931, -4.2406e-05, 1.6741e-07}};

// Lemmon (2003): dew and bubble pressure ancillaries.
constexpr SaturationPressureAncillary kR404ADew{{-0.00026863, -6.5757, -4.1802, -7.9102},
                                                {0.1, 0.972, 3.8, 9}};
constexpr SaturationPressureAncillary kR404ABubble{{0.061067, -6.5646, -3.6162, 3.9771},
                                                   {0.54, 0.965, 3.7, 9}};
constexpr SaturationPressureAncillary kR507ADew{{-7.5459, 2.338, -2.237, -4.1535},
                                                {1, 1.5, 2.1, 4.7}};
constexpr SaturationPressureAncillary kR507ABubble{{-7.4853, 2.0115, -2.0141, -3.7763},
                                                   {1, 1.5, 2.2, 4.6}};

// Made from the equation; largest deviations from it, 230 K to 0.95 Tc: P 0.00053, Dv 0.0043, Dl
// 0.00052 (relative); Tb 0.27 K, Td 0.27 K; hl 269, hv 43.9 J/mol; sl 0.239, sv 0.23 J/(mol K).
constexpr SaturationPressureAncillary kR152aPressure{
    {-0.003749105761, -7.058973442, 2.024243742, -4.285186991}, {0, 1, 2, 3}};
constexpr HelmholtzSaturationFits kR152a{
    kR152aPressure,
    kR152aPressure,
    {0.4273592066, -0.930887153, 4.623739638, -3.188603231},
    {0.9862168176, 1.978054993, 0.319824165, 0.5595306381},
    5.5714,
    {0.00562878646, -0.0003349568065, -3.26458239e-06},
    {0.00562878646, -0.0003349568065, -3.26458239e-06},
    {28454.84555, 6.813101824, -0.003654304357},
    {43063.18389, 1.400028421, 0.04032064015},
    {4.546308213e-06, -0.004139061954, 1.646970578, -167.619277},
    {-5.449609046e-08, 5.663873538e-05, -0.02105034386, 3.147649324}};

// Made from the equation; largest deviations from it, 230 K to 0.95 Tc: P 0.00037, Dv 0.0029, Dl
// 0.00057 (relative); Tb 0.23 K, Td 0.23 K; hl 476, hv 35.7 J/mol; sl 0.181, sv 0.148 J/(mol K).
constexpr SaturationPressureAncillary kR290Pressure{
    {-0.004062016272, -6.437047728, 1.876102086, -3.373125701}, {0, 1, 2, 3}};
constexpr HelmholtzSaturationFits kR290{
    kR290Pressure,
    kR290Pressure,
    {0.4834083947, -1.004561881, 4.493798686, -3.01860963},
    {1.066056198, 1.391981947, 1.051837518, 0.04362113781},
    5.0,
    {0.006276561861, -0.0004131232507, -1.867490374e-06},
    {0.006276561861, -0.0004131232507, -1.867490374e-06},
    {26481.92946, 10.42896924, 0.03406660771},
    {33653.56249, 1.912777009, 0.03832048318},
    {5.02275632e-06, -0.004322935441, 1.632935471, -181.6337124},
    {-4.850035857e-08, 4.802637021e-05, -0.01695948392, 2.420994627}};

// Made from the equation; largest deviations from it, 230 K to 0.95 Tc: Dv 0.0025, Dl 0.00055
// (relative); Tb 0.18 K, Td 0.19 K; hl 59.5, hv 36.6 J/mol; sl 0.205, sv 0.235 J/(mol K).
constexpr HelmholtzSaturationFits kR404A{
    kR404ADew,
    kR404ABubble,
    {0.4051879989, -0.7326776716, 4.264474211, -2.994544944},
    {0.9765433401, 2.016856721, 0.3039719907, 0.4985865644},
    4.94,
    {0.00624939892, -0.0003860987229, -2.730083476e-06},
    {0.006199436089, -0.0003763615031, -3.199265853e-06},
    {28821.14523, 5.570779467, -0.01634027107},
    {44093.78399, 1.523428891, 0.03558890357},
    {9.322782317e-06, -0.007761901407, 2.637542321, -233.7728608},
    {-8.559649777e-08, 7.96566832e-05, -0.02660636693, 3.643167264}};

// Made from the equation; largest deviations from it, 230 K to 0.95 Tc: Dv 0.0025, Dl 0.00049
// (relative); Tb 0.18 K, Td 0.18 K; hl 55.8, hv 28.9 J/mol; sl 0.19, sv 0.222 J/(mol K).
constexpr HelmholtzSaturationFits kR507A{
    kR507ADew,
    kR507ABubble,
    {0.4030385046, -0.7195366575, 4.232617185, -2.971286072},
    {0.9612772473, 2.059655529, 0.1784781411, 0.5681875321},
    4.964,
    {0.006254567053, -0.0003842873982, -2.900355397e-06},
    {0.006256381737, -0.0003848551798, -2.862907523e-06},
    {28869.39657, 5.535026513, -0.01643422085},
    {44195.42451, 1.53277852, 0.03585164665},
    {9.306776415e-06, -0.007725793391, 2.625388795, -231.5678433},
    {-8.592876542e-08, 7.966102977e-05, -0.02653039991, 3.631065507}};

// Made from the equation; largest deviations from it, 230 K to 0.95 Tc: P 0.00058, Dv 0.0042, Dl
// 0.0011 (relative); Tb 0.32 K, Td 0.32 K; hl 763, hv 147 J/mol; sl 0.218, sv 0.214 J/(mol K).
constexpr SaturationPressureAncillary kR600aPressure{
    {-0.003369831549, -6.589323972, 1.953613816, -3.817629097}, {0, 1, 2, 3}};
constexpr HelmholtzSaturationFits kR600a{
    kR600aPressure,
    kR600aPressure,
    {0.5207517018, -1.264907868, 5.106202295, -3.465252809},
    {1.020644604, 1.707798933, 0.5190588355, 0.3815141347},
    3.87976,
    {0.005479277406, -0.0003431590199, -3.338701052e-06},
    {0.005479277406, -0.0003431590199, -3.338701052e-06},
    {39155.23781, 8.841382028, 0.02646865684},
    {45042.94628, 2.16316746, 0.02061822084},
    {3.340535567e-06, -0.003158935396, 1.459401987, -172.8273662},
    {-3.774379659e-08, 4.0871946e-05, -0.01568035016, 2.491724294}};

// Fluids 1 to 5: made from the transport of the fluid library (its published viscosity and
// conductivity correlations) at saturation, 230 K to 0.95 Tc, by
// properties/fits/MakeTransportFits.cpp (how: see there).
constexpr HelmholtzTransportFits kR152aTransport{{0.0008941967551, -0.3809206474, 48.74299744},
                                                 {0.01087031615, -5.230853216e-05, 1.643718905e-07},
                                                 {0.000163907445, -0.05255187294, 11.34292143},
                                                 {0.01968523889, -0.000171215818, 4.214878267e-07}};
constexpr HelmholtzTransportFits kR290Transport{{0.001099964241, -0.4812511681, 64.71972534},
                                                {0.009106263363, -4.391858712e-05, 1.647443633e-07},
                                                {0.0002534768808, -0.1071854578, 17.71258508},
                                                {0.03822848718, -0.000308507258, 7.208988612e-07}};
constexpr HelmholtzTransportFits kR404ATransport{
    {0.00121975425, -0.5474635392, 71.1846854},
    {0.02505005047, -0.0001619631861, 4.320879217e-07},
    {0.0004644473869, -0.2023676144, 31.27293367},
    {0.03607129295, -0.0002944892313, 6.756739221e-07}};
constexpr HelmholtzTransportFits kR507ATransport{{0.001213805665, -0.5428590215, 70.45593501},
                                                 {0.02539562067, -0.000164944645, 4.410284495e-07},
                                                 {0.000467267929, -0.2026821202, 31.2368803},
                                                 {0.0360494268, -0.0002955778525, 6.806762107e-07}};
constexpr HelmholtzTransportFits kR600aTransport{
    {0.0006826760489, -0.2849580618, 40.73881776},
    {0.005473237755, -5.945053208e-06, 8.454199875e-08},
    {0.0001681062846, -0.06943436442, 13.15234943},
    {0.02434312711, -0.0001966807786, 4.582433408e-07}};

constexpr HelmholtzTransportFits kR744Transport{{0.00428756, -1.95018, 233.587},
                                                {0.03003, -0.000252, 6.4126e-07},
                                                {0.0017466, -0.7898, 100.6867},
                                                {0.058447, -0.00054329, 1.3475e-06}};

constexpr const HelmholtzSaturationFits* kSaturation[] = {&kR134a, &kR152a, &kR290,
                                                          &kR404A, &kR507A, &kR600a};
constexpr const HelmholtzTransportFits* kTransport[] = {
    &kR134aTransport, &kR152aTransport, &kR290Transport, &kR404ATransport,
    &kR507ATransport, &kR600aTransport, &kR744Transport};

template <typename T, std::size_t N>
const T* Lookup(const T* const (&table)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? table[index] : nullptr;
}

}  // namespace

const HelmholtzSaturationFits* BuiltInSaturationFits(int index) {
  return Lookup(kSaturation, index);
}

const HelmholtzTransportFits* BuiltInTransportFits(int index) {
  return Lookup(kTransport, index);
}
