"""The correctly rounded family's oracle, shared by tools/gen_cr_cases.py and
tools/search_cr_hard_cases.py (run by Debian's /usr/bin/python3, with
python3-mpmath and, for speed, python3-gmpy2: tools/ensure-deps installs both).

Decimals are Dec(neg, m, e): (-1)^neg * m * 10^(e - 57) with m of 58 digits
(m = 0 for zero), the value of a record exactly.

exact_value(fn, args) decides the exact result of a function at exact
arguments, rounded once to 58 digits in each of the seven modes:
  - the arithmetic (add, sub, mul, div, fma) and powi of small |n| are
    computed as exact fractions;
  - every other value is evaluated with mpmath at a working precision that
    grows (90, 150, 300, 600, 1200, 2400 digits) until two evaluations 25
    digits apart agree and the interval around them, eight times their
    difference wide, holds no rounding boundary of any mode (a 58-digit
    decimal or a midpoint between two);
  - where the interval still holds a boundary c at the top precision, the
    function's exact side test decides sign(f(args) - c) from integers
    (sqrt: c^2 against x, cbrt: c^3, hypot: c^2 against x^2 + y^2, pow with
    a rational exponent p/q: c^q against x^p, exp2/exp10 of an integer and
    log2/log10 of a power); a transcendental value with no such test can only
    sit on a boundary at the trivial points (exp 0, ln 1, ...), which are
    decided exactly before any evaluation.

The rounding rule (the family's contract):
  - the result is the exact value rounded to 58 digits by the mode;
  - if that rounded magnitude reaches 1E+10000 the result saturates: DR_MAX /
    DR_NEG_MAX (flags byte 0x20 / 0xA0) with OVERFLOW | INEXACT, or, where
    the mode rounds toward zero for that sign, the largest finite value
    +-9.99...9E+9999 (no mark) with OVERFLOW | INEXACT;
  - a non-zero exact value below 1E-9999 in magnitude rounds between 0 and
    +-1E-9999 by the mode (the tie 0.5E-9999 to 0 under half-even and
    half-down), with UNDERFLOW | INEXACT;
  - INEXACT whenever the result is not the exact value;
  - domain errors: the error zero (flags byte 0x02) with INVALID; poles:
    DR_MAX / DR_NEG_MAX by the sign of the limit, with DIVZERO;
  - zero results are the all-zero record (no negative zero).
"""
import math
import sys
from fractions import Fraction

import mpmath
from mpmath import mpf

DIGITS = 58
EMAX = 9999
EMIN = -9999
MODES = ["half_even", "half_up", "half_down", "toward_zero", "away_from_zero", "floor", "ceiling"]
F_INVALID, F_DIVZERO, F_OVERFLOW, F_UNDERFLOW, F_INEXACT = 0x01, 0x02, 0x04, 0x08, 0x10
M57, M58 = 10 ** 57, 10 ** 58
if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)


class Dec:
    __slots__ = ("neg", "m", "e")

    def __init__(self, neg, m, e):
        if m == 0:
            neg, e = False, 0
        assert m == 0 or M57 <= m < M58, m
        self.neg, self.m, self.e = neg, m, e

    def frac(self):
        v = Fraction(self.m) * (Fraction(10) ** (self.e - 57))
        return -v if self.neg else v

    def mp(self):
        if self.m == 0:
            return mpf(0)
        v = mpf(self.m) * mpf(10) ** (self.e - 57)
        return -v if self.neg else v

    def form(self):
        d = str(self.m) if self.m else "0" * 58
        return "%s%s.%sE%s%04d" % ("-" if self.neg else "+", d[0], d[1:], "-" if self.e < 0 else "+", abs(self.e))

    def is_int(self):
        return self.m == 0 or self.e >= 57 or self.m % 10 ** (57 - self.e) == 0

    def __neg__(self):
        return Dec(not self.neg, self.m, self.e)

    def __repr__(self):
        return self.form()


def dec(s):
    """A decimal of at most 58 significant digits from text (exactly), or a
    Fraction / int rounded to nearest (even) at 58 digits."""
    if isinstance(s, str):
        if len(s) == 66 and s[2] == "." and s[60] == "E":
            return Dec(s[0] == "-", int(s[1] + s[3:60]), int(s[61:]))
        v = Fraction(s)
    else:
        v = Fraction(s)
    if v == 0:
        return Dec(False, 0, 0)
    neg = v < 0
    v = abs(v)
    e = decade(v)
    q = v / Fraction(10) ** (e - 57)
    m = q.numerator // q.denominator
    r = q - m
    if r > Fraction(1, 2) or (r == Fraction(1, 2) and m % 2):
        m += 1
    if m == M58:
        m, e = M57, e + 1
    return Dec(neg, m, e)


def decade(v):
    """floor(log10(v)) for a positive Fraction."""
    n, d = v.numerator, v.denominator
    e = int((n.bit_length() - d.bit_length()) * 0.30102999566398120)
    while Fraction(10) ** e > v:
        e -= 1
    while Fraction(10) ** (e + 1) <= v:
        e += 1
    return e


# ---------------------------------------------------------------------------
# Results: the seven rounded records with their flags


ERROR = ("02:+0." + "0" * 57 + "E+0000", F_INVALID)
ZERO_FORM = "00:+0." + "0" * 57 + "E+0000"
MAX_M = M58 - 1


def record(neg, m, e, mark=0):
    flags = (0x80 if neg else 0) | (0x40 if e < 0 and m else 0) | mark
    return "%02X:%s" % (flags, Dec(neg, m, e).form())


