#!/usr/bin/env python3
"""Writes the fluid library's mixture file HMX.BNC from published binary parameters.

Usage: tools/mixgen.py <coefficient folder> <fluid folder> <output file>

Only the numbers are taken over. Every pair and every departure function in the output
names the publication it comes from. Pairs published in the linear reducing form
(zeta in K, xi in volume) are rewritten exactly in the quadratic form with beta = 1, using
the reducing constants of the library's own fluid files, so the library has one form only.
"""
import json
import sys
from pathlib import Path

# The components the mixture file covers, by the name their fluid file gives.
COMPONENTS = {"R125", "R134a", "R143a", "R32", "R152a", "R1234yf"}

PUBLICATIONS = {
    "Lemmon-JPCRD-2004":
        "E. W. Lemmon, R. T Jacobsen, Equations of state for mixtures of R-32, R-125, R-134a, "
        "R-143a, and R-152a, J. Phys. Chem. Ref. Data 33, 593-620 (2004)",
    "Bell-JPCRD-2022":
        "I. H. Bell, Mixture models for refrigerants R-1234yf/134a, R-1234yf/1234ze(E), and "
        "R-134a/1234ze(E) and interim models for R-125/1234yf, R-1234ze(E)/227ea, and "
        "R-1234yf/152a, J. Phys. Chem. Ref. Data 51, 013103 (2022)",
    "Bell-JPCRD-2023":
        "I. H. Bell, Mixture model for refrigerant pairs R-32/1234yf, R-32/1234ze(E), "
        "R-1234ze(E)/227ea, R-1234yf/152a, and R-125/1234yf, J. Phys. Chem. Ref. Data 52, "
        "013101 (2023)",
    "Bell-JCED-2016":
        "I. H. Bell, E. W. Lemmon, Automatic fitting of binary interaction parameters for "
        "multi-fluid Helmholtz-energy-explicit mixture models, J. Chem. Eng. Data 61, "
        "3752-3760 (2016)",
    "Kunz-JCED-2012":
        "O. Kunz, W. Wagner, The GERG-2008 wide-range equation of state for natural gases and "
        "other mixtures: an expansion of GERG-2004, J. Chem. Eng. Data 57, 3032-3091 (2012)",
}


def canonical(name):
    for component in COMPONENTS:
        if component.lower() == name.lower():
            return component
    return None


def reducing_constants(fluid_folder):
    constants = {}
    for path in sorted(Path(fluid_folder).glob("*.fld")):
        values = {}
        for line in path.read_text(encoding="cp1252").splitlines():
            parts = line.split()
            if len(parts) == 2 and parts[0] in ("name", "reducing_temperature", "reducing_density"):
                values[parts[0]] = parts[1]
        name = canonical(values.get("name", ""))
        if name:
            constants[name] = (float(values["reducing_temperature"]),
                               1.0 / float(values["reducing_density"]))  # K, L/mol
    return constants


def quadratic_form(pair, t1, v1, t2, v2):
    """(betaT, gammaT, betaV, gammaV) of a pair; the linear form becomes beta = 1."""
    if "betaT" in pair:
        return pair["betaT"], pair["gammaT"], pair["betaV"], pair["gammaV"]
    zeta_t = pair["xi"]             # K
    xi_v = pair["zeta"] * 1000.0    # m3/mol -> L/mol
    gamma_t = (t1 + t2 + zeta_t) / (2.0 * (t1 * t2) ** 0.5)
    gamma_v = (v1 + v2 + xi_v) / (0.25 * (v1 ** (1 / 3) + v2 ** (1 / 3)) ** 3)
    return 1.0, gamma_t, 1.0, gamma_v


def main():
    coefficients, fluid_folder, output = sys.argv[1], sys.argv[2], sys.argv[3]
    pairs = json.loads((Path(coefficients) / "mixture_binary_pairs.json").read_text())
    functions = json.loads((Path(coefficients) / "mixture_departure_functions.json").read_text())
    constants = reducing_constants(fluid_folder)

    pair_lines, used_functions, cited = [], set(), set()
    for pair in pairs:
        a, b = canonical(pair.get("Name1", "")), canonical(pair.get("Name2", ""))
        if not a or not b:
            continue
        (t1, v1), (t2, v2) = constants[a], constants[b]
        bt, gt, bv, gv = quadratic_form(pair, t1, v1, t2, v2)
        function = pair.get("function") or "none"
        if pair["F"] == 0.0:
            function = "none"
        if function != "none":
            used_functions.add(function)
        cited.add(pair["BibTeX"])
        pair_lines.append(f"pair {a} {b} {bt!r} {gt!r} {bv!r} {gv!r} {pair['F']!r} {function}"
                          f"  # {pair['BibTeX']}")

    function_lines = []
    for function in functions:
        if function["Name"] not in used_functions:
            continue
        if function["type"] != "Exponential":
            sys.exit(f"departure function {function['Name']}: form {function['type']} not supported")
        cited.add(function["BibTeX"])
        function_lines.append(f"departure {function['Name']}  # {function['BibTeX']}")
        for n, t, d, l in zip(function["n"], function["t"], function["d"], function["l"]):
            function_lines.append(f"term {n!r} {t!r} {d} {l}")
        function_lines.append("end")
    missing = used_functions - {f["Name"] for f in functions}
    if missing:
        sys.exit(f"departure functions not found: {sorted(missing)}")

    cited.add("Kunz-JCED-2012")
    header = [
        "# Binary interaction parameters of the multi-fluid mixture model.",
        "# Reducing functions in the quadratic form (Kunz-JCED-2012):",
        "#   Tr = sum xi^2 Tci + sum_{i<j} 2 xi xj betaT gammaT (xi + xj)/(betaT^2 xi + xj) sqrt(Tci Tcj)",
        "#   1/Dr likewise with betaV, gammaV and (Dci^-1/3 + Dcj^-1/3)^3 / 8.",
        "# Departure function: alpha_ij = sum n tau^t delta^d exp(-delta^l), no exponential when l = 0.",
        "# Pairs in the linear form of Lemmon-JPCRD-2004 are rewritten exactly with beta = 1.",
        "# Line format: pair <fluid 1> <fluid 2> <betaT> <gammaT> <betaV> <gammaV> <F> <departure>",
        "#              departure <name>, then term <n> <t> <d> <l> lines, then end.",
        "# Sources:",
    ]
    for key in sorted(cited):
        header.append(f"#   {key}: {PUBLICATIONS[key]}")
    header.append("# Written by tools/mixgen.py.")
    text = "\n".join(header + pair_lines + function_lines) + "\n"
    Path(output).write_bytes(text.encode("cp1252"))


if __name__ == "__main__":
    main()
