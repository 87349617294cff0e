#!/usr/bin/env python3
"""Register-level vectors of the four digit-serial loops.

An independent model of each loop runs on Python integers, with its own
arc tangent and logarithm tables computed by mpmath, and writes the contents
of the four work areas after the loop as 128-digit strings (position 0 the
most significant digit, two digits per byte, high nibble first).

Loops, with the units position and the scale of each fixed-point register:
  rot   k_load_angle + k_rotate_angle      Theta (Work1, units 4, 65 fraction
        digits), Y' (Work2, units 63, 62), X (Work3, units 3, 62), D (Work4,
        units 3, 62: the copy of the last accepted step)
  atan  k_load_ratio + k_pseudo_divide     Theta (Work1, 4, 65), Y' (Work2,
        4, 63), X (Work3, 4, 65), D (Work4, 4, 65: the copy of the last trial)
  gap   k_form_gap + k_load_gap + k_pseudo_divide_gap   S (Work1, 3, 64),
        Y (Work2, 4, 59), T (Work3, 4, 59: the last trial), D (Work4, 4, 59)
  exp   k_load_residue + k_pseudo_multiply R (Work1, 3, 64), P (Work2, 4, 65),
        D (Work3, 4, 65: the copy of the last accepted step), Work4 clear

Usage: python3 tools/gen_pseudo_vectors.py > tests/data/pseudo_vectors.txt
"""
import random
from fractions import Fraction

import mpmath

SEED = 20261222
STEPS = 59
mpmath.mp.dps = 150

# arctan(10^-i) rounded at the 63rd fraction digit; ln(1 + 10^-k) at the 64th.
ATAN = [int(mpmath.nint(mpmath.atan(mpmath.mpf(10) ** -i) * mpmath.mpf(10) ** 63)) for i in range(64)]
LN1P = [int(mpmath.nint(mpmath.log1p(mpmath.mpf(10) ** -k) * mpmath.mpf(10) ** 64)) for k in range(65)]


def area(val, frac_digits, units_pos):
    """128-digit string of val * 10^-frac_digits, units digit at units_pos."""
    assert val >= 0
    s = ['0'] * 128
    p = units_pos + frac_digits
    while val:
        assert p >= 0, "register overflow"
        if p < 128:
            s[p] = str(val % 10)
        val //= 10
        p -= 1
    return ''.join(s)


def scaled(x, digits):
    v = x * 10 ** digits
    assert v.denominator == 1, "argument has digits below the register"
    return int(v)


def rot(r):
    th = scaled(r, 65)
    x, y, d = 10 ** 62, 0, 0
    for k in range(STEPS):
        a = ATAN[k] * 100
        while th >= a:  # a tie is accepted
            th -= a
            d = y // 10 ** (2 * k)
            y, x = y + x, x - d
        y *= 10
    return area(th, 65, 4), area(y, 62, 63), area(x, 62, 3), area(d, 62, 3)


