#!/usr/bin/env python3
"""Generate functions/tables.cpp, the constant tables of the elementary functions.

Usage: python3 tools/gen_tables.py [--out PATH]     (default: functions/tables.cpp)

Rational entries (series coefficients, reciprocals, Bernoulli quotients) are
computed exactly with fractions.Fraction; the two transcendental fixed-point
tables with mpmath at 150 significant digits. Every rounding is done on exact
integers, half to nearest, and the script stops if any value lies so close to
a rounding tie (or on one) that the working precision could not decide it.
The output depends on nothing but this script, so running it again must give
the committed file byte for byte.
"""

import argparse
import os
import sys
from fractions import Fraction
from math import comb, factorial

import mpmath

WORK_DPS = 150          # working precision of the transcendental tables
TIE_MARGIN = 10 ** -60  # closest a scaled value may come to a rounding tie
MANT_DIGITS = 58        # significant digits of a record

COMMAND = "python3 tools/gen_tables.py --out functions/tables.cpp"


# ---------------------------------------------------------------------------
# Exact rounding
# ---------------------------------------------------------------------------

def round_fraction(q):
    """Nearest integer to the non-negative Fraction q; an exact tie is an error."""
    n, rem = divmod(q.numerator, q.denominator)
    twice = 2 * rem
    if twice == q.denominator:
        sys.exit("rounding tie in an exact value: %s" % q)
    return n + 1 if twice > q.denominator else n


def round_mp(v):
    """Nearest integer to the non-negative mpf v, checked far from a tie."""
    n = int(mpmath.floor(v))
    frac = v - n
    if abs(frac - mpmath.mpf(1) / 2) < TIE_MARGIN:
        sys.exit("value too close to a rounding tie: %s" % mpmath.nstr(v, 80))
    return n + 1 if frac > mpmath.mpf(1) / 2 else n


def decimal_exponent(a):
    """The e with 10^e <= a < 10^(e+1), for a positive Fraction a."""
    e = 0
    while a >= Fraction(10) ** (e + 1):
        e += 1
    while a < Fraction(10) ** e:
        e -= 1
    return e


def record_digits(q):
    """(negative, 58-digit mantissa integer, exponent) of q rounded to nearest at 58 digits."""
    if q == 0:
        return False, 0, 0
    neg = q < 0
    a = -q if neg else q
    e = decimal_exponent(a)
    m = round_fraction(a * Fraction(10) ** (MANT_DIGITS - 1 - e))
    if m == 10 ** MANT_DIGITS:  # rounding carried into a new digit
        m //= 10
        e += 1
    return neg, m, e


def record_cut(q):
    """(negative, mantissa, exponent) of the non-zero q cut (truncated) after 58 digits."""
    neg = q < 0
    a = -q if neg else q
    e = decimal_exponent(a)
    scaled = a * Fraction(10) ** (MANT_DIGITS - 1 - e)
    return neg, scaled.numerator // scaled.denominator, e


def text_form(neg, m, e):
    """The 66-character text form of a record."""
    d = "%058d" % m
    assert len(d) == MANT_DIGITS and (m == 0 or d[0] != "0")
    assert abs(e) <= 9999
    return "%s%s.%sE%s%04d" % ("-" if neg else "+", d[0], d[1:], "-" if e < 0 else "+", abs(e))


# ---------------------------------------------------------------------------
# Table values
# ---------------------------------------------------------------------------

def bernoulli(n_max):
    """Exact Bernoulli numbers B(0)..B(n_max), with B(1) = -1/2."""
    b = [Fraction(1)]
    for m in range(1, n_max + 1):
        s = sum(comb(m + 1, j) * b[j] for j in range(m))
        b.append(-s / (m + 1))
    return b


B = bernoulli(80)


def sin_series():
    return [Fraction((-1) ** i, factorial(2 * i + 1)) for i in range(7)]


def cos_series():
    return [Fraction((-1) ** i, factorial(2 * i)) for i in range(8)]


def tan_series():
    v = [(-1) ** i * 2 ** (2 * i + 2) * (2 ** (2 * i + 2) - 1) * B[2 * i + 2] / factorial(2 * i + 2)
         for i in range(8)]
    quoted = [Fraction(1), Fraction(1, 3), Fraction(2, 15), Fraction(17, 315), Fraction(62, 2835),
              Fraction(1382, 155925), Fraction(21844, 6081075), Fraction(929569, 638512875)]
    assert v == quoted, "tangent coefficients disagree with their fractions"
    return v


def cot_series():
    v = [(-1) ** i * 2 ** (2 * i + 2) * B[2 * i + 2] / factorial(2 * i + 2) for i in range(7)]
    quoted = [Fraction(1, 3), Fraction(1, 45), Fraction(2, 945), Fraction(1, 4725), Fraction(2, 93555),
              Fraction(1382, 638512875), Fraction(4, 18243225)]
    assert v == quoted, "cotangent coefficients disagree with their fractions"
    return v


def stirling():
    return [B[2 * k] / (2 * k * (2 * k - 1)) for k in range(1, 40)]


def atan_pow10():
    """arctan(10^-i) * 10^63, rounded, i = 0..63."""
    return [round_mp(mpmath.atan(mpmath.mpf(10) ** -i) * mpmath.mpf(10) ** 63) for i in range(64)]


