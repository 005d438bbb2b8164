#!/usr/bin/env python3
"""Writes the fluid library's .fld files from published equation-of-state coefficients.

Usage: tools/fluidgen.py <coefficient folder> <output folder>

Beside each <fluid>.fld it writes <fluid>.sat, the saturation curve of the same equation as
piecewise Chebyshev expansions (superancillary functions), where the coefficients hold them.

The coefficient folder holds one JSON file per fluid. Only the numbers are taken over;
every table in the output names the publication it comes from. Reference-state offsets are
not written: the library applies its own reference state when it loads a file.
"""
import json
import math
import sys
from pathlib import Path

# file base name -> (coefficient file, index of the equation to use, publication)
FLUIDS = {
    "R134a": ("R134a.json", 0,
              "R. Tillner-Roth, H. D. Baehr, An international standard formulation for the "
              "thermodynamic properties of 1,1,1,2-tetrafluoroethane (HFC-134a), "
              "J. Phys. Chem. Ref. Data 23, 657-729 (1994)"),
    "R152a": ("R152A.json", 0,
              "S. L. Outcalt, M. O. McLinden, A modified Benedict-Webb-Rubin equation of state "
              "for the thermodynamic properties of R152a, J. Phys. Chem. Ref. Data 25, "
              "605-636 (1996)"),
    "propane": ("n-Propane.json", 0,
                "E. W. Lemmon, M. O. McLinden, W. Wagner, Thermodynamic properties of propane. "
                "III. A reference equation of state, J. Chem. Eng. Data 54, 3141-3180 (2009)"),
    "isobutan": ("IsoButane.json", 0,
                 "D. Buecker, W. Wagner, Reference equations of state for the thermodynamic "
                 "properties of fluid phase n-butane and isobutane, J. Phys. Chem. Ref. Data 35, "
                 "929-1019 (2006)"),
    "CO2": ("CarbonDioxide.json", 0,
            "R. Span, W. Wagner, A new equation of state for carbon dioxide covering the fluid "
            "region from the triple-point temperature to 1100 K at pressures up to 800 MPa, "
            "J. Phys. Chem. Ref. Data 25, 1509-1596 (1996)"),
    "R125": ("R125.json", 0,
             "E. W. Lemmon, R. T Jacobsen, A new functional form and new fitting techniques for "
             "equations of state with application to pentafluoroethane (HFC-125), "
             "J. Phys. Chem. Ref. Data 34, 69-108 (2005)"),
    "R143a": ("R143a.json", 0,
              "E. W. Lemmon, R. T Jacobsen, An international standard formulation for the "
              "thermodynamic properties of 1,1,1-trifluoroethane (HFC-143a), J. Phys. Chem. Ref. "
              "Data 29, 521-552 (2000)"),
    "R32": ("R32.json", 0,
            "R. Tillner-Roth, A. Yokozeki, An international standard equation of state for "
            "difluoromethane (R-32), J. Phys. Chem. Ref. Data 26, 1273-1328 (1997)"),
    "R1234yf": ("R1234yf.json", 1,
                "M. Richter, M. O. McLinden, E. W. Lemmon, Thermodynamic properties of "
                "2,3,3,3-tetrafluoroprop-1-ene (R1234yf): vapor pressure and p-rho-T measurements "
                "and an equation of state, J. Chem. Eng. Data 56, 3254-3264 (2011)"),
}


def num(x):
    return repr(float(x))


def ideal_terms(alpha0, out):
    for term in alpha0:
        kind = term["type"]
        if kind == "IdealGasHelmholtzLead":
            out.append(f"ideal_lead {num(term['a1'])} {num(term['a2'])}")
        elif kind == "IdealGasHelmholtzLogTau":
            out.append(f"ideal_logtau {num(term['a'])}")
        elif kind == "IdealGasHelmholtzPower":
            for n, t in zip(term["n"], term["t"]):
                out.append(f"ideal_power {num(n)} {num(t)}")
        elif kind == "IdealGasHelmholtzPlanckEinstein":
            for n, t in zip(term["n"], term["t"]):
                out.append(f"ideal_planck {num(n)} {num(t)}")
        elif kind == "IdealGasHelmholtzCP0PolyT":
            # cp0/R = sum c T^t integrates to c ln(tau) for t = 0 and to a power of tau
            # otherwise; the terms linear in tau and the constants fall into the reference
            # offsets that the library applies on load.
            tc = term["Tc"]
            for c, t in zip(term["c"], term["t"]):
                if t == 0:
                    out.append(f"ideal_logtau {num(c)}")
                else:
                    out.append(f"ideal_power {num(-c * tc ** t / (t * (t + 1)))} {num(-t)}")
        elif kind == "IdealGasHelmholtzEnthalpyEntropyOffset":
            pass  # reference state: the library's own
        else:
            raise SystemExit(f"unsupported ideal-gas term {kind}")


