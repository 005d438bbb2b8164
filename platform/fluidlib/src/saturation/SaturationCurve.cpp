#include "saturation/SaturationCurve.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "purefluid/MultiparameterFluid.h"
#include "purefluid/PureSaturation.h"
#include "purefluid/ReferenceState.h"

namespace fluidlib {
namespace {

// The curve stops this far below the equation's critical temperature; the last thousandth
// is left to the continuation of the iterative solver, which shares the located critical point.
constexpr double kUpperFraction = 0.999;
// How closely the curve must reproduce the equation at the checks, as a relative change of
// density or a difference of Gibbs energies in RT: the curve then agrees with the iterative
// solution within its rounding.
constexpr double kCheckTolerance = 1e-10;

// Clenshaw's recurrence for sum c_k T_k(x), with its derivative in x.
double Chebyshev(const std::vector<double>& c, double x, double& dx) {
  double b1 = 0, b2 = 0, d1 = 0, d2 = 0;
  for (std::size_t k = c.size(); k-- > 1;) {
    const double b = 2 * x * b1 - b2 + c[k];
    const double d = 2 * x * d1 - d2 + 2 * b1;
    b2 = b1;
    b1 = b;
    d2 = d1;
    d1 = d;
  }
  dx = x * d1 - d2 + b1;
  return x * b1 - b2 + c[0];
}

double Chebyshev(const std::vector<double>& c, double x) {
  double b1 = 0, b2 = 0;
  for (std::size_t k = c.size(); k-- > 1;) {
    const double b = 2 * x * b1 - b2 + c[k];
    b2 = b1;
    b1 = b;
  }
  return x * b1 - b2 + c[0];
}

// Whether (T, p, Dl, Dv) is a coexistence of the equation: each phase's pressure at the
// curve's pressure, measured as the change of density it would take (well conditioned in the
// liquid, where the pressure itself cancels at low temperatures), and equal Gibbs energies.
bool OnTheEquation(const HelmholtzFluid& fluid, const SaturationPoint& s) {
  const double tau = fluid.ReducingTemperature() / s.T, RT = fluid.GasConstant() * s.T;
  double gibbs[2];
  const double densities[2] = {s.Dl, s.Dv};
  for (int phase = 0; phase < 2; ++phase) {
    const double delta = densities[phase] / fluid.ReducingDensity();
    const HelmholtzDerivatives r = fluid.Residual(tau, delta);
    const double p = densities[phase] * RT * (1 + delta * r.a_d);
    const double stiffness = densities[phase] * RT * (1 + 2 * delta * r.a_d + delta * delta * r.a_dd);
    if (!(stiffness > 0) || std::abs(p - s.p) > kCheckTolerance * stiffness) return false;
    gibbs[phase] = std::log(delta) + r.a + delta * r.a_d;
  }
  return std::abs(gibbs[0] - gibbs[1]) <= kCheckTolerance;
}

}  // namespace

bool ChebyshevPieces::Contiguous() const {
  if (pieces_.empty()) return false;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (!(pieces_[i].Tmax > pieces_[i].Tmin) || pieces_[i].c.empty()) return false;
    if (i > 0 && pieces_[i].Tmin != pieces_[i - 1].Tmax) return false;
  }
  return true;
}

std::size_t ChebyshevPieces::Find(double T) const {
  const auto it = std::upper_bound(pieces_.begin(), pieces_.end(), T,
                                   [](double t, const Piece& p) { return t < p.Tmax; });
  return it == pieces_.end() ? pieces_.size() - 1 : static_cast<std::size_t>(it - pieces_.begin());
}

double ChebyshevPieces::ValueIn(std::size_t i, double T) const {
  const Piece& p = pieces_[i];
  return Chebyshev(p.c, (2 * T - (p.Tmin + p.Tmax)) / (p.Tmax - p.Tmin));
}

double ChebyshevPieces::ValueIn(std::size_t i, double T, double& dT) const {
  const Piece& p = pieces_[i];
  double dx = 0;
  const double value = Chebyshev(p.c, (2 * T - (p.Tmin + p.Tmax)) / (p.Tmax - p.Tmin), dx);
  dT = dx * 2 / (p.Tmax - p.Tmin);
  return value;
}

SaturationCurve::SaturationCurve(ChebyshevPieces pressure, ChebyshevPieces liquid,
                                 ChebyshevPieces vapour, double Tupper)
    : pressure_(std::move(pressure)),
      liquid_(std::move(liquid)),
      vapour_(std::move(vapour)),
      Tupper_(Tupper),
      vapourPressure_(pressure_.Size(), 0) {}

