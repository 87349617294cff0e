"""What a user of decimal.Decimal reaches for, on a Real: the numbers ABC,
exact ratios, Fraction, statistics, math's tests, the methods NumPy's
object arrays call, and ints of any size."""
import decimal
import math
import numbers
import statistics
import sys
from decimal import Decimal
from fractions import Fraction

import pytest

import decreal
from decreal import Complex, Real


def test_a_number_as_decimal_is():
    assert isinstance(Real(1), numbers.Number) and isinstance(Complex(1, 2), numbers.Number)
    assert not isinstance(Real(1), numbers.Real)  # as Decimal: it does not mix with float
    assert isinstance(Decimal(1), numbers.Number) and not isinstance(Decimal(1), numbers.Real)


@pytest.mark.parametrize("text, ratio", [
    ("2.5", (5, 2)), ("-0.125", (-1, 8)), ("0", (0, 1)), ("1e30", (10**30, 1)), ("3e-5", (3, 100000)),
    ("0.3333333333333333333333333333333333333333333333333333333333", (3333333333333333333333333333333333333333333333333333333333, 10**58)),
])
def test_exact_ratios_and_fractions(text, ratio):
    x = Real(text)
    assert x.as_integer_ratio() == ratio == Decimal(text).as_integer_ratio()
    f = Fraction(x) if sys.version_info >= (3, 12) else Fraction(*x.as_integer_ratio())
    assert f == x and Real(f) == x and hash(f) == hash(x)


def test_ratios_of_marked_records_raise_as_for_nan_and_infinity():
    with pytest.raises(ValueError):
        Real("error").as_integer_ratio()
    with pytest.raises(OverflowError):
        decreal.max_value.as_integer_ratio()


def test_a_fraction_rounds_once_half_to_even():
    assert Real(Fraction(2, 3)) == Real("0.6666666666666666666666666666666666666666666666666666666667")
    with decimal.localcontext(decimal.Context(prec=58)):
        for n, d in [(-1, 7), (10**70 + 1, 3), (1, 3 * 10**80), (5, 10**59 * 2)]:
            assert Real(Fraction(n, d)).to_decimal() == Decimal(n) / Decimal(d)


def test_statistics():
    data = [Real("1.5"), Real(2), Real("3.25"), 4]
    assert statistics.mean(data) == Real("2.6875") and isinstance(statistics.mean(data), Real)
    assert statistics.median(data) == Real("2.625") and statistics.fmean(data) == 2.6875
    assert math.isclose(statistics.stdev(data), statistics.stdev([1.5, 2, 3.25, 4]))
    assert statistics.mean([Real(1), Real(2), Real(2)]) == Real(5) / 3


def test_math_tests_through_float():
    assert math.isnan(Real("error")) and math.isfinite(Real(1)) and math.isinf(decreal.max_value)
    assert not math.isfinite(decreal.neg_max_value) and math.isclose(Real(1) / 3, 1 / 3)


def test_ints_of_any_size_round_half_to_even_as_a_58_digit_context():
    context = decimal.Context(prec=58, rounding=decimal.ROUND_HALF_EVEN, Emax=99999)
    for n in [math.factorial(60), -(10**58 + 5), 2 * 10**58 + 5 * 10, 10**58 + 15, 3**200, 10**9999 * 7]:
        assert Real(n).to_decimal() == context.create_decimal(n)
    assert Real(1) * math.factorial(60) == Real(math.factorial(60))
    with pytest.raises(OverflowError):
        Real(10**10000)


METHODS = [("sqrt", decreal.sqrt), ("exp", decreal.exp), ("ln", decreal.log), ("log", decreal.log),
           ("log10", decreal.log10), ("exp10", decreal.exp10), ("sin", decreal.sin), ("cos", decreal.cos),
           ("tan", decreal.tan), ("arcsin", decreal.asin), ("arccos", decreal.acos), ("arctan", decreal.atan),
           ("sinh", decreal.sinh), ("cosh", decreal.cosh), ("tanh", decreal.tanh), ("arcsinh", decreal.asinh),
           ("arccosh", decreal.acosh), ("arctanh", decreal.atanh)]


@pytest.mark.parametrize("name, function", METHODS)
def test_methods_are_the_functions(name, function):
    x = Real("0.75") if name != "arccosh" else Real("1.75")
    assert getattr(x, name)().to_record() == function(x).to_record()
    assert getattr(x, name).__doc__


def test_methods_raise_as_the_functions():
    with pytest.raises(ValueError, match="sqrt"):
        Real(-1).sqrt()
    with decreal.records():
        assert Real(-1).sqrt().is_error()


@pytest.mark.parametrize("exp, rounding, expected", [
    (2, None, "1.24"), (Decimal("0.01"), None, "1.24"), (Real("0.001"), None, "1.235"),
    ("0.1", "ROUND_DOWN", "1.2"), (Decimal("1E+1"), None, "0"), (0, decimal.ROUND_CEILING, "2"),
])
def test_quantize_method_as_decimal(exp, rounding, expected):
    x = Real("1.2354")
    got = x.quantize(exp) if rounding is None else x.quantize(exp, rounding)
    assert str(got) == expected
    if isinstance(exp, Decimal):
        assert got == Decimal("1.2354").quantize(exp)


def test_numpy_object_arrays():
    np = pytest.importorskip("numpy")
    a = np.array([Real(2), Real("0.5"), Real(10)], dtype=object)
    for ufunc, function in [(np.sqrt, decreal.sqrt), (np.exp, decreal.exp), (np.log, decreal.log),
                            (np.log10, decreal.log10), (np.sin, decreal.sin), (np.arctan, decreal.atan)]:
        assert [r.to_record() for r in ufunc(a)] == [function(x).to_record() for x in a]
    assert a.sum() == Real("12.5") and (a * 2)[1] == 1 and np.abs(-a)[0] == 2
    assert a.mean() == Real("12.5") / 3 and np.sort(np.array([Real(3), Real(1)], dtype=object))[0] == 1
