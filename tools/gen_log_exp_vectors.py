#!/usr/bin/env python3
"""Writes tests/data/log_exp_vectors.txt: reference rows for the natural and
decimal logarithm and the exponential, computed with mpmath at 150 digits
from the exact decimal value of each argument.

Usage: python3 tools/gen_log_exp_vectors.py [output]
       (default tests/data/log_exp_vectors.txt)

Each row: fn x expected tol
  fn        ln, log10 or exp
  x         the argument, "FF:" + 66-character text form
  expected  the true value rounded to nearest at 58 digits, same form
  tol       the largest |result - expected| the method allows, in units of
            10^(exponent of expected), as a short decimal literal (so that a
            test can compare the two mantissas without leaving the range)

Tolerances follow the error of each method (ulp(v) is one unit in the 58th
digit of v):
  ln, pseudo-division  3 (ulp(L) + ulp(S) + ulp(ln x)), L = E ln 10 and
                       S = ln(10/m) the two terms that are summed;
  ln, series           3 (ulp(L) + ulp(y) + ulp(ln x)) plus twice the omitted
                       tail 2|w|^35/35, y = ln v and w = (1-v)/(1+v), seventeen
                       terms; just below 1.1 the tail leaves about 46 digits;
  log10                tol(ln x) / ln 10 + 2 ulp(log10 x);
  exp                  2 |e^x| (ln 10 (|q| 1.2e-58 + ulp(q)/2) + 3e-57), q =
                       |x| / ln 10, whose integer digits the split gives away.
The rows are deterministic: fixed cases and a seeded random sample.
"""
import os
import random
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 150
SEED = 2504
NEG, EXPNEG = 0x80, 0x40
LN10 = mpmath.log(10)


def parse(lit):
    """Short literal -> (sign, 58-digit mantissa integer, exponent)."""
    s = lit.strip()
    neg = s.startswith("-")
    s = s.lstrip("+-").lower()
    exp = 0
    if "e" in s:
        s, e = s.split("e")
        exp = int(e)
    ip, _, fp = s.partition(".")
    n = int(ip + fp)
    scale = exp - len(fp)
    if n == 0:
        return (False, 0, 0)
    while n % 10 == 0:
        n //= 10
        scale += 1
    nd = len(str(n))
    assert nd <= 58, lit
    return (neg, n * 10 ** (58 - nd), scale + nd - 1)


def value(r):
    neg, m, e = r
    v = mpf(m) * mpf(10) ** (e - 57)
    return -v if neg else v


def rounded(v):
    """mpmath value -> record rounded to nearest at 58 digits."""
    if v == 0:
        return (False, 0, 0)
    neg = v < 0
    a = abs(v)
    e = int(mpmath.floor(mpmath.log10(a)))
    m = int(mpmath.nint(a * mpf(10) ** (57 - e)))
    if m >= 10 ** 58:
        m //= 10
        e += 1
    if m < 10 ** 57:
        m *= 10
        e -= 1
    return (neg, m, e)


def text(r):
    neg, m, e = r
    flags = (NEG if neg and m else 0) | (EXPNEG if e < 0 and m else 0)
    ds = str(m).rjust(58, "0")
    return "%02X:%s%s.%sE%s%04d" % (flags, "-" if flags & NEG else "+", ds[0], ds[1:],
                                   "-" if flags & EXPNEG else "+", abs(e) if m else 0)


def ulp(v):
    if v == 0:
        return mpf(0)
    return mpf(10) ** (int(mpmath.floor(mpmath.log10(abs(v)))) - 57)


