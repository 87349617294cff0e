"""Construction from str, int, float and Decimal, the way back to each, and
the 32-byte record."""
import decimal
import math
import pickle
import random
from decimal import Decimal

import pytest

import decreal
from decreal import Real


@pytest.mark.parametrize("text, shown", [
    ("0", "0"), ("-0", "0"), ("+7", "7"), ("0.1", "0.1"), (".5", "0.5"), ("5.", "5"),
    ("1024", "1024"), ("-1.5e-20", "-1.5e-20"), ("1E+3", "1000"), ("00012.3400", "12.34"),
    ("1e9999", "1e+9999"), ("1e-9999", "1e-9999"),
    # Past 58 significant digits: half to even (the 59th digit decides, then the rest).
    ("1." + "0" * 57 + "5", "1"), ("1." + "0" * 56 + "15", "1.000000000000000000000000000000000000000000000000000000002"),
    ("1." + "0" * 57 + "51", "1.000000000000000000000000000000000000000000000000000000001"),
    ("9" * 59, "1e+59"),
])
def test_text_reads_and_shows_the_shortest_exact_text(text, shown):
    x = Real(text)
    assert str(x) == shown
    assert Real(str(x)).to_record() == x.to_record()
    assert eval(repr(x), {"Real": Real}).to_record() == x.to_record()


@pytest.mark.parametrize("text, position", [
    ("12a3.4", 2), ("", 0), (" 1", 0), ("1 ", 1), ("1.2.3", 3), ("1,5", 1), ("e5", 0), ("1e", 2),
    ("1e+", 3), ("--1", 1), ("inf", 0), ("nan", 0), ("0x10", 1), ("1_000", 1), ("½", 0), ("é1", 0), ("1é", 1),
])
def test_bad_text_names_the_position(text, position):
    with pytest.raises(ValueError, match=f"invalid text for Real: .* at position {position}$"):
        Real(text)


@pytest.mark.parametrize("text", ["1e10000", "-1e10000", "1e-10000", "9." + "9" * 58 + "e9999"])
def test_text_beyond_the_exponent_range_overflows(text):
    with pytest.raises(OverflowError, match="beyond the range of Real"):
        Real(text)


def short_id(value):
    """Test ids for ints too long for the interpreter's int-to-text limit."""
    return f"int-of-{value.bit_length()}-bits" if isinstance(value, int) and value.bit_length() > 256 else None


@pytest.mark.parametrize("value, shown", [
    (0, "0"), (-1, "-1"), (2**63 - 1, "9223372036854775807"), (-2**63, "-9223372036854775808"),
    (2**64 - 1, "18446744073709551615"), (2**64, "18446744073709551616"), (10**100, "1e+100"),
    (-(10**57 + 1) * 10**9000, "-1.000000000000000000000000000000000000000000000000000000001e+9057"),
    (True, "1"),
], ids=short_id)
def test_ints_convert_exactly(value, shown):
    x = Real(value)
    assert str(x) == shown
    assert int(x) == value and x == value and hash(x) == hash(value)


@pytest.mark.parametrize("value, message", [
    (10**10000, "beyond the exponent range"),
    (-10**100000, "beyond the exponent range"),
], ids=short_id)
def test_ints_that_do_not_fit_overflow(value, message):
    with pytest.raises(OverflowError, match=message):
        Real(value)


@pytest.mark.parametrize("value, shortest", [
    (0.1, "0.1"), (math.pi, "3.141592653589793"), (-1.5e-20, "-1.5e-20"), (5e-324, "5e-324"),
    (1.7976931348623157e308, "1.7976931348623157e+308"), (2.0**60, "1152921504606846976"), (-0.0, "0"),
])
def test_floats_give_their_shortest_digits(value, shortest):
    assert str(Real(value)) == shortest
    assert float(Real(value)) == value


def test_exact_float_is_the_binary_value():
    assert Real.exact(0.1).to_decimal() == Decimal("0.1000000000000000055511151231257827021181583404541015625")
    # 2^-1074 has 751 significant digits: half to even at 58.
    expected = decimal.Context(prec=58, rounding=decimal.ROUND_HALF_EVEN).create_decimal(Decimal(5e-324))
    assert Real.exact(5e-324).to_decimal() == expected


@pytest.mark.parametrize("convert", [Real, Real.exact])
@pytest.mark.parametrize("value, error", [(math.nan, ValueError), (math.inf, OverflowError), (-math.inf, OverflowError)])
def test_floats_without_a_value(convert, value, error):
    with pytest.raises(error, match="cannot convert float"):
        convert(value)


@pytest.mark.parametrize("value, error", [
    (Decimal("NaN"), ValueError), (Decimal("sNaN"), ValueError), (Decimal("-Infinity"), OverflowError),
    (Decimal("1e10000"), OverflowError), (Decimal("9.99999999999999999999999999999999999999999999999999999999995e9999"), OverflowError),
])
def test_decimals_without_a_real(value, error):
    with pytest.raises(error):
        Real(value)


