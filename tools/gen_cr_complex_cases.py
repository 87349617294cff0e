#!/usr/bin/python3
"""Writes the cases of the correctly rounded complex functions,
tests/data/cr/cx_<function>.txt: arguments and, in each of the seven modes,
each part of the result rounded once from its exact value, with the flags
the call raises (both parts' flags together). The rounding of each part is
decided by tools/cr_oracle.py (exact fractions where the part is rational,
mpmath at a growing precision otherwise). Run with Debian's interpreter:

    tools/ensure-deps python3-mpmath python3-gmpy2
    /usr/bin/python3 tools/gen_cr_complex_cases.py [output directory]

Rows, one case a line:
    cx_<function> kind re im [re im] = re-record im-record flags  (seven times)
  kind      random  drawn over exponent bands, with parts of far apart sizes
            axis    one part zero or far below the other (near the axes)
            cancel  products that cancel (mul), quotients near the axes (div)
            exact   exact results: Gaussian integers, exact roots and ties
            special zero divisors, overflow, underflow, marked operands
  records   "FF:" + the 66-character text form; abs and arg write their one
            record twice (real and imaginary places hold the same);
The faithful functions (log, log10) write instead, per part, the two
records next to the exact value (the same twice where it is representable):
    cx_<function> kind re im = re-below re-above im-below im-above
  the modes in the order half_even half_up half_down toward_zero
  away_from_zero floor ceiling.

Deterministic: each function draws from its own generator seeded with SEED
and its name.
"""
import os
import random
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mpmath  # noqa: E402

import cr_oracle as cr  # noqa: E402
from cr_oracle import Dec, M57, M58, dec  # noqa: E402

SEED = 20270103
RANDOM_PER_FUNCTION = 150
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "tests", "data", "cr")

ZERO = Dec(False, 0, 0)
ERROR_ARG = "02:+0." + "0" * 57 + "E+0000"


def arg_text(a):
    if isinstance(a, str):
        return a
    flags = (0x80 if a.neg else 0) | (0x40 if a.e < 0 and a.m else 0)
    return "%02X:%s" % (flags, a.form())


# --- the parts of each function, as seven (record, flags) each ---------------


def frac_part(v):
    return cr.finish_fraction(v)


def cx_add(a, b, c, d):
    return frac_part(a.frac() + c.frac()), frac_part(b.frac() + d.frac())


def cx_sub(a, b, c, d):
    return frac_part(a.frac() - c.frac()), frac_part(b.frac() - d.frac())


def cx_mul(a, b, c, d):
    A, B, C, D = a.frac(), b.frac(), c.frac(), d.frac()
    return frac_part(A * C - B * D), frac_part(A * D + B * C)


def cx_div(a, b, c, d):
    A, B, C, D = a.frac(), b.frac(), c.frac(), d.frac()
    n = C * C + D * D
    if n == 0:
        if A == 0 and B == 0:
            return cr.invalid(), cr.invalid()
        part = lambda x: frac_part(Fraction(0)) if x.m == 0 else cr.pole(x.neg)  # noqa: E731
        return part(a), part(b)
    return frac_part((A * C + B * D) / n), frac_part((B * C - A * D) / n)


def cx_abs(a, b):
    r = cr.f_hypot(a, b)
    return r, r


