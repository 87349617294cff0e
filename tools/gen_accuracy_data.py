#!/usr/bin/env python3
"""Writes the accuracy reference data, tests/data/accuracy/<function>.txt: for
every real function of the library (and the complex ones, part by part) a few
hundred arguments spread over its domain, each an exact 58-digit decimal in the
66-character text form, with the true value at that exact argument to 70
significant digits, computed with mpmath at 250 digits.

Arguments: log-uniform magnitudes over the domain (10^-120 to 10^120 where it
allows), both signs, and points next to the special ones: multiples of pi/2,
1 for the logarithm, mantissas next to 1.1 and 9.9, the series thresholds, the
overflow limits; and the hand-picked arguments of tools/accuracy_points.py. Each row carries a region label: the branch of the library's
method that the argument reaches (decided from the exact argument), so that the
test can hold each region to the error its method leaves.

Row: region arg... ref... cond
  arg   the 66-character text form (two for atan2, pow, hypot, div, mul; two
        for each complex operand)
  ref   the true value, "+d.ddd...e+N" with 70 significant digits, "0" for an
        exact zero, OVER+ / OVER- for a magnitude above 9.99...9E+9999 and
        UNDER for a non-zero magnitude below 1E-9999 (one ref per real part,
        two for a complex result)
  cond  |x f'(x) / f(x)| (summed over the arguments), three digits; 0 where
        it plays no part

Deterministic: every function draws from its own generator seeded with SEED and
its name. Usage: python3 tools/gen_accuracy_data.py [output directory]
"""
import os
import random
import sys

import mpmath
from mpmath import mpf

from accuracy_points import NAMED

mpmath.mp.dps = 250
SEED = 20250116
REF_DIGITS = 70
PI = mpmath.pi
HALF_PI = PI / 2
LN10 = mpmath.log(10)
MAX_VALUE = mpf(10) ** 10000 - mpf(10) ** 9942  # 9.99...9E+9999
MIN_VALUE = mpf(10) ** -9999


# ---------------------------------------------------------------------------
# Exact 58-digit decimals: (neg, m, e) = (-1)^neg * m * 10^(e - 57), m of 58 digits


class Dec:
    __slots__ = ("neg", "m", "e")

    def __init__(self, neg, m, e):
        if m == 0:
            neg, e = False, 0
        self.neg, self.m, self.e = neg, m, e

    def value(self):
        if self.m == 0:
            return mpf(0)
        v = mpf(self.m) * mpf(10) ** (self.e - 57)
        return -v if self.neg else v

    def form(self):
        if self.m == 0:
            return "+0." + "0" * 57 + "E+0000"
        d = str(self.m)
        return "%s%s.%sE%s%04d" % ("-" if self.neg else "+", d[0], d[1:], "-" if self.e < 0 else "+", abs(self.e))

    def __neg__(self):
        return Dec(not self.neg, self.m, self.e)

    def is_int(self):
        """An integer, exactly (the binary value of a decimal fraction is not)."""
        return self.m == 0 or self.e >= 57 or (self.e >= 0 and self.m % 10 ** (57 - self.e) == 0)


def dec_near(v):
    """The 58-digit decimal nearest to v."""
    if v == 0:
        return Dec(False, 0, 0)
    neg = v < 0
    a = abs(v)
    e = int(mpmath.floor(mpmath.log10(a)))
    m = int(mpmath.nint(a * mpf(10) ** (57 - e)))
    if m >= 10 ** 58:
        e += 1
        m = int(mpmath.nint(a * mpf(10) ** (57 - e)))
    elif m < 10 ** 57:
        e -= 1
        m = int(mpmath.nint(a * mpf(10) ** (57 - e)))
    return Dec(neg, m, e)


def dec_text(s):
    return dec_near(mpf(s))


def dec_arg(s):
    """A 66-character text form, exactly, or a short decimal."""
    if len(s) == 66 and s[2] == "." and s[60] == "E":
        return Dec(s[0] == "-", int(s[1] + s[3:60]), int(s[61:]))
    return dec_text(s)


# Arguments added to the hand-picked ones by a caller (tools/search_accuracy.py
# measures its candidates through the same rows): name -> [Dec or tuple of Dec].
EXTRA = {}


def named(name):
    """The hand-picked arguments of tools/accuracy_points.py for one function
    (pairs for a two-argument function), and the caller's EXTRA ones."""
    return [tuple(dec_arg(a) for a in p) if isinstance(p, tuple) else dec_arg(p)
            for p in NAMED.get(name, [])] + list(EXTRA.get(name, []))


def ref_text(v):
    """70 significant digits of v, or a range token."""
    if v == 0:
        return "0"
    a = abs(v)
    if a > MAX_VALUE:
        return "OVER-" if v < 0 else "OVER+"
    if a < MIN_VALUE:
        return "UNDER"
    e = int(mpmath.floor(mpmath.log10(a)))
    n = REF_DIGITS - 1
    m = int(mpmath.nint(a * mpf(10) ** (n - e)))
    if m >= 10 ** REF_DIGITS:
        e += 1
        m = int(mpmath.nint(a * mpf(10) ** (n - e)))
    elif m < 10 ** n:
        e -= 1
        m = int(mpmath.nint(a * mpf(10) ** (n - e)))
    d = str(m)
    return "%s%s.%se%+d" % ("-" if v < 0 else "+", d[0], d[1:], e)


def cond_text(c):
    c = abs(c)
    if c == 0 or not mpmath.isfinite(c):
        return "0"
    return "%.3g" % float(min(c, mpf("1e300")))


class Sampler:
    """Random 58-digit decimals for one function."""

    def __init__(self, name):
        self.rng = random.Random("%d-%s" % (SEED, name))

    def mant(self):
        return self.rng.randrange(10 ** 57, 10 ** 58)

    def logu(self, lo, hi, sign=None):
        """Mantissa uniform, exponent uniform in [lo, hi): log-uniform by decade."""
        e = self.rng.randrange(lo, hi)
        neg = self.rng.random() < 0.5 if sign is None else sign < 0
        return Dec(neg, self.mant(), e)

    def uniform(self, a, b):
        """Uniform in [a, b), with every one of the 58 digits drawn."""
        t = mpf(self.rng.randrange(10 ** 64)) / mpf(10) ** 64
        return dec_near(mpf(a) + (mpf(b) - mpf(a)) * t)

    def sign(self):
        return -1 if self.rng.random() < 0.5 else 1

    def choice(self, seq):
        return self.rng.choice(seq)


