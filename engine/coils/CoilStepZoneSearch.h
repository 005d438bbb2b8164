// The bounded search for the area of one coil zone: grows or shrinks a trial area until the
// zone's effectiveness-NTU heat matches the refrigerant's heat.
#pragma once

struct ZoneSearch {
  double start = 0;           // first trial area, m2
  double limit = 0;           // largest area the zone may take, m2
  double u = 0;               // zone coefficient, W/(m2 K)
  double airPerArea = 0;      // air capacity rate per m2 of coil, kJ/(h K m2)
  double otherCapacity = 0;   // refrigerant-side capacity rate, kJ/(h K)
  double deltaT = 0;          // inlet temperature difference, K
  double heat = 0;            // refrigerant heat the zone must carry, kJ/h
  double maxShrink = 0.5;     // largest step down as a share of the trial area
  bool inclusiveStop = true;  // stop at |r| <= 0.001 rather than |r| < 0.001
};

// At most 19 passes; returns the zone area found.
double SearchZoneArea(const ZoneSearch& s);