def cx_sqrt(a, b):
    X, Y = a.frac(), b.frac()
    if Y == 0:
        if X >= 0:
            return cr.f_sqrt(a), frac_part(Fraction(0))
        return frac_part(Fraction(0)), cr.f_sqrt(-a)
    s2 = X * X + Y * Y
    r = cr.exact_root(s2, 2)
    big_exact = cr.exact_root((r + abs(X)) / 2, 2) if r is not None else None
    if big_exact is not None:
        big = frac_part(big_exact)
        small_v = abs(Y) / (2 * big_exact)
        small_neg = X >= 0 and Y < 0
        small = frac_part(-small_v if small_neg else small_v)
        big_neg = X < 0 and Y < 0
        big = frac_part(-big_exact if big_neg else big_exact)
    else:
        def big_f(p):
            x, y = cr.mp_of(a, p), cr.mp_of(b, p)
            return mpmath.sqrt((mpmath.hypot(x, y) + abs(x)) / 2)

        def small_f(p):
            y = cr.mp_of(b, p)
            return abs(y) / (2 * big_f(p))

        big_neg = X < 0 and Y < 0
        small_neg = X >= 0 and Y < 0
        big = cr.finish_numeric(lambda p: -big_f(p) if big_neg else big_f(p))
        small = cr.finish_numeric(lambda p: -small_f(p) if small_neg else small_f(p))
    return (big, small) if X >= 0 else (small, big)


def cx_arg(a, b):
    if b.m == 0 and not a.neg:
        r = frac_part(Fraction(0))
    else:
        r = cr.finish_numeric(lambda p: mpmath.atan2(cr.mp_of(b, p), cr.mp_of(a, p)))
    return r, r


# --- faithful parts: the two records next to the exact value -----------------


def neighbours(v, exact=None):
    """The records just below and just above the value v (a function of the
    working precision in digits, evaluated at a growing precision until its
    58-digit neighbours are certain; or exact: a Fraction known exactly),
    both the same when the value is representable."""
    if exact is not None:
        if exact == 0:
            return cr.ZERO_FORM, cr.ZERO_FORM
        n, m, e, status = cr.classify(exact)
        if status == 0:
            r = cr.record(n, m, e)
            return r, r
    else:
        for dps in (700, 3000, 12000, 24000):
            with mpmath.workdps(dps):
                x = v(dps)
                if x == 0:
                    raise ValueError("an exact zero must be given exactly")
                n = x < 0
                a = abs(x)
                e = int(mpmath.floor(mpmath.log10(a)))
                m = int(mpmath.floor(a * mpmath.mpf(10) ** (57 - e)))
                if m >= M58:
                    m, e = m // 10, e + 1
                if m < M57:
                    m, e = int(mpmath.floor(a * mpmath.mpf(10) ** (58 - e))), e - 1
                frac = a * mpmath.mpf(10) ** (57 - e) - m
                if mpmath.mpf(10) ** -(dps - 100) < frac < 1 - mpmath.mpf(10) ** -(dps - 100):
                    break
        else:
            raise AssertionError("too close to a record")
    if e > cr.EMAX:  # beyond the range: the largest finite value and the saturated one
        a, b = cr.record(n, cr.MAX_M, cr.EMAX), cr.record(n, cr.MAX_M, cr.EMAX, 0x20)
        return (a, b) if not n else (b, a)
    if e < cr.EMIN:  # below 1E-9999: the range rule's two records, 0 and 1E-9999
        return (cr.ZERO_FORM, cr.record(n, M57, cr.EMIN)) if not n else (cr.record(n, M57, cr.EMIN), cr.ZERO_FORM)
    lo = cr.record(n, m, e)
    up = m + 1
    hi = cr.record(n, M57, e + 1) if up == M58 else cr.record(n, up, e)
    return (lo, hi) if not n else (hi, lo)


def high(f):
    return lambda dps: f()


def cx_log_parts(a, b, ten):
    X, Y = a.frac(), b.frac()
    if X == 0 and Y == 0:
        return None
    s2 = X * X + Y * Y
    L = (lambda: mpmath.log(10)) if ten else (lambda: 1)
    # ln|z| exact only at |z| = 1 (0) and, for log10, at |z|^2 = 10^(2k) (k)
    re_exact = None
    if s2 == 1:
        re_exact = Fraction(0)
    elif ten:
        k = cr.decade(s2)
        if Fraction(10) ** k == s2:  # |z|^2 = 10^k: log10 |z| = k / 2
            re_exact = Fraction(k, 2)
    re = neighbours(None, re_exact) if re_exact is not None else neighbours(
        high(lambda: (mpmath.log1p(mpmath.mpf((s2 - 1).numerator) / (s2 - 1).denominator) if abs(s2 - 1) < Fraction(1, 2)
                      else mpmath.log(mpmath.mpf(s2.numerator) / s2.denominator)) / (2 * L())))
    if Y == 0 and X > 0:
        im = neighbours(None, Fraction(0))
    else:
        im = neighbours(high(lambda: mpmath.atan2(b.mp(), a.mp()) / L()))
    return re, im