def logu_many(s, n, lo, hi, sign=None):
    return [s.logu(lo, hi, sign) for _ in range(n)]


# ---------------------------------------------------------------------------
# Trigonometric functions: the reduced argument decides the branch.


def reduce_sin(x):
    """(r, c) of the sine's method: r in [0, pi/2], c = pi/2 - r."""
    u = abs(mpmath.fmod(x, 2 * PI))
    if u >= PI:
        u -= PI
    r = PI - u if u > HALF_PI else u
    return r, HALF_PI - r


def reduce_tan(x):
    u = mpmath.fmod(x, PI)
    if u < 0:
        u += PI
    r = PI - u if u >= HALF_PI else u
    return r, HALF_PI - r


def exp10_of(v):
    """E with 10^E <= |v| < 10^(E+1)."""
    return int(mpmath.floor(mpmath.log10(abs(v))))


def unresolved(x, d):
    """d, the distance from x to a zero of the function, lies within the
    reduction's own error (a unit of the last place of x >= 1): the
    reduced value may come out exactly zero."""
    return abs(x) >= 1 and d < mpf(10) ** (exp10_of(x) - 57)


def sin_region(x, r, c):
    ax = abs(x)
    if ax >= 2 * PI * mpf(10) ** 57:
        return "beyond"
    if ax >= 1000:
        return "large"
    if ax < mpf(10) ** -99:
        return "tiny"
    if r < mpf("1e-3"):
        return "series-E4" if r >= mpf("1e-4") else "series"
    if c < mpf("1e-3"):
        return "cos-series-E4" if c >= mpf("1e-4") else "cos-series"
    if r < mpf("1e-2"):
        return "rotation-E3"
    return "rotation"


TAN_SERIES_SHORT = {4: "series-E4", 5: "series-E5", 6: "series-E6", 10: "series-E10"}


def tan_region(x, r, c):
    ax = abs(x)
    if ax >= PI * mpf(10) ** 57:
        return "beyond"
    if ax >= 1000:
        return "large"
    if x < 0 and ax < mpf(10) ** -57:
        return "negative-lost"  # u + pi comes out as pi itself
    if x < 0 and ax < HALF_PI and not (mpf("1e-5") <= r < mpf("1e-3")) and not (mpf("1e-4") <= c < mpf("1e-3")):
        return "negative"  # u + pi keeps u only down to 1e-57
    if r < mpf("1e-29"):
        return "tiny"
    if r < mpf("1e-3"):
        return TAN_SERIES_SHORT.get(-exp10_of(r), "series")
    if c < mpf("1e-3"):
        return "cot-series-E4" if c >= mpf("1e-4") else "cot-series"
    if r < mpf("1e-2"):
        return "rotation-E3"
    return "rotation"


def short_series_window(r, c, tan):
    """True when r or c falls in a short-series row (the large-argument points
    keep out of them: there the truncation, not the reduction, decides)."""
    for v in (r, c):
        if v > 0 and v < mpf("1e-3"):
            e = -exp10_of(v)
            if e == 4 or (tan and v is r and e in (5, 6, 10)):
                return True
    return False


def trig_points(name, fold, tan):
    s = Sampler(name)
    pts = []
    # Small arguments: every series row, both signs.
    pts += logu_many(s, 50, -120, -3)
    for e in range(-30, -3):
        for _ in range(3 if e >= -12 else 2):
            pts.append(s.logu(e, e + 1))
    # One full turn and a little more: the pseudo-rotation.
    pts += [s.uniform(-7, 7) for _ in range(50)]
    # Within 1e-3..1e-2 of a multiple of pi/2: the rotation at its smallest angles.
    for k in range(-2, 5):
        for _ in range(2):
            d = s.uniform(0.001, 0.01).value() * s.sign()
            pts.append(dec_near(k * HALF_PI + d))
    # Next to the multiples of pi/2 (the zeros and poles, the cosine series).
    for k in list(range(1, 9)) + [-1, -2, -3, -4, 15, 40, 101, -77]:
        for d in ("5e-4", "-2e-4", "3e-5", "-1e-6", "4e-10", "-2e-20", "1e-40", "-3e-55"):
            pts.append(dec_near(k * HALF_PI + mpf(d)))
    # The stored constants themselves.
    for t in ("1.570796326794896619231321691639751442098584699687552910487",
              "3.141592653589793238462643383279502884197169399375105820975",
              "6.283185307179586476925286766559005768394338798750211641950",
              "7.853981633974483096156608458198757210492923498437764552437e-1"):
        pts += [dec_text(t), -dec_text(t)]
    # Large arguments: the reduction keeps the fraction of x/2pi (x/pi).
    n = 0
    while n < 50:
        x = s.logu(3, 58)
        r, c = fold(x.value())
        if short_series_window(r, c, tan) or abs(x.value()) < 1000:
            continue
        pts.append(x)
        n += 1
    pts += logu_many(s, 4, 58, 121)
    return pts + named(name)


def trig_rows(name, f, cond, fold, region, tan=False, shift=0):
    """shift: the cosine is the sine of x + pi/2, so its branch follows x + pi/2."""
    rows = []
    for x in trig_points(name, fold, tan):
        v = x.value()
        if v == 0:
            continue
        y = f(v)
        if y == 0:
            continue
        a = v + shift
        r, c = fold(a)
        reg = region(a, r, c)
        if reg not in ("beyond", "large") and unresolved(v, r):
            reg = "unresolved"
        elif reg in ("tiny", "series") and abs(v) >= 1:
            reg = "near-zero"  # next to a non-zero multiple of pi: the reduction's rounding decides
        rows.append((reg, [x], [y], cond(v)))
    return rows


# ---------------------------------------------------------------------------
# Row writers


def row_line(reg, args, refs, cond):
    """One row as the data files hold it."""
    return "%s %s %s %s" % (reg, " ".join(a.form() for a in args), " ".join(ref_text(r) for r in refs),
                            cond_text(cond))


def write(outdir, name, rows, arity, nres):
    path = os.path.join(outdir, name + ".txt")
    with open(path, "w") as fh:
        fh.write("# made by tools/gen_accuracy_data.py (mpmath %s, %d digits, seed %d); %s: region %s %s cond\n"
                 % (mpmath.__version__, mpmath.mp.dps, SEED, name, " ".join(["arg"] * arity),
                    " ".join(["ref"] * nres)))
        for reg, args, refs, cond in rows:
            assert len(args) == arity and len(refs) == nres
            fh.write(row_line(reg, args, refs, cond) + "\n")
    return len(rows)


