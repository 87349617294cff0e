"""Marked results: by default they raise, as math and decimal do; inside
decreal.records() this thread gets the records, which print as `error` and
read back."""
import math
import pickle
import threading
from decimal import Decimal
from fractions import Fraction

import pytest

import decreal
from decreal import Real

# (call, the error it raises, what records() returns instead: the check on it)
CASES = [
    (lambda: decreal.sqrt(-1), ValueError, Real.is_error),
    (lambda: decreal.acos(2), ValueError, Real.is_error),
    (lambda: Real(1) / 3 + Real("error"), ValueError, Real.is_error),
    (lambda: round(Real("1e60"), 2), ValueError, Real.is_error),
    (lambda: Real("1e60") // 3, ValueError, Real.is_error),
    (lambda: Real(1) / 0, ZeroDivisionError, lambda r: r.is_overflow() and r == decreal.max_value),
    (lambda: -1 / Real(0), ZeroDivisionError, lambda r: r.is_overflow() and r == decreal.neg_max_value),
    (lambda: Real(0) / 0, ZeroDivisionError, Real.is_error),
    (lambda: Real(5) // 0, ZeroDivisionError, Real.is_overflow),
    (lambda: Real(5) % 0, ZeroDivisionError, lambda r: True),
    (lambda: divmod(Real(5), 0), ZeroDivisionError, lambda r: r[0].is_overflow()),
    (lambda: Real(0) ** -1, ZeroDivisionError, Real.is_overflow),
    (lambda: Real("9e9999") * 10, OverflowError, lambda r: r.is_overflow() and not r.is_error()),
    (lambda: decreal.exp(100000), OverflowError, Real.is_overflow),
    (lambda: decreal.max_value + 0, OverflowError, Real.is_overflow),
    # Poles of functions raise ValueError as math's do (math.log(0), math.gamma(-1), math.atanh(1));
    # an overflow that is no pole stays OverflowError.
    (lambda: decreal.log(0), ValueError, lambda r: r == decreal.neg_max_value),
    (lambda: decreal.log10(0), ValueError, Real.is_overflow),
    (lambda: Real(0).ln(), ValueError, Real.is_overflow),
    (lambda: decreal.tgamma(-1), ValueError, Real.is_overflow),
    (lambda: decreal.lgamma(-2), ValueError, Real.is_overflow),
    (lambda: decreal.lgamma_sign(0), ValueError, lambda r: r[0].is_overflow()),
    (lambda: decreal.atanh(-1), ValueError, lambda r: r == decreal.neg_max_value),
    (lambda: decreal.cot(0), ValueError, Real.is_overflow),
    (lambda: decreal.csch(0), ValueError, Real.is_overflow),
    (lambda: decreal.pow(0, -1), ValueError, Real.is_overflow),
    (lambda: decreal.log(decreal.Complex(0)), ValueError, lambda z: z.real.is_overflow()),
    (lambda: decreal.cr.log(0), ValueError, Real.is_overflow),
    (lambda: decreal.cr.atanh(1), ValueError, Real.is_overflow),
    (lambda: decreal.cr.Real(0).ln(), ValueError, Real.is_overflow),
    (lambda: decreal.cr.tgamma(-1), ValueError, Real.is_overflow),
    (lambda: decreal.cr.lgamma(-2), ValueError, Real.is_overflow),
    (lambda: decreal.cr.powi(0, -2), ValueError, Real.is_overflow),
    (lambda: decreal.tgamma(5000), OverflowError, Real.is_overflow),
    (lambda: decreal.lgamma(decreal.max_value / 10), OverflowError, Real.is_overflow),
    (lambda: decreal.cr.divide(1, 0), ZeroDivisionError, Real.is_overflow),
    (lambda: decreal.Complex(1, 1) / 0, ZeroDivisionError, lambda z: z.real.is_error()),
    (lambda: decreal.Complex(decreal.max_value, 1) * 10, OverflowError, lambda z: z.real.is_overflow()),
]


@pytest.mark.parametrize("call, error, check", CASES)
def test_marked_results_raise_or_are_kept_as_records(call, error, check):
    with pytest.raises(error, match="decreal.records"):
        call()
    with decreal.records():
        assert check(call())
        with decreal.records(False):
            with pytest.raises(error):
                call()
        assert decreal.keeps_records()
    assert not decreal.keeps_records()


def test_the_error_record_prints_as_error_reads_back_and_is_no_number():
    with decreal.records():
        e = decreal.sqrt(-1)
    assert e.is_error() and Real("error").to_record() == e.to_record()
    assert (str(e), repr(e), format(e, ".2f"), format(e, "")) == ("error", "Real('error')", "error", "error")
    assert eval(repr(e), {"Real": Real}).is_error() and pickle.loads(pickle.dumps(e)).is_error()
    for zero in [0, 0.0, Decimal(0), Fraction(0), Real(0), 10**70]:
        assert e != zero and not e == zero
    assert e == Real("error") and hash(e) == hash(Real("error")) and hash(e) != hash(0)
    assert sorted([e, Real(1), decreal.max_value, Real(-5)])[-1] is e  # after every number
    assert math.isnan(e) and not math.isfinite(e) and math.isinf(Real(1).__class__(decreal.max_value))


def test_records_belong_to_their_thread():
    seen = []

    def other():
        try:
            decreal.sqrt(-1)
        except ValueError:
            seen.append("raised")

    with decreal.records():
        t = threading.Thread(target=other)
        t.start()
        t.join()
        assert decreal.sqrt(-1).is_error()
    assert seen == ["raised"]
