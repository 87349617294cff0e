"""Operators, mixed operands, the exact order and the hash."""
import fractions
import math
import operator
import random
from decimal import Decimal, localcontext

import pytest

import decreal
from decreal import Real


@pytest.mark.parametrize("a, op, b, expected", [
    ("0.1", "+", "0.2", "0.3"), ("1", "-", "1e-57", "0.999999999999999999999999999999999999999999999999999999999"),
    ("1", "/", "3", "0.3333333333333333333333333333333333333333333333333333333333"),
    # Division truncates when the dividend's mantissa is below the divisor's.
    ("2", "/", "3", "0.6666666666666666666666666666666666666666666666666666666666"),
    ("4", "/", "3", "1.333333333333333333333333333333333333333333333333333333333"),
    ("1.5", "*", "-4", "-6"),
    # An integer exponent is exact binary powering.
    ("2", "**", "10", "1024"), ("-2", "**", "3", "-8"), ("10", "**", "57", "1e+57"), ("0", "**", "0", "1"),
    ("2", "**", "-2", "0.25"), ("1.1", "**", "3.0", "1.331"),
    # decimal's // and %: the quotient truncated toward zero, the remainder
    # with the dividend's sign, exactly.
    ("7", "//", "2", "3"), ("-7", "//", "2", "-3"), ("7", "//", "-2", "-3"), ("-7", "//", "-2", "3"),
    ("7", "%", "2", "1"), ("-7", "%", "2", "-1"), ("7", "%", "-2", "1"), ("-7", "%", "-2", "-1"),
    ("7.5", "//", "0.2", "37"), ("7.5", "%", "0.2", "0.1"), ("1e55", "//", "3", "3333333333333333333333333333333333333333333333333333333"),
])
def test_operators(a, op, b, expected):
    x, y = Real(a), Real(b)
    result = {"+": operator.add, "-": operator.sub, "*": operator.mul, "/": operator.truediv, "**": operator.pow,
              "//": operator.floordiv, "%": operator.mod}[op](x, y)
    assert str(result) == expected
    if op in ("//", "%"):
        assert divmod(x, y) == (x // y, x % y)
        # As decimal.Decimal gives them.
        with localcontext() as context:
            context.prec = 58
            assert str((operator.floordiv if op == "//" else operator.mod)(Decimal(a), Decimal(b))) == expected


def test_mixed_operands_convert_exactly_on_either_side():
    x = Real("2.5")
    for other in [3, Decimal("3"), Real(3)]:
        assert (x + other, other + x, x - other, other - x) == (Real("5.5"), Real("5.5"), Real("-0.5"), Real("0.5"))
        assert (x * other, other * x, other / x) == (Real("7.5"), Real("7.5"), Real("1.2"))
    assert 10 ** Real(3) == 1000 and Real(2) ** 190 == 2**190 and Real(-3) ** 121 == -(3**121)
    assert x + 10**40 == Real("10000000000000000000000000000000000000002.5")
    with pytest.raises(TypeError, match="3rd argument"):
        pow(x, 2, 5)


def test_integer_powers_over_the_whole_64_bit_range():
    # 19-digit exponents are integer powers too: the sign follows the parity.
    assert Real(-1) ** (2**63 - 1) == -1 and Real(-1) ** (-(2**63)) == 1 and Real(-1) ** (10**18) == 1
    with decreal.records():
        big = Real(-2) ** (10**18 + 1)
    assert big.is_overflow() and big < 0
    assert Real("1.000000000000000000000000000000000000000000000000000000001") ** (2**63 - 1) == \
        Real("1.000000000000000000000000000000000000009223372036854775807")


def test_unary_and_truth():
    x = Real("-1.5")
    assert (-x, +x, abs(x)) == (Real("1.5"), x, Real("1.5"))
    assert bool(x) and not Real(0) and bool(Real("error"))  # an error is true, as a NaN is


def test_exact_order_and_hash_agree_across_types():
    one = Real(1)
    nines = Real("0." + "9" * 58)
    nines_and_eight = Real("0." + "9" * 57 + "8")
    # A strict order even where the difference vanishes at 58 digits.
    assert nines_and_eight < nines < one and len({one, nines, nines_and_eight}) == 3
    for other in [1, 1.0, Decimal("1.000"), fractions.Fraction(1)]:
        assert one == other and not one != other and hash(one) == hash(other)
        assert one <= other <= one and not one < other
    half = Real("0.5")
    for smaller, larger in [(half, 1), (0.25, half), (half, Decimal("0.5000000000000000000000000000000000000000000000000000000001")),
                            (fractions.Fraction(1, 3), half), (Real(10**70), 10**70 + 1), (-(2**70), Real(-(2**69)))]:
        assert smaller < larger and larger > smaller and smaller != larger and not smaller >= larger
    # A float compares by its exact binary value.
    assert Real("0.1") != 0.1 and Real("0.1") < 0.1 and Real.exact(0.1) == 0.1 and hash(Real.exact(0.1)) == hash(0.1)
    assert not Real(1) < math.nan and not Real(1) == math.nan and Real(1) != math.nan
    assert {Real(2): "two"}[2] == "two" and {2.0: "two"}[Real(2)] == "two"


def test_sorting_random_values_matches_decimal():
    rng = random.Random(5)
    values = [Real(f"{rng.choice('+-')}{rng.randint(1, 10**20)}e{rng.randint(-40, 40)}") for _ in range(2000)]
    values += values[:100]
    assert [v.to_decimal() for v in sorted(values)] == sorted(v.to_decimal() for v in values)
    assert len(set(values)) == len({v.to_decimal() for v in values})
