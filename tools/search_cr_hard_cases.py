#!/usr/bin/python3
"""Searches for hard cases of the correctly rounded family: arguments whose
exact result lies within 1e-6 units of the 58th digit (ulp) of a rounding
boundary of some mode (a 58-digit decimal, or the midpoint between two), and
writes them to tests/data/cr/hard_arguments.txt for tools/gen_cr_cases.py.
Run with Debian's interpreter (python3-mpmath, python3-gmpy2):

    /usr/bin/python3 tools/search_cr_hard_cases.py [functions...]

Method. Around a start x0 (drawn over the function's ranges as the random
cases are, with another seed) the arguments x0 + i u, u the ulp of x0 and
|i| <= N, give values whose position in units of half an ulp U/2 of the
result is, to within a quadratic term Q measured at i = +-N,
    G(i) = A + B i,  A = 2 f(x0) / U,  B = (f(x0 + N u) - f(x0 - N u)) / (N U).
N starts at 10^12 and shrinks tenfold until Q <= delta / 4, delta = 2 / N.
An i with G(i) within delta of an integer is a lattice point close to a
target: in Z^2 the lattice of (i W, i b + j S) with b = frac(B) S, S = 2^P,
W ~ delta S / N, near (0, -frac(A) S). A Gauss-reduced basis, Babai's
rounding and the 17 x 17 neighbouring combinations give the candidates; each is
measured with mpmath at 150 digits and kept where it lies within 1e-6 ulp.
Two-argument functions vary the first argument with the second fixed (pow
also the second); add and sub, whose hard cases are the structured ones that
tools/gen_cr_cases.py lists, are not searched.

Deterministic: the starts come from SEED.
"""
import os
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mpmath  # noqa: E402
from mpmath import mpf  # noqa: E402

import cr_oracle as cr  # noqa: E402
import gen_cr_cases as gen  # noqa: E402
from cr_oracle import Dec, M57, M58  # noqa: E402

SEED = 20270104
STARTS = 48
KEEP = 40
PER_START = 3
EXACT_FUNCTIONS = ("mul", "div", "fma", "sqrt", "cbrt", "hypot", "powi", "pow")
LIMIT = mpf("1e-6")
LIMITS = {"tgamma": mpf("1e-12"), "lgamma": mpf("1e-12")}  # the gamma functions' cases lie closer still
OUT = os.path.join(gen.DATA, "hard_arguments.txt")


def value(fn, args, dps=150):
    if fn in cr.TRIG or fn in ("sinpi", "cospi", "tanpi"):
        # a huge argument exactly, and mpmath's reduction at its size
        a = args[0]
        with mpmath.workdps(dps + max(0, a.e) + 10):
            t = a.mp()
            if fn in cr.TRIG:
                v = cr.TRIG[fn](t)
            elif fn == "tanpi":
                v = mpmath.sinpi(t) / mpmath.cospi(t)
            else:
                v = (mpmath.sinpi if fn == "sinpi" else mpmath.cospi)(t)
        with mpmath.workdps(dps):
            return +v
    with mpmath.workdps(dps):
        v = [a.mp() if isinstance(a, Dec) else a for a in args]
        f = {"exp": mpmath.exp, "expm1": mpmath.expm1, "ln": mpmath.log, "log1p": mpmath.log1p,
             "exp2": lambda t: mpmath.power(2, t), "exp10": lambda t: mpmath.power(10, t),
             "log2": lambda t: mpmath.log(t, 2), "log10": mpmath.log10, "sqrt": mpmath.sqrt,
             "cbrt": lambda t: mpmath.sign(t) * mpmath.cbrt(abs(t))}
        f.update(cr.MP)
        f["atan"] = mpmath.atan
        f["asin"] = mpmath.asin
        f["acos"] = mpmath.acos
        f["acot"] = mpmath.acot
        f["asec"] = mpmath.asec
        f["erf"] = mpmath.erf
        f["erfc"] = mpmath.erfc
        f["acsc"] = mpmath.acsc
        f["tgamma"] = mpmath.gamma
        f["lgamma"] = lambda t: mpmath.loggamma(t).real
        if fn in f:
            return f[fn](v[0])
        if fn == "pow":
            r = mpmath.power(abs(v[0]), v[1])
            return -r if v[0] < 0 and int(v[1]) % 2 else r
        if fn == "powi":
            return mpmath.power(v[0], v[1])
        if fn == "hypot":
            return mpmath.hypot(v[0], v[1])
        if fn == "atan2":
            return mpmath.atan2(v[0], v[1])
        if fn == "mul":
            return v[0] * v[1]
        if fn == "div":
            return v[0] / v[1]
        if fn == "fma":
            return v[0] * v[1] + v[2]
    raise KeyError(fn)


def distance(fn, args):
    """Distance of the exact value from the nearest boundary, in ulps."""
    with mpmath.workdps(150):
        try:
            y = abs(value(fn, args))
        except ValueError:  # a pole (a candidate on a negative integer)
            return None
        if y == 0 or not mpmath.isfinite(y):
            return None
        e = int(mpmath.floor(mpmath.log10(y)))
        s = y * mpf(10) ** (57 - e) * 2
        return abs(s - mpmath.nint(s)) / 2


