// The map utility's fluid-property object: the refrigerant of the map set up in the property
// routine the program uses (the fluid library or the own equation of state), and the few state
// calculations the map analysis makes on one state record. Every failure is kept with its
// message; a failed calculation leaves the record as it was.
#pragma once

#include <memory>
#include <string>

class CCycleDoc;

// The state calculations of the map analysis, by the record fields they take and give.
enum MapStateCode : int {
  kMapDewPressure = 0,          // T -> P of the saturated vapour
  kMapBubbleTemperature = 2,    // P -> T, h, s of the saturated liquid
  kMapTemperaturePressure = 4,  // T, P -> h, s, density and phase
  kMapPressureEntropy = 6,      // P, s -> T, h
};

// The state record, in the routines' molar units.
struct MapStateRecord {
  double T = 0;         // K
  double P = 0;         // kPa
  double h = 0;         // J/mol
  double s = 0;         // J/(mol K)
  double D = 0;         // mol/L, of the state at T and P (code 4)
  bool vapour = false;  // that state is a vapour, two-phase or supercritical (code 4)
};

class CMapFluid {
 public:
  CMapFluid();
  ~CMapFluid();
  CMapFluid(const CMapFluid&) = delete;
  CMapFluid& operator=(const CMapFluid&) = delete;

  // Sets up refrigerant `index` of the refrigerant list (the built-in ones, or the entries of
  // "Refrigerants.txt" in the program folder) in the routine in use. False with Error() when
  // the refrigerant cannot be set up; every later calculation then fails as well.
  bool LoadFluid(int index);
  bool Loaded() const { return m_loaded; }
  int Refrigerant() const { return m_refrigerant; }

  // g/mol, from the refrigerant list; 0 while no refrigerant is set up.
  double MolarMass() const { return m_molarMass; }

  // One calculation on the record. False with Error() when it failed.
  bool ComputeMapState(MapStateCode code);

  // The message of the last failure.
  const std::string& Error() const { return m_error; }

  MapStateRecord m_record;

 private:
  bool Fail(const std::string& message);

  std::unique_ptr<CCycleDoc> m_refrigerants;
  int m_refrigerant = -1;
  bool m_loaded = false;
  double m_molarMass = 0;
  std::string m_error;
};
