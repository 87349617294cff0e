#!/usr/bin/env python3
"""Writes tests/data/add_vectors.txt: reference rows for addition, subtraction,
comparison and the integer / fractional split, computed with Python integers
from the kernel's rules, independently of the library.

Model: a value is (flags, M, e) with M the 58-digit mantissa as an integer and
value = +-M * 10^(e-57).
  sum         exact sum truncated to 58 digits;
  difference  (larger mantissa) - (smaller mantissa cut after the 4th guard
              digit, i.e. 62 digits in all), normalised, truncated; a first
              non-zero digit beyond the 58th position gives zero;
  both        exponent difference >= 58: the dominant operand whole; the
              result takes the dominant operand's flags byte; a zero operand
              returns the other one whole; an exponent above +9999 saturates
              to +-9.99..9E+9999 (flags 0x20 / 0xA0), one below -9999 gives
              zero;
  comparison  sign of the difference before any range flush;
  int, frac   exact truncation toward zero and the signed remainder.

Usage: python3 tools/gen_add_vectors.py [output] (default tests/data/add_vectors.txt).
Each row: a b a+b a-b cmp(a,b) int(a) frac(a), records as "FF:" + text form.
"""
import os
import random
import sys

NEG, EXPNEG, OVERFLOW, ERROR = 0x80, 0x40, 0x20, 0x02
P = 10 ** 57          # smallest 58-digit mantissa
TOP = 10 ** 58
SEED = 20240611
ROWS = 2500


def rec(neg, m, e, extra=0):
    if m == 0:
        return (0, 0, 0)
    return ((NEG if neg else 0) | (EXPNEG if e < 0 else 0) | extra, m, e)


ZERO = (0, 0, 0)
MAX = (OVERFLOW, TOP - 1, 9999)
NEG_MAX = (NEG | OVERFLOW, TOP - 1, 9999)


def is_neg(x):
    return bool(x[0] & NEG)


def text(x):
    f, m, e = x
    ds = str(m).rjust(58, "0")
    return "%02X:%s%s.%sE%s%04d" % (f, "-" if f & NEG else "+", ds[0], ds[1:],
                                   "-" if f & EXPNEG else "+", abs(e))


def with_exponent(flags, m, e):
    """Result with flags byte `flags` (its DR_EXPNEG replaced) under the range rule."""
    if e > 9999:
        return NEG_MAX if flags & NEG else MAX
    if e < -9999:
        return ZERO
    flags = (flags & ~EXPNEG) | (EXPNEG if e < 0 else 0)
    return (flags, m, e)


def kernel_add(a, b):
    """Returns (result, sign of the unflushed result: -1, 0 or +1)."""
    def sgn(x):
        return 0 if x[1] == 0 else (-1 if is_neg(x) else 1)
    if a[1] == 0:
        return b, sgn(b)
    if b[1] == 0:
        return a, sgn(a)
    ea, eb = a[2], b[2]
    # Ordering: larger signed exponent first; equal negative exponents swap.
    if ea < eb or (ea == eb and ea < 0):
        a, b = b, a
        ea, eb = eb, ea
    d = ea - eb
    if d >= 58:
        return a, sgn(a)
    a4 = a[1] * 10 ** 4
    b4 = (b[1] * 10 ** 4) // 10 ** d      # cut after the 4th guard digit
    if is_neg(a) == is_neg(b):
        s = a4 + b4
        if s >= TOP * 10 ** 4:
            return with_exponent(a[0], s // 10 ** 5, ea + 1), sgn(a)
        return with_exponent(a[0], s // 10 ** 4, ea), sgn(a)
    diff = a4 - b4
    if diff < 0:                          # only with d = 0
        a, b = b, a
        diff = -diff
    if diff == 0:
        return ZERO, 0
    shift = 62 - len(str(diff))
    if shift >= 58:
        return ZERO, 0
    m = (diff * 10 ** shift) // 10 ** 4
    return with_exponent(a[0], m, ea - shift), sgn(a)


def negate(x):
    if x[1] == 0:
        return x
    return (x[0] ^ NEG, x[1], x[2])


def k_int(x):
    f, m, e = x
    if f & EXPNEG:
        return ZERO
    if e >= 57:
        return x
    keep = e + 1
    return (f, (m // 10 ** (58 - keep)) * 10 ** (58 - keep), e)


def k_frac(x):
    f, m, e = x
    if f & EXPNEG:
        return x
    if e >= 58:
        return ZERO
    frac = m % 10 ** (57 - e)             # digits d(E+1)..d57
    if frac == 0:
        return ZERO
    raw = frac * 10 ** (e + 1)            # f0..f57, value 0.f0f1...
    shift = 58 - len(str(raw))
    return ((f & NEG) | EXPNEG, raw * 10 ** shift, -(1 + shift))


def mantissa(rng):
    kind = rng.random()
    if kind < 0.1:
        return TOP - 1
    if kind < 0.15:
        return P
    if kind < 0.2:
        return P * rng.randint(1, 9)
    return rng.randrange(P, TOP)


def exponent(rng):
    kind = rng.random()
    if kind < 0.6:
        return rng.randint(-70, 70)
    if kind < 0.8:
        return rng.randint(-9999, 9999)
    return rng.choice([1, -1]) * rng.randint(9930, 9999)


def pair(rng):
    ma, ea = mantissa(rng), exponent(rng)
    kind = rng.random()
    if kind < 0.55:                       # exponent difference 0..60
        eb = ea - rng.randint(0, 60) if rng.random() < 0.5 else ea + rng.randint(0, 60)
        eb = max(-9999, min(9999, eb))
        mb = mantissa(rng)
    elif kind < 0.8:                      # near cancellation
        d = rng.choice([0, 0, 0, 1, 1, 2, 4, 5])
        eb = max(-9999, min(9999, ea - d))
        small = rng.randint(0, 10 ** rng.randint(0, 20))
        if d == 0:
            mb = ma + rng.choice([-1, 1]) * small
        elif rng.random() < 0.5:          # 1.00..0x against 9.99..9y one place lower
            ma = P + small
            mb = TOP - 1 - rng.randint(0, 10 ** rng.randint(0, 20))
        else:
            mb = mantissa(rng)
        mb = max(P, min(TOP - 1, mb))
    else:                                 # anything
        eb, mb = exponent(rng), mantissa(rng)
    a = rec(rng.random() < 0.5, ma, ea)
    b = rec(rng.random() < 0.5, mb, eb)
    if rng.random() < 0.02:
        a = ZERO
    if rng.random() < 0.02:
        b = ZERO
    if rng.random() < 0.03:
        b = a if rng.random() < 0.5 else negate(a)
    return a, b


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "tests", "data", "add_vectors.txt")
    rng = random.Random(SEED)
    lines = ["# made by tools/gen_add_vectors.py (seed %d, %d rows) with Python integers; "
             "columns: a b a+b a-b cmp int(a) frac(a)" % (SEED, ROWS)]
    for _ in range(ROWS):
        a, b = pair(rng)
        s, _ = kernel_add(a, b)
        dif, sign = kernel_add(a, negate(b))
        lines.append(" ".join([text(a), text(b), text(s), text(dif), str(sign),
                               text(k_int(a)), text(k_frac(a))]))
    with open(out, "w") as fh:
        fh.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