double SaturationCurve::PressureIn(const HelmholtzFluid& fluid, std::size_t piece, double T,
                                   double& dpdT) const {
  const double p = pressure_.ValueIn(piece, T, dpdT);
  if (!vapourPressure_[piece]) return p;
  const double D = vapour_.Value(T), delta = D / fluid.ReducingDensity();
  const double own = D * fluid.GasConstant() * T *
                     (1 + delta * fluid.Residual(fluid.ReducingTemperature() / T, delta).a_d);
  dpdT *= own / p;
  return own;
}

void SaturationCurve::Finish(const HelmholtzFluid& fluid) {
  pieceLowPressure_.clear();
  ends_.clear();
  double slope = 0;
  for (std::size_t i = 0; i < pressure_.Size(); ++i) {
    const double low = PressureIn(fluid, i, pressure_[i].Tmin, slope);
    pieceLowPressure_.push_back(low);
    PieceEnds e{std::log(low), 0, low / slope, 0};
    const double high = PressureIn(fluid, i, std::min(pressure_[i].Tmax, Tupper_), slope);
    e.lnHigh = std::log(high);
    e.slopeHigh = high / slope;
    ends_.push_back(e);
  }
  pLow_ = pieceLowPressure_.front();
  pHigh_ = PressureIn(fluid, pressure_.Find(Tupper_), Tupper_, slope);
}

SaturationPoint SaturationCurve::AtTemperature(const HelmholtzFluid& fluid, double T) const {
  const std::size_t i = pressure_.Find(T);
  double slope = 0;
  return {T, PressureIn(fluid, i, T, slope), liquid_.ValueIn(liquid_.Find(T, i), T),
          vapour_.ValueIn(vapour_.Find(T, i), T)};
}

SaturationPoint SaturationCurve::AtPressure(const HelmholtzFluid& fluid, double p) const {
  // The pressure rises with T: the piece is the last one starting at or below p.
  const auto it = std::upper_bound(pieceLowPressure_.begin(), pieceLowPressure_.end(), p);
  std::size_t i = it == pieceLowPressure_.begin() ? 0 : it - pieceLowPressure_.begin() - 1;
  // Started on the cubic through the piece's ends with their slopes (T against ln p), which
  // lies within about 1e-4 K; then Newton on p, which a step may carry into the next piece.
  // Convergence is quadratic: after a step below 1e-9 T what is left lies below 1e-15 T.
  const PieceEnds& e = ends_[i];
  const double lo = pressure_[i].Tmin, hi = std::min(pressure_[i].Tmax, Tupper_);
  const double width = e.lnHigh - e.lnLow, u = (std::log(p) - e.lnLow) / width;
  const double h00 = (1 + 2 * u) * (1 - u) * (1 - u), h10 = u * (1 - u) * (1 - u);
  const double h01 = u * u * (3 - 2 * u), h11 = u * u * (u - 1);
  double T = h00 * lo + h10 * width * e.slopeLow + h01 * hi + h11 * width * e.slopeHigh;
  T = std::clamp(T, pressure_.Tmin(), Tupper_);
  for (int iteration = 0; iteration < 30; ++iteration) {
    i = pressure_.Find(T, i);
    double dpdT = 0;
    const double step = (PressureIn(fluid, i, T, dpdT) - p) / dpdT;
    T = std::clamp(T - step, pressure_.Tmin(), Tupper_);
    if (!(std::abs(step) > 1e-9 * T)) break;
  }
  i = pressure_.Find(T, i);
  return {T, p, liquid_.ValueIn(liquid_.Find(T, i), T), vapour_.ValueIn(vapour_.Find(T, i), T)};
}