def mpq(f):
    return mpmath.mpf(f.numerator) / f.denominator


def cx_atanh_parts(a, b):
    """atanh(x + iy) by the formulas of cr/complex_atanh.cpp, exactly."""
    X, Y = a.frac(), b.frac()
    P = (1 + X) ** 2 + Y * Y
    D = (1 - X) ** 2 + Y * Y
    if X == 0:
        re = neighbours(None, Fraction(0))
    elif D == 0 or P == 0:
        p = cr.pole(P == 0)[0][0]
        re = (p, p)
    else:
        r = 4 * X / D
        re = neighbours(high(lambda: (mpmath.log1p(mpq(r)) if abs(r) < Fraction(1, 2) else mpmath.log(mpq(P)) - mpmath.log(mpq(D))) / 4))
    B = 1 - X * X - Y * Y
    if Y == 0:
        im = neighbours(high(lambda: mpmath.pi / 2)) if B < 0 else neighbours(None, Fraction(0))
    else:
        im = neighbours(high(lambda: mpmath.atan2(mpq(2 * Y), mpq(B)) / 2))
    return re, im


def mirror_pair(p):
    """The two neighbours of -v from those of v."""
    def neg(rec):
        if rec == cr.ZERO_FORM:
            return rec
        f = int(rec[:2], 16) ^ 0x80
        return "%02X:%s%s" % (f, "-" if rec[3] == "+" else "+", rec[4:])
    return (neg(p[1]), neg(p[0]))


def cx_atan_parts(a, b):
    u, v = cx_atanh_parts(-b, a)
    return v, mirror_pair(u)


def cx_entire(fn):
    """exp, sin, cos, sinh, cosh: both parts from mpmath at a growing
    precision, the exact zeros and the exact 1 at z = 0 given exactly."""
    f = {"exp": mpmath.exp, "sin": mpmath.sin, "cos": mpmath.cos, "sinh": mpmath.sinh, "cosh": mpmath.cosh,
         "tan": mpmath.tan, "tanh": mpmath.tanh}[fn]
    zero_re = {"exp": lambda x, y: False, "sin": lambda x, y: x == 0, "cos": lambda x, y: False,
               "sinh": lambda x, y: x == 0, "cosh": lambda x, y: False, "tan": lambda x, y: x == 0,
               "tanh": lambda x, y: x == 0}[fn]
    zero_im = {"exp": lambda x, y: y == 0, "sin": lambda x, y: y == 0, "cos": lambda x, y: x == 0 or y == 0,
               "sinh": lambda x, y: y == 0, "cosh": lambda x, y: x == 0 or y == 0, "tan": lambda x, y: y == 0,
               "tanh": lambda x, y: y == 0}[fn]

    def parts(a, b):
        X, Y = a.frac(), b.frac()
        if X == 0 and Y == 0:
            one = Fraction(0) if fn in ("sin", "sinh", "tan", "tanh") else Fraction(1)
            return neighbours(None, one), neighbours(None, Fraction(0))
        if fn in ("tan", "tanh"):
            h = Y if fn == "tan" else X  # the hyperbolic argument
            if abs(h) >= 10 ** 6:
                # tanh: +-1 less a hair below 10^-800000, the other part below it
                one = cr.record(h < 0, M57, 0)
                below = cr.record(h < 0, M58 - 1, -1)
                lo_hi = (below, one) if h > 0 else (one, below)
                t = X if fn == "tan" else Y
                with mpmath.workdps(100):
                    sg = mpmath.sin(2 * mpq(t))
                tiny = (cr.ZERO_FORM, cr.ZERO_FORM) if t == 0 else neighbours(lambda dps: sg * mpmath.mpf(10) ** -900000)
                if fn == "tanh":
                    return lo_hi, tiny
                return tiny, lo_hi
        val = lambda dps: f(mpmath.mpc(a.mp(), b.mp()))  # noqa: E731
        re = neighbours(None, Fraction(0)) if zero_re(X, Y) else neighbours(lambda dps: val(dps).real)
        im = neighbours(None, Fraction(0)) if zero_im(X, Y) else neighbours(lambda dps: val(dps).imag)
        return re, im
    return parts


