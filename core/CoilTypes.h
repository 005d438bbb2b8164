// The condenser configurations and the fin types of the evaporators and condensers, by the
// codes that the model and the files store.
#pragma once

// m_condConfig, m_condConfigFF
enum CondenserConfig { COND_STATIC = 0, COND_TUBE_FIN = 1, COND_HOTWALL = 2, COND_MICROCHANNEL = 3 };

// m_condFinType, m_condFinTypeFF: the wire of a wire-and-tube coil, the plate fins of a
// tube-and-fin coil, and the louvered fin.
enum CondenserFinType {
  COND_FIN_WIRE = 0,
  COND_FIN_WAVY = 1,
  COND_FIN_SLIT = 2,
  COND_FIN_PLAIN = 3,
  COND_FIN_HERRINGBONE = 4,
  COND_FIN_LOUVER = 5,
};

inline constexpr int kCondenserFinTypes = 6;

constexpr bool IsCondenserFinType(int fin) {
  return fin == COND_FIN_WIRE || fin == COND_FIN_WAVY || fin == COND_FIN_SLIT ||
         fin == COND_FIN_PLAIN || fin == COND_FIN_HERRINGBONE || fin == COND_FIN_LOUVER;
}
constexpr bool IsCondenserPlateFin(int fin) {
  return fin == COND_FIN_WAVY || fin == COND_FIN_SLIT || fin == COND_FIN_PLAIN ||
         fin == COND_FIN_HERRINGBONE;
}

// The fin of every evaporator's page: the lower or only and the upper section's, and each cabinet
// type's own.
enum EvapFinType { EVAP_FIN_PLAIN = 0, EVAP_FIN_WAVY = 1, EVAP_FIN_HERRINGBONE = 2 };

inline constexpr int kEvapFinTypes = 3;

constexpr bool IsEvapFinType(int fin) {
  return fin == EVAP_FIN_PLAIN || fin == EVAP_FIN_WAVY || fin == EVAP_FIN_HERRINGBONE;
}