def sgn(v):
    return -1 if v < 0 else 1


# ---------------------------------------------------------------------------
# Functions


def gen_trig():
    out = {}
    sin, cos, tan = mpmath.sin, mpmath.cos, mpmath.tan
    out["sin"] = trig_rows("sin", sin, lambda v: v * cos(v) / sin(v), reduce_sin, sin_region)
    out["csc"] = trig_rows("csc", lambda v: 1 / sin(v), lambda v: v * cos(v) / sin(v), reduce_sin, sin_region)
    # The cosine is the sine of x + pi/2: the branch follows x + pi/2.
    out["cos"] = trig_rows("cos", cos, lambda v: v * sin(v) / cos(v), reduce_sin, sin_region, shift=HALF_PI)
    out["sec"] = trig_rows("sec", lambda v: 1 / cos(v), lambda v: v * sin(v) / cos(v), reduce_sin, sin_region,
                           shift=HALF_PI)
    tcond = lambda v: v / (sin(v) * cos(v))
    out["tan"] = trig_rows("tan", tan, tcond, reduce_tan, tan_region, tan=True)
    out["cot"] = trig_rows("cot", mpmath.cot, tcond, reduce_tan, tan_region, tan=True)
    # |sin x| comes from the tangent, so its branch is the tangent's.
    out["abs_sin"] = trig_rows("abs_sin", lambda v: abs(sin(v)), lambda v: v * cos(v) / sin(v), reduce_tan,
                               tan_region, tan=True)
    return out


def atan_region(v):
    a = abs(v)
    if a >= 10:
        return "reciprocal-tiny" if a >= mpf(10) ** 57 else "reciprocal"
    if a < mpf(10) ** -57:
        return "tiny"
    if a < mpf("1e-2"):
        return "series"
    if a < mpf("1e-1"):
        return "pseudo-div-E2"
    return "pseudo-div"


def atan_points(name):
    s = Sampler(name)
    pts = logu_many(s, 120, -120, 121)
    pts += [s.uniform(-12, 12) for _ in range(50)]
    for t in ("1e-2", "1e-1", "10", "1e-57", "1e57", "1e58", "1"):
        for d in ("1e-12", "-1e-12", "3e-40"):
            pts.append(dec_near(mpf(t) * (1 + mpf(d))))
            pts.append(-dec_near(mpf(t) * (1 + mpf(d))))
    for e in range(-4, 3):
        pts += [s.logu(e, e + 1) for _ in range(4)]
    return pts + named(name)


def gen_inverse_trig():
    out = {}
    atan = mpmath.atan
    rows = []
    for x in atan_points("atan"):
        v = x.value()
        rows.append((atan_region(v), [x], [atan(v)], v / ((1 + v * v) * atan(v))))
    out["atan"] = rows
    rows = []
    for x in atan_points("acot"):
        v = x.value()
        f = HALF_PI - atan(v)
        reg = ("positive-" if v > 0 else "negative-") + atan_region(v)
        rows.append((reg, [x], [f], v / ((1 + v * v) * f)))
    out["acot"] = rows

    # atan2(x, y): the angle of the point (x, y) in [0, 2pi).
    s = Sampler("atan2")
    rows = []
    pairs = []
    for _ in range(200):
        pairs.append((s.logu(-60, 61), s.logu(-60, 61)))
    for _ in range(60):
        x = s.logu(-3, 3)
        pairs.append((x, dec_near(x.value() * mpf(10) ** s.rng.randrange(-70, 71) * s.sign())))
    for y in ("1", "-1", "2.5e-30", "-7e40"):
        pairs.append((Dec(False, 0, 0), dec_text(y)))
    for x in ("1", "-1", "3e-20", "-4e50"):
        pairs.append((dec_text(x), Dec(False, 0, 0)))
    pairs += named("atan2")
    for xd, yd in pairs:
        x, y = xd.value(), yd.value()
        if x == 0 and y == 0:
            continue
        f = mpmath.atan2(y, x)
        if f < 0:
            f += 2 * PI
        if f == 0:
            continue
        if x == 0 or y == 0:
            reg = "axis"
        else:
            reg = {(1, 1): "quadrant-1", (-1, 1): "quadrant-2", (-1, -1): "quadrant-3", (1, -1): "quadrant-4"}[
                (sgn(x), sgn(y))]
        c = 2 * abs(x * y) / ((x * x + y * y) * f)
        rows.append((reg, [xd, yd], [f], c))
    out["atan2"] = rows

    def near_one_points(name, inside):
        s = Sampler(name)
        pts = []
        if inside:
            pts += [s.uniform(-1, 1) for _ in range(80)]
            pts += logu_many(s, 70, -120, -1)
            for k in range(1, 58):
                pts.append(dec_near((1 - mpf(10) ** -k * (1 + mpf(s.rng.random()))) * s.sign()))
            pts += [dec_text("1"), dec_text("-1")]
        else:
            pts += logu_many(s, 110, 0, 121)
            pts += [dec_near(mpf(s.rng.uniform(1, 10)) * s.sign()) for _ in range(30)]
            for k in range(1, 58):
                pts.append(dec_near((1 + mpf(10) ** -k * (1 + mpf(s.rng.random()))) * s.sign()))
            pts += [dec_text("1"), dec_text("-1")]
        return pts + named(name)

    def inv_region(v, inside):
        a = abs(v)
        gap = (1 - a) if inside else (a - 1)
        if gap == 0:
            return "one"
        if gap < mpf("1e-1"):
            return "near-one"
        if inside and a < mpf("1e-2"):
            return "small"
        if not inside and a >= 100:
            return "large"
        return "middle"

    asin, acos = mpmath.asin, mpmath.acos
    for name, f, dcond, inside in (
            ("asin", asin, lambda v, f: v / (mpmath.sqrt(1 - v * v) * f), True),
            ("acos", acos, lambda v, f: v / (mpmath.sqrt(1 - v * v) * f), True),
            ("acsc", lambda v: asin(1 / v), lambda v, f: 1 / (mpmath.sqrt(v * v - 1) * f), False),
            ("asec", lambda v: acos(1 / v), lambda v, f: 1 / (mpmath.sqrt(v * v - 1) * f), False)):
        rows = []
        for x in near_one_points(name, inside):
            v = x.value()
            fv = f(v)
            if fv == 0:
                continue
            c = 0 if abs(v) == 1 else dcond(v, fv)
            reg = inv_region(v, inside)
            if name in ("acos", "asec") and v < 0 and reg == "near-one":
                reg = "near-minus-one"
            rows.append((reg, [x], [fv], c))
        out[name] = rows
    return out