def entire_cases(fn):
    s = Sampler(fn)
    trig_first = fn in ("sin", "cos", "tan")  # the real part is the trigonometric argument

    def pair(e_trig, e_hyp):
        t = Dec(s.r.random() < 0.5, s.mant(), e_trig)
        h = Dec(s.r.random() < 0.5, s.mant(), e_hyp)
        return [t, h] if trig_first else [h, t]

    out = []
    for _ in range(RANDOM_PER_FUNCTION):
        k = s.r.random()
        if k < 0.6:
            out.append(("random", pair(s.r.randint(-20, 3), s.r.randint(-20, 3))))
        elif k < 0.8:
            out.append(("random", pair(s.r.randint(-300, 300), s.r.randint(-9990, 3))))
        else:
            out.append(("axis", pair(s.r.randint(-9990, -30), s.r.randint(-3, 3)) if s.r.random() < 0.5
                        else pair(s.r.randint(-3, 3), s.r.randint(-9990, -30))))
    # next to the zeros of the trigonometric factor: multiples of pi/2
    with mpmath.workdps(100):
        for k in (1, 2, 3, 10, 355, 10 ** 10):
            t = dec(Fraction(mpmath.nstr(k * mpmath.pi / 2, 70)))
            out.append(("zeros", pair(0, 0)[:0] + ([t, dec("0.5")] if trig_first else [dec("0.5"), t])))
    # the range's ends: the exponential factor past overflow and underflow
    for h in (("700.5", "-700.5", "5000", "1e7", "-1e7") if fn in ("tan", "tanh") else
              ("23025.8", "23026", "-23030", "1e7", "-1e7", "700.5")):
        t = dec("0.7")
        out.append(("range", [t, dec(h)] if trig_first else [dec(h), t]))
    for x, y in ((0, 0), (0, 1), (1, 0), (0, "1e-9999"), ("1e-9999", 0), (ZERO, ZERO)):
        out.append(("exact", [dec(x) if not isinstance(x, Dec) else x, dec(y) if not isinstance(y, Dec) else y]))
    out.append(("special", [ERROR_ARG, dec(1)]))
    return out


FAITHFUL = {"exp": (1, cx_entire("exp")), "sin": (1, cx_entire("sin")), "cos": (1, cx_entire("cos")),
            "sinh": (1, cx_entire("sinh")), "cosh": (1, cx_entire("cosh")), "tan": (1, cx_entire("tan")),
            "tanh": (1, cx_entire("tanh")), "atanh": (1, cx_atanh_parts), "atan": (1, cx_atan_parts), "log": (1, lambda a, b: cx_log_parts(a, b, False)), "log10": (1, lambda a, b: cx_log_parts(a, b, True))}
FAITHFUL_SPECIAL = {"log": "log", "log10": "log10"}


def faithful_row(fn, kind, args):
    f = FAITHFUL[fn][1]
    if any(isinstance(a, str) for a in args):
        e = cr.ERROR[0]
        re = im = (e, e)
    else:
        parts = f(*args)
        if parts is None:  # the pole at 0
            p = cr.pole(True)[0][0]
            z = cr.ZERO_FORM
            re, im = (p, p), (z, z)
        else:
            re, im = parts
    return "cx_%s %s %s = %s %s %s %s" % (fn, kind, " ".join(arg_text(a) for a in args), re[0], re[1], im[0], im[1])


