"""A small program using decreal as a user would: mypy --strict checks it
against the installed stubs (test_stubs.py), and it runs."""
from decimal import Decimal
from fractions import Fraction
from typing import Tuple

import decreal
import decreal.cr
from decreal import Complex, Real


def compound(balance: Real, rate: str, years: int) -> Real:
    for _ in range(years):
        balance *= Real(rate)
    return balance.quantize(Decimal("0.01"))


x: Real = Real("1.5") + 2
y: Real = decreal.sqrt(x) * x ** 2 - Decimal("0.5")
z: Complex = decreal.pow(Complex(1, 2), 2) + 1j
w: Real = decreal.pow(x, 3)
q, r = divmod(x, 2)
with decreal.records():
    e: Real = decreal.sqrt(-1)
ratio: Tuple[int, int] = x.as_integer_ratio()
c: Real = decreal.cr.exp(x)
flags: decreal.Flag = decreal.flags()
print(compound(Real(1000), "1.05", 3), e.is_error(), q, r, y.sqrt(), z.real, w, Fraction(*ratio), c, flags)
