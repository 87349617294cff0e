"""decreal.cr: the correctly rounded family from Python, against the family's
committed cases (tests/data/cr, tools/gen_cr_cases.py) in every rounding mode,
plus the type's behaviour beside decreal.Real."""
import ast
import decimal
import pathlib
import pickle

import pytest

import decreal
import decreal.cr as cr
from decreal.cr import Real

from conftest import DATA, record_of

MODES = [decimal.ROUND_HALF_EVEN, decimal.ROUND_HALF_UP, decimal.ROUND_HALF_DOWN, decimal.ROUND_DOWN,
         decimal.ROUND_UP, decimal.ROUND_FLOOR, decimal.ROUND_CEILING]
# the data's function names -> decreal.cr's
NAMES = {"add": "add", "sub": "subtract", "mul": "multiply", "div": "divide", "fma": "fma", "sqrt": "sqrt",
         "hypot": "hypot", "cbrt": "cbrt", "exp": "exp", "expm1": "expm1", "exp2": "exp2", "exp10": "exp10",
         "ln": "log", "log1p": "log1p", "log2": "log2", "log10": "log10", "pow": "pow", "powi": "powi",
         "sinh": "sinh", "cosh": "cosh", "tanh": "tanh", "coth": "coth", "sech": "sech", "csch": "csch",
         "asinh": "asinh", "acosh": "acosh", "atanh": "atanh", "acoth": "acoth", "asech": "asech", "acsch": "acsch",
         "asin": "asin", "acos": "acos", "atan": "atan", "acot": "acot", "atan2": "atan2", "asec": "asec",
         "acsc": "acsc", "tgamma": "tgamma", "lgamma": "lgamma", "erf": "erf", "erfc": "erfc", "sin": "sin",
         "cos": "cos", "tan": "tan", "cot": "cot", "sec": "sec", "csc": "csc", "sinpi": "sinpi", "cospi": "cospi",
         "tanpi": "tanpi"}
PRESENT = [f for f in NAMES if hasattr(cr, NAMES[f])]


def rows(fn):
    with open(DATA / "cr" / (fn + ".txt"), encoding="ascii") as f:
        for line in f:
            if line.startswith("#"):
                continue
            left, right = line.split(" = ")
            words = left.split()
            args = [int(w) if ":" not in w else Real.from_record(record_of(w)) for w in words[2:]]
            res = right.split()
            yield words[1], args, [(record_of(res[2 * m]), int(res[2 * m + 1], 16)) for m in range(7)]


@pytest.mark.parametrize("fn", PRESENT)
def test_committed_cases_in_every_mode(fn):
    f = getattr(cr, NAMES[fn])
    bad = []
    for kind, args, expected in rows(fn):
        for mode, (record, flags) in zip(MODES, expected):
            decreal.clear_flags()
            with decreal.records():
                r = f(*args, rounding=mode)
            if r.to_record() != record or int(decreal.flags()) != flags:
                bad.append((kind, mode, args, r))
    assert not bad, bad[:5]


def test_operators_round_once_half_even_and_stay_in_the_family():
    third = Real(1) / 3
    assert type(third) is Real and isinstance(third, decreal.Real)
    assert str(third) == "0." + "3" * 58
    assert str(Real(2) / 3) == "0." + "6" * 57 + "7"  # the defined division truncates here
    assert str(decreal.Real(2) / 3) == "0." + "6" * 58
    # a tie at the 59th digit goes to the even neighbour
    assert Real(1) + Real("5e-58") == 1
    assert Real(1) + Real("1.5e-57") == decreal.Real("1.000000000000000000000000000000000000000000000000000000002")
    for r in (Real(2) * 3, Real(2) - 3, 3 - Real(2), -Real(2), +Real(2), abs(Real(-2)), decreal.Real(1) + Real(1)):
        assert type(r) is Real
    assert repr(Real("0.5")) == "cr.Real('0.5')"
    assert Real(2) ** 10 == 1024 and type(Real("1.1") ** 100) is Real
    assert Real("1.1") ** 100 == cr.powi(Real("1.1"), 100)
    assert Real(4) ** Real("0.5") == 2 and Real(2) ** Real("0.5") == cr.pow(2, Real("0.5"))