def faithful_cases(fn):
    s = Sampler(fn)
    out = []
    for _ in range(RANDOM_PER_FUNCTION):
        k = s.r.random()
        if k < 0.5:
            out.append(("random", list(s.z(-20, 20, 3))))
        elif k < 0.7:
            out.append(("random", list(s.z(-9990, 9990, 100))))
        else:
            out.append(("random", list(s.z(-60, 60, 80))))
    # next to the unit circle: |z|^2 = 1 + delta, delta from 1e-5 to 1e-300
    for k in (5, 6, 10, 20, 29, 30, 40, 57, 58, 60, 80, 116, 150, 300):
        for _ in range(2):
            x = s.r.choice([1, -1]) * Fraction(s.r.randint(1, 10 ** 20), 10 ** 20)
            y2 = 1 - x * x
            with mpmath.workdps(400):
                yv = mpmath.sqrt(mpmath.mpf(y2.numerator) / y2.denominator * (1 + mpmath.mpf(10) ** -k))
                y = dec(Fraction(mpmath.nstr(yv, 120, strip_zeros=False)))
            z = [dec(x), y if s.r.random() < 0.5 else -y]
            out.append(("circle", z if s.r.random() < 0.5 else z[::-1]))
    for k in (20, 40, 57, 58):
        for d in (1, -1):
            out.append(("circle", [dec("0.6"), dec(Fraction(8, 10) + Fraction(d, 10 ** k))]))
            out.append(("circle", [dec(Fraction(-28, 100) + Fraction(d, 10 ** k)), dec("0.96")]))
    for x, y in ((1, "1e-30"), (1, "1e-100"), (1, "1e-250"), ("-1", "3e-260"), ("0.99999999999999999999999999999", 0), ("1.0000000000000000000000000000000000000000000000000000000001", 0),
                 ("0.6", "0.8"), ("-0.8", "0.6"), ("0.28", "-0.96"), (0, 1), (0, -1), (-1, 0)):
        out.append(("circle", [dec(x), dec(y)]))
    # near the axes and on the cut
    for gap in (6, 30, 61, 62, 100, 1000, 19990):
        for _ in range(2):
            a = s.band(-5, 5)
            b = Dec(s.r.random() < 0.5, s.mant(), max(-9999, a.e - gap))
            out.append(("axis", [a, b] if s.r.random() < 0.5 else [b, a]))
    for x in (-2, "-1e-9999", "-9.999999999999999999999999999999999999999999999999999999999e9999", "-0.5", 2, "1.5",
              "1.0000000000000000000000000000000000000000000000000000000001", "-1.0000000000000000000000000000000000000000000000000000000001"):
        out.append(("cut", [dec(x), ZERO]))
        out.append(("cut", [ZERO, dec(x)]))
    # the branch points and poles, and next to them
    for x, y in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, "1e-30"), ("-1", "-1e-300"), ("1e-30", 1), ("0.999999999999999999999999999999", "1e-40")):
        out.append(("branch", [dec(x), dec(y)]))
    for x, y in ((10, 0), (100, 0), ("1e-500", 0), (0, "1e100"), (3, 4), (-3, -4), (6, 8), (1, 3), (-3, "0.1"),
                 ("1e-9999", "3e-9999"), ("3e5000", "-1e5000")):
        out.append(("exact", [dec(x), dec(y)]))
    big = Dec(False, M58 - 1, 9999)
    tiny = Dec(False, M57, -9999)
    for z in ([big, big], [-big, tiny], [tiny, tiny], [tiny, -big], [ZERO, ZERO], [ERROR_ARG, dec(1)]):
        out.append(("special", z))
    return out


FUNCTIONS = {"arg": (1, cx_arg), "add": (2, cx_add), "sub": (2, cx_sub), "mul": (2, cx_mul), "div": (2, cx_div),
             "abs": (1, cx_abs), "sqrt": (1, cx_sqrt)}