def ln_region(v):
    """The logarithm's branch from the two leading digits of the mantissa."""
    d = dec_near(v)
    lead = d.m // 10 ** 56
    e = d.e
    if lead >= 99 or lead <= 10:
        if lead <= 10 and lead * 10 ** 56 + 10 ** 56 // 2 <= d.m:  # mantissa in [1.05, 1.1)
            return "series-1.1"
        E = e + 1 if lead >= 99 else e
        return "series-near-one" if E == 0 else "series"
    return "pseudo-div-cancel" if e in (0, -1) else "pseudo-div"


def ln_window(v):
    """The logarithm of v runs its series just below 1.1 (mantissa in [1.05, 1.1)),
    where the seventeen terms keep only about 46 digits."""
    return v > 0 and ln_region(v) == "series-1.1"


def trig_window(v):
    """The sine or cosine of v runs a six-term series at exponent -4."""
    r, c = reduce_sin(v)
    return any(mpf("1e-4") <= t < mpf("1e-3") for t in (r, c))


def ln_points(name):
    s = Sampler(name)
    pts = logu_many(s, 100, -120, 121, sign=1)
    pts += [s.uniform(0.05, 12) for _ in range(40)]
    for k in range(1, 58, 2):
        pts.append(dec_near(1 + mpf(10) ** -k * (1 + mpf(s.rng.random()))))
        pts.append(dec_near(1 - mpf(10) ** -k * (1 + mpf(s.rng.random()))))
    for e in (0, -1, 1, 7, -30, 100):
        for m in ("1.1", "9.9"):
            for d in ("-1e-20", "1e-20", "-3e-5", "2e-3"):
                pts.append(dec_near(mpf(m) * (1 + mpf(d)) * mpf(10) ** e))
        for _ in range(4):
            pts.append(dec_near(mpf(s.rng.uniform(1.05, 1.1)) * mpf(10) ** e))
    for t in ("1e-9999", "3.7e-9999", "9.95e9999", "2e9999", "1.5e9999", "5e-1000"):
        pts.append(dec_text(t))
    pts.append(Dec(False, 10 ** 58 - 1, 9999))
    return pts + named(name)


def gen_log():
    out = {}
    for name, f in (("ln", mpmath.log), ("log10", mpmath.log10)):
        rows = []
        for x in ln_points(name):
            v = x.value()
            fv = f(v)
            if fv == 0:
                continue
            rows.append((ln_region(v), [x], [fv], 1 / mpmath.log(v)))
        out[name] = rows
    return out


EXP_HI = 10000 * LN10  # n = 10^4 from here on: DR_MAX
EXP_LO = 9999 * LN10  # n = 9999 on the negative side: zero


def exp_region(v):
    a = abs(v)
    if (v > 0 and a >= EXP_HI) or (v < 0 and a >= EXP_LO):
        return "beyond"
    if a < mpf(10) ** -57:
        return "tiny"
    if a < LN10:
        return "no-split"
    if a >= 20000:
        return "near-limit"
    return "split"


def gen_exp():
    out = {}
    s = Sampler("exp")
    pts = logu_many(s, 110, -120, 4)
    pts += [s.uniform(-30, 30) for _ in range(50)]
    for lim in (EXP_HI, -EXP_LO):
        for d in ("-1e-3", "-1e-10", "-1e-40", "1e-3", "1e-10"):
            pts.append(dec_near(lim + mpf(d) * sgn(lim)))
    pts += [dec_near(mpf(s.rng.uniform(20000, 23025.8)) * s.sign()) for _ in range(12)]
    for k in (1, 2, 5, 43, 1000, 9998):
        for d in ("1e-50", "-1e-50", "1e-20", "-1e-20"):
            pts.append(dec_near(k * LN10 + mpf(d)))
            pts.append(-dec_near(k * LN10 + mpf(d)))
    for t in ("1e-57", "-1e-57", "1e-60", "3e-58", "23026", "-23024", "5e4", "-5e4"):
        pts.append(dec_text(t))
    pts += named("exp")
    rows = []
    for x in pts:
        v = x.value()
        if v == 0:
            continue
        rows.append((exp_region(v), [x], [mpmath.exp(v)], v))
    out["exp"] = rows

    s = Sampler("exp10")
    pts = logu_many(s, 100, -120, 4)
    pts += [s.uniform(-40, 40) for _ in range(40)]
    pts += [dec_text(str(k)) for k in (1, 2, 3, 7, 25, -1, -3, -13, 500, -9999, 9999)]
    for t in ("-9999.5", "-9998.99", "9999.99", "-9999.0000000001"):
        pts.append(dec_text(t))
    pts.append(dec_text("2.302585092994045684017991454684364207601101488628772976032e4"))
    pts += named("exp10")
    rows = []
    for x in pts:
        v = x.value()
        if v == 0:
            continue
        t = v * LN10
        if ref_text(mpf(10) ** v)[0] not in "+-":
            reg = "beyond"  # the true value leaves the range
        elif abs(v) < mpf(10) ** -57:
            reg = "tiny"
        elif abs(t) < LN10:
            reg = "no-split"
        else:
            reg = "split"
        rows.append((reg, [x], [mpf(10) ** v], t))
    out["exp10"] = rows

    # pow(a, b) = a^b
    s = Sampler("pow")
    pairs = []
    for _ in range(120):
        a = s.logu(-60, 61, sign=1)
        la = abs(mpmath.log10(a.value()))
        lim = 9000 / max(la, mpf(1))
        b = dec_near(mpf(s.rng.uniform(-1, 1)) * min(lim, mpf(50)))
        pairs.append((a, b))
    for _ in range(40):
        pairs.append((s.uniform(0.01, 20), s.uniform(-30, 30)))
    for _ in range(20):  # base next to 1, large exponent
        k = s.rng.randrange(5, 50)
        a = dec_near(1 + mpf(10) ** -k * s.sign() * mpf(s.rng.random()))
        pairs.append((a, dec_near(mpf(10) ** s.rng.randrange(1, k) * mpf(s.rng.random()) * s.sign())))
    for _ in range(16):  # mantissa in [1.05, 1.1): the logarithm's short series
        a = dec_near(mpf(s.rng.uniform(1.05, 1.1)) * mpf(10) ** s.rng.randrange(-3, 4))
        pairs.append((a, dec_near(mpf(s.rng.uniform(-2, 2)))))
    for _ in range(30):  # negative base, integer exponent
        a = dec_near(-mpf(s.rng.uniform(0.1, 10)) * mpf(10) ** s.rng.randrange(-5, 6))
        pairs.append((a, dec_text(str(s.rng.randrange(-60, 61) or 3))))
    for a, b in (("10", "10001"), ("10", "-10001"), ("2", "33300"), ("0.5", "33300"), ("-10", "10001"),
                 ("9.99", "9999.5"), ("1e-3", "-3333.3"), ("2", "10"), ("2", "0.5"), ("-2", "3")):
        pairs.append((dec_text(a), dec_text(b)))
    pairs += named("pow")
    rows = []
    for ad, bd in pairs:
        a, b = ad.value(), bd.value()
        if b == 0:
            continue
        f = mpmath.power(abs(a), b)
        if a < 0 and int(b) % 2 == 1:
            f = -f
        la = mpmath.log(abs(a))
        if f == 0 or abs(a) == 1:
            continue
        if abs(f) > MAX_VALUE or abs(f) < MIN_VALUE:
            reg = "beyond"
        elif ln_region(abs(a)) == "series-1.1":
            reg = "base-1.1"
        elif a < 0:
            reg = "negative-base"
        elif abs(a - 1) < mpf("1e-4"):
            reg = "base-near-one"
        else:
            reg = "general"
        rows.append((reg, [ad, bd], [f], abs(b) + abs(b * la)))
    out["pow"] = rows
    return out