def random_decimal(rng, digits):
    exponent = rng.randint(-9999, 9999)
    coefficient = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(digits - 1))
    return Decimal(f"{rng.choice('+-')}{coefficient[0]}.{coefficient[1:]}e{exponent}")


def test_decimal_round_trips():
    rng = random.Random(20261222)
    context = decimal.Context(prec=58, rounding=decimal.ROUND_HALF_EVEN, Emax=99999, Emin=-99999)
    for _ in range(12000):
        d = random_decimal(rng, rng.randint(1, 58))
        x = Real(d)
        assert x.to_decimal() == d and x == d and hash(x) == hash(d)
        assert Decimal(str(x)) == d
        assert Real(str(d)).to_record() == x.to_record()
        # More digits than 58: half to even, as a 58-digit decimal context rounds.
        long = random_decimal(rng, rng.randint(59, 80))
        rounded = context.create_decimal(long)
        if abs(rounded.adjusted()) <= 9999:
            assert Real(long).to_decimal() == rounded


def test_records_round_trip_and_are_checked():
    for x in [Real("-1.5e-20"), decreal.pi, decreal.max_value, -decreal.max_value, Real("error")]:
        record = x.to_record()
        assert len(record) == 32
        assert Real.from_record(record).to_record() == record
        assert Real.from_record(bytearray(record)).to_record() == record
        for protocol in range(pickle.HIGHEST_PROTOCOL + 1):
            assert pickle.loads(pickle.dumps(x, protocol)).to_record() == record
        assert eval(repr(x), {"Real": Real}).to_record() == record
    zero = bytes(32)
    for bad in [zero[:31], zero + b"\0", bytes([1]) + zero[1:], zero[:3] + b"\x0a" + zero[4:],
                zero[:3] + b"\x01" + zero[4:], bytes([0x80]) + zero[1:], zero[:31] + b"\x01"]:
        with pytest.raises(ValueError):
            Real.from_record(bad)


@pytest.mark.parametrize("text, trunc, floor, ceil, nearest", [
    ("2.5", 2, 2, 3, 2), ("3.5", 3, 3, 4, 4), ("-2.5", -2, -3, -2, -2), ("-0.5", 0, -1, 0, 0),
    ("0.5000000000000000000000000000000000000000000000000000000001", 0, 0, 1, 1), ("0.0001", 0, 0, 1, 0),
    ("-7", -7, -7, -7, -7), ("1e-9999", 0, 0, 1, 0), ("1.5e70", 15 * 10**69, 15 * 10**69, 15 * 10**69, 15 * 10**69),
])
def test_integer_conversions(text, trunc, floor, ceil, nearest):
    x = Real(text)
    assert (int(x), math.trunc(x), math.floor(x), math.ceil(x), round(x)) == (trunc, trunc, floor, ceil, nearest)


@pytest.mark.parametrize("text, places, expected", [
    ("2.675", 2, "2.68"), ("2.665", 2, "2.66"), ("0.125", 2, "0.12"), ("-0.125", 2, "-0.12"), ("0.005", 2, "0"),
    ("1234.5", -2, "1200"), ("1250", -2, "1200"), ("1350", -2, "1400"), ("5", -1, "0"), ("6", -1, "10"),
    ("9.5", 0, "10"), ("1e50", 2, "1e+50"), ("123", 5, "123"), ("4.4e-30", -3, "0"),
])
def test_round_to_places_is_half_even(text, places, expected):
    assert str(round(Real(text), places)) == expected
    context = decimal.Context(prec=80, rounding=decimal.ROUND_HALF_EVEN)
    assert Decimal(str(round(Real(text), places))) == Decimal(text).quantize(Decimal(f"1e{-places}"), context=context)


def test_round_to_places_that_needs_more_than_58_digits_is_the_error_zero():
    decreal.clear_flags()
    with decreal.records():
        assert round(Real("1e60"), 2).is_error() and decreal.flags() == decreal.Flag.INVALID


def test_substitutes_convert_like_nan_and_infinity():
    error, overflow = Real("error"), decreal.max_value
    assert error.is_error() and not error.is_overflow() and math.isnan(float(error))
    assert overflow.is_overflow() and float(overflow) == math.inf and float(-overflow) == -math.inf
    with pytest.raises(ValueError, match="error substitute"):
        int(error)
    with pytest.raises(OverflowError, match="overflow substitute"):
        round(overflow)


@pytest.mark.parametrize("value", [1.5, "1", b"1", None, [1]])
def test_operands_that_do_not_convert_implicitly(value):
    with pytest.raises(TypeError):
        Real(1) + value
    with pytest.raises(TypeError):
        value * Real(1)
    with pytest.raises(TypeError, match="sin\\(\\) takes a Real, int or Decimal"):
        decreal.sin(value)
    with pytest.raises(TypeError):
        Real(1) + 1j