def pole(neg):
    return [(record(neg, MAX_M, EMAX, 0x20), F_DIVZERO)] * 7


def invalid():
    return [ERROR] * 7


def rounds_up(mode, neg, status, m):
    """Whether the magnitude goes up one unit: status 0 exact, 1 below half,
    2 half, 3 above half."""
    if status == 0:
        return False
    if mode == "toward_zero":
        return False
    if mode == "away_from_zero":
        return True
    if mode == "floor":
        return neg
    if mode == "ceiling":
        return not neg
    if status != 2:
        return status == 3
    return {"half_even": m % 2 == 1, "half_up": True, "half_down": False}[mode]


def finish(neg, m, e, status):
    """The seven results of the value (-1)^neg (m + s) 10^(e-57), m of 58
    digits, s in [0, 1) of class status; e unbounded."""
    out = []
    for mode in MODES:
        if e < EMIN:
            # below 1E-9999: between 0 and 1E-9999, the tie being 0.5E-9999
            if e == EMIN - 1 and m >= 5 * M57:
                st = 2 if (m == 5 * M57 and status == 0) else 3
            else:
                st = 1
            up = rounds_up(mode, neg, st, 0)
            out.append((record(neg, M57, EMIN) if up else ZERO_FORM, F_UNDERFLOW | F_INEXACT))
            continue
        mm, ee = m, e
        if rounds_up(mode, neg, status, m):
            mm += 1
            if mm == M58:
                mm, ee = M57, ee + 1
        flags = F_INEXACT if status else 0
        if ee > EMAX:
            toward_zero = mode == "toward_zero" or (mode == "floor" and not neg) or (mode == "ceiling" and neg)
            out.append((record(neg, MAX_M, EMAX, 0 if toward_zero else 0x20), F_OVERFLOW | F_INEXACT))
            continue
        out.append((record(neg, mm, ee), flags))
    return out


# ---------------------------------------------------------------------------
# Numeric evaluation with growing precision


class Undecided(Exception):
    pass


PRECISIONS = [90, 150, 300, 600, 1200, 2400]


def classify(v):
    """(neg, m, e, status) of a Fraction v != 0: |v| = (m + s) 10^(e-57) with
    s in [0, 1) of class status (0 exact, 1 below half, 2 half, 3 above)."""
    neg = v < 0
    a = abs(v)
    e = decade(a)
    q = a / Fraction(10) ** (e - 57)
    m = q.numerator // q.denominator
    r = q - m
    status = 0 if r == 0 else 1 if r < Fraction(1, 2) else 2 if r == Fraction(1, 2) else 3
    return neg, m, e, status


def finish_fraction(v):
    if v == 0:
        return [(ZERO_FORM, 0)] * 7
    return finish(*classify(v))


def to_fraction(x):
    """An mpf exactly as a Fraction."""
    sgn, man, exp, _ = mpmath.mpf(x)._mpf_
    man, exp = (-int(man) if sgn else int(man)), int(exp)
    if exp >= 0:
        return Fraction(man * 2 ** exp)
    return Fraction(man, 2 ** (-exp))


def next_boundary(c):
    """The first rounding boundary of any mode above |v| for a classified
    value c (status 1 or 3), signed as v."""
    neg, m, e, status = c
    b = (Fraction(2 * m + 1, 2) if status == 1 else Fraction(m + 1)) * Fraction(10) ** (e - 57)
    return -b if neg else b


def decide(lo, hi):
    """The classification of every value in [lo, hi] (Fractions of one
    sign), when one holds for all of them; else None."""
    if lo == 0 or hi == 0 or (lo < 0) != (hi < 0):
        return None
    a, b = classify(lo), classify(hi)
    if a == b and a[3] in (1, 3):
        return a
    return None


def finish_numeric(evaluate, side=None, base=Fraction(0)):
    """The seven results of base + D, where evaluate(dps) -> mpf gives D with
    a relative error far below 10^-(dps-10). Two evaluations 25 digits
    apart bound the error; side(c) -> the exact sign of value - c for a
    Fraction c, or None where no exact test exists."""
    last = None
    for p in PRECISIONS:
        with mpmath.workdps(p):
            a = evaluate(p)
        with mpmath.workdps(p + 25):
            b = evaluate(p + 25)
        with mpmath.workdps(p + 40):
            diff = abs(a - b)
            if b == 0 or diff > abs(b) * mpf(10) ** -80:
                continue  # the two precisions disagree past the 80th digit: not yet converged
            err = 8 * diff + abs(b) * mpf(10) ** (-(p - 5))
            lo, hi = base + to_fraction(b - err), base + to_fraction(b + err)
        c = decide(lo, hi)
        if c is not None:
            return finish(*c)
        last = (lo, hi)
    if last is None or side is None:
        raise Undecided("no decision at %d digits" % PRECISIONS[-1])
    lo, hi = last
    if lo == 0 or hi == 0 or (lo < 0) != (hi < 0):
        raise Undecided("sign not decided")
    # the boundaries inside [lo, hi]: walk them, the side test placing the value
    t = lo if lo > 0 else hi
    c = classify(t)
    if c[3] in (0, 2):
        bnd = t
    else:
        bnd = next_boundary(c) if lo > 0 else -next_boundary(classify(-hi))  # nearest above |lo|
    s = side(bnd)
    if s == 0:
        return finish_fraction(bnd)
    probe = bnd + (bnd / Fraction(10) ** 70) * (s if bnd > 0 else -s)
    # the value lies strictly on side s of bnd and within [lo, hi]: it shares the
    # classification of a point just beside bnd unless another boundary follows
    c = classify(probe)
    if c[3] in (0, 2):
        raise Undecided("two boundaries in the interval")
    return finish(*c)