HYP_OVER = 10000 * LN10  # e^x overflows from here


def gen_hyperbolic():
    out = {}
    sinh, cosh, tanh = mpmath.sinh, mpmath.cosh, mpmath.tanh

    def hyp_points(name):
        s = Sampler(name)
        pts = logu_many(s, 25, -120, -57) + logu_many(s, 100, -57, 4)
        pts += [s.uniform(-40, 40) for _ in range(40)]
        pts += [dec_near(mpf(s.rng.uniform(20000, 23025.8)) * s.sign()) for _ in range(8)]
        for t in ("23025.8", "-23025.8", "23025.9", "-23026.3", "23027", "1e5", "-1e5", "1e-57", "3e-60"):
            pts.append(dec_text(t))
        return pts + named(name)

    def hyp_region(v, small_cancels, quotient):
        a = abs(v)
        if a >= HYP_OVER:
            return "exp-overflow"
        if name in ("tanh", "coth") and a >= 9999 * LN10:
            return "exp-9999"  # e^x of exponent +9999 as a divisor
        if quotient and small_cancels and a < mpf(10) ** -57:
            return "small-lost"  # e^x - e^-x comes out 0
        if a < 1:
            return "small" if small_cancels else "below-one"
        return "moderate" if a < 100 else "large"

    fns = (
        ("sinh", sinh, lambda v: v * mpmath.coth(v), True),
        ("cosh", cosh, lambda v: v * tanh(v), False),
        ("tanh", tanh, lambda v: 2 * v / sinh(2 * v), True),
        ("coth", mpmath.coth, lambda v: 2 * v / sinh(2 * v), True),
        ("csch", mpmath.csch, lambda v: v * mpmath.coth(v), True),
        ("sech", mpmath.sech, lambda v: v * tanh(v), False),
    )
    for name, f, cond, cancels in fns:
        rows = []
        for x in hyp_points(name):
            v = x.value()
            if v == 0:
                continue
            rows.append((hyp_region(v, cancels, name in ("coth", "csch")), [x], [f(v)], cond(v)))
        out[name] = rows

    sq = mpmath.sqrt
    # Values whose logarithm runs the short series just below 1.1.
    windows = [mpf(m) * mpf(10) ** k for m in ("1.06", "1.08", "1.099") for k in (0, 1, 5, 30)]
    # asinh
    s = Sampler("asinh")
    pts = logu_many(s, 110, -120, 121, sign=1) + logu_many(s, 90, -120, 28, sign=-1) + logu_many(s, 4, 28, 121, sign=-1)
    pts += [s.uniform(-3, 3) for _ in range(30)]
    pts += [dec_text(t) for t in ("1e5000", "-2e-5000", "7e9000", "1e-9000")]
    pts += [dec_near((u - 1 / u) / 2) for u in windows] + named("asinh")
    rows = []
    for x in pts:
        v = x.value()
        f = mpmath.asinh(v)
        a = abs(v)
        if v < 0 and a >= mpf(10) ** 28:
            reg = "negative-lost"
        elif a >= mpf(10) ** 4000:
            reg = "extreme-large"  # x^2 leaves the exponent range
        elif a <= mpf(10) ** -4000:
            reg = "extreme-small"
        elif ln_window(v + sq(v * v + 1)):
            reg = "ln-1.1"
        elif v < 0 and a >= 1:
            reg = "negative-cancel"
        elif a < 1:
            reg = "small"
        else:
            reg = "positive"
        rows.append((reg, [x], [f], v / (sq(1 + v * v) * f)))
    out["asinh"] = rows

    # acsch = asinh(1/x)
    s = Sampler("acsch")
    pts = logu_many(s, 110, -120, 121, sign=1) + logu_many(s, 90, -28, 121, sign=-1) + logu_many(s, 4, -120, -28, sign=-1)
    pts += [s.uniform(-3, 3) for _ in range(30)]
    pts += [dec_text(t) for t in ("1e5000", "-2e-5000", "7e9000", "1e-9000")]
    pts += [dec_near(2 / (u - 1 / u)) for u in windows] + named("acsch")
    rows = []
    for x in pts:
        v = x.value()
        f = mpmath.acsch(v)
        a = abs(v)
        if v < 0 and a <= mpf(10) ** -28:
            reg = "negative-lost"
        elif a <= mpf(10) ** -4000:
            reg = "extreme-large"  # (1/x)^2 leaves the exponent range
        elif a >= mpf(10) ** 4000:
            reg = "extreme-small"
        elif ln_window(1 / v + sq(1 / (v * v) + 1)):
            reg = "ln-1.1"
        elif v < 0 and a < 1:
            reg = "negative-cancel"
        elif a >= 1:
            reg = "small-reciprocal"
        else:
            reg = "positive"
        rows.append((reg, [x], [f], 1 / (sq(1 + v * v) * f)))
    out["acsch"] = rows

    def above_one(name, n_large):
        s = Sampler(name)
        pts = [dec_near(1 + mpf(10) ** -k * (1 + mpf(s.rng.random()) * 8)) for k in range(1, 58)]
        pts += logu_many(s, n_large, 0, 121, sign=1)
        pts += [s.uniform(1, 10) for _ in range(30)]
        return pts

    # acosh
    rows = []
    for x in above_one("acosh", 150) + [dec_text("1e5000"), dec_text("4e9000")] + [
            dec_near((u + 1 / u) / 2) for u in windows] + named("acosh"):
        v = x.value()
        if v <= 1:
            continue
        f = mpmath.acosh(v)
        if v >= mpf(10) ** 4000:
            reg = "extreme-large"
        elif ln_window(v + sq(v * v - 1)):
            reg = "ln-1.1"
        else:
            reg = "near-one" if v - 1 < mpf("1e-1") else "above"
        rows.append((reg, [x], [f], v / (sq(v * v - 1) * f)))
    out["acosh"] = rows

    # asech(x) = acosh(1/x), 0 < x < 1
    s = Sampler("asech")
    pts = [dec_near(1 - mpf(10) ** -k * (1 + mpf(s.rng.random()) * 8)) for k in range(1, 58)]
    pts += logu_many(s, 150, -120, 0, sign=1) + [s.uniform(0, 1) for _ in range(30)]
    pts += [dec_text("1e-5000"), dec_text("4e-9000")]
    pts += [dec_near(2 / (u + 1 / u)) for u in windows] + named("asech")
    rows = []
    for x in pts:
        v = x.value()
        if v <= 0 or v >= 1:
            continue
        f = mpmath.asech(v)
        if v <= mpf(10) ** -4000:
            reg = "extreme-large"
        elif ln_window(1 / v + sq(1 / (v * v) - 1)):
            reg = "ln-1.1"
        else:
            reg = "near-one" if 1 - v < mpf("1e-1") else "below"
        rows.append((reg, [x], [f], 1 / (sq(1 - v * v) * f)))
    out["asech"] = rows

    # atanh, |x| < 1
    s = Sampler("atanh")
    pts = logu_many(s, 130, -120, 0) + [s.uniform(-1, 1) for _ in range(40)]
    for k in range(1, 58, 2):
        pts.append(dec_near((1 - mpf(10) ** -k * (1 + mpf(s.rng.random()))) * s.sign()))
    pts += [dec_near((w - 1) / (w + 1)) for w in windows[:8]] + [dec_near((1 - w) / (1 + w)) for w in windows[:8]]
    pts += named("atanh")
    rows = []
    for x in pts:
        v = x.value()
        if v == 0 or abs(v) >= 1:
            continue
        f = mpmath.atanh(v)
        if ln_window((1 + v) / (1 - v)):
            reg = "ln-1.1"
        else:
            reg = "near-one" if 1 - abs(v) < mpf("1e-1") else "inside"
        rows.append((reg, [x], [f], v / ((1 - v * v) * f)))
    out["atanh"] = rows

    # acoth, |x| > 1
    s = Sampler("acoth")
    pts = logu_many(s, 150, 0, 121) + [dec_near(s.sign() * mpf(s.rng.uniform(1, 10))) for _ in range(30)]
    for k in range(1, 58, 2):
        pts.append(dec_near((1 + mpf(10) ** -k * (1 + mpf(s.rng.random()))) * s.sign()))
    pts += [dec_near((w + 1) / (w - 1)) for w in windows[:8]] + [dec_near((1 + w) / (1 - w)) for w in windows[:8]]
    pts += named("acoth")
    rows = []
    for x in pts:
        v = x.value()
        if abs(v) <= 1:
            continue
        f = mpmath.acoth(v)
        if ln_window((v + 1) / (v - 1)):
            reg = "ln-1.1"
        else:
            reg = "near-one" if abs(v) - 1 < mpf("1e-1") else "outside"
        rows.append((reg, [x], [f], v / ((v * v - 1) * f)))
    out["acoth"] = rows
    return out


