#!/usr/bin/python3
"""Writes the correctly rounded family's cases, tests/data/cr/<function>.txt:
for every dec_cr_ function, arguments and the exact value rounded once to 58
digits in each of the seven modes, with the flags each raises. The rounding is
decided by tools/cr_oracle.py (mpmath at a precision that grows until two
evaluations agree far past the rounding digit, exact fractions and exact side
tests where a value sits on a boundary). Run with Debian's interpreter:

    tools/ensure-deps python3-mpmath python3-gmpy2
    /usr/bin/python3 tools/gen_cr_cases.py [output directory]

Rows, one case a line:
    function kind argument... = record flags  (seven times)
  kind      random  drawn over the function's ranges and exponent bands
            hard    from tests/data/cr/hard_arguments.txt (tools/search_cr_hard_cases.py):
                    the exact value within 1e-6 ulp of a rounding boundary; for sin,
                    cos, tan, cot, sec, csc first the arguments closest to a multiple
                    of pi/2 over the whole range (tools/search_trig_reduction.py)
                    and their neighbours
            exact   the exact results the contract names, and exact ties
            special domain errors, poles, overflow and underflow, marked operands
            hand    (the arithmetic, roots and powi) the hand cases of
                    tools/cr_arith_cases.py: ties, carries, the range's ends,
                    cancellation, marked operands
            integer (the same) its random cases: carries, cancellation to
                    zero, products and quotients a hair from a midpoint,
                    integer powers of every size
                    (the hand and integer rows are rounded a second time by
                    tools/cr_arith_cases.py's exact integer rules, which must
                    agree with the oracle in the mode each was drawn for)
  argument  "FF:" + the 66-character text form (the record exactly); powi's
            exponent as a decimal integer
  record    the expected result, "FF:" + text form; flags the flags raised, two
            hex digits (INVALID 01, DIVZERO 02, OVERFLOW 04, UNDERFLOW 08, INEXACT 10)
  the seven in the order half_even half_up half_down toward_zero
  away_from_zero floor ceiling.

Deterministic: each function draws from its own generator seeded with SEED and
its name.
"""
import os
import random
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mpmath  # noqa: E402

import cr_arith_cases as arith  # noqa: E402
import cr_oracle as cr  # noqa: E402
from cr_oracle import Dec, M57, M58, dec  # noqa: E402

SEED = 20270103
RANDOM_PER_FUNCTION = 120
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "tests", "data", "cr")

LN10 = mpmath.log(10)


def arg_text(a):
    if isinstance(a, int):
        return str(a)
    flags = (0x80 if a.neg else 0) | (0x40 if a.e < 0 and a.m else 0)
    return "%02X:%s" % (flags, a.form())


class Sampler:
    def __init__(self, name):
        self.r = random.Random("%d:%s" % (SEED, name))

    def mant(self, short=False):
        if short or self.r.random() < 0.15:
            d = self.r.randint(1, 6)
            m = self.r.randint(10 ** (d - 1), 10 ** d - 1) * 10 ** (58 - d)
            return m
        return self.r.randint(M57, M58 - 1)

    def band(self, lo, hi, neg=None):
        """A decimal of exponent in [lo, hi]."""
        e = self.r.randint(lo, hi)
        n = self.r.random() < 0.5 if neg is None else neg
        return Dec(n, self.mant(), e)

    def uniform(self, a, b):
        """A 58-digit decimal in [a, b] (Fractions or numbers), uniform."""
        a, b = Fraction(a), Fraction(b)
        t = Fraction(self.r.randint(0, 10 ** 30), 10 ** 30)
        return dec(a + (b - a) * t)

    def near(self, c, k_lo=1, k_hi=57):
        """c (1 + d) with |d| about 10^-k."""
        k = self.r.randint(k_lo, k_hi)
        d = Fraction(self.r.randint(1, 10 ** 12), 10 ** (12 + k)) * self.r.choice([-1, 1])
        return dec(Fraction(c) * (1 + d))

    def any(self, lo=-9999, hi=9999, neg=None):
        return self.band(lo, hi, neg)


# Thresholds: where each function's value leaves the range
T_EXP_OVER = Fraction(str(mpmath.mpf(10000) * LN10)[:70])        # e^x = 1E+10000
T_EXP_UNDER = Fraction(str(mpmath.mpf(-9999) * LN10)[:70])       # e^x = 1E-9999
T_EXP2_OVER = Fraction(str(mpmath.mpf(10000) / mpmath.log10(2))[:70])
T_EXP2_UNDER = Fraction(str(mpmath.mpf(-9999) / mpmath.log10(2))[:70])
T_SINH_OVER = Fraction(str(mpmath.log(2) + mpmath.mpf(10000) * LN10)[:70])  # sinh, cosh ~ e^x / 2
T_SECH_UNDER = Fraction(str(mpmath.log(2) + mpmath.mpf(9999) * LN10)[:70])


T_ERFC_UNDER = Fraction(str(mpmath.findroot(lambda t: mpmath.log10(mpmath.erfc(t)) + 9999, 151.7))[:60])


