#include "engine/coils/HeatExchangerCorrelations.h"

#include <algorithm>
#include <cmath>

double CylinderNusselt(double re, double pr) {
  // Hilpert's coefficients for a cylinder in cross flow; each bound belongs to its own row.
  double c = 0.023;
  double m = 0.8;
  if (re <= 40) {
    c = 0.75;
    m = 0.4;
  } else if (re <= 1000) {
    c = 0.52;
    m = 0.5;
  } else if (re <= 200000) {
    c = 0.26;
    m = 0.6;
  }
  return c * std::pow(re, m) * std::pow(pr, 0.37);
}

namespace {

void SmoothWavyFin(const PlateFinInputs& in, double* j, double* f) {
  const double fs = in.finPitch - in.finThickness;
  const double reL = in.depth * in.re2s / (2 * fs);
  *j = 0.0197 * (1 + 111900 / std::pow(reL, 1.2)) *
       std::pow(2 * fs / (in.pitchNormal - in.collarDiameter), 0.3) * std::pow(in.re2s, -0.06);
  const double ptDc = in.pitchNormal / in.collarDiameter;
  const double finShare = in.finArea / (in.finArea + in.tubeArea);
  *f = (2.17 * std::pow(ptDc, -1.08) - 0.174 * std::log(in.re) * std::pow(ptDc, -1.24)) *
           (1 - in.finThickness / in.finPitch) * (1 - finShare) +
       finShare * 0.375 * std::pow(in.reWave, -0.368);
}

void SlitFin(const PlateFinInputs& in, double* j, double* f) {
  const double fs = in.finPitch - in.finThickness;
  const double n = in.rows;
  const double lnRe = std::log(in.re);
  const double fsDc = fs / in.collarDiameter;
  const double ssSh = in.slitWidth / in.slitHeight;
  const double j1 = 0.198 * n / lnRe - 0.647 - 0.458 * fsDc + 2.52 * n / in.re;
  const double j2 = 175 * fs / (in.collarDiameter * in.re) + 0.49 - 3.08 / lnRe;
  const double j3 = 1.125 * n / lnRe + 47.6 * n / in.re + 0.116;
  const double j4 = 0.086 * in.slitsPerRow - 0.63;
  *j = 5.98 * std::pow(in.re, j1) * std::pow(n, j2) * std::pow(fsDc, j3) *
       std::pow(in.pitchNormal / in.pitchAlong, 0.804) * std::pow(ssSh, j4);
  *f = 0.1851 * std::pow(in.re, 0.656 * fsDc + 0.855 * in.pitchNormal / in.pitchAlong - 1.485) *
       std::pow(fsDc, -1.04 - 125 / in.re) * std::pow(ssSh, 0.117 * in.slitsPerRow - 0.83) *
       std::pow(n, -0.046);
}

// Wang, C.C., Chi, K.Y., Chang, C.J. (2000), Heat transfer and friction characteristics of
// plain fin-and-tube heat exchangers, part II: correlation. Int. J. Heat Mass Transfer 43.
void PlainFin(const PlateFinInputs& in, double* j, double* f) {
  const double n = in.rows;
  const double lnRe = std::log(in.re);
  const double fpDc = in.finPitch / in.collarDiameter;
  const double fpDh = in.finPitch / in.hydraulicDiameter;
  const double fpPt = in.finPitch / in.pitchNormal;
  const double ptPl = in.pitchNormal / in.pitchAlong;
  if (in.rows == 1) {
    const double p1 = 1.9 - 0.23 * lnRe;
    const double p2 = -0.236 + 0.126 * lnRe;
    *j = 0.108 * std::pow(in.re, -0.29) * std::pow(ptPl, p1) * std::pow(fpDc, -1.084) *
         std::pow(fpDh, -0.786) * std::pow(fpPt, p2);
  } else {
    const double p3 = -0.361 - 0.042 * n / lnRe + 0.158 * std::log(n * std::pow(fpDc, 0.41));
    const double p4 = -1.224 - 0.076 * std::pow(in.pitchNormal / in.hydraulicDiameter, 1.42) / lnRe;
    const double p5 = -0.083 + 0.058 * n / lnRe;
    const double p6 = -5.735 + 1.21 * std::log(in.re / n);
    *j = 0.086 * std::pow(in.re, p3) * std::pow(n, p4) * std::pow(fpDc, p5) * std::pow(fpDh, p6) *
         std::pow(fpPt, -0.93);
  }
  const double f1 = -0.764 + 0.739 * ptPl + 0.177 * fpDc - 0.00758 / n;
  const double f2 = -15.689 + 64.021 / lnRe;
  const double f3 = 1.696 - 15.695 / lnRe;
  *f = 0.0267 * std::pow(in.re, f1) * std::pow(ptPl, f2) * std::pow(fpDc, f3);
}

// Wang, C.C., Jang, J.Y., Chiou, N.F. (1999), A heat transfer and friction correlation for
// wavy fin-and-tube heat exchangers. Int. J. Heat Mass Transfer 42.
void HerringboneFin(const PlateFinInputs& in, double* j, double* f) {
  const double n = in.rows;
  const double lnRe = std::log(in.re);
  const double fpDc = in.finPitch / in.collarDiameter;
  const double fpPl = in.finPitch / in.pitchAlong;
  const double plPt = in.pitchAlong / in.pitchNormal;
  const double j1 = -0.229 + 0.115 * std::pow(fpDc, 0.6) *
                                 std::pow(in.pitchAlong / in.hydraulicDiameter, 0.54) *
                                 std::pow(n, -0.284) * std::log(0.5 * in.tanTheta);
  const double j2 = -0.251 + 0.232 * std::pow(n, 1.37) / (lnRe - 2.303);
  const double j3 = -0.439 * std::pow(in.finPitch / in.hydraulicDiameter, 0.09) *
                    std::pow(plPt, -1.75) * std::pow(n, -0.93);
  const double j4 = 0.502 * (lnRe - 2.54);
  *j = 0.324 * std::pow(in.re, j1) * std::pow(fpPl, j2) * std::pow(in.tanTheta, j3) *
       std::pow(plPt, j4) * std::pow(n, 0.428);
  const double lnAoAt = std::log((in.finArea + in.tubeArea) / in.tubeArea);
  const double f1 = 0.4604 - 0.01336 * std::pow(fpPl, 0.58) * lnAoAt * std::pow(in.tanTheta, -1.5);
  const double f2 = 3.247 * std::pow(in.finPitch / in.pitchNormal, 1.4) * lnAoAt;
  const double f3 = -20.113 / lnRe;
  *f = 0.01915 * std::pow(in.re, f1) * std::pow(in.tanTheta, f2) * std::pow(fpPl, f3) *
       std::pow(lnAoAt, -5.35) * std::pow(in.hydraulicDiameter / in.collarDiameter, 1.3796) *
       std::pow(n, -0.0916);
}

using FinCorrelation = void (*)(const PlateFinInputs&, double*, double*);

// The range of the data a correlation was fitted to; lengths in mm. 0 where no bound is held.
struct DataRange {
  int maxRows;
  double reMin, reMax;
  double finPitchMin, finPitchMax;
  double collarMin, collarMax;
};

// The data of Wang, Chi and Chang (2000) and of Wang, Jang and Chiou (1999), above, as Shah, R.K.,
// Sekulic, D.P. (2003), Fundamentals of Heat Exchanger Design, Wiley, section 7.5.4, give them.
constexpr DataRange kPlainFinData{6, 300, 20000, 1.0, 8.7, 6.9, 13.6};
constexpr DataRange kHerringboneFinData{6, 300, 8000, 1.21, 3.66, 8.58, 10.38};
constexpr DataRange kUnbounded{0, 0, 0, 0, 0, 0, 0};

double Held(double value, double lo, double hi, double scale) {
  return hi > 0 ? std::clamp(value, lo * scale, hi * scale) : value;
}

// The inputs held inside the data, with `rows` tube rows; lengths in ft.
PlateFinInputs WithinData(const PlateFinInputs& in, const DataRange& data, int rows) {
  constexpr double kFtPerMm = 1 / 304.8;
  PlateFinInputs held = in;
  held.rows = data.maxRows > 0 ? std::min(rows, data.maxRows) : rows;
  held.depth = held.rows * in.pitchAlong;
  held.re = Held(in.re, data.reMin, data.reMax, 1);
  held.finPitch = Held(in.finPitch, data.finPitchMin, data.finPitchMax, kFtPerMm);
  held.collarDiameter = Held(in.collarDiameter, data.collarMin, data.collarMax, kFtPerMm);
  return held;
}

// j and f of a correlation held within its data. A deeper coil transfers at least what its
// first rows would: where the fitted j falls with the row count faster than the rows add
// surface, j is held at the row count that gives the coil the most conductance.
void HeldFactors(FinCorrelation correlation, const DataRange& data, const PlateFinInputs& in,
                 double* j, double* f) {
  correlation(WithinData(in, data, in.rows), j, f);
  if (in.rows < 2) return;
  const int deepest = data.maxRows > 0 ? std::min(in.rows, data.maxRows) : in.rows;
  double best = *j * in.rows;
  for (int n = 1; n <= deepest; ++n) {
    double jn = 0;
    double unusedF = 0;
    correlation(WithinData(in, data, n), &jn, &unusedF);
    best = std::max(best, jn * n);
  }
  *j = best / in.rows;
}

}  // namespace