# ---------------------------------------------------------------------------
# Exact side tests


def sign(x):
    return (x > 0) - (x < 0)


def iroot(n, k):
    """floor(n^(1/k)) for n >= 0."""
    if n < 2:
        return n
    x = int(mpmath.nint(mpmath.root(mpf(n), k)))
    with mpmath.workdps(len(str(n)) // k + 30):
        x = int(mpmath.floor(mpmath.root(mpf(n), k)))
    while x ** k > n:
        x -= 1
    while (x + 1) ** k <= n:
        x += 1
    return x


def exact_root(v, k):
    """The exact k-th root of a non-negative Fraction, or None."""
    n, d = v.numerator, v.denominator
    a, b = iroot(n, k), iroot(d, k)
    if a ** k == n and b ** k == d:
        return Fraction(a, b)
    return None


def side_power(base, p, q):
    """side(c) for the value base^(p/q), base > 0, q > 0: sign(c^q ... )."""
    def side(c):
        if c <= 0:
            return 1
        # value - c has the sign of base^p - c^q (for p >= 0) since t -> t^q increases
        return sign(base ** p - c ** q) if p >= 0 else sign(1 - (c ** q) * base ** (-p))
    return side


# ---------------------------------------------------------------------------
# The functions


def mp_of(d, dps):
    with mpmath.workdps(dps + 10):
        return d.mp()


def evaluate(fn, args):
    """The seven results of fn at args (Decs; powi's exponent an int)."""
    return FUNCTIONS[fn][1](*args)


def f_add(a, b):
    return finish_fraction(a.frac() + b.frac())


def f_sub(a, b):
    return finish_fraction(a.frac() - b.frac())


def f_mul(a, b):
    return finish_fraction(a.frac() * b.frac())


def f_div(a, b):
    if b.m == 0:
        return invalid() if a.m == 0 else pole(a.neg)
    return finish_fraction(a.frac() / b.frac())


def f_fma(x, y, z):
    return finish_fraction(x.frac() * y.frac() + z.frac())


def f_sqrt(x):
    if x.neg:
        return invalid()
    if x.m == 0:
        return finish_fraction(Fraction(0))
    v = x.frac()
    r = exact_root(v, 2)
    if r is not None:
        return finish_fraction(r)
    return finish_numeric(lambda p: mpmath.sqrt(mp_of(x, p)), lambda c: sign(v - c * c) if c > 0 else 1)


def f_cbrt(x):
    v = x.frac()
    r = exact_root(abs(v), 3)
    if r is not None:
        return finish_fraction(-r if x.neg else r)
    s = -1 if x.neg else 1
    return finish_numeric(lambda p: s * mpmath.cbrt(abs(mp_of(x, p))), lambda c: sign(v - c ** 3))


def f_hypot(x, y):
    s = x.frac() ** 2 + y.frac() ** 2
    if s == 0:
        return finish_fraction(Fraction(0))
    r = exact_root(s, 2)
    if r is not None:
        return finish_fraction(r)
    return finish_numeric(lambda p: mpmath.hypot(mp_of(x, p), mp_of(y, p)), lambda c: sign(s - c * c) if c > 0 else 1)


def f_hypot3(x, y, z):
    s = x.frac() ** 2 + y.frac() ** 2 + z.frac() ** 2
    if s == 0:
        return finish_fraction(Fraction(0))
    r = exact_root(s, 2)
    if r is not None:
        return finish_fraction(r)
    return finish_numeric(lambda p: mpmath.sqrt(mp_of(x, p) ** 2 + mp_of(y, p) ** 2 + mp_of(z, p) ** 2),
                          lambda c: sign(s - c * c) if c > 0 else 1)


def log10_abs(x):
    """log10 |x| as a float, for range decisions."""
    with mpmath.workdps(80):
        return float(mpmath.log10(mpf(x.m)) + x.e - 57)


def out_of_range(log10_value, neg):
    """The results of a value whose log10 magnitude lies far outside the
    range, or None."""
    if log10_value > EMAX + 2:
        return finish(neg, MAX_M, EMAX + 5, 1)
    if log10_value < EMIN - 3:
        return finish(neg, M57, EMIN - 5, 1)
    return None


def f_powi(x, n):
    if n == 0:
        return finish_fraction(Fraction(1))
    if x.m == 0:
        return finish_fraction(Fraction(0)) if n > 0 else pole(False)
    neg = x.neg and n % 2 == 1
    if x.m == M57 and x.e == 0:
        return finish_fraction(Fraction(-1 if neg else 1))
    far = out_of_range(log10_abs(x) * n, neg)
    if far is not None:
        return far
    v = abs(x.frac())
    if abs(n) * max(v.numerator.bit_length(), v.denominator.bit_length()) <= 2 * 10 ** 6:
        return finish_fraction(-v ** n if neg else v ** n)
    base_side = side_power(v, n, 1)
    return finish_numeric(lambda p: mpmath.power(mp_of(x, p), n),
                          (lambda c: -base_side(-c)) if neg else base_side)


def f_pow(x, y):
    if y.m == 0:
        return finish_fraction(Fraction(1))
    if x.m == 0:
        return finish_fraction(Fraction(0)) if not y.neg else pole(False)
    yv = y.frac()
    neg = False
    if x.neg:
        if not y.is_int():
            return invalid()
        neg = yv.numerator % 2 == 1
    ax = abs(x.frac())
    if ax == 1:
        return finish_fraction(Fraction(-1 if neg else 1))
    lx = log10_abs(x)
    far = out_of_range(lx * float(yv) if abs(y.e) < 300 else math.copysign(1e308, lx * (-1 if y.neg else 1))
                       if y.e > 0 else 0.0, neg)
    if far is not None:
        return far
    p, q = yv.numerator, yv.denominator
    side = None
    if q == 1 and abs(p) * max(ax.numerator.bit_length(), ax.denominator.bit_length()) <= 2 * 10 ** 6:
        v = ax ** p
        return finish_fraction(-v if neg else v)
    if q <= 64 and abs(p) <= 3000:
        r = ax if q == 1 else exact_root(ax, q)
        if r is not None:
            v = r ** p
            return finish_fraction(-v if neg else v)
        base_side = side_power(ax, p, q)
        side = (lambda c: -base_side(-c)) if neg else base_side
    small = abs(lx * float(yv)) < 0.1 if abs(y.e) < 300 else y.e < 0
    one = Fraction(-1 if neg else 1) if small else Fraction(0)

    def ev(dps):
        # x^y = +-(1 + expm1(y ln|x|)) near 1: the small part carries its own precision
        t = mp_of(y, dps) * mpmath.log(abs(mp_of(x, dps)))
        d = mpmath.expm1(t) if small else mpmath.exp(t)
        return -d if neg else d
    return finish_numeric(ev, side, base=one)


# Taylor coefficients at 0 beyond the exact head B = c0 + c1 x, for the tiny
# arguments where the value is B plus a part far below B's last digit.
HEAD = {"exp": (1, 1), "expm1": (0, 1), "exp2": (1, None), "exp10": (1, None), "sinh": (0, 1), "cosh": (1, 0),
        "tanh": (0, 1), "sech": (1, 0), "asinh": (0, 1), "atanh": (0, 1), "log1p": (0, 1),
        "atan": (0, 1), "asin": (0, 1)}
TINY = mpf("1e-20")


def rest_series(name, t):
    """f(t) - head(t) for |t| < 1e-20, with a relative error below 1e-80."""
    c0, c1 = HEAD[name]
    if c1 is None:  # exp2, exp10: the whole part beyond 1
        return mpmath.expm1(t * (mpmath.ln2 if name == "exp2" else mpmath.ln10))
    t2 = t * t
    if name in ("exp", "expm1"):
        return t2 * (mpf(1) / 2 + t / 6 + t2 / 24 + t2 * t / 120 + t2 * t2 / 720)
    if name == "sinh":
        return t * t2 * (mpf(1) / 6 + t2 / 120 + t2 * t2 / 5040)
    if name == "cosh":
        return t2 * (mpf(1) / 2 + t2 / 24 + t2 * t2 / 720)
    if name == "tanh":
        return t * t2 * (-mpf(1) / 3 + 2 * t2 / 15 - 17 * t2 * t2 / 315)
    if name == "sech":
        return t2 * (-mpf(1) / 2 + 5 * t2 / 24 - 61 * t2 * t2 / 720)
    if name == "asinh":
        return t * t2 * (-mpf(1) / 6 + 3 * t2 / 40 - 5 * t2 * t2 / 112)
    if name == "atanh":
        return t * t2 * (mpf(1) / 3 + t2 / 5 + t2 * t2 / 7)
    if name == "atan":
        return t * t2 * (-mpf(1) / 3 + t2 / 5 - t2 * t2 / 7)
    if name == "asin":
        return t * t2 * (mpf(1) / 6 + 3 * t2 / 40 + 5 * t2 * t2 / 112)
    if name == "log1p":
        return t2 * (-mpf(1) / 2 + t / 3 - t2 / 4 + t2 * t / 5 - t2 * t2 / 6)
    raise KeyError(name)


def tiny_split(name, x, general):
    """For |x| < 1e-20 the value as the exact head plus a small rest; else
    the general evaluation."""
    if name not in HEAD or x.m == 0 or abs(x.mp()) >= TINY:
        return general()
    c0, c1 = HEAD[name]
    v = x.frac()
    base = Fraction(c0) + (Fraction(c1) * v if c1 else 0)
    return finish_numeric(lambda p: rest_series(name, mp_of(x, p)), None, base=base)


def exp_like(name, x):
    base = {"exp": None, "expm1": None, "exp2": 2, "exp10": 10}[name]
    minus_one = name == "expm1"
    if x.m == 0:
        return finish_fraction(Fraction(0 if minus_one else 1))
    lb = {None: math.log10(math.e), 2: math.log10(2), 10: 1.0}[base]
    if x.e >= 300:
        xv = -1e308 if x.neg else 1e308
    else:
        xv = float(x.frac())
    if not minus_one or xv > 0:
        far = out_of_range(xv * lb, False)
        if far is not None:
            return far
    if minus_one and xv < -300:
        # e^x - 1 = -1 + e^x, e^x far below half an ulp of 1
        return finish(True, MAX_M, -1, 3)
    if base is not None and x.is_int():
        v = Fraction(base) ** int(x.frac())
        return finish_fraction(v)

    def general():
        def ev(dps):
            t = mp_of(x, dps)
            if base is None:
                return mpmath.expm1(t) if minus_one else mpmath.exp(t)
            return mpmath.power(base, t)
        return finish_numeric(ev)
    return tiny_split(name, x, general)


def log_like(name, x):
    base = {"ln": None, "log2": 2, "log10": 10}[name]
    if x.m == 0:
        return pole(True)
    if x.neg:
        return invalid()
    v = x.frac()
    if v == 1:
        return finish_fraction(Fraction(0))
    n, d = v.numerator, v.denominator
    if base == 2 and d == 1 and n & (n - 1) == 0:
        return finish_fraction(Fraction(n.bit_length() - 1))
    if base == 2 and n == 1 and d & (d - 1) == 0:
        return finish_fraction(Fraction(-(d.bit_length() - 1)))
    if base == 10 and x.m == M57:
        return finish_fraction(Fraction(x.e))

    def ev(dps):
        t = mp_of(x, dps)
        return mpmath.log(t) if base is None else mpmath.log(t, base)
    return finish_numeric(ev)


def f_log1p(x):
    v = x.frac()
    if v == -1:
        return pole(True)
    if v < -1:
        return invalid()
    if v == 0:
        return finish_fraction(Fraction(0))
    return tiny_split("log1p", x, lambda: finish_numeric(lambda p: mpmath.log1p(mp_of(x, p))))


MP = {"sinh": mpmath.sinh, "cosh": mpmath.cosh, "tanh": mpmath.tanh, "coth": mpmath.coth, "sech": mpmath.sech,
      "csch": mpmath.csch, "asinh": mpmath.asinh, "acosh": mpmath.acosh, "atanh": mpmath.atanh,
      "acoth": mpmath.acoth, "asech": mpmath.asech, "acsch": mpmath.acsch}


def hyper(name, x):
    g = MP[name]
    if x.m == 0:
        if name in ("coth", "csch"):
            return pole(False)
        return finish_fraction(Fraction(1 if name in ("cosh", "sech") else 0))
    ax = abs(float(x.frac())) if x.e < 300 else 1e308
    neg = x.neg and name in ("sinh", "tanh", "coth", "csch")
    if name in ("sinh", "cosh") and ax > 23100:
        return finish(neg, MAX_M, EMAX + 5, 1)
    if name in ("sech", "csch") and ax > 23100:
        return finish(neg, M57, EMIN - 5, 1)
    if name in ("tanh", "coth") and ax > 1e5:
        # 1 -+ 2e^(-2|x|): far below half an ulp of 1, on the side of 1 the function lies
        return finish(neg, MAX_M, -1, 3) if name == "tanh" else finish(neg, M57, 0, 1)
    if name in ("tanh", "coth") and ax > 20:
        one = Fraction(-1 if neg else 1)
        s = 1 if name == "coth" else -1

        def ev(dps):  # tanh = 1 - 2/(e^2|x| + 1), coth = 1 + 2/(e^2|x| - 1), signed
            d = 2 / (mpmath.exp(2 * abs(mp_of(x, dps))) - s) * s
            return -d if neg else d
        return finish_numeric(ev, None, base=one)
    if name in ("coth", "csch") and ax < 1e-20:
        inv = 1 / x.frac()

        def ev(dps):  # coth = 1/x + x/3 - x^3/45, csch = 1/x - x/6 + 7x^3/360
            t = mp_of(x, dps)
            return t * (mpf(1) / 3 - t * t / 45) if name == "coth" else t * (-mpf(1) / 6 + 7 * t * t / 360)
        return finish_numeric(ev, None, base=inv)
    return tiny_split(name, x, lambda: finish_numeric(lambda p: g(mp_of(x, p))))


def inverse_hyper(name, x):
    v = x.frac()
    if name == "acosh" and v < 1 or name == "atanh" and abs(v) > 1 or name == "acoth" and abs(v) < 1 \
            or name == "asech" and (v < 0 or v > 1):
        return invalid()
    if name in ("atanh", "acoth") and abs(v) == 1:
        return pole(v < 0)
    if name in ("asech", "acsch") and v == 0:
        return pole(False)
    if (name in ("asinh", "atanh") and v == 0) or (name in ("acosh", "asech") and v == 1):
        return finish_fraction(Fraction(0))
    if name in ("acoth", "acsch") and abs(v) > Fraction(10) ** 20:
        inv = 1 / v

        def ev(dps):  # acoth = 1/x + 1/(3x^3), acsch = 1/x - 1/(6x^3) (plus x^-5 terms)
            t = 1 / mp_of(x, dps)
            t3 = t * t * t
            return t3 * (mpf(1) / 3 + t * t / 5) if name == "acoth" else t3 * (-mpf(1) / 6 + 3 * t * t / 40)
        return finish_numeric(ev, None, base=inv)
    return tiny_split(name, x, lambda: finish_numeric(lambda p: MP[name](mp_of(x, p))))


def f_atan(x):
    if x.m == 0:
        return finish_fraction(Fraction(0))
    return tiny_split("atan", x, lambda: finish_numeric(lambda p: mpmath.atan(mp_of(x, p))))


def f_asin_acos(name, x):
    v = x.frac()
    if abs(v) > 1:
        return invalid()
    if (name == "asin" and v == 0) or (name == "acos" and v == 1):
        return finish_fraction(Fraction(0))
    g = mpmath.asin if name == "asin" else mpmath.acos
    general = lambda: finish_numeric(lambda p: g(mp_of(x, p)))  # noqa: E731
    return tiny_split(name, x, general) if name == "asin" else general()


def f_acot(x):
    v = x.frac()
    if v != 0 and abs(v) > Fraction(10) ** 20:
        def ev(dps):  # acot = 1/x - 1/(3x^3) + 1/(5x^5)
            t = 1 / mp_of(x, dps)
            return t * t * t * (-mpf(1) / 3 + t * t / 5)
        return finish_numeric(ev, None, base=1 / v)
    if v == 0:
        return finish_numeric(lambda p: mpmath.pi / 2)
    return finish_numeric(lambda p: mpmath.acot(mp_of(x, p)))


def f_atan2(y, x):
    """atan2(y, x) in (-pi, pi]; zero operands as <cmath> has them for +0."""
    if y.m == 0:
        return finish_fraction(Fraction(0)) if x.m == 0 or not x.neg else finish_numeric(lambda p: mpmath.pi)
    if x.m == 0:
        return finish_numeric(lambda p: -mpmath.pi / 2 if y.neg else mpmath.pi / 2)
    t = y.frac() / x.frac()
    if not x.neg and abs(t) < Fraction(1, 10 ** 20):
        def ev(dps):  # atan t - t = -t^3/3 + t^5/5 - t^7/7
            with mpmath.workdps(dps + 10):
                u = mpf(t.numerator) / t.denominator
            u2 = u * u
            return u * u2 * (-mpf(1) / 3 + u2 / 5 - u2 * u2 / 7)
        return finish_numeric(ev, None, base=t)
    return finish_numeric(lambda p: mpmath.atan2(mp_of(y, p), mp_of(x, p)))


def f_asec_acsc(name, x):
    v = x.frac()
    if abs(v) < 1:
        return invalid()
    if name == "asec" and v == 1:
        return finish_fraction(Fraction(0))
    if name == "acsc" and abs(v) > Fraction(10) ** 20:
        def ev(dps):  # acsc = 1/x + 1/(6x^3) + 3/(40x^5) + 5/(112x^7)
            t = 1 / mp_of(x, dps)
            t2 = t * t
            return t * t2 * (mpf(1) / 6 + 3 * t2 / 40 + 5 * t2 * t2 / 112)
        return finish_numeric(ev, None, base=1 / v)
    g = mpmath.asec if name == "asec" else mpmath.acsc
    return finish_numeric(lambda p: g(mp_of(x, p)))
def log_gamma_one_plus(d):
    """ln Gamma(1 + d) for |d| < 1e-3 by its series -g d + sum (-1)^k zeta(k) d^k / k
    (relative to d: no digit lost however small d is)."""
    s = -mpmath.euler * d
    k, p = 2, d * d
    eps = mpf(10) ** (-(mpmath.mp.dps + 20))
    while abs(p) > eps * abs(s):
        s += (-1) ** k * mpmath.zeta(k) * p / k
        k += 1
        p *= d
    return s


def gamma_sign_negative(x):
    """The sign of Gamma at a negative non-integer x: (-1)^(floor|x| + 1)."""
    n = int(abs(x.frac()))
    return -1 if n % 2 == 0 else 1


def f_tgamma(x):
    v = x.frac()
    if x.m == 0:
        return pole(False)
    if x.is_int() and v < 0:
        return pole(int(-v) % 2 == 1)
    if v >= 3300:
        return finish(False, MAX_M, EMAX + 5, 1)
    if v <= -3300:
        return finish(gamma_sign_negative(x) < 0, M57, EMIN - 5, 1)
    if x.is_int():
        return finish_fraction(Fraction(math.factorial(int(v) - 1)))
    if abs(x.mp()) < TINY:
        # Gamma x = 1/x + (Gamma(1 + x) - 1)/x, the rest near -g
        def ev(dps):
            t = mp_of(x, dps)
            return mpmath.expm1(log_gamma_one_plus(t)) / t
        return finish_numeric(ev, None, base=1 / v)
    return finish_numeric(lambda p: mpmath.gamma(mp_of(x, p)))


def f_lgamma(x):
    v = x.frac()
    if x.m == 0 or (x.is_int() and v < 0):
        return pole(False)
    if v == 1 or v == 2:
        return finish_fraction(Fraction(0))
    if v > 10:
        lx = log10_abs(x)
        far = out_of_range(lx + math.log10(lx * math.log(10) - 1), False)
        if far is not None:
            return far
    if abs(v) < Fraction(1, 1000):
        return finish_numeric(lambda p: -mpmath.log(abs(mp_of(x, p))) + log_gamma_one_plus(mp_of(x, p)))
    if abs(v - 1) < Fraction(1, 1000):
        d = v - 1
        return finish_numeric(lambda p: log_gamma_one_plus(mp_of(dec(d), p)))  # d is exact in 58 digits
    if abs(v - 2) < Fraction(1, 1000):
        d = v - 2
        return finish_numeric(lambda p: log_gamma_one_plus(mp_of(dec(d), p)) + mpmath.log1p(mp_of(dec(d), p)))
    return finish_numeric(lambda p: mpmath.loggamma(mp_of(x, p)).real)


def f_erf(x):
    """erf; from |x| = 2 as +-(1 - erfc|x|), so that a value next to 1 keeps its digits."""
    if x.m == 0:
        return finish_fraction(Fraction(0))
    a = abs(x.frac())
    s = -1 if x.neg else 1
    if a >= 12:  # 1 - erfc a, erfc a < 1.4e-64: far below half a unit of 0.99...9
        return finish(x.neg, MAX_M, -1, 3)
    if a >= 2:
        return finish_numeric(lambda p: -s * mpmath.erfc(abs(mp_of(x, p))), None, base=Fraction(s))
    return finish_numeric(lambda p: mpmath.erf(mp_of(x, p)))


def f_erfc(x):
    """erfc; 1 -+ erf|x| below 1 and 2 - erfc|x| for x <= -1 as sums on an exact base."""
    if x.m == 0:
        return finish_fraction(Fraction(1))
    a = abs(x.frac())
    if not x.neg and a >= 152:
        return finish(False, M57, EMIN - 5, 1)
    if a < 1:
        s = 1 if x.neg else -1
        return finish_numeric(lambda p: s * mpmath.erf(abs(mp_of(x, p))), None, base=Fraction(1))
    if x.neg and a >= 12:  # 2 - erfc a: far below half a unit of 1.99...9
        return finish(False, 2 * M57 - 1, 0, 3)
    if x.neg:
        return finish_numeric(lambda p: -mpmath.erfc(abs(mp_of(x, p))), None, base=Fraction(2))
    return finish_numeric(lambda p: mpmath.erfc(mp_of(x, p)))


# The trigonometric functions. The argument's value is exact at any size:
# mpmath works at the requested digits plus its exponent, so a huge argument
# is held exactly and reduced by mpmath's own pi to that precision; near a
# multiple of pi/2 the two evaluations disagree until the precision carries
# past the cancellation.
TRIG = {"sin": mpmath.sin, "cos": mpmath.cos, "tan": mpmath.tan, "cot": mpmath.cot, "sec": mpmath.sec,
        "csc": mpmath.csc}
TRIG_SERIES = {  # f(t) - head(t) for |t| < 1e-20, the head 0 + t, 1 or 1/t
    "sin": lambda t, t2: t * t2 * (-mpf(1) / 6 + t2 / 120 - t2 * t2 / 5040),
    "tan": lambda t, t2: t * t2 * (mpf(1) / 3 + 2 * t2 / 15 + 17 * t2 * t2 / 315),
    "cos": lambda t, t2: t2 * (-mpf(1) / 2 + t2 / 24 - t2 * t2 / 720),
    "sec": lambda t, t2: t2 * (mpf(1) / 2 + 5 * t2 / 24 + 61 * t2 * t2 / 720),
    "cot": lambda t, t2: t * (-mpf(1) / 3 - t2 / 45 - 2 * t2 * t2 / 945),
    "csc": lambda t, t2: t * (mpf(1) / 6 + 7 * t2 / 360 + 31 * t2 * t2 / 15120),
}


def f_trig(name, x):
    if x.m == 0:
        if name in ("cot", "csc"):
            return pole(False)
        return finish_fraction(Fraction(1 if name in ("cos", "sec") else 0))
    v = x.frac()
    extra = max(0, x.e) + 10
    if abs(x.mp()) < TINY:
        head = {"sin": v, "tan": v, "cos": Fraction(1), "sec": Fraction(1), "cot": 1 / v, "csc": 1 / v}[name]
        rest = TRIG_SERIES[name]
        return finish_numeric(lambda p: rest(mp_of(x, p), mp_of(x, p) ** 2), None, base=head)

    def ev(dps):
        with mpmath.workdps(dps + extra):
            return +TRIG[name](x.mp())
    return finish_numeric(ev)


def f_trig_pi(name, x):
    """sin, cos, tan of pi x, reduced exactly: |x| mod 2 = k/2 + z, |z| <= 1/4."""
    v = x.frac()
    a = abs(v)
    y = a - 2 * (a.numerator // (2 * a.denominator))
    k = int((4 * y + 1) // 2)  # the nearest k/2, ties at the quarters down
    z = y - Fraction(k, 2)
    k %= 4
    odd_fn = name != "cos"
    neg_x = x.neg and odd_fn
    if z == 0:
        if name == "tan":
            return pole((k == 3) != x.neg) if k % 2 else finish_fraction(Fraction(0))
        if (name == "sin") == (k % 2 == 0):
            return finish_fraction(Fraction(0))
        neg = (k in (2, 3)) if name == "sin" else (k in (1, 2))
        return finish_fraction(Fraction(-1 if neg != neg_x else 1))
    if name == "tan" and abs(z) == Fraction(1, 4):
        neg = (z < 0) != (k % 2 == 1)
        return finish_fraction(Fraction(-1 if neg != neg_x else 1))
    zn, zq = z.numerator, z.denominator
    cos_like = (name == "sin") == (k % 2 == 1)  # +-cos(pi z)
    if name != "tan" and cos_like and abs(z) < Fraction(1, 10 ** 20):
        # +-(1 - 2 sin^2(pi z / 2)): the part beyond +-1 carries its own precision
        neg = ((k in (2, 3)) if name == "sin" else (k in (1, 2))) != neg_x
        sg = -1 if neg else 1

        def rest(dps):
            with mpmath.workdps(dps + 10):
                return -2 * sg * mpmath.sin(mpmath.pi * mpmath.mpf(zn) / zq / 2) ** 2
        return finish_numeric(rest, None, base=Fraction(sg))

    def ev(dps):
        with mpmath.workdps(dps + 10):
            t = mpmath.pi * mpmath.mpf(zn) / zq
            if name == "sin":
                g = [mpmath.sin(t), mpmath.cos(t), -mpmath.sin(t), -mpmath.cos(t)][k]
            elif name == "cos":
                g = [mpmath.cos(t), -mpmath.sin(t), -mpmath.cos(t), mpmath.sin(t)][k]
            else:
                g = mpmath.tan(t) if k % 2 == 0 else -mpmath.cot(t)
            return -g if neg_x else g
    return finish_numeric(ev)


FUNCTIONS = {
    "add": ("binary", f_add), "sub": ("binary", f_sub), "mul": ("binary", f_mul), "div": ("binary", f_div),
    "fma": ("ternary", f_fma), "sqrt": ("unary", f_sqrt), "cbrt": ("unary", f_cbrt), "hypot": ("binary", f_hypot),
    "hypot3": ("ternary", f_hypot3),
    "log1p": ("unary", f_log1p), "atan": ("unary", f_atan), "acot": ("unary", f_acot),
    "tgamma": ("unary", f_tgamma), "lgamma": ("unary", f_lgamma),
    "asin": ("unary", lambda x: f_asin_acos("asin", x)), "acos": ("unary", lambda x: f_asin_acos("acos", x)),
    "atan2": ("binary", f_atan2), "asec": ("unary", lambda x: f_asec_acsc("asec", x)),
    "acsc": ("unary", lambda x: f_asec_acsc("acsc", x)), "erf": ("unary", f_erf), "erfc": ("unary", f_erfc),
    "pow": ("binary", f_pow), "powi": ("powi", f_powi),
}
for _n in ("exp", "expm1", "exp2", "exp10"):
    FUNCTIONS[_n] = ("unary", (lambda n: lambda x: exp_like(n, x))(_n))
for _n in ("ln", "log2", "log10"):
    FUNCTIONS[_n] = ("unary", (lambda n: lambda x: log_like(n, x))(_n))
for _n in ("sinh", "cosh", "tanh", "coth", "sech", "csch"):
    FUNCTIONS[_n] = ("unary", (lambda n: lambda x: hyper(n, x))(_n))
for _n in ("asinh", "acosh", "atanh", "acoth", "asech", "acsch"):
    FUNCTIONS[_n] = ("unary", (lambda n: lambda x: inverse_hyper(n, x))(_n))
for _n in TRIG:
    FUNCTIONS[_n] = ("unary", (lambda n: lambda x: f_trig(n, x))(_n))
for _n in ("sinpi", "cospi", "tanpi"):
    FUNCTIONS[_n] = ("unary", (lambda n: lambda x: f_trig_pi(n[:3], x))(_n))
ORDER = ["add", "sub", "mul", "div", "fma", "sqrt", "cbrt", "hypot", "hypot3", "exp", "expm1", "exp2", "exp10", "ln", "log1p",
         "log2", "log10", "pow", "powi", "sinh", "cosh", "tanh", "coth", "sech", "csch", "asinh", "acosh", "atanh",
         "acoth", "asech", "acsch", "asin", "acos", "atan", "acot", "atan2", "asec", "acsc", "tgamma", "lgamma", "erf", "erfc",
         "sin", "cos", "tan", "cot", "sec", "csc",
         "sinpi", "cospi", "tanpi"]


def boundary_distance(fn, args, dps=120):
    """How far the exact value lies from the nearest rounding boundary of any
    mode, in units of the 58th digit (numeric, for the hard-case search)."""
    f = {"exp": mpmath.exp, "expm1": mpmath.expm1, "ln": mpmath.log, "log1p": mpmath.log1p,
         "exp2": lambda t: mpmath.power(2, t), "exp10": lambda t: mpmath.power(10, t),
         "log2": lambda t: mpmath.log(t, 2), "log10": mpmath.log10, "sqrt": mpmath.sqrt, "cbrt": mpmath.cbrt,
         "sinh": mpmath.sinh, "cosh": mpmath.cosh, "tanh": mpmath.tanh, "coth": mpmath.coth,
         "sech": mpmath.sech, "csch": mpmath.csch, "asinh": mpmath.asinh, "acosh": mpmath.acosh,
         "atanh": mpmath.atanh, "acoth": mpmath.acoth, "asech": mpmath.asech, "acsch": mpmath.acsch,
         "atan": mpmath.atan, "asin": mpmath.asin, "acos": mpmath.acos,
         "acot": mpmath.acot, "tgamma": mpmath.gamma, "lgamma": lambda t: mpmath.loggamma(t).real}
    with mpmath.workdps(dps):
        vals = [a.mp() if isinstance(a, Dec) else a for a in args]
        if fn in f:
            y = f[fn](vals[0])
        elif fn == "pow":
            y = mpmath.power(abs(vals[0]), vals[1])
        elif fn == "powi":
            y = mpmath.power(vals[0], vals[1])
        elif fn == "hypot":
            y = mpmath.hypot(vals[0], vals[1])
        elif fn == "hypot3":
            y = mpmath.sqrt(vals[0] ** 2 + vals[1] ** 2 + vals[2] ** 2)
        elif fn == "div":
            y = vals[0] / vals[1]
        elif fn == "mul":
            y = vals[0] * vals[1]
        elif fn == "add":
            y = vals[0] + vals[1]
        elif fn == "sub":
            y = vals[0] - vals[1]
        elif fn == "fma":
            y = vals[0] * vals[1] + vals[2]
        else:
            raise KeyError(fn)
        y = abs(y)
        if y == 0:
            return mpf(0)
        e = int(mpmath.floor(mpmath.log10(y)))
        s = y * mpf(10) ** (57 - e) * 2
        return abs(s - mpmath.nint(s)) / 2