def lgamma_ln_args(v):
    """The values whose logarithms the log-gamma method takes."""
    if v < 0:
        g = -v - mpmath.floor(-v)
        if g > mpf("0.5"):
            g = 1 - g
        return [mpmath.sin(PI * g)] + lgamma_ln_args(1 - v)
    if v >= 30:
        return [v]
    z, prod, n = v + 1, v, 1
    while n < 30 and z < 30:
        prod *= z
        z += 1
        n += 1
    return [z, prod]


def lgamma_in_ln_window(v):
    """Only the series from 30 on takes its logarithm in the weak window: the
    method's other logarithms (the shift product, sin(pi g), 1 - x of the
    reflection) step around it."""
    return v >= 30 and ln_window(v)


def lgamma_window_points(s, n):
    """Arguments below 30 whose method meets the logarithm's weak window: the
    shift product, sin(pi g) or 1 - x with a mantissa in [1.05, 1.1)."""
    pts = []
    while len(pts) < n:
        x = s.uniform(-30, 30)
        if x.value() != 0 and any(ln_window(u) for u in lgamma_ln_args(x.value())):
            pts.append(x)
    for k in range(2, 50, 3):  # 1 - x in the window, at every size
        t = mpf(10) ** k * mpf(s.rng.uniform(1.05, 1.1))
        pts.append(dec_near(1 - t - mpf(s.rng.random())))
    return pts


