// The binding of the fluid-property library that the application object holds (made on
// first use by FluidLibrary()).
#pragma once

#include <string>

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

  // Each returns false when it failed; the record then keeps its previous values and
  // LastError() says why.
  bool LoadFluid(int index);
  bool ComputeState(int code);
  bool CallRoutine(int code);

  // A failure since the last ClearError() (or since the last successful LoadFluid).
  bool HasError() const { return m_failed; }
  // The message of the first such failure.
  const std::string& LastError() const { return m_error; }
  void ClearError();

  // The library's file name, looked up in the program folder (a name with a '/' is taken
  // as a path); "libvemofluid.so" unless set. Any library with the same routines serves.
  static void SetLibraryName(const std::string& name);
  static const std::string& LibraryName();

 private:
  bool Fail(const std::string& message);

  bool m_failed = false;
  bool m_fluidSelected = false;  // the last LoadFluid succeeded
  std::string m_error;
};
