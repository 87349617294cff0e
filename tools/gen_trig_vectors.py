#!/usr/bin/env python3
"""Writes tests/data/trig_vectors.txt: reference values of sin, cos and tan at
arguments chosen to reach every method and every series length of the
trigonometric cores, computed with mpmath at 200 digits.

Arguments are exact 58-digit decimals, built with Python integers; near pi/2
they are the stored pi/2 (58 digits) minus a small decimal delta, so that the
remainder c = pi/2 - r lands in the wanted exponent range. References are the
true function values at those exact arguments, rounded to nearest at 58
significant digits.

Each row: func x reference digits label
  func       sin, cos or tan
  x, reference  "FF:" + the 66-character text form
  digits     the result must satisfy |result - reference| < |reference| * 10^-digits
  label      the branch and series row the case reaches

The accuracy column follows the method's error: 56 where the result is good to
a few units of the 58th digit; 45 / 44 for the six- and seven-term series at
exponent -4 (truncation up to 1.6e-46, 2e-45, 1.5e-45 relative); the tangent
series' term counts leave up to 9e-51 relative at exponent -5 (six terms),
2e-52 at -6 (five terms) and 1.3e-55 at -10 (three terms), so those rows keep
50, 51 and 54 digits; near a pole
of the tangent c is known only to about 1e-57 absolutely, so a case with
|c| ~ 10^-E keeps about 56 - E digits; the pseudo-rotation near r = 1e-3
discards an angle below 1e-58, about 1e-55 relative there.

Usage: python3 tools/gen_trig_vectors.py [output]  (default tests/data/trig_vectors.txt)
"""
import os
import random
import sys

import mpmath

mpmath.mp.dps = 200
NEG, EXPNEG = 0x80, 0x40
SEED = 20240915
HALF_PI_DIGITS = "1570796326794896619231321691639751442098584699687552910487"  # stored pi/2


class Dec:
    """An exact decimal sign * m * 10^e with m an integer."""

    def __init__(self, m, e):
        self.m, self.e = m, e

    @staticmethod
    def parse(s):
        s = s.lower()
        exp = 0
        if "e" in s:
            s, x = s.split("e")
            exp = int(x)
        neg = s.startswith("-")
        s = s.lstrip("+-")
        if "." in s:
            a, b = s.split(".")
        else:
            a, b = s, ""
        m = int(a + b)
        return Dec(-m if neg else m, exp - len(b))

    def __sub__(self, o):
        e = min(self.e, o.e)
        return Dec(self.m * 10 ** (self.e - e) - o.m * 10 ** (o.e - e), e)

    def mpf(self):
        return mpmath.mpf(self.m) * mpmath.mpf(10) ** self.e

    def text(self):
        """Text form of the value, which must fit 58 significant digits."""
        if self.m == 0:
            return "00:+0." + "0" * 57 + "E+0000"
        ds = str(abs(self.m)).rstrip("0")
        trailing = len(str(abs(self.m))) - len(ds)
        assert len(ds) <= 58, "argument needs more than 58 digits"
        exp = self.e + trailing + len(ds) - 1
        return form(self.m < 0, ds.ljust(58, "0"), exp)


def form(neg, digits, exp):
    flags = (NEG if neg else 0) | (EXPNEG if exp < 0 else 0)
    return "%02X:%s%s.%sE%s%04d" % (flags, "-" if neg else "+", digits[0], digits[1:],
                                   "-" if exp < 0 else "+", abs(exp))


def rounded(v):
    """Text form of an mpf rounded to nearest at 58 significant digits."""
    if v == 0:
        return form(False, "0" * 58, 0)
    a = abs(v)
    exp = int(mpmath.floor(mpmath.log10(a)))
    m = int(mpmath.nint(a / mpmath.mpf(10) ** (exp - 57)))
    if m >= 10 ** 58:
        m //= 10
        exp += 1
    if m < 10 ** 57:  # log10 landed just above a power of ten
        exp -= 1
        m = int(mpmath.nint(a / mpmath.mpf(10) ** (exp - 57)))
    return form(v < 0, str(m), exp)


