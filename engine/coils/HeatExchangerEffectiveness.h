// Effectiveness of a coil zone from its conductance and the two capacity rates.
#pragma once

// area in m2, u in W/(m2 K), capacity rates in kJ/(h K). Returns 0 to 1; a zone without a
// capacity rate or without conductance transfers nothing and gives 0.
double EffectivenessFromNtu(double area, double u, double cMin, double cMax);
