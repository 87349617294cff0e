#!/usr/bin/python3
"""The worst cases of the trigonometric argument reduction: over every
decimal exponent e of the format (0 <= e <= 9999, |x| >= 1), the 58-digit
argument x = M 10^(e-57) closest to a multiple of pi/2. Run with Debian's
interpreter (python3-mpmath; tools/ensure-deps installs it):

    /usr/bin/python3 tools/search_trig_reduction.py [--rows K] [first last]

Method. x 2/pi = M a_e with a_e = 10^(e-57) 2/pi, taken modulo 1 (M is an
integer), so the distance of x from the nearest multiple k pi/2 is
(pi/2) ||M a_e||, ||.|| the distance to the nearest integer. By the best
approximation property of continued fractions (Lagrange), for 0 < M <
q_(j+1) the smallest ||M a|| is ||q_j a|| at the convergent denominator q_j;
taking q_j the last one below 10^58 gives the minimum over every mantissa
of the exponent exactly (an M below 10^57 is a record of a lower exponent,
M 10^i at e - i, counted there as well). a_e is read from 2/pi to 10 400
digits as a 320-digit window, far more than the 2 x 58 + 40 digits the
expansion to 10^58 needs (the rational window and a_e share their
convergents while q_j^2 10^-320 is far below ||q_j a||).

Prints, per exponent band, the smallest distance; then the K closest
arguments over the range with their distance |x - k pi/2| and the number of
leading zero digits of the reduced fraction x 2/pi - k (the figure the
reduction in cr/trig_reduction.cpp must carry past, docs/accuracy.md).
tools/gen_cr_cases.py takes the closest arguments (worst_arguments) and their
neighbours as test cases.
"""
import sys

import mpmath

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)

WINDOW = 320
DIGITS = 58
MMAX = 10 ** DIGITS - 1


def two_over_pi_digits(n):
    with mpmath.workdps(n + 30):
        v = 2 / mpmath.pi
        return str(int(mpmath.floor(v * mpmath.mpf(10) ** n)))  # "6366..." : 2/pi = 0.6366...


def window(digits, E):
    """frac(10^E 2/pi) as an integer over 10^WINDOW (truncated)."""
    if E >= 0:
        return int(digits[E:E + WINDOW])
    return int(digits[:WINDOW + E])  # 10^E 2/pi < 1: -E leading zeros


def closest(A, den):
    """The convergent denominator q <= MMAX of A / den with the smallest
    ||q A / den|| and that distance as (q, k, signed numerator over den)."""
    p0, q0, p1, q1 = 0, 1, 1, 0
    a, b = A, den
    best = None
    while b:
        c = a // b
        p2, q2 = c * p1 + p0, c * q1 + q0
        if q2 > MMAX:
            break
        p0, q0, p1, q1 = p1, q1, p2, q2
        a, b = b, a - c * b
        d = q1 * A - p1 * den  # q a - p, over den
        if best is None or abs(d) < abs(best[2]):
            best = (q1, p1, d)
    return best


def search(first=0, last=9999):
    """Per exponent e: (||M a_e||, e, q, signed numerator) of its closest M."""
    digits = two_over_pi_digits(last + WINDOW + 80)
    den = 10 ** WINDOW
    found = []
    for e in range(first, last + 1):
        q, _, d = closest(window(digits, e - (DIGITS - 1)), den)
        with mpmath.workdps(40):
            found.append((abs(mpmath.mpf(d) / den), e, q, d))
    return found


def worst_arguments(found, rows):
    """The rows closest arguments as (distance, exponent, 58-digit M, sign of
    x 2/pi - k), each once (q 10^i at e - i is the same argument as q at e)."""
    seen, out = set(), []
    for dist, e, q, d in sorted(found):
        i = DIGITS - len(str(q))
        key = (e - i, q * 10 ** i)
        if key not in seen:
            seen.add(key)
            out.append((dist, e - i, q * 10 ** i, d < 0))
        if len(out) == rows:
            break
    return out


def main():
    args = sys.argv[1:]
    rows = 12
    if args[:1] == ["--rows"]:
        rows = int(args[1])
        args = args[2:]
    first, last = (int(args[0]), int(args[1])) if len(args) == 2 else (0, 9999)
    found = search(first, last)
    band_min = {}
    for dist, e, _, _ in found:
        band_min[e // 1000] = min(band_min.get(e // 1000, dist), dist)
    for band in sorted(band_min):
        with mpmath.workdps(20):
            print("exponents %4d..%4d: smallest ||x 2/pi|| %s" % (band * 1000, band * 1000 + 999,
                                                                mpmath.nstr(band_min[band], 4)))
    for dist, e, m, neg in worst_arguments(found, rows):
        with mpmath.workdps(40):
            z = -int(mpmath.floor(mpmath.log10(dist))) - 1
            print("worst %d %d %s |x - k pi/2| = %s, fraction %s, %d leading zero digits" % (
                e, m, "-" if neg else "+", mpmath.nstr(dist * mpmath.pi / 2, 4), mpmath.nstr(dist, 4), z))


if __name__ == "__main__":
    main()