def atan(a):
    y = scaled(a, 63)
    x, th, d = 10 ** 65, 0, 0
    for k in range(STEPS):
        while True:
            d = ((y // 100) * 10 ** 4) // 10 ** (2 * k)
            t = y - x // 100
            if t < 0:
                break
            y, x, th = t, x + d, th + ATAN[k] * 100
        y *= 10
    return area(th, 65, 4), area(y, 63, 4), area(x, 65, 4), area(d, 65, 4)


def gap(x):
    m = x
    while m >= 10:
        m /= 10
    while m < 1:
        m *= 10
    ten = 10 * 10 ** 59
    y = scaled(10 - m, 59)
    s = t = d = 0
    for k in range(STEPS):
        while True:
            d = y // 10 ** k
            t = y + d
            if t < ten:
                break
            y, s = t - ten, s + LN1P[k]
        y *= 10
    return area(s, 64, 3), area(y, 59, 4), area(t, 59, 4), area(d, 59, 4)


def exp(r):
    rr = int(r * 10 ** 64)  # the load drops digits past the 64th fraction digit
    p, d = 10 ** 65, 0
    for k in range(STEPS):
        while rr >= LN1P[k]:
            rr -= LN1P[k]
            d = ((p // 10 ** 6) * 10 ** 6) // 10 ** k
            p += d
    return area(rr, 64, 3), area(p, 65, 4), area(d, 65, 4), '0' * 128


MODELS = {'rot': rot, 'atan': atan, 'gap': gap, 'exp': exp}


def form(digits, e):
    """66-character text form of a positive record."""
    assert len(digits) == 58 and digits[0] != '0'
    return '+%s.%sE%s%04d' % (digits[0], digits[1:], '-' if e < 0 else '+', abs(e))


def value(digits, e):
    return Fraction(int(digits)) * Fraction(10) ** (e - 57)


def lit(s):
    """Text form of a short literal such as '1.1' or '1e-32'."""
    f = Fraction(s)
    if f == 0:
        return '+0.' + '0' * 57 + 'E+0000', f
    e = 0
    while f >= 10 * 10 ** e:
        e += 1
    while f < Fraction(10) ** e:
        e -= 1
    digits = f / Fraction(10) ** (e - 57)
    assert digits.denominator == 1, s
    return form(str(int(digits)), e), f


def rand_digits(prefix=''):
    s = prefix + ''.join(random.choice('0123456789') for _ in range(58 - len(prefix)))
    if s[0] == '0':
        s = str(random.randint(1, 9)) + s[1:]
    if random.random() < 0.2:  # short mantissas give exact and tie cases
        n = random.randint(1, 20)
        s = s[:n] + '0' * (58 - n)
    return s


def mp_digits(v, e):
    """The 58 digits of v / 10^e, cut."""
    return str(int(mpmath.floor(v * mpmath.mpf(10) ** (57 - e))))


HALF_PI = mp_digits(mpmath.pi / 2, 0)
QUARTER_PI = mp_digits(mpmath.pi / 4, -1)
LN10 = mp_digits(mpmath.log(10), 0)
LN2 = mp_digits(mpmath.log(2), -1)

EDGES = {
    'rot': [(HALF_PI, 0), (str(int(HALF_PI) - 1), 0), (str(int(QUARTER_PI) + 1), -1), (QUARTER_PI, -1)]
    + [lit(s) for s in ['1e-3', '1.001e-3', '1', '1.5', '0.1', '0.01', '0.5']],
    'atan': [('9' * 58, 0), ('1' + '0' * 57, -2), ('1' + '0' * 56 + '1', -2), ('9' * 58, -1)]
    + [lit(s) for s in ['0', '1', '1.1', '2', '5', '0.1', '0.099']],
    'gap': [('11' + '0' * 56, 0), ('98' + '9' * 56, 0), ('11' + '0' * 55 + '1', 0), ('98' + '9' * 55 + '8', 0),
            ('11' + '0' * 56, -9999), ('98' + '9' * 56, 9999)]
    + [lit(s) for s in ['2', '2.5', '5', '1.25', '8', '3e-7', '4e12']],
    'exp': [(LN10, 0), (str(int(LN10) - 1), 0), (LN2, -1), (str(int(LN2) + 1), -1), ('1' + '0' * 57, -64),
            ('1' + '0' * 57, -65), ('9' * 58, -61)]
    + [lit(s) for s in ['0', '1e-32', '1e-40', '5e-50', '1e-58', '2e-58', '1e-59', '1', '2.3', '0.5']],
}


def rot_ties(count):
    """Angles in [0.1, 1) whose Theta meets a table entry exactly at a trial.

    Runs the rotation on random angles; where a trial fails with the gap
    a_k - Theta a multiple of 10^-58, the angle raised by that gap has 58
    digits and meets a_k exactly (kept when the rerun shows the tie)."""
    rng = random.Random(SEED)
    found = []
    while len(found) < count:
        d = str(rng.randint(1, 9)) + ''.join(rng.choice('0123456789') for _ in range(57))
        th = scaled(value(d, -1), 65)
        for k in range(STEPS):
            a = ATAN[k] * 100
            while th >= a:
                th -= a
            if (a - th) % 10 ** 7 == 0:
                r = value(d, -1) + Fraction(a - th, 10 ** 65)
                if rot_has_tie(r):
                    found.append((form(str(int(r * 10 ** 58)), -1), r))
                    break
    return found


def rot_has_tie(r):
    th = scaled(r, 65)
    for k in range(STEPS):
        a = ATAN[k] * 100
        while th >= a:
            if th == a:
                return True
            th -= a
    return False


def random_rows(loop):
    """Random arguments in the domain each loop's caller hands it."""
    if loop == 'rot':  # 10^-3 <= r <= pi/2, some sharing a long head with pi/2
        if random.random() < 0.3:
            d = rand_digits(HALF_PI[:random.randint(1, 52)])
            return (d, 0) if d <= HALF_PI else (HALF_PI, 0)
        while True:
            d, e = rand_digits(), random.choice([-3, -2, -1, 0, 0, 0])
            if e < 0 or d <= HALF_PI:
                return d, e
    if loop == 'atan':  # 10^-2 <= a < 10
        if random.random() < 0.2:
            return rand_digits('9' * random.randint(1, 40)), 0
        return rand_digits(), random.randint(-2, 0)
    if loop == 'gap':  # 1.1 <= m < 9.9, any exponent
        while True:
            d = rand_digits(random.choice(['', '', '11', '98' + '9' * random.randint(0, 30)]))
            if '11' <= d[:2] <= '98':
                return d, random.randint(-9999, 9999)
    while True:  # exp: 0 <= r < ln 10
        if random.random() < 0.2:
            d, e = rand_digits(LN10[:random.randint(1, 55)]), 0
        else:
            d, e = rand_digits(), -random.randint(0, 66) if random.random() < 0.5 else -random.randint(0, 2)
        if value(d, e) < value(LN10, 0) + Fraction(1, 10 ** 57):
            return d, e


def main():
    random.seed(SEED)
    print('# made by tools/gen_pseudo_vectors.py (seed %d, mpmath %s, tables from mpmath at %d digits);'
          % (SEED, mpmath.__version__, mpmath.mp.dps))
    print('# columns: loop argument Work1 Work2 Work3 Work4 (128 digits each, after the loop)')
    for loop, model in MODELS.items():
        # Edges are (digits, exponent) pairs or (text form, value) pairs.
        cases = [a if isinstance(a[1], Fraction) else (form(*a), value(*a)) for a in EDGES[loop]]
        if loop == 'rot':
            cases += rot_ties(3)
        for _ in range(110):
            d, e = random_rows(loop)
            cases.append((form(d, e), value(d, e)))
        for text, v in cases:
            print(loop, text, *model(v))


if __name__ == '__main__':
    main()