def bands_unary(s, fn):
    """Random arguments for a one-argument function."""
    out = []
    r = s.r
    n = RANDOM_PER_FUNCTION
    pos = fn in ("sqrt", "ln", "log2", "log10", "acosh", "asech")
    for i in range(n):
        k = i % 8
        neg = False if pos else None
        if fn in ("exp", "expm1", "exp2", "exp10", "sinh", "cosh", "tanh", "coth", "sech", "csch"):
            over = {"exp2": T_EXP2_OVER, "exp10": Fraction(10000)}.get(fn, T_EXP_OVER)
            under = {"exp2": T_EXP2_UNDER, "exp10": Fraction(-9999)}.get(fn, T_EXP_UNDER)
            if fn in ("sinh", "cosh", "csch", "sech"):
                over, under = T_SINH_OVER, -T_SECH_UNDER
            x = [s.band(-9999, -21), s.band(-20, -3), s.band(-3, 0), s.band(0, 2), s.band(2, 4),
                 s.uniform(over - 1, over + 1) if r.random() < 0.5 else s.near(over, 30, 57),
                 s.uniform(under - 1, under + 1) if r.random() < 0.5 else s.near(under, 30, 57),
                 s.band(5, 9999)][k]
        elif fn in ("ln", "log2", "log10"):
            x = [s.band(-9999, 9999, False), s.near(1, 1, 20), s.near(1, 20, 57), s.band(-3, 3, False),
                 s.uniform(Fraction(105, 100), Fraction(11, 10)), s.band(-9999, -9000, False),
                 s.band(9000, 9999, False), s.near(10 if fn == "log10" else 2, 1, 57)][k]
        elif fn == "log1p":
            x = [s.band(-9999, -21), s.band(-20, -3), s.band(-3, 0), s.band(0, 9999, False),
                 s.near(-1, 1, 57) if True else None, s.uniform(-1, 1), s.band(0, 3, False), s.band(-1, 0)][k]
            if x.frac() <= -1:
                x = Dec(True, x.m, -1)
        elif fn in ("sqrt", "cbrt"):
            x = [s.band(-9999, 9999, neg), s.band(-9999, -9000, neg), s.band(9000, 9999, neg), s.band(-3, 3, neg),
                 s.near(1, 1, 57) if pos or r.random() < 0.5 else -s.near(1, 1, 57), s.band(-100, 100, neg),
                 s.near(4, 20, 57), s.band(0, 1, neg)][k]
        elif fn in ("asinh", "acsch"):
            x = [s.band(-9999, -21), s.band(-20, -3), s.band(-3, 0), s.band(0, 3), s.band(3, 30), s.band(30, 9999),
                 s.band(9000, 9999), s.band(-9999, -9000)][k]
        elif fn == "acosh":
            x = [s.near(1, 1, 20), s.near(1, 20, 57), s.band(0, 3, False), s.band(3, 9999, False),
                 s.band(9000, 9999, False), s.uniform(1, 2), s.uniform(1, 10), s.band(0, 30, False)][k]
            if x.frac() < 1:
                x = Dec(False, x.m, 0)
        elif fn == "atanh":
            x = [s.band(-9999, -21), s.band(-20, -3), s.band(-3, -1), s.uniform(-1, 1),
                 s.near(1, 1, 20), s.near(1, 20, 57), s.near(-1, 1, 57), s.band(-1, -1)][k]
            if abs(x.frac()) >= 1:
                x = Dec(x.neg, x.m, -1)
        elif fn == "acoth":
            x = [s.near(1, 1, 20), s.near(1, 20, 57), s.near(-1, 1, 57), s.band(0, 3), s.band(3, 9999),
                 s.band(9000, 9999), s.band(20, 100), s.uniform(1, 2)][k]
            if abs(x.frac()) <= 1:
                x = Dec(x.neg, x.m, 0) if x.m != M57 else Dec(x.neg, M57 + 1, 0)
        elif fn == "asech":
            x = [s.near(1, 1, 20), s.near(1, 20, 57), s.band(-9999, -1, False), s.band(-20, -1, False),
                 s.uniform(0, 1), s.band(-9999, -9000, False), s.band(-3, -1, False), s.uniform(Fraction(9, 10), 1)][k]
            if x.frac() > 1:
                x = Dec(False, x.m, -1)
        elif fn in ("asin", "acos"):
            x = [s.band(-9999, -31), s.band(-31, -5), s.band(-5, -1), s.uniform(-1, 1), s.near(1, 1, 20),
                 s.near(1, 20, 57), -s.near(1, 1, 57), s.band(-1, -1)][k]
            if abs(x.frac()) > 1:
                x = Dec(x.neg, x.m, -1)
        elif fn == "acot":
            x = [s.band(-9999, -31), s.band(-31, -1), s.uniform(-1, 1), s.near(1, 1, 57), s.band(0, 5),
                 s.band(5, 60), s.band(60, 300), s.band(300, 9999)][k]
        elif fn in ("sin", "cos", "tan", "cot", "sec", "csc"):
            if k == 7:  # the nearest 58-digit decimal to a multiple of pi/2
                with mpmath.workdps(120):
                    c = r.randint(1, 10 ** r.randint(1, 40)) * mpmath.pi / 2
                    x = dec(Fraction(mpmath.nstr(c, 100, strip_zeros=False)))
                if r.random() < 0.5:
                    x = -x
            else:
                x = [s.band(-9999, -31), s.band(-30, -6), s.band(-5, -1), s.band(0, 1), s.band(1, 20),
                     s.band(20, 300), s.band(300, 9999)][k]
        elif fn in ("sinpi", "cospi", "tanpi"):
            if k == 7:  # next to a multiple of 1/4
                n = Fraction(r.randint(-400, 400), 4)
                x = dec(n + Fraction(r.choice([-1, 1]) * r.randint(1, 10 ** 6), 10 ** r.randint(8, 62)))
            else:
                x = [s.band(-9999, -31), s.band(-30, -6), s.band(-5, -1), s.band(0, 2), s.uniform(-2, 2),
                     s.band(2, 57), s.band(57, 9999)][k]
        elif fn == "atan":
            x = [s.band(-9999, -31), s.band(-31, -5), s.band(-5, -1), s.uniform(-1, 1), s.near(1, 1, 57),
                 s.band(0, 5), s.band(5, 300), s.band(300, 9999)][k]
        elif fn in ("erf", "erfc"):
            x = [s.band(-9999, -62), s.band(-61, -2), s.band(-1, -1), s.uniform(1, 12) if r.random() < 0.5 else
                 -s.uniform(1, 12), s.uniform(12, 27) if fn == "erfc" else s.uniform(-3, 3),
                 s.uniform(27, 152) if fn == "erfc" else s.band(1, 9999), s.near(T_ERFC_UNDER, 5, 57)
                 if fn == "erfc" else s.uniform(11, 13), s.band(0, 0)][k]
        elif fn in ("asec", "acsc"):
            x = [s.near(1, 1, 20), s.near(1, 20, 57), -s.near(1, 1, 57), s.band(0, 0), s.band(0, 5),
                 s.band(5, 60), s.band(60, 300), s.band(300, 9999)][k]
            if abs(x.frac()) < 1:
                x = Dec(x.neg, x.m, 0)
        elif fn in ("tgamma", "lgamma"):
            x = gamma_band(s, fn, i)
        else:
            raise KeyError(fn)
        out.append((x,))
    return out