def row(fn, kind, args):
    arity, f = FUNCTIONS[fn]
    vals = [a for a in args]
    if any(isinstance(a, str) for a in vals):
        re = im = cr.invalid()
    else:
        re, im = f(*vals)
    out = []
    for k in range(7):
        out.append("%s %s %02X" % (re[k][0], im[k][0], re[k][1] | im[k][1]))
    return "cx_%s %s %s = %s" % (fn, kind, " ".join(arg_text(a) for a in args), " ".join(out))


# --- arguments ----------------------------------------------------------------


class Sampler:
    def __init__(self, name):
        self.r = random.Random("%d:%s" % (SEED, name))

    def mant(self):
        if self.r.random() < 0.15:
            d = self.r.randint(1, 6)
            return self.r.randint(10 ** (d - 1), 10 ** d - 1) * 10 ** (58 - d)
        return self.r.randint(M57, M58 - 1)

    def band(self, lo, hi):
        return Dec(self.r.random() < 0.5, self.mant(), self.r.randint(lo, hi))

    def z(self, lo=-30, hi=30, gap=0):
        """A complex of exponents in [lo, hi], the second part up to gap
        decades below or above the first."""
        a = self.band(lo, hi)
        e = max(-9999, min(9999, a.e + self.r.randint(-gap, gap)))
        return a, Dec(self.r.random() < 0.5, self.mant(), e)


def D(s):
    return dec(s)