def lit(v):
    """Tolerance rounded up to three digits, as d.dde-NN."""
    e = int(mpmath.floor(mpmath.log10(v)))
    m = int(mpmath.ceil(v * mpf(10) ** (2 - e)))
    if m >= 1000:
        m //= 10
        e += 1
        m += 1
    return "%d.%02de%d" % (m // 100, m % 100, e)


def ln_row(r):
    x = value(r)
    neg, m, e = r
    lead = m // 10 ** 56
    mant = mpf(m) / mpf(10) ** 57
    true = mpmath.log(x)
    if lead <= 10 or lead >= 99:
        v = mant if lead <= 10 else mant / 10
        E = e if lead <= 10 else e + 1
        y = mpmath.log(v)
        w = abs((1 - v) / (1 + v))
        tail = 2 * w ** 35 / 35
        tol = 3 * (ulp(E * LN10) + ulp(y) + ulp(true)) + 2 * tail
    else:
        E = e + 1
        s = mpmath.log(10 / mant)
        tol = 3 * (ulp(E * LN10) + ulp(s) + ulp(true))
    return true, tol


def exp_row(r):
    x = value(r)
    true = mpmath.exp(x)
    q = abs(x) / LN10
    rel = LN10 * (q * mpf("1.2e-58") + ulp(q) / 2) + mpf("3e-57")
    return true, 2 * rel * true


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "tests", "data", "log_exp_vectors.txt")
    rng = random.Random(SEED)
    rows = []

    def rand_mant(lo, hi):
        return "%d.%s" % (rng.randint(lo, hi), "".join(rng.choice("0123456789") for _ in range(57)))

    # Logarithm: both sides of the 1.1 and 9.9 mantissa thresholds, the
    # series over its whole range, the pseudo-division, extreme exponents.
    ln_args = [
        "1.0999", "1.0" + "9" * 56, "1.1", "1.1" + "0" * 55 + "1",
        "9.8" + "9" * 56, "9.9", "9.9" + "0" * 55 + "1",
        "1.09", "1.05", "1.01", "1.001", "1.0000001", "1." + "0" * 29 + "1",
        "9.95", "9.99", "9.9999999", "9." + "9" * 57,
        "0.99", "0.995", "0.9999999", "1.5", "2", "3", "5", "7", "7.77", "9", "1.9", "4.2",
        "1.0999e+0005", "1.1e-0007", "9.9e+0040", "9.8999e-0040", "1.05e+1234", "2e-9999",
        "9.95e+9999", "3.7e+9999", "1.0001e-9999", "1e+9999", "1e-9999",
    ]
    for _ in range(24):
        ln_args.append(rand_mant(1, 9) + "e%+d" % rng.randint(-9999, 9999))
    for _ in range(8):
        ln_args.append(rand_mant(1, 9) + "e%+d" % rng.randint(-3, 3))
    for a in ln_args:
        r = parse(a)
        true, tol = ln_row(r)
        rows.append(("ln", r, rounded(true), tol))

    for a in ["2", "3", "7", "1.05", "9.95", "123.456", "3e-300", "5.5e+7777"]:
        r = parse(a)
        t, tol = ln_row(r)
        true = t / LN10
        rows.append(("log10", r, rounded(true), tol / LN10 + 2 * ulp(true)))

    # Exponential: tiny, small, around ln 10, large arguments of both signs
    # up to the range limits.
    exp_args = [
        "1e-57", "1e-40", "1e-20", "1.234e-5", "0.1", "0.5", "1", "2",
        "2.3025850929940456840179914546843642076011014886287729760", "2.302585093",
        "5", "10", "100", "1000", "12345.678", "23000", "23025.8", "23025.85",
        "-1e-40", "-0.1", "-0.5", "-2", "-2.302585093", "-10", "-100", "-1000",
        "-12345.678", "-23000", "-23023.5",
    ]
    for _ in range(24):
        mag = mpf(10) ** mpf(rng.uniform(-30, 4.36))
        d = mpmath.nstr(mag, 58, min_fixed=-100, max_fixed=100)
        exp_args.append(("-" if rng.random() < 0.5 else "") + d)
    for a in exp_args:
        r = parse(a)
        true, tol = exp_row(r)
        rows.append(("exp", r, rounded(true), tol))

    with open(out, "w") as f:
        f.write("# Generated by: python3 tools/gen_log_exp_vectors.py (mpmath %s, 150 digits,"
                " seed %d)\n" % (mpmath.__version__, SEED))
        f.write("# fn x expected tol: expected is the true value rounded to 58 digits;\n")
        f.write("# |result - expected| must not exceed tol * 10^(exponent of expected).\n")
        for fn, r, e, tol in rows:
            f.write("%s %s %s %s\n" % (fn, text(r), text(e), lit(tol / mpf(10) ** e[2])))


if __name__ == "__main__":
    main()
