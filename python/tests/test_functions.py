"""Module functions, constants and the status flags."""
from decimal import Decimal

import pytest

import decreal
from decreal import Flag, Real


def test_constants_are_the_library_values():
    assert str(decreal.pi) == "3.141592653589793238462643383279502884197169399375105820975"
    assert str(decreal.e) == "2.718281828459045235360287471352662497757247093699959574967"
    assert str(decreal.two_pi) == "6.28318530717958647692528676655900576839433879875021164195"
    assert decreal.max_value.is_overflow() and decreal.neg_max_value == -decreal.max_value
    assert (decreal.min_value, decreal.epsilon) == (Real("1e-9999"), Real("1e-57"))


def test_functions_take_ints_and_decimals_and_use_math_argument_orders():
    # The square root truncates: the stored constant is rounded.
    assert decreal.sqrt(2) == decreal.sqrt(Decimal(2)) == decreal.sqrt2 - Real("1e-57")
    assert decreal.atan2(-1, -1) < 0 < decreal.atan2(1, -1)  # (y, x), in (-pi, pi]
    assert decreal.atan2(0, -1) == decreal.pi
    assert decreal.hypot(3, 4) == 5
    assert decreal.modf(Real("-2.75")) == (Real("-0.75"), Real(-2))
    with pytest.raises(TypeError, match=r"atan2\(\) takes a Real, int or Decimal, not float \(a float converts only explicitly"):
        decreal.atan2(1.0, 2)


@pytest.mark.parametrize("compute, raised", [
    (lambda: Real(1) + 1, Flag(0)),
    (lambda: decreal.sqrt(-1), Flag.INVALID),
    (lambda: decreal.log(0), Flag.OVERFLOW),
    (lambda: Real(1) / 0, Flag.INVALID | Flag.DIVZERO | Flag.OVERFLOW),
    (lambda: Real("9e9999") * 10, Flag.OVERFLOW),
    (lambda: Real("1e-9999") / 10, Flag.UNDERFLOW),
    (lambda: decreal.exp(-100000), Flag.UNDERFLOW),
])
def test_flags(compute, raised):
    decreal.clear_flags()
    compute()
    got = decreal.flags()
    assert isinstance(got, Flag) and got == raised
    compute()
    assert decreal.flags() == raised  # sticky, and raised again the same
    decreal.clear_flags()
    assert decreal.flags() == Flag(0)
