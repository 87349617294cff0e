#!/usr/bin/python3
"""Writes tests/data/complex_functions.txt: reference values of decreal::Complex's
<complex> functions from mpmath at 300 bits.

Each row: function, the argument's real and imaginary parts (as the test
builds them from text), and the result's parts to 64 significant digits.
A part that is exactly zero is evaluated at +1e-300 instead, the side that
C's Annex G gives for +0 (these types have no signed zero). Run by Debian's
interpreter: /usr/bin/python3 tools/gen_complex_vectors.py > tests/data/complex_functions.txt
"""
import random

import mpmath

mpmath.mp.prec = 300
FUNCTIONS = {
    "sqrt": mpmath.sqrt, "log10": lambda z: mpmath.log(z) / mpmath.log(10),
    "cos": mpmath.cos, "tan": mpmath.tan, "sinh": mpmath.sinh, "cosh": mpmath.cosh, "tanh": mpmath.tanh,
    "asin": mpmath.asin, "acos": mpmath.acos, "atan": mpmath.atan, "asinh": mpmath.asinh,
    "acosh": mpmath.acosh, "atanh": mpmath.atanh, "exp": mpmath.exp, "log": mpmath.log, "sin": mpmath.sin,
}
# Points on and beside the branch cuts and the axes, small and large parts.
FIXED = [
    ("0.5", "0.25"), ("-0.5", "0.25"), ("2", "3"), ("-2", "-3"), ("0.1", "-7"), ("1e-10", "1e-12"),
    ("1e-30", "2"), ("3", "0"), ("-3", "0"), ("0", "3"), ("0", "-3"), ("0.5", "0"), ("-0.5", "0"),
    ("0", "0.5"), ("1", "1"), ("10", "10"), ("-10", "5"), ("50", "0.1"), ("0.001", "50"), ("20", "-20"),
    ("1.5", "0"), ("-1.5", "0"), ("0", "1.5"), ("0", "-1.5"), ("-4", "1e-20"), ("-4", "-1e-20"),
    ("0.999", "0.001"), ("1.001", "-0.001"), ("-1", "0.5"), ("0.3", "-0.4"),
]
LARGE = [("1e20", "3e19"), ("-1e30", "1"), ("5", "1e25"), ("-7e15", "-2e15")]  # for the roots and logarithms
BOUNDED = {"cos", "tan", "sinh", "cosh", "tanh", "exp", "sin"}


def exact(text):
    return mpmath.mpf(text)


def main():
    rng = random.Random(26)
    rows = []
    for name, f in FUNCTIONS.items():
        points = list(FIXED) + ([] if name in BOUNDED else LARGE)
        for _ in range(20):
            def part():
                return f"{rng.choice('+-')}{rng.randint(1, 10**12)}e{rng.randint(-14, -10)}"
            points.append((part(), part()))
        for re_text, im_text in points:
            x, y = exact(re_text), exact(im_text)
            z = mpmath.mpc(x if x != 0 else mpmath.mpf("1e-300"), y if y != 0 else mpmath.mpf("1e-300"))
            w = f(z)
            rows.append(f"{name} {re_text} {im_text} {mpmath.nstr(w.real, 64)} {mpmath.nstr(w.imag, 64)}")
    print("# decreal::Complex functions: name re im result_re result_im (mpmath 300 bits; "
          "tools/gen_complex_vectors.py)")
    for r in rows:
        print(r)


if __name__ == "__main__":
    main()
