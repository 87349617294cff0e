#!/usr/bin/python3
"""The two integer facts the conversion from a double relies on
(docs/proofs/from_double.md, F1 and F2), checked over every binade of a
double, exactly (rational arithmetic, no floating point):

  F1  k = (t * 78913) >> 18 is floor(t log10 2) for -1074 <= t <= 1023, so
      10^k <= 2^t < 10^(k+1);
  F2  the shift s = 62 - t - pow10_exp2(5 - k) of the scaled product lies in
      43..46 on the first attempt and 46..47 on the retry (taken only when
      2^(t+1) > 10^(k+1)), inside the 1..63 the shifts need.

Run with Debian's interpreter: /usr/bin/python3 tools/check_double_scaling.py
"""
from fractions import Fraction


def pow10_exp2(q):
    return (q * 217706) >> 16  # convert/pow10_table.h


def main():
    first, retry = set(), set()
    for t in range(-1074, 1024):
        k = (t * 78913) >> 18
        assert Fraction(10) ** k <= Fraction(2) ** t < Fraction(10) ** (k + 1), t
        first.add(62 - t - pow10_exp2(5 - k))
        if Fraction(2) ** (t + 1) > Fraction(10) ** (k + 1):
            retry.add(62 - t - pow10_exp2(5 - (k + 1)))
    print("F1 holds for t in -1074..1023")
    print("F2 first attempt s in %d..%d, retry s in %d..%d" % (min(first), max(first), min(retry), max(retry)))
    assert 1 < min(first | retry) and max(first | retry) < 64


if __name__ == "__main__":
    main()
