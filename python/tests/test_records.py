"""Results equal to the C and C++ calls, record for record: every row of the
committed result-record file (tests/data/result_records.txt, which the C++
tests hold the library to) for the operations the module reaches."""
import pytest

import decreal
from decreal import Real, Complex

from conftest import record_of, result_rows

UNARY = ["sqrt", "sin", "cos", "tan", "cot", "sec", "csc", "abs_sin", "asin", "acos", "atan", "acot",
         "asec", "acsc", "sinh", "cosh", "tanh", "coth", "sech", "csch", "asinh", "acosh", "atanh",
         "acoth", "asech", "acsch", "exp", "exp10", "log10", "lgamma"]


def check(rows, compute):
    bad = []
    for args, results in rows:
        with decreal.records():
            got = compute(*[Real.from_record(a) for a in args])
        want = [record_of(t) for t in results]
        got = got if isinstance(got, tuple) else (got,)
        if [g.to_record() for g in got] != want:
            bad.append((args, got, results))
    assert not bad, f"{len(bad)} of {len(rows)} rows differ, first: {bad[0]}"


@pytest.mark.parametrize("name", UNARY)
def test_real_functions(name):
    check(result_rows(name), getattr(decreal, name))


def test_log():
    check(result_rows("ln"), decreal.log)


@pytest.mark.parametrize("name, compute", [
    ("mul", lambda a, b: a * b),
    ("div", lambda a, b: a / b),
    ("hypot", decreal.hypot),
    ("add/sub/cmp/max/min", None),
    ("int/frac", None),
])
def test_arithmetic(name, compute):
    rows = result_rows(name)
    if name == "add/sub/cmp/max/min":
        # The sum and the difference; the other columns are dec_cmp, dec_max, dec_min.
        rows = [(args, results[:2]) for args, results in rows]
        compute = lambda a, b: (a + b, a - b)
    elif name == "int/frac":
        compute = lambda x: tuple(reversed(decreal.modf(x)))
    check(rows, compute)


def test_pow_of_non_integer_exponents():
    # An integer exponent takes exact binary powering instead of dec_pow.
    rows = [r for r in result_rows("pow") if decreal.modf(Real.from_record(r[0][1]))[0] != 0]
    assert len(rows) > 100
    check(rows, lambda a, b: a ** b)


def test_atan2_in_the_upper_half_plane():
    # dec_atan2(x, y) gives [0, 2pi); atan2(y, x) gives (-pi, pi]: the same
    # records wherever y >= 0.
    rows = [r for r in result_rows("atan2") if not Real.from_record(r[0][1]).is_negative()]
    assert len(rows) > 100
    check(rows, lambda x, y: decreal.atan2(y, x))


@pytest.mark.parametrize("name, function, upper_half_only", [
    ("cx_exp", decreal.exp, False),
    ("cx_sin", decreal.sin, False),
    ("cx_atan", decreal.atan, False),
    # cx_log keeps the angle in [0, 2pi), log the principal (-pi, pi].
    ("cx_log", decreal.log, True),
])
def test_complex_functions(name, function, upper_half_only):
    rows = result_rows(name)
    if upper_half_only:
        rows = [r for r in rows if not Real.from_record(r[0][1]).is_negative()]
    check(rows, lambda re, im: (lambda z: (z.real, z.imag))(function(Complex(re, im))))