# Where tgamma reaches 1E+10000 and lgamma 1E+10000; zeros of ln|Gamma| on the negative axis.
with mpmath.workdps(80):
    T_TGAMMA_OVER = Fraction(mpmath.nstr(mpmath.findroot(lambda t: mpmath.loggamma(t) - 10000 * mpmath.log(10),
                                                         3249.8), 55))
    T_LGAMMA_OVER = Fraction(mpmath.nstr(mpmath.mpf(10) ** mpmath.findroot(
        lambda u: mpmath.log10(mpmath.loggamma(mpmath.mpf(10) ** u)) - 10000, 9994.6), 55))
    LGAMMA_ZEROS = [Fraction(mpmath.nstr(mpmath.findroot(lambda t: mpmath.log(abs(mpmath.gamma(t))), z), 55))
                    for z in (-2.457, -2.747, -3.143, -3.955, -4.039, -4.991, -5.001, -6.0001)]


def near_negative_integer(s, hi):
    n = s.r.randint(1, hi)
    k = s.r.randint(1, 50)
    return dec(-n + s.r.choice([-1, 1]) * Fraction(s.r.randint(1, 10 ** 12), 10 ** (12 + k)))


def gamma_band(s, fn, i):
    """The bands of tgamma and lgamma: ten kinds in turn."""
    k = i % 10
    if fn == "tgamma":
        return [s.band(-3, 1, False), s.uniform(0, 40), s.uniform(40, 3300), s.near(T_TGAMMA_OVER, 20, 57),
                s.band(-9999, -20), near_negative_integer(s, 3300), s.uniform(-3300, 0), s.band(-20, -2),
                s.uniform(-3300, -3150), s.near(s.r.choice([1, 2]), 1, 57)][k]
    x = [s.uniform(0, 40), s.near(1, 1, 57), s.near(2, 1, 57), s.band(2, 9999, False), s.near(T_LGAMMA_OVER, 20, 57),
         s.band(-9999, -3), near_negative_integer(s, 10 ** 6), s.uniform(-300, 0),
         s.near(s.r.choice(LGAMMA_ZEROS), 10, 57), s.band(3, 56, True)][k]
    return x