def cases(fn):
    s = Sampler(fn)
    arity = FUNCTIONS[fn][0]
    out = []

    def one():
        kind = s.r.random()
        if kind < 0.6:
            return s.z(-20, 20, 3)
        if kind < 0.8:
            return s.z(-9990, 9990, 100)
        return s.z(-60, 60, 80)

    for _ in range(RANDOM_PER_FUNCTION):
        args = list(one())
        if arity == 2:
            args += list(one())
        out.append(("random", args))
    # near the axes: a part far below the other (up to the whole range)
    for gap in (30, 58, 59, 60, 61, 62, 63, 100, 130, 300, 5000, 19990):
        for _ in range(2):
            a = s.band(-5, 5)
            e = max(-9999, a.e - gap)
            b = Dec(s.r.random() < 0.5, s.mant(), e)
            z = [a, b] if s.r.random() < 0.5 else [b, a]
            if arity == 2:
                w = list(s.z(-5, 5, 3)) if s.r.random() < 0.5 else [Dec(False, s.mant(), s.r.randint(-5, 5)), Dec(True, s.mant(), max(-9999, -gap))]
                out.append(("axis", z + w))
            else:
                out.append(("axis", z))
    if fn == "mul":
        # a c - b d cancelling: b d = a c (1 + 10^-k) approximately
        for k in (5, 20, 57, 58, 60, 80, 115, 116, 117, 200):
            a, c = s.band(-3, 3), s.band(-3, 3)
            t = a.frac() * c.frac() * (1 + Fraction(s.r.choice([1, -1]), 10 ** k))
            b = s.band(-3, 3)
            d = dec(t / b.frac())
            out.append(("cancel", [a, b, c, d]))
    if fn == "div":
        # numerator a c + b d cancelling: z nearly i w (the real part small)
        for k in (5, 20, 57, 58, 60, 80, 116, 200):
            c, d = s.z(-3, 3, 2)
            a = dec(-d.frac() * (1 + Fraction(1, 10 ** k)))
            b = c
            out.append(("cancel", [a, b, c, d]))
    # exact cases
    gauss = [(3, 4), (-5, 12), (1, 1), (0, 2), (-7, -24), (2, 0), (0, -3)]
    if arity == 2:
        for (p, q), (u, v) in zip(gauss, gauss[1:] + gauss[:1]):
            out.append(("exact", [D(p), D(q), D(u), D(v)]))
        # z = w k: quotient exactly k, also with the parts far apart
        for k in ("2.5", "-3", "0.125"):
            c, d = D("1.5"), D("7e-200")
            out.append(("exact", [dec(Fraction(k) * c.frac()), dec(Fraction(k) * d.frac()), c, d]))
        out.append(("exact", [D(1), D(1), D(1), D(-1)]))
        out.append(("exact", [D(1), D(0), D(4), D(0)]))
        # ties: the quotient 0.5 ulp off a representable value
        m = M58 - 1
        out.append(("exact", [Dec(False, m, 0), D(0), D(2), D(0)]))
        out.append(("exact", [Dec(False, m, 0), Dec(False, m, 0), Dec(False, m, 0), Dec(False, m, 0)]))
    else:
        for p, q in gauss + [(-3, 4), (-4, 0), (0, 0), (5, 0), ("1e-100", 0), (0, "2e-100"), (0, "-8e10")]:
            out.append(("exact", [D(p), D(q)]))
        # sqrt with exact roots of 59 digits (ties) and far scales
        u = Fraction(M58 + 1, 10 ** 58) + Fraction(5, 10 ** 59)  # 59 digits
        v = Fraction(3, 10)
        x, y = u * u - v * v, 2 * u * v
        xd, yd = dec(x), dec(y)
        if xd.frac() == x and yd.frac() == y:
            out.append(("exact", [xd, yd]))
        for p, q in ((3, 4), (5, 12)):
            for e in (-4999, 4000):
                out.append(("exact", [dec(Fraction(p) * Fraction(10) ** (2 * e)), dec(Fraction(q) * Fraction(10) ** (2 * e))]))
    # specials
    big = Dec(False, M58 - 1, 9999)
    tiny = Dec(False, M57, -9999)
    if arity == 2:
        out.append(("special", [D(1), D(2), ZERO, ZERO]))
        out.append(("special", [D(1), ZERO, ZERO, ZERO]))
        out.append(("special", [ZERO, ZERO, ZERO, ZERO]))
        out.append(("special", [big, big, big, -big]))
        out.append(("special", [tiny, tiny, big, big]))
        out.append(("special", [tiny, ZERO, tiny, tiny]))
        out.append(("special", [ERROR_ARG, D(1), D(1), D(1)]))
        out.append(("special", [D(1), D(1), D(1), ERROR_ARG]))
    else:
        out.append(("special", [big, big]))
        out.append(("special", [-big, tiny]))
        out.append(("special", [tiny, tiny]))
        out.append(("special", [tiny, -big]))
        out.append(("special", [ERROR_ARG, D(1)]))
        out.append(("special", [D(1), ERROR_ARG]))
    return out


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else DATA
    wanted = sys.argv[2:] or list(FUNCTIONS) + list(FAITHFUL)
    for fn in wanted:
        if fn in FAITHFUL:
            lines = ["# made by tools/gen_cr_complex_cases.py (mpmath %s, seed %d); rows: function kind arguments = "
                     "re-below re-above im-below im-above: the records next to each exact part (the same twice "
                     "where it is representable)" % (mpmath.__version__, SEED)]
            for kind, args in (entire_cases(fn) if fn in ("exp", "sin", "cos", "sinh", "cosh", "tan", "tanh") else faithful_cases(fn)):
                lines.append(faithful_row(fn, kind, args))
            with open(os.path.join(outdir, "cx_%s.txt" % fn), "w") as f:
                f.write("\n".join(lines) + "\n")
            print("cx_%s: %d rows" % (fn, len(lines) - 1))
            continue
        lines = ["# made by tools/gen_cr_complex_cases.py (mpmath %s, seed %d); rows: function kind arguments = "
                 "(re im flags) in the modes half_even half_up half_down toward_zero away_from_zero floor ceiling"
                 % (mpmath.__version__, SEED)]
        for kind, args in cases(fn):
            lines.append(row(fn, kind, args))
        with open(os.path.join(outdir, "cx_%s.txt" % fn), "w") as f:
            f.write("\n".join(lines) + "\n")
        print("cx_%s: %d rows" % (fn, len(lines) - 1))


if __name__ == "__main__":
    main()