def test_same_values_text_hash_and_comparisons_as_decreal_real():
    for text in ("0", "1", "-2.5", "1e-9999", "123456789.0123456789"):
        a, b = Real(text), decreal.Real(text)
        assert a == b and b == a and hash(a) == hash(b) and str(a) == str(b) and a.to_record() == b.to_record()
    assert Real(1) < Real(2) <= 2 and Real(decimal.Decimal("0.1")) == decreal.Real("0.1")
    assert f"{Real(1) / 3:.5f}" == "0.33333"
    assert decreal.sqrt(Real(4)) == 2  # the defined functions take a cr.Real as its value
    x = pickle.loads(pickle.dumps(Real(1) / 7))
    assert type(x) is Real and x == Real(1) / 7


def test_rounding_keyword_takes_decimals_names():
    assert str(cr.divide(2, 3, rounding=decimal.ROUND_DOWN)) == "0." + "6" * 58
    assert str(cr.divide(-2, 3, rounding=decimal.ROUND_FLOOR)) == "-0." + "6" * 57 + "7"
    assert cr.sqrt(2, rounding=cr.ROUND_CEILING) > cr.sqrt(2, rounding=cr.ROUND_FLOOR)
    assert cr.fma(2, 3, 1) == 7 and type(cr.fma(2, 3, 1)) is Real
    for bad in ("ROUND_05UP", "half_even", 0):
        with pytest.raises(ValueError):
            cr.sqrt(2, rounding=bad)
    with pytest.raises(TypeError):
        cr.sqrt(2.0)  # a float converts only explicitly, as in decreal


def test_flags_inexact_and_substitutes():
    decreal.clear_flags()
    assert cr.add(1, 2) == 3 and decreal.flags() == 0
    cr.divide(1, 3)
    assert decreal.flags() == decreal.Flag.INEXACT
    decreal.clear_flags()
    with decreal.records():
        assert cr.divide(1, 0).is_overflow() and decreal.flags() == decreal.Flag.DIVZERO
        decreal.clear_flags()
        assert cr.sqrt(-1).is_error() and decreal.flags() == decreal.Flag.INVALID
    # Outside records() they raise, as decreal's do.
    for call, error in [(lambda: cr.divide(1, 0), ZeroDivisionError), (lambda: cr.Real(1) / 0, ZeroDivisionError),
                        (lambda: cr.sqrt(-1), ValueError), (lambda: cr.exp(100000), OverflowError),
                        (lambda: cr.Real(0) ** -1, ZeroDivisionError), (lambda: cr.Real("9e9999") * 10, OverflowError)]:
        with pytest.raises(error):
            call()


def test_stubs_name_every_public_name():
    tree = ast.parse((pathlib.Path(__file__).resolve().parents[1] / "cr.pyi").read_text(encoding="utf-8"))
    names = set()
    for node in tree.body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            names.add(node.name)
        elif isinstance(node, ast.AnnAssign):
            names.add(node.target.id)
    assert {n for n in names if not n.startswith("_")} == {n for n in dir(cr) if not n.startswith("_")}


# x.method() of a decreal.cr.Real -> the family's function, and an argument where the two families differ
# (None: they agree there, only the family is checked).
METHODS = [("sqrt", "sqrt", "2"), ("exp", "exp", "3"), ("ln", "log", "2"), ("log", "log", "2"),
           ("log10", "log10", "2"), ("exp10", "exp10", "7"), ("sinh", "sinh", "3"), ("tanh", "tanh", "2"),
           ("arctan", "atan", "2"), ("arcsinh", "asinh", "2"), ("cosh", "cosh", None), ("sin", "sin", "2"),
           ("cos", "cos", "2"), ("tan", "tan", "2"), ("arcsin", "asin", None),
           ("arccos", "acos", None), ("arccosh", "acosh", None), ("arctanh", "atanh", None)]


@pytest.mark.parametrize("method, function, argument", METHODS)
def test_methods_are_the_correctly_rounded_functions(method, function, argument):
    x = Real(argument or ("2" if method == "arccosh" else "0.5"))
    r = getattr(x, method)()
    assert type(r) is Real and r.to_record() == getattr(cr, function)(x).to_record()
    if argument is not None:
        assert r != getattr(decreal.Real(argument), method)()  # the defined family's digits
