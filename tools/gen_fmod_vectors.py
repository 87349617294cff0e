#!/usr/bin/env python3
"""Reference vectors for the remainder dec_fmod, at every exponent gap.

Writes tests/data/fmod_vectors.txt. Deterministic (fixed seed). Every
expected value is computed here with Python integers, independently of the
C++ kernel: for x = X 10^(ex-57) and y = Y 10^(ey-57) with ex >= ey,
fmod(x, y) = (X 10^(ex-ey) mod Y) 10^(ey-57) with the sign of x, normalized
to 58 digits (zero below 1E-9999).

Rows: "fmod A B R": operands as 66-character text forms, R as "FF:" + text
form with the exact flags byte. The gaps ex - ey cover the small ones, the
crossings between the kernel's methods (near 56 digits and every power of
two of 19-digit steps) and the far ones up to 19998; the mantissas include
divisors near powers of ten, with few digits, and with runs of nines (the
operand shapes of tools/gen_muldiv_vectors.py).

Usage: /usr/bin/python3 tools/gen_fmod_vectors.py [output path]
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gen_muldiv_vectors import rand_mantissa as mantissa, rec, text  # the same operand shapes

SEED = 20270103
NEG, EXPNEG = 0x80, 0x40


def fmod(x, y):
    (nx, mx, ex), (_, my, ey) = x, y
    if ex < ey or (ex == ey and mx < my):
        return rec((NEG if nx else 0) | (EXPNEG if ex < 0 else 0), nx, mx, ex)
    r = mx * pow(10, ex - ey, my) % my
    if r == 0:
        return rec(0, False, 0, 0)
    z = 58 - len(str(r))
    e = ey - z
    if e < -9999:
        return rec(0, False, 0, 0)
    return rec((NEG if nx else 0) | (EXPNEG if e < 0 else 0), nx, r * 10 ** z, e)


def gaps(rng):
    out = list(range(0, 70)) + [19998, 19997, 19990]
    # 19-digit steps of the powering: q = gap // 19 at and around powers of two
    for k in range(1, 11):
        for q in (2 ** k - 1, 2 ** k, 2 ** k + 1):
            out += [19 * q, 19 * q + 18]
    out += [rng.randrange(70, 400) for _ in range(100)]
    out += [rng.randrange(400, 19999) for _ in range(300)]
    return out


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "fmod_vectors.txt")
    rng = random.Random(SEED)
    rows = []
    for gap in gaps(rng):
        for _ in range(3):
            ey = rng.randrange(-9999, 10000 - gap)
            x = (rng.random() < 0.5, mantissa(rng), ey + gap)
            y = (rng.random() < 0.5, mantissa(rng), ey)
            rows.append("fmod %s %s %s" % (text(*x), text(*y), fmod(x, y)))
    with open(path, "w") as f:
        f.write("# fmod reference vectors: tools/gen_fmod_vectors.py, seed %d, exact Python integer "
                "arithmetic; rows: fmod A B R\n" % SEED)
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