def gauss_reduce(b1, b2, t1, t2):
    """Lagrange-Gauss reduction of (b1, b2), carrying the coefficient rows
    t1, t2 that express each vector in the original basis."""
    def dot(u, v):
        return u[0] * v[0] + u[1] * v[1]
    if dot(b1, b1) > dot(b2, b2):
        b1, b2, t1, t2 = b2, b1, t2, t1
    while True:
        n1 = dot(b1, b1)
        mu = (2 * dot(b1, b2) + n1) // (2 * n1)  # nearest integer to <b1,b2>/<b1,b1>
        b2 = (b2[0] - mu * b1[0], b2[1] - mu * b1[1])
        t2 = (t2[0] - mu * t1[0], t2[1] - mu * t1[1])
        if dot(b2, b2) >= n1:
            return b1, b2, t1, t2
        b1, b2, t1, t2 = b2, b1, t2, t1


def close_indices(A, B, N, delta):
    """Integers i in [-N, N] with A + B i within delta of an integer."""
    P = int(mpmath.log(N / delta, 2)) + 40
    S = 1 << P
    with mpmath.workdps(150):
        a = int(mpmath.nint(mpmath.frac(A) * S))
        b = int(mpmath.nint(mpmath.frac(B) * S))
        W = max(1, int(mpmath.nint(delta * S / N)))
    lim = int(delta * S) + 1
    w1, w2, t1, t2 = gauss_reduce((W, b), (0, S), (1, 0), (0, 1))
    # Babai: the target (0, -a) in the reduced basis
    det = w1[0] * w2[1] - w1[1] * w2[0]
    tx, ty = 0, -a
    c1 = Fraction(tx * w2[1] - ty * w2[0], det)
    c2 = Fraction(w1[0] * ty - w1[1] * tx, det)
    r1, r2 = round(c1), round(c2)
    out = []
    for d1 in range(-8, 9):
        for d2 in range(-8, 9):
            k1, k2 = r1 + d1, r2 + d2
            i = k1 * t1[0] + k2 * t2[0]
            j = k1 * t1[1] + k2 * t2[1]
            if abs(i) > N:
                continue
            if abs(i * b + j * S + a) <= lim:
                out.append(i)
    return out


def search_start(fn, args, which):
    """Hard arguments near one start, varying args[which]."""
    x0 = args[which]
    if not isinstance(x0, Dec) or x0.m == 0:
        return []
    res = cr.evaluate(fn, list(args))
    if res[0][1] & 0x0F:
        return []
    d0 = distance(fn, args)
    if fn not in EXACT_FUNCTIONS and (d0 is None or d0 < mpf("1e-30")):
        return []  # a tiny argument's value next to its head: the random cases hold those
    with mpmath.workdps(150):
        y0 = value(fn, args)
        if y0 == 0:
            return []
        e = int(mpmath.floor(mpmath.log10(abs(y0))))
        U = mpf(10) ** (e - 57)
        u = mpf(10) ** (x0.e - 57)
        N = 10 ** 12
        sgn = -1 if x0.neg else 1

        def at(i):
            a = list(args)
            a[which] = Dec(x0.neg, x0.m + i, x0.e)
            return a
        while N >= 100:
            if M57 <= x0.m - N and x0.m + N < M58:
                try:
                    yp, ym = value(fn, at(N)), value(fn, at(-N))
                except (ValueError, ZeroDivisionError):
                    return []
                ok = all(v != 0 and int(mpmath.floor(mpmath.log10(abs(v)))) == e for v in (yp, ym))
                delta = mpf(2) / N
                Q = abs(yp + ym - 2 * y0) / U
                if ok and Q <= delta / 4:
                    break
            N //= 10
        else:
            return []
        A = 2 * abs(y0) / U
        B = (abs(yp) - abs(ym)) / (N * U)
        del u, sgn
        found = []
        for i in sorted(close_indices(A, B, N, delta), key=abs)[:PER_START]:
            a = at(i)
            d = distance(fn, a)
            if d is not None and d <= LIMITS.get(fn, LIMIT):
                found.append((d, a))
        return found


def starts(fn):
    gen.SEED = SEED
    return gen.random_cases(fn)[:STARTS]


def main():
    fns = sys.argv[1:] or [f for f in cr.ORDER if f not in ("add", "sub")]
    old = {}
    if os.path.exists(OUT):
        with open(OUT) as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    old.setdefault(line.split()[0], []).append(line.rstrip("\n"))
    for fn in fns:
        rows = []
        for args in starts(fn):
            kinds = [0, 1] if fn in ("pow", "atan2") else [0]
            for w in kinds:
                for d, a in search_start(fn, args, w):
                    rows.append((d, a))
        rows.sort(key=lambda t: t[0])
        seen, lines = set(), []
        for d, a in rows:
            key = " ".join(gen.arg_text(x) for x in a)
            if key in seen:
                continue
            seen.add(key)
            lines.append("%s %s d=%s" % (fn, key, mpmath.nstr(d, 3)))
            if len(lines) >= KEEP:
                break
        old[fn] = lines
        print("%s: %d hard arguments, nearest %s ulp" % (fn, len(lines), mpmath.nstr(rows[0][0], 3) if rows else "-"),
              file=sys.stderr)
    with open(OUT, "w") as f:
        f.write("# made by tools/search_cr_hard_cases.py (mpmath %s, seed %d): arguments whose exact value lies within "
                "1e-6 ulp of a rounding boundary of some mode; d= that distance in ulps\n" % (mpmath.__version__, SEED))
        for fn in cr.ORDER:
            for line in old.get(fn, []):
                f.write(line + "\n")


if __name__ == "__main__":
    main()
