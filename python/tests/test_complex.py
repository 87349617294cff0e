"""decreal.Complex, and Python's complex wherever a Complex is taken."""
import cmath
import pickle

import pytest

import decreal
from decreal import Complex, Real


def test_construction():
    assert Complex(1j) == Complex(0, 1) == Complex("0", "1") == Complex(Real(0), Real(1))
    z = Complex(0.1 + 2.5j)  # the parts as Real(float): shortest digits
    assert (z.real, z.imag) == (Real("0.1"), Real("2.5"))
    assert Complex(Complex(3, 4)) == Complex(3, 4) and Complex() == 0
    with pytest.raises(TypeError):
        Complex([1])


def test_arithmetic_with_every_operand_kind():
    z = Complex(1, 2)
    assert z * Complex(3, 4) == Complex(-5, 10)
    assert z * (3 + 4j) == (3 + 4j) * z == Complex(-5, 10)
    assert z + 1 == 1 + z == Complex(2, 2) and z - Real("0.5") == Complex("0.5", 2) and 1 - z == Complex(0, -2)
    assert Complex(-5, 10) / z == Complex(3, 4) and 5 / Complex(1, 2) == Complex(1, -2)
    assert (-z, +z, z.conjugate()) == (Complex(-1, -2), z, Complex(1, -2))
    assert abs(Complex(3, 4)) == 5 and Complex(3, 4).norm() == 25 and Complex(-1, 0).arg() == decreal.pi
    assert not Complex(0, 0) and Complex(0, 1)


def test_functions_of_complex_values():
    i_to_the_i = Complex(1j) ** Complex(1j)
    assert str(i_to_the_i.real) == "0.2078795763507619085469556198349787700338778416317696080752"
    assert decreal.pow(1j, 1j) == i_to_the_i
    for name in ["exp", "log", "sin", "atan"]:
        f = getattr(decreal, name)
        w = f(0.5 + 0.25j)
        assert isinstance(w, Complex) and w == f(Complex("0.5", "0.25"))
        assert abs(complex(w) - getattr(cmath, name)(0.5 + 0.25j)) < 1e-15
    assert decreal.log(Complex(-1, -1e-30)).imag < 0  # the principal logarithm


def test_equality_and_hash_follow_python_complex():
    assert Complex(1, 2) == 1 + 2j and hash(Complex(1, 2)) == hash(1 + 2j)
    assert Complex(3) == 3 and hash(Complex(3)) == hash(3) and Complex(3) == Real(3)
    assert Complex("0.5", "-0.25") == 0.5 - 0.25j and Complex("0.1") != 0.1  # exact values
    assert Complex(1, 2) != Complex(1, 3) and len({Complex(1, 2), 1 + 2j, Complex("1.0", "2.00")}) == 1


def test_text_and_pickle():
    assert (str(Complex(1, -2)), str(Complex(0, 1)), str(Complex("-1.5", "0"))) == ("(1-2j)", "1j", "(-1.5+0j)")
    for z in [Complex("0.1", "-2e-30"), Complex(decreal.max_value, 1), Complex(Real("error"), 1)]:
        again = eval(repr(z), {"Complex": Complex, "Real": Real})
        assert (again.real.to_record(), again.imag.to_record()) == (z.real.to_record(), z.imag.to_record())
        back = pickle.loads(pickle.dumps(z))
        assert back.real.to_record() == z.real.to_record() and back.imag.to_record() == z.imag.to_record()