def bands_binary(s, fn):
    out = []
    r = s.r
    for i in range(RANDOM_PER_FUNCTION):
        k = i % 8
        if fn in ("add", "sub"):
            a = s.any()
            b = [s.band(a.e - 3, a.e + 3), s.band(a.e - 60, a.e - 50), s.band(a.e - 120, a.e + 120), s.any(),
                 Dec(not a.neg if fn == "add" else a.neg, a.m + r.randint(-10 ** 6, 10 ** 6) if M57 + 10 ** 6 < a.m < M58 - 10 ** 6 else a.m, a.e),
                 s.band(a.e - 58, a.e - 57), s.band(9990, 9999), s.band(-9999, -9990)][k]
            if k == 6:
                a = s.band(9990, 9999, b.neg if fn == "add" else not b.neg)
            if k == 7:
                a = s.band(-9999, -9990)
        elif fn in ("mul", "div"):
            a, b = s.any(), s.any()
            if k == 1:
                a, b = s.band(-20, 20), s.band(-20, 20)
            elif k == 2:
                a, b = s.band(4990, 5010), s.band(4990, 5010, None)
                if fn == "div":
                    b = Dec(b.neg, b.m, -b.e)
            elif k == 3:
                a, b = s.band(-5010, -4990), s.band(-5010, -4990)
                if fn == "div":
                    b = Dec(b.neg, b.m, -b.e)
            elif k == 4:
                a, b = s.near(1, 1, 57), s.near(1, 1, 57)
            elif k == 5:
                a, b = Dec(r.random() < 0.5, s.mant(True), r.randint(-30, 30)), s.band(-30, 30)
        elif fn == "hypot":
            a = s.any()
            b = [s.band(a.e - 3, a.e + 3), s.band(a.e - 40, a.e - 25), s.band(a.e - 120, a.e - 60), s.any(),
                 s.band(9995, 9999), s.band(-9999, -9995), s.band(-3, 3), s.band(a.e, a.e)][k]
            if k in (4, 5):
                a = s.band(b.e - 1, b.e)
        elif fn == "atan2":
            a = s.any(-60, 60)
            b = [s.band(a.e - 3, a.e + 3), s.band(a.e - 5, a.e + 5), s.band(a.e + 4, a.e + 8),
                 s.band(a.e + 55, a.e + 70), s.band(a.e - 70, a.e - 5), s.any(), s.band(a.e + 100, a.e + 400),
                 s.band(a.e - 1, a.e + 1)][k]
            if k == 0 and r.random() < 0.3:
                b = Dec(r.random() < 0.5, a.m, a.e)  # |y| = |x|: +-pi/4, +-3pi/4
        elif fn == "pow":
            if k == 0:
                a, b = s.band(-3, 3, False), s.band(-3, 3)
            elif k == 1:  # bases near 1 with large exponents
                a = s.near(1, 5, 57)
                b = s.band(3, 60)
            elif k == 2:  # integer exponents
                a = s.band(-20, 20)
                b = dec(r.randint(-400, 400) or 3)
            elif k == 3:
                a = s.band(-9999, 9999, False)
                b = s.band(-5, 0)
            elif k == 4:  # near overflow and underflow: x^y near 1E+10000 or 1E-9999
                a = s.band(0, 3, False)
                if a.m == M57 and a.e == 0:
                    a = Dec(False, M57 + 7, 0)
                lx = mpmath.log10(a.mp())
                target = 10000 if r.random() < 0.5 else -9999
                b = dec(Fraction(str(mpmath.mpf(target) / lx)[:60])) if lx else dec(2)
                b = Dec(b.neg, b.m + r.randint(-10 ** 40, 10 ** 40), b.e) if M57 + 10 ** 40 < b.m < M58 - 10 ** 40 else b
            elif k == 5:
                a = s.band(-3, 3, True)
                b = dec(r.randint(-200, 200) or 5)
            elif k == 6:
                a = s.band(-60, 60, False)
                b = s.band(-60, -20)
            else:
                a = s.band(-3, 3, False)
                b = dec(Fraction(r.randint(-40, 40), r.choice([2, 4, 5, 8, 10, 16, 20, 25])))
                if b.m == 0:
                    b = dec(Fraction(1, 2))
        else:
            raise KeyError(fn)
        out.append((a, b))
    return out


def bands_other(s, fn):
    out = []
    r = s.r
    for i in range(RANDOM_PER_FUNCTION):
        k = i % 6
        if fn == "fma":
            x, y = s.any(-60, 60), s.any(-60, 60)
            pe = x.e + y.e
            z = [s.band(pe - 3, pe + 3), s.band(pe - 70, pe - 50), s.any(-120, 120), s.band(pe - 120, pe - 100),
                 None, s.band(pe + 50, pe + 60)][k]
            if z is None:  # close to -x y: cancellation
                z = -dec(x.frac() * y.frac() * (1 + Fraction(r.randint(-10 ** 6, 10 ** 6), 10 ** 40)))
            out.append((x, y, z))
        elif fn == "hypot3":
            # b near a, or 57 to 62 digits below it (where a alone decides);
            # c near b, 57 to 62 below it (a sticky part), or anywhere below.
            def near(lo, hi):
                return s.band(max(-9999, lo), max(-9999, min(9999, hi)))
            x = s.any(-60, 60) if k < 4 else s.band(9990, 9999) if k == 4 else s.band(-9930, -9900)
            y = near(x.e - 3, x.e + 3) if k % 2 == 0 else near(x.e - 62, x.e - 57)
            z = [near(y.e - 3, y.e + 3), near(y.e - 62, y.e - 57), near(y.e - 130, y.e)][k % 3]
            out.append((x, y, z) if k < 3 else (z, x, y))
        elif fn == "powi":
            if k == 0:
                x, n = s.band(-3, 3), r.randint(-60, 60)
            elif k == 1:
                x, n = s.near(1, 10, 57), r.choice([1, -1]) * r.randint(10 ** 6, 10 ** 18)
            elif k == 2:
                x, n = s.band(-20, 20), r.randint(-2000, 2000)
            elif k == 3:  # near the range's ends
                x = s.band(0, 2, False)
                lx = mpmath.log10(x.mp())
                n = int(mpmath.nint((10000 if r.random() < 0.5 else -9999) / lx)) if lx else 7
                n += r.randint(-2, 2)
            elif k == 4:
                x, n = s.any(), r.choice([2, 3, -1, -2, 5, 10])
            else:
                x, n = s.near(1, 30, 57), r.choice([1, -1]) * r.randint(10 ** 15, 2 ** 63 - 1)
            out.append((x, n))
        else:
            raise KeyError(fn)
    return out


def random_cases(fn):
    s = Sampler(fn)
    kind = cr.FUNCTIONS[fn][0]
    if fn in ("tgamma", "lgamma"):
        return [(gamma_band(s, fn, i),) for i in range(2 * RANDOM_PER_FUNCTION)]
    if kind == "unary":
        return bands_unary(s, fn)
    if kind == "binary":
        return bands_binary(s, fn)
    return bands_other(s, fn)


def D(s):
    return dec(s)


MAXV = Dec(False, M58 - 1, 9999)
MINV = Dec(False, M57, -9999)
ONE_ULP_ABOVE_1 = Dec(False, M57 + 1, 0)


