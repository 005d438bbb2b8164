// The binding of the fluid-property library that the application object holds. Declared
// here so that the application object can hold it by value; its operations are defined in
// properties/, which loads the library.
#pragma once

class CRefpropLib {
 public:
  // The state record of the last evaluation, in the library's molar units.
  double m_temperature = 0;   // K
  double m_pressure = 0;      // kPa
  double m_enthalpy = 0;      // J/mol
  double m_entropy = 0;       // J/(mol K)
  double m_density = 0;       // mol/L
  double m_viscosity = 0;     // uPa s
  double m_cp = 0;            // J/(mol K)
  double m_cv = 0;            // J/(mol K)
  double m_conductivity = 0;  // mW/(m K)
  double m_quality = 0;       // vapour fraction as the library returns it

  void LoadFluid(int index);
  void ComputeState(int code);
  void CallRoutine(int code);
};
