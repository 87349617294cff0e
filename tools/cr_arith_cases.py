"""The correctly rounded arithmetic's own cases, from exact integer
arithmetic (Python's integers and fractions: no floating point), for
tools/gen_cr_cases.py, which writes them into tests/data/cr/<op>.txt beside
the family's other rows, evaluated in all seven modes by tools/cr_oracle.py.

    cases()  the (kind, op, operands, mode) of every case: kind "hand" for the
             hand cases (exact results, ties, carries, the range rule,
             cancellation, marked operands), "integer" for the random ones
             (seed 20270103: carries, cancellation down to zero, products and
             quotients a hair from a midpoint, integer powers of every size);
             mode is the one the case was drawn for.
    result(op, mode, operands)
             the (record text, flags) of one case rounded here by this
             module's own rules: the 58-digit floor of the value and the
             class of the rest found by exact comparisons (a root through
             integer roots of the scaled value, never an approximation). The
             generator checks that it agrees with the oracle in that mode.

An operand is a Rec (its record, with its flags byte) or powi's exponent as
an int; OP is the dec_cr_ name without its prefix, MODE a DecRounding name
without DR_ROUND_ in lower case (or an unknown mode's number).
"""
import random
from fractions import Fraction

MODES = ["half_even", "half_up", "half_down", "toward_zero", "away_from_zero", "floor", "ceiling"]
INVALID, DIVZERO, OVERFLOW, UNDERFLOW, INEXACT = 0x01, 0x02, 0x04, 0x08, 0x10
NEG, EXPNEG, MARK_OVERFLOW, MARK_ERROR = 0x80, 0x40, 0x20, 0x02
MAX_COEF = 10**58 - 1


def form(flags, neg, coef, exp):
    """The record text FF:+d.ddd...E+eeee (coef a 58-digit integer or 0)."""
    if coef == 0:
        return "%02X:+0.%sE+0000" % (flags, "0" * 57)
    s = str(coef)
    assert len(s) == 58
    f = (NEG if neg else 0) | (EXPNEG if exp < 0 else 0) | flags
    return "%02X:%s%s.%sE%s%04d" % (f, "-" if neg else "+", s[0], s[1:], "-" if exp < 0 else "+", abs(exp))