def exact_cases(fn):
    """The exact results the contract names, and exact ties."""
    c = {
        "add": [(D(1), D("5e-58")), (D(1), D("-5e-58")), (D("9.5"), D("5e-57")), (D("1e-9999"), D("-1e-9999")),
                (D(3), D(-3)), (D("0.1"), D("0.2")), (D(0), D(0)), (MAXV, -MAXV), (D(M58 - 1), D(1)),
                (D(M58 - 1), D("0.5")), (D(-(M58 - 1)), D("-0.5")), (D(1), D("-1e-9999")), (D(M58 - 2), D("1.5"))],
        "sub": [(D(1), D("5e-58")), (D(1), D(1)), (D("1e-9999"), D("1e-9999")), (D(1), D("0.5e-57")),
                (D(-1), D("5e-58")), (D("2e-9999"), D("1e-9999")), (MAXV, MAXV), (D(M58 - 1), D("-0.5"))],
        "mul": [(D(5), D(3 * M57 + 1)), (D(5), D(3 * M57 + 3)), (D(-5), D(3 * M57 + 1)), (D(2), D(5)), (D(0), D(7)),
                (D("0.5"), D(M58 - 1)), (D("1e-5000"), D("1e-4999")), (D("1e5000"), D("1e4999")),
                (D("1e-5000"), D("1e-5000")), (D("5e-5000"), D("1e-5000")), (D("5e-5000"), D("1.0000000001e-5000")),
                (D("1e5000"), D("1e5000")), (D(-1), MAXV)],
        "div": [(D(1), D(4)), (D(1), D(3)), (D(3 * M57 + 1), D(2)), (D(3 * M57 + 1), D(-2)), (D(10), D(5)),
                (D(1), D(0)), (D(-1), D(0)), (D(0), D(0)), (D(0), D(5)), (D("1e-5000"), D("1e5000")),
                (D("1e5000"), D("1e-5000")), (D(1), D(8)), (D(M58 - 1), D(20)), (D("1e-9999"), D(2))],
        "fma": [(D(3), D(5), D(-15)), (D(2), D(5), D("5e-57")), (D(M58 - 1), D(M58 - 1), D(0)),
                (D(M58 - 1), D(M58 - 1), D(-(M58 - 1) ** 2 // 10 ** 58 * 10 ** 58)), (D(0), D(5), D(7)),
                (D("1e-5000"), D("1e-5000"), D(0)), (D("1e5000"), D("1e5000"), D(-1)), (D(7), D("1e-5000"), D("-7e-5000")),
                (D(1 + 10 ** -28), D(1 - Fraction(1, 10 ** 28)), D(-1)), (D(5), D(3 * M57 + 1), D(0))],
        "sqrt": [(D(4),), (D("6.25"),), (D(0),), (D("1e-9998"),), (D("1e-9999"),), (D(M58 - 1),), (D(2),),
                 (D((10 ** 29 - 1) ** 2),), (D(Fraction(9, 10 ** 9998)),), (D(-4),), (D("0.01"),), (MAXV,),
                 (D(1 + Fraction(1, 10 ** 57)),), (D(1 - Fraction(1, 10 ** 57)),)],
        "cbrt": [(D(27),), (D(-27),), (D(0),), (D("1e-9999"),), (D("0.001"),), (D("3.375"),), (D(-8),), (D(2),),
                 (MAXV,), (D((10 ** 19 - 3) ** 3),), (D(1 - Fraction(1, 10 ** 57)),)],
        "hypot3": [(D(1), D(2), D(2)), (D(2), D(3), D(6)), (D(-1), D(4), D(8)), (D(0), D(3), D(4)), (D(0), D(0), D(0)),
                   (D(0), D(0), D(-7)), (D(3), D(4), D("1e-80")), (D(3), D(4), D("1e-200")), (D(1), D("1e-59"), D("1e-59")),
                   (D(1), D("1e-60"), D("1e-60")), (MAXV, MAXV, MAXV), (D("1e-9999"), D("1e-9999"), D("1e-9999")),
                   (D("2e-9999"), D("3e-9999"), D("6e-9999")), (D(1), D(1), D(1)), (D(5), D(12), D(84)),
                   # 3 j, 4 j with 5 j a tie at the 59th digit, moved off it by a c far below
                   (D(Fraction(3 * (2 * M57 + 1), 10 ** 58)), D(Fraction(4 * (2 * M57 + 1), 10 ** 58)), D("1e-100")),
                   (D(Fraction(-3 * (2 * M57 + 1), 10 ** 58)), D(Fraction(4 * (2 * M57 + 1), 10 ** 58)), D(0))],
        "hypot": [(D(3), D(4)), (D(-3), D(4)), (D(0), D(0)), (D(0), D(-7)), (D(5), D(12)), (MAXV, MAXV), (MAXV, D(1)),
                  (D("1e-9999"), D("1e-9999")), (D(1), D("1e-30")), (D(1), D("1e-5000")), (D("3e-9999"), D("4e-9999"))],
        "exp": [(D(0),), (D(1),), (D(-1),), (D(1e-60),), (D("-1e-60"),), (D("1e-9999"),), (D("-1e-9999"),)],
        "expm1": [(D(0),), (D("1e-9999"),), (D("-1e-9999"),), (D("1e-30"),), (D(-1000),), (D("1e-57"),)],
        "exp2": [(D(0),), (D(10),), (D(-1),), (D(-83),), (D(-84),), (D(192),), (D(193),), (D(-82),), (D(100),),
                 (D(-1000),), (D(33219),), (D(33220),), (D(-33216),), (D(-33215),), (D("0.5"),)],
        "exp10": [(D(0),), (D(3),), (D(-9999),), (D(9999),), (D(10000),), (D(-10000),), (D("0.5"),), (D(-1),)],
        "ln": [(D(1),), (D(0),), (D(-1),), (D(10),), (ONE_ULP_ABOVE_1,), (D(1 - Fraction(1, 10 ** 58)),)],
        "log1p": [(D(0),), (D(-1),), (D(-2),), (D("1e-9999"),), (D("-1e-9999"),), (D("1e-57"),)],
        "log2": [(D(1),), (D(1024),), (D(2),), (D("0.5"),), (D("0.125"),), (D(2 ** 190),), (D(Fraction(1, 2 ** 82)),),
                 (D(0),), (D(-2),), (D(3),), (D(2 ** 192),), (ONE_ULP_ABOVE_1,)],
        "log10": [(D(1),), (D(1000),), (D("1e-9999"),), (D("1e9999"),), (D("0.01"),), (D(0),), (D(-10),), (D(2),),
                  (ONE_ULP_ABOVE_1,)],
        "pow": [(D(2), D(10)), (D(4), D("0.5")), (D(8), D(Fraction(1, 3)) if False else D("0.5")), (D(0), D(0)),
                (D(0), D(2)), (D(0), D(-2)), (D(-2), D(3)), (D(-2), D("0.5")), (D(-8), D(-1)), (D(1), D("1e9999")),
                (D(-1), D("1e9999")), (D("0.25"), D("-1.5")), (D(16), D("0.25")), (D(32), D("0.2")),
                (D(2), D(-83)), (D(5), D(83)), (D(10), D(10000)), (D(10), D(-9999)), (D(10), D(-10000)),
                (D(2), D("0.5")), (D("6.25"), D("1.5")), (D("1e-9999"), D(-1)), (D(7), D(0)), (D(-3), D(-2)),
                (D(M58 - 1), D(2)), (D(3), D(121))],
        "powi": [(D(2), 10), (D(2), -83), (D(5), 83), (D(-2), 3), (D(-1), 2 ** 63 - 1), (D(-1), -(2 ** 63)),
                 (D(1), -(2 ** 63)), (D(0), 0), (D(0), 5), (D(0), -5), (D(7), 0), (D(10), 9999), (D(10), 10000),
                 (D(10), -9999), (D(10), -10000), (D(3), 121), (D(M58 - 1), 2), (D(-1), 0), (D("0.5"), -33219),
                 (D(2), 2 ** 62), (D(2), -(2 ** 62)), (D(-2), 2 ** 62 + 1)],
        "sinh": [(D(0),), (D("1e-9999"),), (D("-1e-9999"),), (D("1e-30"),)],
        "cosh": [(D(0),), (D("1e-9999"),), (D("1e-30"),)],
        "tanh": [(D(0),), (D("1e-9999"),), (D(100),), (D(-100),), (D("1e9999"),)],
        "coth": [(D(0),), (D(100),), (D("1e-9999"),), (D("1e9999"),)],
        "sech": [(D(0),), (D("1e-9999"),), (D("1e-30"),)],
        "csch": [(D(0),), (D("1e-9999"),), (D("-1e-9999"),), (D("1e9999"),)],
        "asinh": [(D(0),), (D("1e-9999"),), (D("-1e-30"),), (D("1e9999"),)],
        "acosh": [(D(1),), (D(0),), (D("0.5"),), (ONE_ULP_ABOVE_1,), (D("1e9999"),)],
        "atanh": [(D(0),), (D(1),), (D(-1),), (D(2),), (D("1e-9999"),), (D(1 - Fraction(1, 10 ** 58)),)],
        "acoth": [(D(1),), (D(-1),), (D("0.5"),), (D(0),), (D("1e9999"),), (ONE_ULP_ABOVE_1,)],
        "asech": [(D(1),), (D(0),), (D(-1),), (D(2),), (D("1e-9999"),), (D(1 - Fraction(1, 10 ** 58)),)],
        "acsch": [(D(0),), (D("1e9999"),), (D("-1e9999"),), (D("1e-9999"),)],
        "asin": [(D(0),), (D(1),), (D(-1),), (D(2),), (D("1e-9999"),), (D("-1e-30"),), (D("1e-31"),),
                 (D("0.5"),), (D(1 - Fraction(1, 10 ** 58)),), (D(-1 + Fraction(1, 10 ** 58)),)],
        "acos": [(D(0),), (D(1),), (D(-1),), (D(-2),), (D("1e-9999"),), (D("-1e-200"),), (D("0.5"),),
                 (D(1 - Fraction(1, 10 ** 58)),), (D(-1 + Fraction(1, 10 ** 58)),)],
        "acot": [(D(0),), (D(1),), (D(-1),), (D("1e-9999"),), (D("1e5"),), (D("-1e60"),), (D("1e59"),),
                 (D("1e9999"),), (D("-1e9999"),), (D(10),)],
        "erf": [(D(0),), (D("1e-9999"),), (D("-1e-9999"),), (D("1e-30"),), (D(1),), (D(-1),), (D(12),),
                (D("11.99"),), (D(27),), (D("1e9999"),), (D("-1e9999"),), (D("0.999"),), (D("1.125"),), (D(2),)],
        "erfc": [(D(0),), (D("1e-9999"),), (D("-1e-9999"),), (D("1e-61"),), (D("-1e-61"),), (D("1e-62"),),
                 (D(1),), (D(-1),), (D(12),), (D(-12),), (D("-11.99"),), (D(27),), (D("26.99"),), (D(152),),
                 (D("151.99"),), (D("151.7"),), (D("151.8"),), (D("1e9999"),), (D("-1e9999"),), (D("1.125"),),
                 (D(2),), (D("0.999"),)],
        "atan2": [(D(0), D(1)), (D(0), D(-1)), (D(0), D(0)), (D(1), D(0)), (D(-1), D(0)), (D(1), D(1)),
                  (D(-1), D(-1)), (D(1), D(-1)), (D("1e-9999"), D("1e9999")), (D("-1e-9999"), D("1e9999")),
                  (D("1e-9999"), D("-1e9999")), (D("1e9999"), D("1e-9999")), (D("5e-9939"), D("1e61")),
                  (D(1), D("1e61")), (D(-3), D("1e62")), (D(1), D("1e5")), (D(1), D("1e6")), (D(1), D(3)),
                  (D(1e-30), D(1)), (D(2), D("-1e-9999")), (D(0), D("1e-9999")), (D(0), D("-1e-9999"))],
        "asec": [(D(1),), (D(-1),), (D(0),), (D("0.5"),), (D(2),), (D(-2),), (ONE_ULP_ABOVE_1,),
                 (-ONE_ULP_ABOVE_1,), (D("1e9999"),), (D("-1e9999"),), (D("1e290"),), (D(10),)],
        "acsc": [(D(1),), (D(-1),), (D(0),), (D("-0.5"),), (D(2),), (D(-2),), (ONE_ULP_ABOVE_1,),
                 (D("1e5"),), (D("99999"),), (D("1e59"),), (D("1e60"),), (D("-1e60"),), (D("1e9999"),),
                 (D("-1e9999"),), (D(10),)],
        "sin": [(D(0),), (D("1e-9999"),), (D("-1e-30"),), (D("1e-31"),), (D("1e9999"),), (D(1),), (D(-10),),
                (D("1e22"),), (D("1e-5"),), (D("9.99e-6"),)],
        "cos": [(D(0),), (D("1e-9999"),), (D("1e-30"),), (D("-1e-31"),), (D(1),), (D("1e22"),), (D("1e9999"),)],
        "tan": [(D(0),), (D("1e-9999"),), (D("-1e-30"),), (D("1e-31"),), (D(1),), (D("1e9999"),)],
        "cot": [(D(0),), (D("1e-9999"),), (D("-1e-60"),), (D("1e-61"),), (D(1),), (D("1e-5"),), (D("1e9999"),)],
        "sec": [(D(0),), (D("1e-9999"),), (D("1e-30"),), (D("1e-31"),), (D(1),), (D("1e9999"),)],
        "csc": [(D(0),), (D("1e-9999"),), (D("1e-60"),), (D("-1e-61"),), (D(1),), (D("1e9999"),)],
        "sinpi": [(D(0),), (D(1),), (D("0.5"),), (D("-0.5"),), (D("1.5"),), (D(2),), (D(3),), (D("1e57"),),
                  (D(M58 - 1),), (D("1e9999"),), (D("0.25"),), (D("1e-9999"),), (D("123456789.5"),),
                  (D("-2.5"),)],
        "cospi": [(D(0),), (D("0.5"),), (D(1),), (D("1.5"),), (D(-1),), (D(2),), (D(M58 - 1),), (D("1e57"),),
                  (D("0.25"),), (D("7.5"),), (D("1e-9999"),), (D("1e9999"),)],
        "tanpi": [(D(0),), (D("0.25"),), (D("-0.25"),), (D("0.75"),), (D("0.5"),), (D("-0.5"),), (D("1.5"),),
                  (D("2.5"),), (D(1),), (D("1.25"),), (D("-1.75"),), (D("1e9999"),), (D("1e-9999"),),
                  (D(M58 - 1),), (D(Fraction(M58 - 1, 2)),)],
        "atan": [(D(0),), (D(1),), (D(-1),), (D("1e-9999"),), (D("-1e-30"),), (D("1e-31"),), (D("1e9999"),),
                 (D("-1e9999"),), (D("1e289"),), (D("1e290"),), (D(10),), (D("1e-5"),), (D("9.99e-6"),)],
        "tgamma": [(D(1),), (D(2),), (D(3),), (D(10),), (D(25),), (D(26),), (D(27),), (D(30),), (D(50),), (D(100),),
                   (D(101),), (D(171),), (D(3249),), (D(3250),), (D(3300),), (D(0),), (D(-1),), (D(-2),), (D(-3),),
                   (D("-1e56"),), (D("-1e9999"),), (D("0.5"),), (D("-0.5"),), (D("1e-9999"),), (D("-1e-9999"),),
                   (D("1e-121"),), (D("1e-122"),), (D("-1e-122"),), (D("1e-60"),), (D("3300.5"),), (D("-3300.5"),),
                   (D("-3299.5"),), (MAXV,), (D(1 - Fraction(1, 10 ** 58)),), (ONE_ULP_ABOVE_1,)],
        "lgamma": [(D(1),), (D(2),), (D(3),), (D(0),), (D(-1),), (D(-2),), (D("-1e56"),), (D("0.5"),), (D("-0.5"),),
                   (D("1e-9999"),), (D("-1e-9999"),), (D("1e9999"),), (ONE_ULP_ABOVE_1,),
                   (D(1 - Fraction(1, 10 ** 58)),), (D(2 + Fraction(1, 10 ** 57)),), (D(2 - Fraction(1, 10 ** 57)),),
                   (D(1 + Fraction(1, 64)),), (D(1 - Fraction(1, 64)),), (D(2 + Fraction(1, 64)),),
                   (D(2 - Fraction(1, 64)),), (D(Fraction(1, 64)),), (D(-Fraction(1, 64)),), (D(40),), (D(100),)],
    }
    return c[fn]


ERROR_ARG = "02:+0." + "0" * 57 + "E+0000"
DR_MAX_ARG = "20:" + MAXV.form()
DR_NEG_MAX_ARG = "A0:" + (-MAXV).form()


def special_rows(fn):
    """Marked operands: an error operand gives the error zero; DR_MAX's mark
    is ignored and its value used."""
    kind = cr.FUNCTIONS[fn][0]
    rows = []
    one = dec(1) if fn not in ("acosh",) else dec(2)
    if fn in ("atanh", "asech"):
        one = dec("0.5")
    if kind == "unary":
        rows.append(([ERROR_ARG], cr.invalid()))
        rows.append(([DR_MAX_ARG], cr.evaluate(fn, [MAXV])))
        rows.append(([DR_NEG_MAX_ARG], cr.evaluate(fn, [-MAXV])))
    elif kind == "binary":
        rows.append(([ERROR_ARG, arg_text(one)], cr.invalid()))
        rows.append(([arg_text(one), ERROR_ARG], cr.invalid()))
        rows.append(([DR_MAX_ARG, arg_text(dec("1e-9999"))], cr.evaluate(fn, [MAXV, dec("1e-9999")])))
    elif kind == "ternary":
        for i in range(3):
            a = [arg_text(one)] * 3
            a[i] = ERROR_ARG
            rows.append((a, cr.invalid()))
        rows.append(([DR_MAX_ARG, arg_text(dec(2)), DR_NEG_MAX_ARG], cr.evaluate(fn, [MAXV, dec(2), -MAXV])))
    else:
        rows.append(([ERROR_ARG, "3"], cr.invalid()))
        rows.append(([DR_MAX_ARG, "1"], cr.evaluate(fn, [MAXV, 1])))
        rows.append(([DR_NEG_MAX_ARG, "-1"], cr.evaluate(fn, [-MAXV, -1])))
    return rows


def read_hard():
    path = os.path.join(DATA, "hard_arguments.txt")
    out = {}
    if not os.path.exists(path):
        return out
    with open(path) as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            t = line.split()
            fn = t[0]
            args = [int(a) if ":" not in a else dec(a[3:]) for a in t[1:] if not a.startswith("d=")]
            out.setdefault(fn, []).append(tuple(args))
    return out


def arith_rows(fn):
    """The rows of tools/cr_arith_cases.py's cases of fn (none for a function
    it does not cover), each checked against its own exact rounding in the
    mode it was drawn for; a case drawn for an unknown mode is left to the
    tests of the mode check (tests/cr/test_cr_finish.cpp)."""
    rows, seen = [], set()
    for kind, op, ops, mode in arith.cases():
        if op != fn or mode not in cr.MODES:
            continue
        key = (kind,) + tuple(o.text() if isinstance(o, arith.Rec) else str(o) for o in ops)
        if any(isinstance(o, arith.Rec) and o.flags & arith.MARK_ERROR for o in ops):
            res = cr.invalid()
        else:
            res = cr.evaluate(fn, [Dec(o.neg, o.coef, o.exp) if isinstance(o, arith.Rec) else o for o in ops])
        own = arith.result(op, mode, ops)
        assert res[cr.MODES.index(mode)] == own, (op, mode, key, res, own)
        if key not in seen:
            seen.add(key)
            rows.append((kind, list(key[1:]), res))
    return rows


TRIG_REDUCED = ("sin", "cos", "tan", "cot", "sec", "csc")
WORST_REDUCTIONS = 6


def reduction_worst_cases():
    """The arguments closest to a multiple of pi/2 over the whole range
    (tools/search_trig_reduction.py) and their neighbours one unit away,
    each also negated."""
    import search_trig_reduction as st
    out = []
    for _, e, m, _ in st.worst_arguments(st.search(), WORST_REDUCTIONS):
        for dm in (0, -1, 1):
            x = Dec(False, m + dm, e)
            out += [(x,), (-x,)] if dm == 0 else [(x,)]
    return out


def row(fn, kind, args_text, results):
    return "%s %s %s = %s" % (fn, kind, " ".join(args_text), " ".join("%s %02X" % r for r in results))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else DATA
    os.makedirs(out_dir, exist_ok=True)
    hard = read_hard()
    only = sys.argv[2:] or cr.ORDER
    if any(fn in TRIG_REDUCED for fn in only):
        worst = reduction_worst_cases()
        for fn in TRIG_REDUCED:
            hard[fn] = worst + hard.get(fn, [])
    for fn in only:
        lines = ["# made by tools/gen_cr_cases.py (mpmath %s, seed %d, hard arguments from "
                 "tests/data/cr/hard_arguments.txt); rows: function kind arguments = (record flags) in the modes "
                 "half_even half_up half_down toward_zero away_from_zero floor ceiling" % (mpmath.__version__, SEED)]
        for kind, cases in (("exact", exact_cases(fn)), ("hard", hard.get(fn, [])), ("random", random_cases(fn))):
            seen = set()
            for args in cases:
                key = tuple(arg_text(a) for a in args)
                if key in seen:
                    continue
                seen.add(key)
                res = cr.evaluate(fn, list(args))
                k = "special" if kind == "exact" and res[0][1] & 0x0F else kind
                lines.append(row(fn, k, key, res))
        for args_text, results in special_rows(fn):
            lines.append(row(fn, "special", args_text, results))
        for kind, args_text, results in arith_rows(fn):
            lines.append(row(fn, kind, args_text, results))
        with open(os.path.join(out_dir, fn + ".txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
        print("%s: %d rows" % (fn, len(lines) - 1), file=sys.stderr)


if __name__ == "__main__":
    main()