def ln_one_plus_pow10():
    """ln(1 + 10^-k) * 10^64, rounded, k = 0..64."""
    return [round_mp(mpmath.log1p(mpmath.mpf(10) ** -k) * mpmath.mpf(10) ** 64) for k in range(65)]


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def frac_text(q):
    return str(q.numerator) if q.denominator == 1 else "%d/%d" % (q.numerator, q.denominator)


def emit_records(out, name, values, forms, labels):
    out.append("const DecReal %s[%d] = {" % (name, len(values)))
    for i, (form, label) in enumerate(zip(forms, labels)):
        out.append('    dr_form("%s"),  // %d: %s' % (form, i, label))
    out.append("};")
    out.append("")


def emit_fixed(out, name, ints, label):
    out.append("const std::uint8_t %s[%d][32] = {" % (name, len(ints)))
    for i, n in enumerate(ints):
        d = "%064d" % n
        assert len(d) == 64
        b = ["0x%s" % d[2 * j:2 * j + 2] for j in range(32)]
        out.append("    // %d: %s" % (i, label(i)))
        out.append("    {" + ", ".join(b[:16]) + ",")
        out.append("     " + ", ".join(b[16:]) + "},")
    out.append("};")
    out.append("")


def generate():
    mpmath.mp.dps = WORK_DPS
    out = []
    out.append("// Generated by: %s" % COMMAND)
    out.append("// Do not edit by hand; change the generator and run it again.")
    out.append("//")
    out.append("// Records are rounded to nearest at 58 significant digits from exact")
    out.append("// rational values unless stated; fixed-point rows are 64 packed-BCD digits,")
    out.append("// high nibble first, rounded to nearest from values computed at %d digits." % WORK_DPS)
    out.append("// No entry lies on or near a rounding tie.")
    out.append("#include \"functions/tables.h\"")
    out.append("")
    out.append("#include \"kernel/form.h\"")
    out.append("")
    out.append("namespace decreal {")
    out.append("")

    def rounded(values):
        return [text_form(*record_digits(q)) for q in values]

    v = sin_series()
    out.append("// (-1)^i / (2i+1)!, i = 0..6.")
    emit_records(out, "TabSinSeries", v, rounded(v), [frac_text(q) for q in v])

    v = cos_series()
    out.append("// (-1)^i / (2i)!, i = 0..7.")
    emit_records(out, "TabCosSeries", v, rounded(v), [frac_text(q) for q in v])

    v = tan_series()
    out.append("// Coefficient of r^(2i+1) in tan r, i = 0..7:")
    out.append("// (-1)^i 2^(2i+2) (2^(2i+2) - 1) B(2i+2) / (2i+2)!.")
    emit_records(out, "TabTanSeries", v, rounded(v), [frac_text(q) for q in v])

    v = cot_series()
    out.append("// Coefficient of c^(2i+1) in 1/c - cot c, i = 0..6:")
    out.append("// (-1)^i 2^(2i+2) B(2i+2) / (2i+2)!.")
    emit_records(out, "TabCotSeries", v, rounded(v), [frac_text(q) for q in v])

    v = [Fraction(1, 2 * i + 1) for i in range(20)]
    forms = rounded(v)
    labels = [frac_text(q) for q in v]
    for i in (3, 7):  # 1/7 and 1/15 are cut after 58 digits, one unit below rounded
        cut = text_form(*record_cut(v[i]))
        neg, m, e = record_digits(v[i])
        assert text_form(neg, m - 1, e) == cut
        forms[i] = cut
        labels[i] += ", cut after 58 digits (one unit below the rounded value)"
    out.append("// 1/(2i+1), i = 0..19; entries 3 and 7 are cut, not rounded.")
    emit_records(out, "TabOddRecip", v, forms, labels)

    v = stirling()
    forms = rounded(v)
    labels = ["B(%d)/(%d*%d)" % (2 * k, 2 * k, 2 * k - 1) for k in range(1, 40)]
    neg, m, e = record_digits(v[28])
    assert m % 10 != 9
    forms[28] = text_form(neg, m + 1, e)
    labels[28] += ", last digit one above the rounded value"
    out.append("// B(2k) / (2k (2k-1)), k = j+1, j = 0..38; entry 28 is one unit above")
    out.append("// the rounded value.")
    emit_records(out, "TabStirling", v, forms, labels)

    out.append("// arctan(10^-i), i = 0..63: units digit and 63 fraction digits, rounded")
    out.append("// to nearest at the 63rd fraction digit.")
    emit_fixed(out, "TabAtanPow10", atan_pow10(), lambda i: "arctan(10^-%d)" % i)

    out.append("// ln(1 + 10^-k), k = 0..64: 64 fraction digits (the first is the 10^-1")
    out.append("// digit), rounded to nearest at the 64th fraction digit.")
    emit_fixed(out, "TabLnOnePlusPow10", ln_one_plus_pow10(), lambda k: "ln(1 + 10^-%d)" % k)

    out.append("}  // namespace decreal")
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "functions", "tables.cpp"))
    args = ap.parse_args()
    text = generate()
    with open(args.out, "w", encoding="ascii", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
