#pragma once

// Conduction of the wall edges per length of edge where one wall joins another (W/m-K).
inline constexpr double kWallEdgeFactor = 0.27;

// The two air films of a door leaf or panel, m2-K/W.
inline constexpr double kDoorFilmsResistance = 0.323;

// Inside air film of 1.0 Btu/hr-ft2-F as an area resistance, m2-K/W.
inline constexpr double kInsideFilmResistance = 0.176228;