def gen_hypot_lgamma():
    out = {}
    s = Sampler("hypot")
    pairs = [(s.logu(-120, 121), s.logu(-120, 121)) for _ in range(100)]
    for _ in range(80):
        x = s.logu(-60, 61)
        pairs.append((x, dec_near(x.value() * mpf(10) ** s.rng.randrange(-40, 41) * mpf(s.rng.random() + 0.5))))
    for _ in range(20):
        pairs.append((s.logu(-9990, 9990), s.logu(-9990, 9990)))
    for _ in range(20):
        e = s.choice([-9000, -5000, -4500, 4500, 5000, 9000])
        pairs.append((s.logu(e, e + 3), s.logu(e - 2, e + 1)))
    pairs += [(dec_text("3"), dec_text("4")), (Dec(False, 0, 0), dec_text("-7.5")), (dec_text("1"), dec_text("1"))]
    pairs += named("hypot")
    rows = []
    for xd, yd in pairs:
        x, y = xd.value(), yd.value()
        f = mpmath.hypot(x, y)
        big = max(abs(x), abs(y))
        reg = "scaled" if big >= mpf(10) ** 4000 or (big <= mpf(10) ** -4000) else "direct"
        rows.append((reg, [xd, yd], [f], 1))
    out["hypot"] = rows

    s = Sampler("lgamma")
    pts = logu_many(s, 80, 2, 121, sign=1)
    pts = [p for p in pts if p.value() >= 30]
    pts += [s.uniform(30, 200) for _ in range(20)]
    pts += [s.uniform(0, 30) for _ in range(50)]
    pts += logu_many(s, 20, -120, 0, sign=1)
    for t in ("1", "2"):
        for d in ("1e-5", "-1e-5", "1e-30", "-1e-30", "3e-50"):
            pts.append(dec_near(mpf(t) + mpf(d)))
    pts += [dec_text("30"), dec_near(mpf(30) - mpf(10) ** -40), dec_text("2.5"), dec_text("0.5")]
    pts += [dec_text(t) for t in ("106.5", "109.9", "1.08e3", "1.095e40", "-1.07e5", "-1.0999e20")]
    pts += [s.uniform(-60, 0) for _ in range(40)]
    for k in (1, 2, 3, 10, 25, 100):
        for d in ("1e-3", "-3e-4", "2e-20", "-5e-45", "0.5", "0.49"):
            pts.append(dec_near(-k + mpf(d)))
    pts += [dec_near(-mpf(s.rng.uniform(1, 10)) * mpf(10) ** s.rng.randrange(2, 50)) for _ in range(20)]
    pts += [dec_near(mpf(10) ** s.rng.randrange(5, 50) * mpf(s.rng.uniform(1, 10))) for _ in range(5)]
    pts += named("lgamma")
    # Below 30 and negative, to 1e-55 everywhere: a dense sample of (0, 30)
    # and (-30, 0), and the arguments that meet the logarithm's weak window.
    pts += [s.uniform(0, 30) for _ in range(200)] + [s.uniform(-30, 0) for _ in range(120)]
    pts += [dec_text(t) for t in ("15.097", "16.739")]
    pts += lgamma_window_points(s, 60)
    rows = []
    for x in pts:
        v = x.value()
        if v <= 0 and x.is_int():
            continue
        if v > 0:
            f = mpmath.loggamma(v)
        else:  # ln |Gamma(x)| by the reflection formula
            f = mpmath.log(PI) - mpmath.log(abs(mpmath.sin(PI * v))) - mpmath.loggamma(1 - v)
        if f == 0:
            continue
        if lgamma_in_ln_window(v):
            reg = "ln-1.1"
        elif v >= 30:
            reg = "stirling"
        elif v > 0:
            reg = "recurrence"
        else:
            reg = "reflection"
        rows.append((reg, [x], [f], v * mpmath.digamma(v) / f))
    out["lgamma"] = rows

    s = Sampler("sqrt")
    pts = [s.logu(-9999, 10000, sign=1) for _ in range(120)] + logu_many(s, 100, -120, 121, sign=1)
    pts += [dec_text("2"), dec_text("1e-9999"), Dec(False, 10 ** 58 - 1, 9999), Dec(False, 10 ** 58 - 1, 0)]
    pts += named("sqrt")
    out["sqrt"] = [("all", [x], [mpmath.sqrt(x.value())], mpf(0.5)) for x in pts]

    for name in ("div", "mul"):
        s = Sampler(name)
        rows = []
        pairs = [(s.logu(-200, 201), s.logu(-200, 201)) for _ in range(300)] + named(name)
        for a, b in pairs:
            f = a.value() / b.value() if name == "div" else a.value() * b.value()
            reg = "all" if name == "mul" else ("rounded" if a.m >= b.m else "truncated")
            rows.append((reg, [a, b], [f], 2))
        out[name] = rows
    return out


# ---------------------------------------------------------------------------
# Complex functions: each part against the true part.


def cx_rows(name, pairs, f, region):
    rows = []
    for zs in pairs + named(name):
        vals = [d.value() for d in zs]
        w = f(*vals)
        rows.append((region(*vals), list(zs), [w.real, w.imag], 0))
    return rows


