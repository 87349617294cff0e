#!/usr/bin/env python3
"""Reference vectors for multiplication, division and square root.

Writes tests/data/muldiv_vectors.txt. Deterministic (fixed seed). Every
expected value is computed here with Python integers, independently of the
C++ kernel:

  mul A B K R   K: the product by the kernel's accumulation rule (two passes,
                product-area shifts limited to positions 0..69, rounding half
                up at the 59th digit); R: the correctly rounded product (half
                up on the magnitude), or "=" when it equals K. R - K is 0 or
                one unit in the last place.
  div A B Q     Q = A / B: rounded half up at 58 digits when A's mantissa is
                at least B's, truncated to 58 digits otherwise. Besides the
                random pairs, some dividends sit just below a multiple of the
                divisor, so that the eight-digit heads of a step tie.
  sqrt A S      S: the root truncated to 58 digits (S^2 <= A < (S + ulp)^2).

Operands are 66-character text forms (flags from the signs); results are
"FF:" + text form with the exact flags byte. Results outside the exponent
range -9999..+9999 are DR_MAX / DR_NEG_MAX (too large) or zero (too small);
divisors of exponent +-9999 and zero give the fixed division substitutes.

Usage: tools/gen_muldiv_vectors.py [output path]
"""
import math
import os
import random
import sys

SEED = 20240611
N_MUL = 2400
N_MUL_SHORT = 40   # extra pairs whose kernel product is one unit low
N_DIV = 2400
N_DIV_TIE = 60     # extra pairs where the digit heads tie and mislead
N_SQRT = 1500

P58 = 10 ** 58
P57 = 10 ** 57
NINES = P58 - 1

NEG, EXPNEG, OVERFLOW, ERROR = 0x80, 0x40, 0x20, 0x02


def text(neg, m, e):
    """66-character text form of sign, 58-digit mantissa m, exponent e."""
    d = "%058d" % m
    return "%s%s.%sE%s%04d" % ("-" if neg else "+", d[0], d[1:], "-" if e < 0 else "+", abs(e))


def rec(flags, neg, m, e):
    return "%02X:%s" % (flags, text(neg, m, e))


ZERO = rec(0, False, 0, 0)


def finish(neg, m, e):
    """Result record with the exponent-range rule applied."""
    if m == 0 or e < -9999:
        return ZERO
    if e > 9999:
        return rec(OVERFLOW | (NEG if neg else 0), neg, NINES, 9999)
    return rec((NEG if neg else 0) | (EXPNEG if e < 0 else 0), neg, m, e)


# --- operands ---------------------------------------------------------------

def rand_mantissa(rng):
    shape = rng.random()
    if shape < 0.70:
        return rng.randrange(P57, P58)
    if shape < 0.78:                      # few significant digits
        k = rng.randrange(1, 8)
        return rng.randrange(10 ** (k - 1), 10 ** k) * 10 ** (58 - k)
    if shape < 0.86:                      # just above a power of ten
        return P57 + rng.randrange(0, 10 ** rng.randrange(1, 30))
    if shape < 0.94:                      # just below ten
        return NINES - rng.randrange(0, 10 ** rng.randrange(1, 30))
    # long runs of nines and zeros
    d = "".join(rng.choice("09") if rng.random() < 0.7 else rng.choice("0123456789")
                for _ in range(57))
    return int(rng.choice("123456789") + d)


def rand_exponent(rng):
    r = rng.random()
    if r < 0.70:
        return rng.randrange(-60, 61)
    if r < 0.85:
        return rng.randrange(-9999, 10000)
    return rng.choice([-1, 1]) * rng.randrange(4990, 10000)


def rand_operand(rng):
    return (rng.random() < 0.5, rand_mantissa(rng), rand_exponent(rng))


def op_text(x):
    return text(*x)


# --- multiplication ----------------------------------------------------------

def mul_rounded(a, b):
    (na, ma, ea), (nb, mb, eb) = a, b
    p = ma * mb
    n = len(str(p))
    q, r = divmod(p, 10 ** (n - 58))
    if 2 * r >= 10 ** (n - 58):
        q += 1
    e = ea + eb + (n - 115)
    if q == P58:
        q, e = P57, e + 1
    return finish(na != nb, q, e)