RNG = random.Random(SEED)


def mantissa(exp, neg=False, ndigits=58):
    """A deterministic pseudo-random ndigits-digit value d.ddd...E exp."""
    ds = str(RNG.randrange(10 ** (ndigits - 1), 10 ** ndigits))
    return Dec.parse(("-" if neg else "") + ds[0] + "." + ds[1:] + "e" + str(exp))


def near_half_pi(delta):
    return Dec.parse("1." + HALF_PI_DIGITS[1:]) - delta


def pole_delta(e):
    """A delta of about 10^-e whose digits end at 10^-57, so that the stored
    pi/2 minus it is still a 58-digit value."""
    return mantissa(-e, ndigits=58 - e)


FUNCS = {"sin": mpmath.sin, "cos": mpmath.cos, "tan": mpmath.tan}


def cases():
    rows = []

    def add(func, x, digits, label):
        rows.append((func, x, digits, label))

    # Sine series on r, one case per term-count row, and both sides of 1e-99.
    for e, digits, label in [(4, 45, "sin-series-E4-6t"), (5, 56, "sin-series-E5-6t"),
                             (6, 56, "sin-series-E6-6t"), (7, 56, "sin-series-E7-5t"),
                             (8, 56, "sin-series-E8-5t"), (12, 56, "sin-series-E12-4t"),
                             (15, 56, "sin-series-E15-4t"), (17, 56, "sin-series-E17-3t"),
                             (20, 56, "sin-series-E20-2t"), (99, 56, "sin-series-E99-2t"),
                             (100, 56, "sin-tiny-E100"), (3000, 56, "sin-tiny-E3000")]:
        add("sin", mantissa(-e, neg=(e % 2 == 1)), digits, label)
    # The top of the sine and cosine rows that fold in fewest terms for their size.
    for e, label in [(5, "sin-series-E5-top"), (7, "sin-series-E7-top"), (10, "sin-series-E10-top"),
                     (16, "sin-series-E16-top")]:
        add("sin", Dec.parse("9.87654321e-%d" % e), 56, label)
    for e, label in [(5, "sin-cos-series-E5-top"), (6, "sin-cos-series-E6-top"),
                     (10, "sin-cos-series-E10-top"), (15, "sin-cos-series-E15-top")]:
        add("sin", near_half_pi(Dec.parse("9.87654321e-%d" % e)), 56, label)
    # Both sides of r = 1e-3.
    add("sin", Dec.parse("9.99999999999999999999999999999999999999999999999999999999e-4"), 45,
        "sin-series-below-1e-3")
    add("sin", Dec.parse("1.0000000000000000000001e-3"), 54, "sin-rotation-above-1e-3")
    # Cosine series on c = pi/2 - r, one case per term-count row.
    for e, digits, label in [(4, 44, "sin-cos-series-E4-6t"), (5, 56, "sin-cos-series-E5-6t"),
                             (6, 56, "sin-cos-series-E6-5t"), (7, 56, "sin-cos-series-E7-5t"),
                             (9, 56, "sin-cos-series-E9-4t"), (11, 56, "sin-cos-series-E11-3t"),
                             (15, 56, "sin-cos-series-E15-2t"), (18, 56, "sin-cos-series-E18-2t"),
                             (40, 56, "sin-cos-series-E40-2t")]:
        add("sin", near_half_pi(pole_delta(e)), digits, label)
    # Both sides of c = 1e-3.
    add("sin", near_half_pi(Dec.parse("9.99999e-4")), 44, "sin-cos-series-below-1e-3")
    add("sin", near_half_pi(Dec.parse("1.00001e-3")), 56, "sin-rotation-above-1e-3-of-pi/2")
    # The pseudo-rotation over the range, in all four quadrants.
    for s, label in [("0.5", "sin-rotation"), ("1.2", "sin-rotation"), ("-0.0123", "sin-rotation"),
                     ("2.75", "sin-rotation-q2"), ("-3.9", "sin-rotation-q3"),
                     ("5.5", "sin-rotation-q4"), ("1.5697", "sin-rotation")]:
        add("sin", Dec.parse(s), 56, label)
    add("sin", Dec.parse("1234.5678"), 52, "sin-reduction-4-integer-digits")
    # Cosine: near zero (the cosine series on c = -x) and through the rotation.
    for s, digits, label in [("5e-4", 44, "cos-series-E4"), ("3e-8", 56, "cos-series-E8"),
                             ("-2e-25", 56, "cos-series-E25"), ("0.3", 56, "cos-rotation"),
                             ("1.1", 56, "cos-rotation"), ("2.9", 56, "cos-rotation-q2"),
                             ("-4.4", 56, "cos-rotation-q3")]:
        add("cos", Dec.parse(s), digits, label)
    # Tangent series on r, one case per term-count row, both sides of 1e-29.
    for e, digits, label in [(4, 44, "tan-series-E4-7t"), (5, 50, "tan-series-E5-6t"),
                             (6, 51, "tan-series-E6-5t"), (7, 56, "tan-series-E7-5t"),
                             (9, 56, "tan-series-E9-4t"), (13, 56, "tan-series-E13-3t"),
                             (18, 56, "tan-series-E18-2t"), (25, 56, "tan-series-E25-2t"),
                             (29, 56, "tan-series-E29-2t"), (30, 56, "tan-tiny-E30"),
                             (120, 56, "tan-tiny-E120")]:
        add("tan", mantissa(-e), digits, label)
    # The top of each tangent row, where the first dropped term is largest.
    for e, digits, label in [(5, 50, "tan-series-E5-top"), (6, 51, "tan-series-E6-top"),
                             (8, 56, "tan-series-E8-top"), (10, 54, "tan-series-E10-top"),
                             (15, 56, "tan-series-E15-top")]:
        add("tan", Dec.parse("9.87654321e-%d" % e), digits, label)
    add("tan", Dec.parse("1e-29"), 56, "tan-series-at-1e-29")
    add("tan", Dec.parse("9.999999999999999999999999999999999999999999999999999999999e-30"), 56,
        "tan-tiny-below-1e-29")
    # Both sides of r = 1e-3.
    add("tan", Dec.parse("9.999e-4"), 44, "tan-series-below-1e-3")
    add("tan", Dec.parse("1.0000000000000000000001e-3"), 54, "tan-rotation-above-1e-3")
    # Cotangent series on c = pi/2 - r, one case per coefficient-count row:
    # about 56 - E digits are known.
    for e, label in [(4, "tan-cot-series-E4-6c"), (5, "tan-cot-series-E5-6c"),
                     (7, "tan-cot-series-E7-5c"), (9, "tan-cot-series-E9-5c"),
                     (12, "tan-cot-series-E12-4c"), (16, "tan-cot-series-E16-3c"),
                     (22, "tan-cot-series-E22-2c"), (35, "tan-cot-series-E35-2c")]:
        add("tan", near_half_pi(pole_delta(e)), min(44 if e == 4 else 56, 56 - e), label)
    add("tan", near_half_pi(Dec.parse("9.99999e-4")), 44, "tan-cot-series-below-1e-3")
    add("tan", near_half_pi(Dec.parse("1.00001e-3")), 52, "tan-rotation-above-1e-3-of-pi/2")
    # The rotation, both signs and both halves of the period.
    for s, label in [("0.3", "tan-rotation"), ("0.7853", "tan-rotation"), ("1.2", "tan-rotation"),
                     ("-0.9", "tan-rotation-neg"), ("2.2", "tan-rotation-q2"),
                     ("-2.2", "tan-rotation-q2-neg")]:
        add("tan", Dec.parse(s), 56, label)
    add("tan", Dec.parse("100"), 54, "tan-reduction-2-integer-digits")
    return rows


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "trig_vectors.txt")
    lines = ["# made by tools/gen_trig_vectors.py (mpmath %s, 200 digits, seed %d); "
             "columns: func x reference digits label" % (mpmath.__version__, SEED)]
    for func, x, digits, label in cases():
        ref = FUNCS[func](x.mpf())
        lines.append("%s %s %s %d %s" % (func, x.text(), rounded(ref), digits, label))
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