def gen_complex():
    out = {}
    s = Sampler("cx_exp")
    pairs = [(s.uniform(-40, 40), s.uniform(-20, 20)) for _ in range(150)]
    pairs += [(s.logu(-30, 1), s.logu(-30, 1)) for _ in range(60)]
    for k in (1, 2, 3, 7):
        pairs.append((s.uniform(-3, 3), dec_near(k * HALF_PI + mpf("1e-9"))))
    for y in ("5e-4", "-2.5e-4", "1.5707963267948966", "3.1419"):  # the sine's and cosine's short series
        pairs.append((s.uniform(-3, 3), dec_text(y)))
    out["cx_exp"] = cx_rows("cx_exp", pairs, lambda x, y: mpmath.exp(mpmath.mpc(x, y)),
                            lambda x, y: "trig-E4" if trig_window(y) else "general")

    def cx_log(x, y):
        w = mpmath.log(mpmath.mpc(x, y))
        return mpmath.mpc(w.real, w.imag + 2 * PI) if w.imag < 0 else w

    s = Sampler("cx_log")
    pairs = []
    for _ in range(180):
        r = mpf(10) ** s.rng.uniform(-30, 30)
        t = mpf(s.rng.uniform(0, 6.28))
        pairs.append((dec_near(r * mpmath.cos(t)), dec_near(r * mpmath.sin(t))))
    for _ in range(40):  # next to the unit circle, and next to 1
        t = mpf(s.rng.uniform(0, 6.28))
        r = 1 + mpf(10) ** s.rng.randrange(-40, -2) * s.sign()
        pairs.append((dec_near(r * mpmath.cos(t)), dec_near(r * mpmath.sin(t))))
    for _ in range(20):
        pairs.append((dec_near(1 + mpf(10) ** s.rng.randrange(-40, -2) * s.sign()),
                      dec_near(mpf(10) ** s.rng.randrange(-40, -2) * s.sign())))
    for r in ("1.07", "1.09e8", "1.06e-20", "1.099e30"):  # moduli whose logarithm runs the short series
        t = mpf(s.rng.uniform(0, 6.28))
        pairs.append((dec_near(mpf(r) * mpmath.cos(t)), dec_near(mpf(r) * mpmath.sin(t))))

    def log_region(x, y):
        m = mpmath.hypot(x, y)
        if ln_window(m):
            return "ln-1.1"
        if abs(m - 1) < mpf("1e-2"):
            return "near-1" if abs(mpmath.mpc(x, y) - 1) < mpf("1e-2") else "unit-circle"
        return "general"

    out["cx_log"] = cx_rows("cx_log", pairs, cx_log, log_region)

    s = Sampler("cx_pow")
    quads = []
    for _ in range(200):
        r = mpf(10) ** s.rng.uniform(-3, 3)
        t = mpf(s.rng.uniform(0, 6.28))
        quads.append((dec_near(r * mpmath.cos(t)), dec_near(r * mpmath.sin(t)),
                      s.uniform(-5, 5), s.uniform(-5, 5)))

    for a, v in (("2", "7.2e-4"), ("3", "-4e-4"), ("0.5", "-2.5e-4"), ("7", "1.2e-4")):
        # ln(a) v in [1e-4, 1e-3): the exponential's cosine and sine by the six-term series
        quads.append((dec_text(a), Dec(False, 0, 0), s.uniform(-2, 2), dec_text(v)))

    def cx_pow(x, y, u, v):
        return mpmath.exp(cx_log(x, y) * mpmath.mpc(u, v))

    def pow_region(x, y, u, v):
        p = cx_log(x, y) * mpmath.mpc(u, v)
        if trig_window(p.imag):
            return "trig-E4"
        if ln_window(mpmath.hypot(x, y)):
            return "ln-1.1"
        return "general"

    out["cx_pow"] = cx_rows("cx_pow", quads, cx_pow, pow_region)

    s = Sampler("cx_sin")
    pairs = [(s.uniform(-10, 10), s.uniform(-10, 10)) for _ in range(150)]
    pairs += [(s.uniform(-10, 10), s.logu(-40, 0)) for _ in range(40)]
    pairs += [(s.logu(-40, 0), s.logu(-40, 0)) for _ in range(30)]
    for x in ("5e-4", "-2.5e-4", "1.5707963267948966", "3.1419"):
        pairs.append((dec_text(x), s.uniform(-3, 3)))
    out["cx_sin"] = cx_rows("cx_sin", pairs, lambda x, y: mpmath.sin(mpmath.mpc(x, y)),
                            lambda x, y: "trig-E4" if trig_window(x) else "general")

    def cx_atan(x, y):
        # real part in (-pi/2, pi/2], imaginary part 1/4 ln(|z+i|^2 / |z-i|^2)
        re = mpmath.atan2(2 * x, 1 - x * x - y * y) / 2
        im = mpmath.log((x * x + (y + 1) ** 2) / (x * x + (y - 1) ** 2)) / 4
        return mpmath.mpc(re, im)

    s = Sampler("cx_atan")
    pairs = []
    for _ in range(170):
        r = mpf(10) ** s.rng.uniform(-5, 5)
        t = mpf(s.rng.uniform(0, 6.28))
        pairs.append((dec_near(r * mpmath.cos(t)), dec_near(r * mpmath.sin(t))))
    for _ in range(30):  # next to the real axis
        pairs.append((s.uniform(-5, 5), s.logu(-40, -3)))
    for _ in range(20):  # next to +-i
        d = mpf(10) ** s.rng.randrange(-12, -3)
        t = mpf(s.rng.uniform(0, 6.28))
        pairs.append((dec_near(d * mpmath.cos(t)), dec_near(s.sign() + d * mpmath.sin(t))))

    def atan_region(x, y):
        if ln_window((x * x + (y + 1) ** 2) / (x * x + (y - 1) ** 2)):
            return "ln-1.1"
        if min(abs(mpmath.mpc(x, y - 1)), abs(mpmath.mpc(x, y + 1))) < mpf("1e-2"):
            return "near-i"
        if abs(y) < mpf("1e-3") and abs(x) < 10:
            return "near-real-axis"
        return "general"

    out["cx_atan"] = cx_rows("cx_atan", pairs, cx_atan, atan_region)
    return out


def gen_gamma():
    """Gamma itself: exact factorials, shifted and direct Stirling arguments,
    the reflection with points next to the poles, and both ends of the range."""
    s = Sampler("tgamma")
    pts = [dec_text(str(n)) for n in range(1, 61)] + [dec_text(str(n)) for n in (100, 170, 1000, 3000, 3249)]
    pts += [s.uniform(0, 40) for _ in range(80)] + logu_many(s, 20, -120, 0, sign=1)
    pts += [s.uniform(40, 3249) for _ in range(60)]
    pts += [dec_text(t) for t in ("0.5", "1e-9999", "3249.77", "3249.78", "3300", "1e10")]
    pts += [s.uniform(-40, 0) for _ in range(60)] + [s.uniform(-3400, -40) for _ in range(30)]
    pts += logu_many(s, 10, -120, 0, sign=-1)
    for k in (0, 1, 2, 3, 10, 25, 170, 1000, 3000):
        for d in ("1e-3", "-3e-4", "2e-20", "-5e-45", "1e-50", "0.5"):
            x = dec_near(-k + mpf(d))
            if x.value() < 0:
                pts.append(x)
    pts += [dec_text(t) for t in ("-3400.5", "-5000.5", "-1e-9999")] + named("tgamma")
    rows = []
    for x in pts:
        v = x.value()
        if v <= 0 and x.is_int():
            continue
        f = mpmath.gamma(v)
        dist = abs(v - mpmath.nint(v))
        if abs(f) > MAX_VALUE or abs(f) < MIN_VALUE:
            reg = "range"
        elif v > 0 and x.is_int():
            reg = "factorial"
        elif v > 0:
            reg = "shifted" if v < 40 else "stirling"
        else:
            reg = "near-pole" if dist < mpf("1e-3") else "reflection"
        rows.append((reg, [x], [f], v * mpmath.digamma(v)))
    return {"tgamma": rows}


ARITY = {"atan2": 2, "pow": 2, "hypot": 2, "div": 2, "mul": 2, "cx_exp": 2, "cx_log": 2, "cx_pow": 4,
         "cx_sin": 2, "cx_atan": 2}


GROUPS = [gen_trig, gen_inverse_trig, gen_log, gen_exp, gen_hyperbolic, gen_hypot_lgamma, gen_gamma, gen_complex]


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "data",
                                                                "accuracy")
    os.makedirs(outdir, exist_ok=True)
    only = set(sys.argv[2:])
    for g in GROUPS:
        if only and g.__name__ not in only:
            continue
        for name, rows in g().items():
            n = write(outdir, name, rows, ARITY.get(name, 1), 2 if name.startswith("cx_") else 1)
            print("%-8s %4d rows" % (name, n))


if __name__ == "__main__":
    main()