std::unique_ptr<SaturationCurve> ReadSaturationCurve(const std::filesystem::path& fluidFile,
                                                     const HelmholtzFluid& fluid, Error& error) {
  std::filesystem::path file = fluidFile;
  file.replace_extension(".sat");
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  ChebyshevPieces pressure, liquid, vapour;
  int number = 0;
  const auto bad = [&](const std::string& problem) {
    error = {kBadFluidFile, file.filename().string() + ", line " + std::to_string(number) + ": " +
                                problem};
    return nullptr;
  };
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Fields split by blanks, numbers read by from_chars: locale-free and fast (a curve
    // holds some 2500 numbers).
    std::string_view rest(line.data(), std::min(line.find('#'), line.size()));
    const auto next = [&rest](std::string_view& field) {
      const auto start = rest.find_first_not_of(" \t\r");
      if (start == std::string_view::npos) return false;
      rest.remove_prefix(start);
      const auto end = std::min(rest.find_first_of(" \t\r"), rest.size());
      field = rest.substr(0, end);
      rest.remove_prefix(end);
      return true;
    };
    const auto readNumber = [](std::string_view field, double& value) {
      const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
      return ec == std::errc() && ptr == field.data() + field.size() && std::isfinite(value);
    };
    std::string_view quantity;
    if (!next(quantity)) continue;
    ChebyshevPieces* target = quantity == "pressure"         ? &pressure
                              : quantity == "liquid_density" ? &liquid
                              : quantity == "vapour_density" ? &vapour
                                                             : nullptr;
    if (!target) return bad("unknown quantity \"" + std::string(quantity) + "\"");
    ChebyshevPieces::Piece piece{};
    std::string_view field;
    if (!next(field) || !readNumber(field, piece.Tmin) || !next(field) ||
        !readNumber(field, piece.Tmax))
      return bad("no interval");
    while (next(field)) {
      double c = 0;
      if (!readNumber(field, c)) return bad("the coefficients cannot be read");
      piece.c.push_back(c);
    }
    if (piece.c.empty() || piece.c.size() > 64) return bad("the coefficients cannot be read");
    target->Add(std::move(piece));
  }
  if (!pressure.Contiguous() || !liquid.Contiguous() || !vapour.Contiguous() ||
      liquid.Tmin() != pressure.Tmin() || vapour.Tmin() != pressure.Tmin())
    return bad("the intervals do not join");
  const double Tupper = std::min(
      {pressure.Tmax(), liquid.Tmax(), vapour.Tmax(), kUpperFraction * fluid.CriticalTemperature()});
  if (!(Tupper > pressure.Tmin()) || pressure.Tmin() < fluid.TripleTemperature() * (1 - 1e-9))
    return bad("the curve does not lie within the range of " + fluid.Name());
  auto curve = std::make_unique<SaturationCurve>(std::move(pressure), std::move(liquid),
                                                 std::move(vapour), Tupper);

  // The check, at both ends and the middle of every piece in use of each of the three
  // expansions; their pieces need not share intervals. Each temperature is checked with
  // the pressure piece that holds it, so that a piece of the pressure may fall back on
  // the vapour density.
  const ChebyshevPieces& pieces = curve->Pressure();
  std::vector<std::vector<double>> checks(pieces.Size());
  for (const ChebyshevPieces* expansion : {&curve->Pressure(), &curve->Liquid(), &curve->Vapour()})
    for (std::size_t k = 0; k < expansion->Size() && (*expansion)[k].Tmin < Tupper; ++k) {
      const double lo = (*expansion)[k].Tmin, hi = std::min((*expansion)[k].Tmax, Tupper);
      // The upper end belongs to the next piece: this one is checked just below it.
      for (const double T : {lo, 0.5 * (lo + hi), hi - 1e-9 * (hi - lo)})
        checks[pieces.Find(T)].push_back(T);
    }
  for (std::size_t i = 0; i < pieces.Size() && pieces[i].Tmin < Tupper; ++i) {
    const auto fits = [&] {
      for (const double T : checks[i])
        if (!OnTheEquation(fluid, curve->AtTemperature(fluid, T))) return false;
      return true;
    };
    if (fits()) continue;
    curve->UseVapourPressure(i);
    if (!fits())
      return bad("the curve departs from the equation of " + fluid.Name() + " between " +
                 MessageNumber(pieces[i].Tmin) + " and " +
                 MessageNumber(std::min(pieces[i].Tmax, Tupper)) + " K");
  }
  curve->Finish(fluid);
  return curve;
}

void AttachSaturationCurve(const std::filesystem::path& fluidFile,
                           std::shared_ptr<const HelmholtzFluid>& fluid, Error& error) {
  auto* own = dynamic_cast<MultiparameterFluid*>(std::const_pointer_cast<HelmholtzFluid>(fluid).get());
  if (!own) return;
  if (std::unique_ptr<SaturationCurve> curve = ReadSaturationCurve(fluidFile, *own, error)) {
    own->SetCurve(std::move(curve));
    // The reference state again on the curve's saturated liquid, which now serves.
    if (Error reference = ApplyIirReference(*own)) error = reference;
  }
}

}  // namespace fluidlib
