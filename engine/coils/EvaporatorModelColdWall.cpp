/*
 * Computes how much heat a cold wall's tubing takes up. The two builders pick liner and panel data
 * from the document for their cabinet type; RateColdWall then finds one surface coefficient for
 * all panels, adds up each panel's effective area as a fin, and finally adds the heat leaking in
 * from the room.
 */
#include "engine/coils/EvaporatorModelColdWall.h"

#include <cmath>

#include "core/CycleDoc.h"

bool RateColdWall(const ColdWallInputs& in, double tEvap, ColdWallResult& out) {
  out = ColdWallResult{};
  const double tc = in.tCompartment;
  const double dt = tc - tEvap;
  // Natural convection needs the wall colder than the air; radiation always counts.
  const double convection = dt > 0 ? 4.723 * std::pow(dt, 0.333) : 0;
  // The radiation factor times dt gives the difference of the fourth powers of the two
  // temperatures, so one coefficient can serve both effects.
  const double h = convection + (tc * tc + tEvap * tEvap) * (tc + tEvap) * 1.63304e-7;
  const double kt = in.linerConductivitySi * 3.6 * in.linerThicknessM;
  double heat = 0;
  bool valid = true;
  for (const ColdWallPanel& p : in.panels) {
    // A panel without area, dimension or tubes is left out and does not fail the rating.
    if (!(p.area > 0 && p.dimension > 0 && p.tubes > 0)) continue;
    const double leg = p.area / p.dimension;
    const double a = 2 * leg * std::sqrt(kt / h);
    // N tubes divide the panel into N + 1 strips. With 3 tubes on 0.8 m, each strip is 0.2 m: the
    // two edge strips are fins of full strip length, while the two inner strips are fed from both
    // sides and count as fins of half that length.
    const double b = p.dimension * std::sqrt(h / kt) / (p.tubes + 1);
    double effective = a * std::tanh(b);
    if (p.tubes > 1) effective += (p.tubes - 1) * a * std::tanh(b / 2);
    out.plateArea += effective;
    if (effective / p.area > 1) {
      valid = false;
      break;
    }
    out.tubeLength += p.tubes * leg;
    heat += h * effective * dt;
    out.panelArea += p.area;
  }
  if (!valid) return false;
  // The factor 3.6 turns W into kJ/h. This is reached only when the panels are valid, so a failed
  // rating keeps a heat of 0.
  out.heat = heat + 3.6 * in.coldWallUA * (in.tRoom - tEvap);
  out.efficiency = out.panelArea > 0 ? out.plateArea / out.panelArea : 0;
  out.conductance = h * out.plateArea * 0.5265649932852433;
  return true;
}

ColdWallInputs InteriorCoilColdWallOf(const CCycleDoc& doc, double coldWallUA) {
  ColdWallInputs in;
  in.tCompartment = doc.m_tempLowCompartmentK;
  in.tRoom = doc.m_tempRoomAirK;
  in.linerConductivitySi = doc.m_type2LinerConductivitySi;
  in.linerThicknessM = doc.m_type2LinerThicknessM;
  in.coldWallUA = coldWallUA;
  in.panels = {{doc.m_type2BackAreaM2, doc.m_type2BackDimensionM, doc.m_type2BackTubes},
               {doc.m_type2TopAreaM2, doc.m_type2TopDepthM, doc.m_type2TopTubes},
               {doc.m_type2SideAreaM2, doc.m_type2SideDimensionM, doc.m_type2SideTubes}};
  return in;
}

ColdWallInputs MilkCoolerColdWallOf(const CCycleDoc& doc, double coldWallUA) {
  ColdWallInputs in;
  in.tCompartment = doc.m_tempLowCompartmentK;
  in.tRoom = doc.m_tempRoomAirK;
  in.linerConductivitySi = doc.m_milkLinerConductivitySi;
  in.linerThicknessM = doc.m_milkLinerThicknessM;
  in.coldWallUA = coldWallUA;
  in.panels = {{doc.m_milkSideAreaM2, doc.m_milkSideHeightM, doc.m_milkSideTubes},
               {doc.m_milkFrontAreaM2, doc.m_milkFrontDimensionM, doc.m_milkFrontTubes}};
  return in;
}
