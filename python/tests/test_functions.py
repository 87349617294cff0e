"""Module functions, constants and the status flags."""
import decimal
import math
import random
from decimal import Decimal
from fractions import Fraction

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
    (lambda: Real(1) / 0, Flag.DIVZERO),
    (lambda: Real(0) / 0, Flag.INVALID),
    (lambda: Real("9e9999") * 10, Flag.OVERFLOW),
    (lambda: Real("1e-9999") / 10, Flag.UNDERFLOW),
    (lambda: decreal.exp(-100000), Flag.UNDERFLOW),
])
def test_flags(compute, raised):
    decreal.clear_flags()
    with decreal.records():
        compute()
    got = decreal.flags()
    assert isinstance(got, Flag) and got == raised
    try:  # raising the Python error raises the same flags
        compute()
    except ArithmeticError:
        assert raised
    except ValueError:  # a domain error, or a pole (log(0): the saturated record)
        assert raised in (Flag.INVALID, Flag.OVERFLOW)
    assert decreal.flags() == raised  # sticky, and raised again the same
    decreal.clear_flags()
    assert decreal.flags() == Flag(0)


ROUNDINGS = ["ROUND_HALF_EVEN", "ROUND_HALF_UP", "ROUND_HALF_DOWN", "ROUND_DOWN", "ROUND_UP", "ROUND_FLOOR",
             "ROUND_CEILING"]


@pytest.mark.parametrize("rounding", ROUNDINGS)
def test_quantize_rounds_as_the_decimal_module(rounding):
    assert getattr(decreal, rounding) == getattr(decimal, rounding)
    context = decimal.Context(prec=200)
    rng = random.Random(rounding)
    ties = ["2.5", "3.5", "-2.5", "0.125", "-0.125", "0.005", "-0.005", "1.5e-3", "9.995", "-9.995"]
    cases = [(t, 2) for t in ties] + [(t, 0) for t in ties]
    for _ in range(2000):
        digits = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 57)))
        cases.append((f"{rng.choice('+-')}{digits}e{rng.randint(-40, 30)}", rng.randint(-20, 40)))
    for text, places in cases:
        expected = Decimal(text).quantize(Decimal(f"1e{-places}"), rounding=rounding, context=context)
        if expected.adjusted() >= 58 or len(expected.as_tuple().digits) > 58:
            continue
        assert decreal.quantize(Real(text), places, rounding) == expected, (text, places)


def test_quantize_of_a_value_past_58_digits_before_the_place_and_a_bad_rounding():
    with pytest.raises(ValueError, match="quantize"):
        decreal.quantize(Real("1e60"), 2)
    with decreal.records():
        assert decreal.quantize(Real("1e60"), 2).is_error()
    with pytest.raises(ValueError, match="unknown rounding 'ROUND_05UP'"):
        decreal.quantize(1, 2, decimal.ROUND_05UP)


@pytest.mark.parametrize("text, floor, ceil, trunc, rounded, nearest", [
    ("0.5", 0, 1, 0, 1, 0), ("-0.5", -1, 0, 0, -1, 0), ("1.5", 1, 2, 1, 2, 2), ("-1.5", -2, -1, -1, -2, -2),
    ("2.5", 2, 3, 2, 3, 2), ("0." + "9" * 57, 0, 1, 0, 1, 1), ("-7", -7, -7, -7, -7, -7),
    ("1e57", 10**57, 10**57, 10**57, 10**57, 10**57), ("1e-9999", 0, 1, 0, 0, 0),
])
def test_integer_roundings(text, floor, ceil, trunc, rounded, nearest):
    x = Real(text)
    got = [decreal.floor(x), decreal.ceil(x), decreal.trunc(x), decreal.round(x), decreal.nearbyint(x)]
    assert all(isinstance(g, Real) for g in got) and got == [floor, ceil, trunc, rounded, nearest]
    assert (math.floor(x), math.ceil(x), math.trunc(x), round(x)) == (floor, ceil, trunc, nearest)