def digit(w, pos):
    """Digit at position pos of a 128-digit area (position 0 at the top)."""
    return (w // 10 ** (127 - pos)) % 10


def limited_up(w):
    """Positions 0..69 one digit toward the top; 70..127 stay."""
    top, low = divmod(w, 10 ** 58)
    return ((top * 10) % 10 ** 70) * 10 ** 58 + low


def limited_down(w):
    top, low = divmod(w, 10 ** 58)
    return (top // 10) * 10 ** 58 + low


def mul_kernel(a, b):
    (na, ma, ea), (nb, mb, eb) = a, b
    bd = "%058d" % mb
    w = 0
    for j in range(29):                   # high digits, one place too low
        w += int(bd[2 * j]) * ma * 10 ** (60 - 2 * j)
    w = limited_up(w)
    for j in range(29):                   # low digits, in place
        w += int(bd[2 * j + 1]) * ma * 10 ** (60 - 2 * j)
    shift = 1
    if digit(w, 8) == 0:
        w = limited_up(w)
        shift = 0
    w += 5 * 10 ** (127 - 66)
    if (w // 10 ** (127 - 7)) % 100:
        w = limited_down(w)
        shift += 1
    m = (w // 10 ** (127 - 65)) % P58
    return finish(na != nb, m, ea + eb + shift)


def one_ulp_below(r):
    """The record one unit in the last place below a finite non-zero r."""
    flags = int(r[:2], 16)
    t = r[3:]
    neg = t[0] == "-"
    m = int(t[1] + t[3:60])
    e = int(t[61:66])
    if flags & OVERFLOW:
        e = 9999
    m -= 1
    if m < P57:
        m, e = NINES, e - 1
    return finish(neg, m, e)


# --- division ------------------------------------------------------------------

def div_exact(a, b):
    (na, ma, ea), (nb, mb, eb) = a, b     # a / b
    if mb == 0:
        return rec(OVERFLOW | ERROR, False, NINES, 9999)
    if ma == 0:
        return ZERO
    if eb == 9999:
        return ZERO
    if eb == -9999:
        if na == nb:
            return rec(OVERFLOW | ERROR, False, NINES, 9999)
        return rec(OVERFLOW | NEG, True, NINES, 9999)
    q59 = ma * P58 // mb                  # q0..q58 of the mantissa quotient
    if ma >= mb:
        return finish(na != nb, (q59 + 5) // 10, ea - eb)
    return finish(na != nb, q59, ea - eb - 1)


# --- square root -----------------------------------------------------------------

def sqrt_trunc(x):
    neg, m, e = x
    if m == 0:
        return ZERO
    if neg:
        return rec(ERROR, False, 0, 0)
    if e % 2 == 0:
        r, re = math.isqrt(m * P57), e // 2
    else:
        r, re = math.isqrt(10 * m * P57), (e - 1) // 2
    assert P57 <= r < P58
    return rec(EXPNEG if re < 0 else 0, False, r, re)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "tests", "data",
                                                             "muldiv_vectors.txt")
    rng = random.Random(SEED)
    rows = []

    def mul_row(a, b):
        k, r = mul_kernel(a, b), mul_rounded(a, b)
        assert k == r or k == one_ulp_below(r), (a, b, k, r)
        rows.append("mul %s %s %s %s" % (op_text(a), op_text(b), k, "=" if k == r else r))
        return k != r

    for _ in range(N_MUL):
        mul_row(rand_operand(rng), rand_operand(rng))
    found = 0
    while found < N_MUL_SHORT:            # random full-length pairs until one is low
        a = (rng.random() < 0.5, rng.randrange(P57, P58), rng.randrange(-60, 61))
        b = (rng.random() < 0.5, rng.randrange(P57, P58), rng.randrange(-60, 61))
        if mul_kernel(a, b) != mul_rounded(a, b):
            mul_row(a, b)
            mul_row(b, a)
            found += 1

    for _ in range(N_DIV):
        a, b = rand_operand(rng), rand_operand(rng)
        rows.append("div %s %s %s" % (op_text(a), op_text(b), div_exact(a, b)))

    tie = 0
    while tie < N_DIV_TIE:                # B * 10^L just below (Q*10 + k) * D
        d = rng.randrange(P57, P58)
        length = rng.randrange(1, 46)
        qk = rng.randrange(10 ** length, 10 ** (length + 1))
        m = qk * d // 10 ** length - rng.randrange(0, 3)
        if not P57 <= m < P58:
            continue
        a = (rng.random() < 0.5, m, rng.randrange(-60, 61))
        b = (rng.random() < 0.5, d, rng.randrange(-60, 61))
        rows.append("div %s %s %s" % (op_text(a), op_text(b), div_exact(a, b)))
        tie += 1

    for _ in range(N_SQRT):
        x = rand_operand(rng)
        rows.append("sqrt %s %s" % (op_text(x), sqrt_trunc(x)))

    with open(out, "w") as f:
        f.write("# muldiv reference vectors: tools/gen_muldiv_vectors.py, seed %d, exact "
                "Python integer arithmetic; rows: mul A B K R|= / div A B A/B / sqrt A S\n" % SEED)
        for row in rows:
            f.write(row + "\n")


if __name__ == "__main__":
    main()