void PlateFinFactors(int fin, const PlateFinInputs& in, double* j, double* f) {
  switch (fin) {
    case COND_FIN_WAVY:
      HeldFactors(SmoothWavyFin, kUnbounded, in, j, f);
      break;
    case COND_FIN_SLIT:
      HeldFactors(SlitFin, kUnbounded, in, j, f);
      break;
    case COND_FIN_PLAIN:
      HeldFactors(PlainFin, kPlainFinData, in, j, f);
      break;
    case COND_FIN_HERRINGBONE:
      HeldFactors(HerringboneFin, kHerringboneFinData, in, j, f);
      break;
    default:
      break;
  }
}

void EvaporatorFinFactors(int code, const PlateFinInputs& in, double* j) {
  // The plate-fin correlation of each EvapFinType.
  static constexpr int kPlateFinOfCode[kEvapFinTypes] = {COND_FIN_PLAIN, COND_FIN_WAVY,
                                                         COND_FIN_HERRINGBONE};
  if (!IsEvapFinType(code)) return;
  double unusedF = 0;
  PlateFinFactors(kPlateFinOfCode[static_cast<std::size_t>(code)], in, j, &unusedF);
}

// Chang, Y.J., Wang, C.C. (1997), A generalized heat transfer correlation for louver fin
// geometry. Int. J. Heat Mass Transfer 40.
double LouverFinColburn(const LouverFinInputs& in) {
  const double lp = in.louverPitch;
  return std::pow(in.reLouver, -0.49) * std::pow(in.angleDeg / 90, 0.27) *
         std::pow(in.finPitch / lp, -0.14) * std::pow(in.finHeight / lp, -0.29) *
         std::pow(in.finDepth / lp, -0.23) * std::pow(in.louverLength / lp, 0.68) *
         std::pow(in.tubePitch / lp, -0.28) * std::pow(in.finThickness / lp, -0.05);
}

double LouverFinFriction(const LouverFinInputs& in) {
  constexpr double kDegToRad = 3.14159265358979323846 / 180;
  const double lp = in.louverPitch;
  return 3.67 * std::pow(in.reLouver, -0.591) * std::pow(in.angleDeg / 90, 0.239) *
         std::pow(in.finHeight / lp, -0.285) * std::pow(std::tan(in.angleDeg * kDegToRad), 0.0671) *
         std::pow(in.tubePitch / lp, -0.243);
}