def test_remainder_and_gamma():
    # Decimal's % is the remainder of the truncated quotient, as fmod.
    with decimal.localcontext(decimal.Context(prec=100)):
        for x, y in [("-7", "3"), ("7", "-3"), ("5.5", "2"), ("1e30", "7"), ("-1e-20", "3e-21")]:
            assert decreal.fmod(Real(x), Real(y)) == Decimal(x) % Decimal(y)
    with decreal.records():
        assert decreal.fmod(1, 0).is_error()
    assert decreal.tgamma(26) == math.factorial(25) and decreal.tgamma(Real("0.5")) > decreal.sqrt_pi - Real("1e-55")
    assert decreal.lgamma_sign(Real("-0.5")) == (decreal.lgamma(Real("-0.5")), -1)
    assert decreal.lgamma_sign(3)[1] == 1
    decreal.clear_flags()
    with decreal.records():
        assert decreal.tgamma(-2).is_overflow() and decreal.flags() & Flag.DIVZERO


def exact_quantize(neg, m, e, places, mode):
    """(-1)^neg m 10^(e-57) rounded to `places` decimals by `mode`, in Python's exact integers."""
    s = 57 - e - places  # digits dropped
    if s <= 0:
        return Fraction(-m if neg else m) * Fraction(10) ** (e - 57)
    q, r = divmod(m, 10 ** s)
    twice, unit = 2 * r, 10 ** s
    if r == 0:
        up = False
    elif mode == "ROUND_DOWN":
        up = False
    elif mode == "ROUND_UP":
        up = True
    elif mode == "ROUND_FLOOR":
        up = neg
    elif mode == "ROUND_CEILING":
        up = not neg
    elif twice != unit:
        up = twice > unit
    else:
        up = {"ROUND_HALF_EVEN": q % 2 == 1, "ROUND_HALF_UP": True, "ROUND_HALF_DOWN": False}[mode]
    q += up
    return Fraction(-q if neg else q) * Fraction(10) ** (-places)


def test_quantize_is_the_exact_rounding_in_every_mode():
    # dec_quantize keeps the record's own digits and rounds by the tail's class, so every result is
    # the exact value rounded once: checked against integer arithmetic on random records, places and
    # modes, ties and carries (9.99...) among them.
    rng = random.Random(20270103)
    modes = ["ROUND_HALF_EVEN", "ROUND_HALF_UP", "ROUND_HALF_DOWN", "ROUND_DOWN", "ROUND_UP", "ROUND_FLOOR",
             "ROUND_CEILING"]
    for i in range(20000):
        kind = i % 4
        if kind == 0:
            digits = str(rng.randint(10 ** 57, 10 ** 58 - 1))
        elif kind == 1:  # a tie at some place
            k = rng.randint(1, 57)
            digits = str(rng.randint(10 ** (k - 1), 10 ** k - 1)) + "5" + "0" * (57 - k)
        elif kind == 2:  # nines that carry
            k = rng.randint(0, 57)
            digits = str(rng.randint(1, 9)) + "9" * k + str(rng.randint(10 ** 56, 10 ** 57 - 1))[: 57 - k]
        else:  # short mantissas
            k = rng.randint(1, 6)
            digits = str(rng.randint(10 ** (k - 1), 10 ** k - 1)).ljust(58, "0")
        neg = rng.random() < 0.5
        e = rng.randint(-70, 57)
        places = rng.randint(-e - 3, 60 - e)
        mode = modes[i % 7]
        x = Real(("-" if neg else "") + digits[0] + "." + digits[1:] + "E" + str(e))
        got = decreal.quantize(x, places, mode)
        want = exact_quantize(neg, int(digits), e, places, mode)
        assert Fraction(Decimal(str(got))) == want, (str(x), places, mode, str(got))