def residual_terms(alphar, out):
    for term in alphar:
        kind = term["type"]
        if kind in ("ResidualHelmholtzPower", "ResidualHelmholtzLemmon2005"):
            ms = term.get("m", [0] * len(term["n"]))
            for n, t, d, l, m in zip(term["n"], term["t"], term["d"], term["l"], ms):
                out.append(f"power {num(n)} {num(t)} {int(d)} {int(l)} {num(m)}")
        elif kind == "ResidualHelmholtzGaussian":
            for n, t, d, eta, eps, beta, gam in zip(term["n"], term["t"], term["d"], term["eta"],
                                                    term["epsilon"], term["beta"], term["gamma"]):
                out.append(f"gaussian {num(n)} {num(t)} {int(d)} {num(eta)} {num(eps)} "
                           f"{num(beta)} {num(gam)}")
        elif kind == "ResidualHelmholtzNonAnalytic":
            for n, a, b, beta, A, B, C, D in zip(term["n"], term["a"], term["b"], term["beta"],
                                                 term["A"], term["B"], term["C"], term["D"]):
                out.append(f"nonanalytic {num(n)} {num(a)} {num(b)} {num(beta)} {num(A)} "
                           f"{num(B)} {num(C)} {num(D)}")
        else:
            raise SystemExit(f"unsupported residual term {kind}")


def ancillary(name, anc, out):
    forms = {"pV": "exp", "pL": "exp", "rhoV": "exp", "rhoLnoexp": "linear"}
    form = forms[anc["type"]]
    scale = 1e-3  # Pa -> kPa, mol/m3 -> mol/L
    out.append(f"ancillary {name} {form} {num(anc['T_r'])} {num(anc['reducing_value'] * scale)} "
               f"{1 if anc['using_tau_r'] else 0}")
    for n, t in zip(anc["n"], anc["t"]):
        out.append(f"ancillary_term {name} {num(n)} {num(t)}")


SUPERANCILLARY_CITATION = (
    "Chebyshev expansions of the saturation curve fitted to the equation of state in extended "
    "precision by I. H. Bell and U. K. Deiters (method: I. H. Bell, U. K. Deiters, "
    "Superancillary equations for cubic equations of state, Ind. Eng. Chem. Res. 60, "
    "9983-9991 (2021)), as published with the open thermophysical-property project's fluid data")


def write_saturation(base, name, eos, citation, target):
    curve = eos.get("SUPERANCILLARY")
    if not curve:
        return
    out = [
        f"# {name}: saturation curve of the equation of state of {citation}.",
        f"# {SUPERANCILLARY_CITATION}.",
        "# Each line: quantity, interval of T (K), Chebyshev coefficients in x = (2 T - (Tmin + Tmax))",
        "# / (Tmax - Tmin). Units: K, kPa, mol/L. Checked against the equation when loaded.",
        "# Written by tools/fluidgen.py.",
    ]
    for quantity, key in (("pressure", "jexpansions_p"), ("liquid_density", "jexpansions_rhoL"),
                          ("vapour_density", "jexpansions_rhoV")):
        for piece in curve[key]:
            coefficients = " ".join(num(c * 1e-3) for c in piece["coef"])
            out.append(f"{quantity} {num(piece['xmin'])} {num(piece['xmax'])} {coefficients}")
    (target / f"{base}.sat").write_text("\n".join(out) + "\n")


def write_fluid(base, source, index, citation, target):
    data = json.loads(source.read_text())
    eos = data["EOS"][index]
    reducing = eos["STATES"]["reducing"]
    critical = data["STATES"]["critical"] if index == 0 else reducing
    name = data["INFO"]["NAME"]
    out = [
        f"# {name}: reference equation of state in reduced Helmholtz energy.",
        f"# Residual part, ideal-gas part and critical point: {citation}.",
        "# Ancillary equations: correlations of the saturation boundary, used as starting values only.",
        "# Units: g/mol, J/(mol K), K, kPa, mol/L. Written by tools/fluidgen.py.",
        f"name {name}",
        f"molar_mass {num(eos['molar_mass'] * 1e3)}",
        f"gas_constant {num(eos['gas_constant'])}",
        f"reducing_temperature {num(reducing['T'])}",
        f"reducing_density {num(reducing['rhomolar'] * 1e-3)}",
        f"critical_temperature {num(critical['T'])}",
        f"critical_pressure {num(critical['p'] * 1e-3)}",
        f"critical_density {num(critical['rhomolar'] * 1e-3)}",
        f"triple_temperature {num(eos['Ttriple'])}",
        f"maximum_temperature {num(eos['T_max'])}",
        f"maximum_pressure {num(eos['p_max'] * 1e-3)}",
        f"acentric_factor {num(eos['acentric'])}",
    ]
    ideal_terms(eos["alpha0"], out)
    residual_terms(eos["alphar"], out)
    ancillaries = data["ANCILLARIES"]
    ancillary("pressure", ancillaries["pS"], out)
    ancillary("liquid_density", ancillaries["rhoL"], out)
    ancillary("vapour_density", ancillaries["rhoV"], out)
    (target / f"{base}.fld").write_text("\n".join(out) + "\n")
    write_saturation(base, name, eos, citation, target)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    source, target = Path(sys.argv[1]), Path(sys.argv[2])
    target.mkdir(parents=True, exist_ok=True)
    for base, (file, index, citation) in FLUIDS.items():
        write_fluid(base, source / file, index, citation, target)


if __name__ == "__main__":
    main()