def iroot(n, k):
    """floor(n ** (1/k)) for an integer n >= 0."""
    if n < 2:
        return n
    x = 1 << ((n.bit_length() + k - 1) // k)
    while True:
        y = ((k - 1) * x + n // x ** (k - 1)) // k
        if y >= x:
            return x
        x = y


class Target:
    """sign * v ** (1/k) for a Fraction v > 0."""

    def __init__(self, neg, v, k=1):
        self.neg, self.v, self.k = neg, Fraction(v), k

    def floor_scaled(self, s):
        """floor(|target| * 10^s)."""
        w = self.v * Fraction(10) ** (self.k * s)
        return iroot(w.numerator // w.denominator, self.k)

    def cmp_scaled(self, s, m):
        """Sign of |target| * 10^s - m for a Fraction m >= 0."""
        lhs = self.v * Fraction(10) ** (self.k * s)
        rhs = Fraction(m) ** self.k
        return (lhs > rhs) - (lhs < rhs)


class MpTarget(Target):
    """x ** n for an exponent too large for exact integers: mpmath at a
    precision that grows until two evaluations 40 digits apart agree on the
    58-digit floor and the class of the rest (each comparison needs the
    value's distance from the boundary to exceed the evaluation's error)."""

    def __init__(self, x, n):
        import mpmath
        self.neg = x < 0 and n % 2 == 1
        self.k = 1
        self.x, self.n, self.mp = abs(x), n, mpmath

    def _value(self, dps):
        mp = self.mp
        mp.mp.dps = dps
        return mp.power(mp.mpf(self.x.numerator) / self.x.denominator, self.n)

    def _decide(self, fn):
        dps = 200
        while True:
            a, b = fn(self._value(dps)), fn(self._value(dps + 40))
            if a == b and a is not None:
                return a
            dps *= 2
            assert dps < 20000

    def floor_scaled(self, s):
        def f(v):
            w = v * self.mp.mpf(10) ** s
            lo, hi = self.mp.floor(w * (1 - self.mp.mpf(10) ** (-150))), self.mp.floor(w * (1 + self.mp.mpf(10) ** (-150)))
            return int(lo) if lo == hi else None
        return self._decide(f)

    def cmp_scaled(self, s, m):
        def f(v):
            d = v * self.mp.mpf(10) ** s - self.mp.mpf(m.numerator) / m.denominator if isinstance(m, Fraction) else v * self.mp.mpf(10) ** s - m
            if abs(d) <= abs(v) * self.mp.mpf(10) ** (s - 150):
                return None
            return 1 if d > 0 else -1
        return self._decide(f)


def rounds_up(mode, neg, tail, odd):
    """tail: 0 zero, 1 below half, 2 half, 3 above half."""
    if mode == "half_even":
        return tail == 3 or (tail == 2 and odd)
    if mode == "half_up":
        return tail >= 2
    if mode == "half_down":
        return tail == 3
    if mode == "toward_zero":
        return False
    if mode == "away_from_zero":
        return tail != 0
    if mode == "floor":
        return tail != 0 and neg
    return tail != 0 and not neg


def toward_zero(mode, neg):
    return mode == "toward_zero" or (mode == "floor" and not neg) or (mode == "ceiling" and neg)


def overflow(mode, neg):
    if toward_zero(mode, neg):
        return form(0, neg, MAX_COEF, 9999), OVERFLOW | INEXACT
    return form(MARK_OVERFLOW, neg, MAX_COEF, 9999), OVERFLOW | INEXACT


def tail_class(t, s, T):
    """The class of |t| * 10^s - T in units of the last digit."""
    c0 = t.cmp_scaled(s, T)
    if c0 == 0:
        return 0
    c = t.cmp_scaled(s, T + Fraction(1, 2))
    return 1 if c < 0 else (2 if c == 0 else 3)


def round_target(t, mode):
    """(record text, flags) of the target rounded by mode."""
    if not isinstance(t, MpTarget) and t.v == 0:
        return form(0, False, 0, 0), 0
    # The exponent E of the leading digit: 10^E <= |t| < 10^(E+1).
    if isinstance(t, MpTarget):
        import mpmath
        mpmath.mp.dps = 50
        E = int(mpmath.floor(t.n * mpmath.log10(mpmath.mpf(t.x.numerator) / t.x.denominator)))
    else:
        bits = t.v.numerator.bit_length() - t.v.denominator.bit_length()
        E = int(bits * 0.30102999566398120) // t.k
    if isinstance(t, MpTarget) and abs(E) > 10005:
        E = 10010 if E > 0 else -10010
    while abs(E) < 10005 and t.floor_scaled(-E) == 0:
        E -= 1
    while abs(E) < 10005 and t.floor_scaled(-(E + 1)) >= 1:
        E += 1
    if E > 9999:
        return overflow(mode, t.neg)
    if E < -9999:
        # Kept value 0, the rest in units of 1E-9999.
        tail = tail_class(t, 9999, 0)
        if rounds_up(mode, t.neg, tail, False):
            return form(0, t.neg, 10**57, -9999), UNDERFLOW | INEXACT
        return form(0, False, 0, 0), UNDERFLOW | INEXACT
    s = 57 - E
    T = t.floor_scaled(s)
    tail = tail_class(t, s, T)
    if rounds_up(mode, t.neg, tail, T % 2 == 1):
        T += 1
        if T == 10**58:
            T, E = 10**57, E + 1
            if E > 9999:
                return overflow(mode, t.neg)
    return form(0, t.neg, T, E), (INEXACT if tail else 0)


class Rec:
    def __init__(self, neg, coef, exp, flags=0):
        self.neg, self.coef, self.exp, self.flags = neg, coef, exp, flags

    def text(self):
        return form(self.flags, self.neg, self.coef, self.exp) if self.coef else form(self.flags, False, 0, 0)

    def value(self):
        if self.coef == 0:
            return Fraction(0)
        v = Fraction(self.coef) * Fraction(10) ** (self.exp - 57)
        return -v if self.neg else v


def exact(op, ops):
    """The target of op at the operand values, or a substitute (text, flags)."""
    v = [o.value() for o in ops if isinstance(o, Rec)]
    if op == "add":
        r = v[0] + v[1]
    elif op == "sub":
        r = v[0] - v[1]
    elif op == "mul":
        r = v[0] * v[1]
    elif op == "fma":
        r = v[0] * v[1] + v[2]
    elif op == "div":
        if v[1] == 0:
            if v[0] == 0:
                return form(MARK_ERROR, False, 0, 0), INVALID
            return form(MARK_OVERFLOW, v[0] < 0, MAX_COEF, 9999), DIVZERO
        r = v[0] / v[1]
    elif op == "sqrt":
        if v[0] < 0:
            return form(MARK_ERROR, False, 0, 0), INVALID
        return Target(False, v[0], 2)
    elif op == "cbrt":
        return Target(v[0] < 0, abs(v[0]), 3)
    elif op == "hypot":
        return Target(False, v[0] ** 2 + v[1] ** 2, 2)
    elif op == "powi":
        n = ops[1]
        if v[0] == 0:
            if n < 0:
                return form(MARK_OVERFLOW, False, MAX_COEF, 9999), DIVZERO
            return form(0, False, 0, 0) if n > 0 else form(0, False, 10**57, 0), 0
        if abs(n) > 100000 and abs(v[0]) != 1:
            return MpTarget(v[0], n)
        r = v[0] ** n
    else:
        raise ValueError(op)
    return Target(r < 0, abs(r))


def result(op, mode, ops):
    if mode not in MODES or any(isinstance(o, Rec) and o.flags & MARK_ERROR for o in ops):
        t = form(MARK_ERROR, False, 0, 0), INVALID
    else:
        t = exact(op, ops)
    return round_target(t, mode) if isinstance(t, Target) else t


def rand_rec(rng, exp_lo=-30, exp_hi=30):
    """A random record: full or short mantissas, some with runs of 9s and 0s."""
    kind = rng.random()
    if kind < 0.5:
        coef = rng.randrange(10**57, 10**58)
    elif kind < 0.7:
        digits = rng.randrange(1, 30)
        coef = rng.randrange(10 ** (digits - 1), 10**digits) * 10 ** (58 - digits)
    elif kind < 0.85:
        k = rng.randrange(1, 57)
        coef = (10**k - 1) * 10 ** (58 - k) + rng.randrange(0, 10 ** (58 - k))
        coef = min(max(coef, 10**57), MAX_COEF)
    else:
        k = rng.randrange(1, 57)
        coef = 10**57 + rng.randrange(0, 10 ** (58 - k))
    return Rec(rng.random() < 0.5, coef, rng.randrange(exp_lo, exp_hi + 1))


def rec_of(text):
    """A record from a short decimal (\"FF:\" before it gives its flags byte)."""
    flags = 0
    if text[2:3] == ":":
        flags, text = int(text[:2], 16), text[3:]
    v = Fraction(text.replace("E", "e").split("e")[0])
    e10 = int(text.lower().split("e")[1]) if "e" in text.lower() else 0
    v *= Fraction(10) ** e10
    if v == 0:
        return Rec(False, 0, 0, flags)
    t = round_target(Target(v < 0, abs(v)), "toward_zero")[0]
    assert Target(v < 0, abs(v)).cmp_scaled(0, abs(v)) == 0
    return Rec(v < 0, int(t[4] + t[6:63]), int(t[64:]), flags)


NINES = "9." + "9" * 57
# Hand cases: (operation, modes, operands); "all" runs the seven modes.
HAND = [
    ("sqrt", "all", ["4"]), ("sqrt", "all", ["2.25"]), ("sqrt", "all", ["1.524157875019052100"]),
    ("sqrt", "all", ["2"]), ("sqrt", "all", ["1e-9999"]), ("sqrt", "all", [NINES + "e9999"]),
    ("sqrt", "half_even", ["-1"]), ("sqrt", "half_even", ["0"]), ("sqrt", "half_even", ["20:" + NINES + "e9999"]),
    ("add", "all", ["1", "5e-58"]), ("add", "all", ["-1", "-5e-58"]), ("add", "all", ["1.000000000000000000000000000000000000000000000000000000001", "5e-58"]),
    ("add", "all", ["1", "1e-100"]), ("add", "all", ["1", "-1e-100"]), ("add", "all", ["-1", "1e-9999"]),
    ("add", "all", [NINES, "5e-58"]), ("add", "half_even", [NINES, "1e-57"]), ("add", "all", [NINES, "4.9e-58"]),
    ("sub", "all", ["1", "1"]), ("sub", "all", ["1.5", "1.5"]), ("sub", "all", ["1e10", "1e-60"]),
    ("sub", "all", ["1", "0.999999999999999999999999999999999999999999999999999999999999"[:60]]),
    ("add", "all", ["20:" + NINES + "e9999", "20:" + NINES + "e9999"]), ("add", "all", ["20:" + NINES + "e9999", "0"]),
    ("sub", "all", ["A0:-" + NINES + "e9999", "5e9941"]), ("add", "all", [NINES + "e9999", "4e9941"]),
    ("mul", "all", [NINES, NINES]), ("mul", "all", ["9e9999", "2"]), ("mul", "all", ["-9e9999", "2"]),
    ("mul", "all", ["1e-9999", "0.5"]), ("mul", "all", ["-1e-9999", "0.3"]), ("mul", "all", ["1e-9999", "0.6"]),
    ("mul", "all", ["1e-5000", "1e-5000"]), ("mul", "all", ["1.1", "1.1"]), ("mul", "half_even", ["0", "-5"]),
    ("div", "all", ["1", "3"]), ("div", "all", ["-2", "3"]), ("div", "all", ["1", "8"]), ("div", "all", ["1", "7e-9999"]),
    ("div", "all", ["1e-9999", "3"]), ("div", "half_even", ["1", "0"]), ("div", "half_even", ["-1", "0"]),
    ("div", "half_even", ["0", "0"]), ("div", "half_even", ["0", "-5"]), ("div", "all", ["1e9999", "1e-9999"]),
    ("fma", "all", ["1.1", "1.1", "-1.21"]), ("fma", "all", ["3", "0.3333333333333333333333333333333333333333333333333333333333", "-1"]),
    ("fma", "all", ["1", "1", "1e-100"]), ("fma", "all", ["1", "1", "-1e-100"]), ("fma", "all", ["1e-9000", "1e-9000", "1"]),
    ("fma", "all", ["1e-9000", "-1e-9000", "1"]), ("fma", "all", ["1e9000", "1e9000", "-1"]), ("fma", "all", ["0", "5", "-7"]),
    ("fma", "all", ["2", "3", "0"]), ("fma", "all", [NINES, NINES, "-" + NINES + "e1"]),
    ("fma", "all", ["1.000000000000000000000000000001", "1.000000000000000000000000000001", "-1"]),
    ("cbrt", "all", ["27"]), ("cbrt", "all", ["-27"]), ("cbrt", "all", ["2"]), ("cbrt", "all", ["-2"]),
    ("cbrt", "all", ["1e-9999"]), ("cbrt", "all", ["1.25e-9998"]), ("cbrt", "all", [NINES + "e9999"]),
    ("cbrt", "all", ["1.881365963625"]), ("cbrt", "half_even", ["0"]), ("cbrt", "all", ["0.001"]),
    ("cbrt", "all", ["1.000000000000000000000000000000000000000000000000000000001"]),
    ("powi", "all", ["2", 10]), ("powi", "all", ["2", -10]), ("powi", "all", ["-2", 3]), ("powi", "all", ["-2", -3]),
    ("powi", "all", ["1.1", 10]), ("powi", "all", ["3", 200]), ("powi", "all", ["3", -200]), ("powi", "all", ["3", 121]),
    ("powi", "all", ["5", -24]), ("powi", "all", ["2", -83]), ("powi", "all", ["2", 192]), ("powi", "all", ["0.5", 83]),
    ("powi", "all", ["7", 0]), ("powi", "all", ["0", 0]), ("powi", "all", ["0", 5]), ("powi", "half_even", ["0", -5]),
    ("powi", "all", ["10", 9999]), ("powi", "all", ["10", 10000]), ("powi", "all", ["-10", -9999]), ("powi", "all", ["10", -10000]),
    ("powi", "all", ["1.0001", 10000]), ("powi", "all", ["1.000000000000000000000000000000000000000000000000000000001", 9223372036854775807]),
    ("powi", "all", ["0.999999999999999999999999999999999999999999999999999999999", -9223372036854775808]),
    ("powi", "all", ["1.000000000000001", 9223372036854775807]), ("powi", "all", ["-1", -9223372036854775807]),
    ("powi", "all", ["9.99e9999", 2]), ("powi", "all", ["2", 33219]), ("powi", "all", ["2", -33216]), ("powi", "all", ["2", -33220]),
    ("powi", "all", ["1.5", -7]), ("powi", "all", ["-3.7", 101]),
    ("hypot", "all", ["3", "4"]), ("hypot", "all", ["1.5", "-2"]), ("hypot", "all", ["1", "1e-70"]),
    ("hypot", "all", ["1", "1"]), ("hypot", "all", ["20:" + NINES + "e9999", "20:" + NINES + "e9999"]),
    ("hypot", "half_even", ["-3", "0"]), ("hypot", "half_even", ["0", "0"]), ("hypot", "all", ["1e-9999", "1e-9999"]),
    ("add", "half_even", ["02:0", "1"]), ("mul", "half_even", ["1", "22:" + NINES + "e9999"]),
    ("fma", "half_even", ["1", "1", "02:0"]), ("sqrt", "7", ["4"]), ("add", "-1", ["1", "1"]),
]


def cases():
    out = []
    for op, modes, texts in HAND:
        for mode in (MODES if modes == "all" else [modes]):
            out.append(("hand", op, [t if isinstance(t, int) else rec_of(t) for t in texts], mode))
    rng = random.Random(20270103)
    bands = [(-30, 30), (-9999, -9940), (9940, 9999), (-9999, 9999)]
    for op, arity, count in [("add", 2, 700), ("sub", 2, 300), ("mul", 2, 600), ("div", 2, 600),
                             ("fma", 3, 800), ("sqrt", 1, 500), ("hypot", 2, 500),
                             ("cbrt", 1, 700)]:
        for i in range(count):
            lo, hi = bands[i % len(bands)] if op != "fma" else bands[0]
            ops = [rand_rec(rng, lo, hi) for _ in range(arity)]
            if op == "sqrt" and rng.random() < 0.9:
                ops[0].neg = False
            if op in ("add", "sub", "fma", "hypot") and rng.random() < 0.5:
                # Exponents close together: carries, cancellation, overlap.
                base = ops[0].exp
                for o in ops[1:]:
                    o.exp = max(-9999, min(9999, base + rng.randrange(-70, 71)))
            if op == "fma" and rng.random() < 0.3:
                # z near -x*y: cancellation, down to exactly zero.
                p = ops[0].value() * ops[1].value()
                t = round_target(Target(p > 0, abs(p)), "toward_zero")[0]
                neg = t[3] == "-"
                coef = int(t[4] + t[6:63])
                ops[2] = Rec(neg, coef, int(t[64:]))
                if rng.random() < 0.5 and coef:
                    ops[2].coef = max(10**57, coef - rng.randrange(0, 1000))
            if op == "sub" and rng.random() < 0.3:
                ops[1] = Rec(ops[0].neg, ops[0].coef, ops[0].exp)
                ops[1].coef = max(10**57, min(MAX_COEF, ops[1].coef + rng.randrange(-10, 11)))
            out.append(("integer", op, ops, MODES[i % 7]))
    for i in range(700):
        # Products and quotients a hair from a midpoint of the last digit (and,
        # with short operands, at one exactly): b ~ (c + 1/2) 10^j / a, a ~ (c +
        # 1/2) b 10^j.
        c = rng.randrange(10**57, 10**58) * 10 + 5
        short = rng.randrange(1, 58)
        x = Rec(False, rng.randrange(10 ** (short - 1), 10**short) * 10 ** (58 - short), rng.randrange(-20, 20))
        if i % 2 == 0:
            y = Fraction(c) / x.coef
            while y >= 10**58:
                y /= 10
            while y < 10**57:
                y *= 10
            y = Rec(rng.random() < 0.5, int(y) + rng.choice([0, 1]), rng.randrange(-20, 20))
            out.append(("integer", "mul", [x, y], MODES[i % 7]))
            # The same product moved a hair by a z far below it, or a little.
            zr = rand_rec(rng)
            zr.exp = x.exp + y.exp - rng.randrange(40, 130)
            out.append(("integer", "fma", [x, y, zr], MODES[(i + 3) % 7]))
        else:
            y = Fraction(c) * x.coef
            while y >= 10**58:
                y /= 10
            y = Rec(rng.random() < 0.5, int(y) + rng.choice([0, 1]), rng.randrange(-20, 20))
            out.append(("integer", "div", [y, x], MODES[i % 7]))
    for i in range(420):
        # Integer powers: small and medium exponents of any base, huge ones of
        # bases near 1 (whose powers stay in range), exact powers of short bases.
        kind = i % 4
        if kind == 0:
            x, n = rand_rec(rng, -5, 5), rng.randrange(-60, 61)
        elif kind == 1:
            x = rand_rec(rng, -1, 0)
            n = rng.choice([-1, 1]) * rng.randrange(100, 1500)
        elif kind == 2:
            d = rng.randrange(8, 57)
            x = Rec(rng.random() < 0.5, 10**57 + rng.choice([-1, 1]) * rng.randrange(1, 10 ** (57 - d)), 0)
            if x.coef < 10**57:
                x.coef, x.exp = x.coef * 10, -1
            n = rng.choice([-1, 1]) * rng.randrange(10**5, min(10 ** (d - 1), 2**63))
        else:
            c = rng.randrange(1, 1000)
            x = Rec(rng.random() < 0.5, c * 10 ** (58 - len(str(c))), rng.randrange(-3, 4))
            n = rng.randrange(-40, 41)
        out.append(("integer", "powi", [x, n], MODES[i % 7]))
    return out


if __name__ == "__main__":
    for kind, op, ops, mode in cases():
        args = " ".join(o.text() if isinstance(o, Rec) else str(o) for o in ops)
        print("%s %s %s %s -> %s %02X" % ((kind, op, mode, args) + result(op, mode, ops)))
