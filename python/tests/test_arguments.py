"""Bad arguments: every public callable raises ValueError, TypeError,
OverflowError (or ZeroDivisionError) with its own message, never a
pybind11 casting error, and quotes at most a few dozen characters of a bad
text; a complex with a zero imaginary part equals its real part, as for
Decimal."""
import itertools
from decimal import Decimal

import pytest

import decreal
from decreal import Complex, Real

BAD = ["\ud800", "12\ud800", "x" * 10000, "1\x002", 10**30, -10**30, 10**400, 1.5, float("nan"),
       float("inf"), None, 1 + 2j, 1 + 0j, b"abc", bytearray(32), object(), [1], 2**63, True, Real(2),
       Complex(1, 1)]
GOOD = [Real(1), 2, "ROUND_HALF_UP"]
PYBIND11 = ("Unable to cast", "incompatible function arguments", "incompatible constructor arguments",
            "pybind11")


def callables():
    x, z = Real("2.5"), Complex(1, 2)
    out = [(n, getattr(decreal, n)) for n in dir(decreal)
           if not n.startswith("_") and callable(getattr(decreal, n))
           and not isinstance(getattr(decreal, n), type)]
    out += [("Real", Real), ("Complex", Complex), ("Real.exact", Real.exact),
            ("Real.from_record", Real.from_record), ("round", lambda p: round(x, p)),
            ("format", lambda s: format(x, s)), ("format complex", lambda s: format(z, s)),
            ("Real ==", lambda o: x == o), ("Real <", lambda o: x < o), ("Real +", lambda o: x + o),
            ("Real **", lambda o: x ** o), ("Complex ==", lambda o: z == o), ("Complex *", lambda o: z * o)]
    return out


def arities(f):
    """The argument counts f takes, found with good arguments."""
    counts = []
    for n in range(1, 4):
        try:
            f(*GOOD[:n])
        except TypeError as e:
            if "argument" in str(e) or "incompatible" in str(e):
                continue
        except Exception:
            pass
        counts.append(n)
    return counts


def test_every_bad_argument_gets_a_python_error_of_its_own():
    found = {}
    for name, f in callables():
        for n in arities(f):
            for args in itertools.product(BAD, repeat=1) if n == 1 else \
                    [(a, b) for a in BAD + GOOD[:1] for b in BAD] if n == 2 else \
                    [(GOOD[0], b, c) for b, c in itertools.product(BAD + GOOD[1:2], BAD + GOOD[2:])]:
                try:
                    f(*args)
                except (ValueError, TypeError, OverflowError, ZeroDivisionError) as e:
                    if any(t in str(e) for t in PYBIND11) or len(str(e)) > 200:
                        found.setdefault((name, str(e)[:80]), args)
                except Exception as e:  # noqa: BLE001 - any other type is the fault looked for
                    found.setdefault((name, type(e).__name__ + ": " + str(e)[:80]), args)
    assert not found, "\n".join("%s %r <- %r" % (k[0], k[1], v) for k, v in found.items())


@pytest.mark.parametrize("call, error, part", [
    (lambda: Real("\ud800"), ValueError, "'\\ud800' at position 0 (a lone surrogate)"),
    (lambda: Real("1.5" + "\ud800"), ValueError, "at position 3 (a lone surrogate)"),
    (lambda: Real("x" * 10**6), ValueError, "'xxxxxxxxxxxxxxxx'... (1000000 characters) at position 0"),
    (lambda: Real("7" * 5000 + "\x00" + "7" * 5000), ValueError,
     "...'7777777777777777\\x00777777777777777'... (10001 characters) at position 5000"),
    (lambda: Real("12a3.4"), ValueError, "'12a3.4' at position 2"),
    (lambda: round(Real("2.5"), 1.5), TypeError, "round() places must be an int, not float"),
    (lambda: decreal.quantize(1, "2"), TypeError, "quantize() places must be an int, not str"),
    (lambda: decreal.quantize(1, 2, 5), TypeError, "rounding must be one of the decimal module's names"),
    (lambda: decreal.quantize(1, 2, "HALF_UP" * 1000), ValueError, "(7000 characters)"),
    (lambda: format(Real(1), "\ud800"), ValueError, "format specifier '\\ud800' holds a lone surrogate"),
    (lambda: Real.exact("0.1"), TypeError, "Real.exact() takes a float, not str"),
    (lambda: Real.exact(10**400), OverflowError, "too large"),
    (lambda: Complex("\ud800"), ValueError, "a lone surrogate"),
    (lambda: Complex("1+2j"), ValueError, "invalid text for the real part of Complex"),
    (lambda: Complex(1, "2j"), ValueError, "invalid text for the imaginary part of Complex"),
    (lambda: Real(1) < 1 + 0j, TypeError, "not supported"),
])
def test_messages_name_the_fault_and_quote_an_excerpt(call, error, part):
    with pytest.raises(error) as caught:
        call()
    assert part in str(caught.value)
    assert len(str(caught.value)) < 200


def test_places_beyond_any_int_keep_or_drop_every_digit():
    x = Real("2.5")
    # As round() of a float: any int, a huge one keeping every digit.
    assert round(x, 10**30) == x and round(x, 2**63) == x
    assert round(x, -10**30) == 0
    assert decreal.quantize(x, 10**20) == x
    assert decreal.quantize(Real("123.5"), -10**20) == 0
    assert round(x, True) == x


@pytest.mark.parametrize("other, equal", [
    (1 + 0j, True), (complex(1, -0.0), True), (1 + 1e-300j, False), (2 + 0j, False), (0j, False),
    (complex(float("nan"), 0), False),
])
def test_a_complex_equals_a_real_as_for_decimal(other, equal):
    assert (Real(1) == other) is equal is (Decimal(1) == other)
    assert (Real(1) != other) is (not equal)
    assert (other == Real(1)) is equal
    if equal:
        assert hash(Real(1)) == hash(other)
    assert (Real("0.5") == 0.5 + 0j) and hash(Real("0.5")) == hash(0.5 + 0j)
