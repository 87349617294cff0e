"""The number protocol's fast paths (python/src/fast_paths.cpp, hash.cpp)
give the records and texts of the library's own calls: each is compared, on
random short and long operands over the whole exponent range, with a route
that does not take it (a Real operand instead of an int, a Real exponent
instead of an int, format(x, '') for decreal::to_string) or with an exact
oracle (decimal's exact product, int and hash of x.to_decimal())."""
import decimal
import random

import decreal
from decreal import Real

EXACT = decimal.Context(prec=200, Emax=99999, Emin=-99999)


def short_text(rng, digits, exponent):
    m = rng.randint(10 ** (digits - 1), 10 ** digits - 1)
    return f"{rng.choice('+-')}{m}e{exponent}"


def operands(rng, count):
    """Short values (1 to 16 digits, now and then 17 to 58), at exponents
    from small to the ends of the range."""
    out = []
    for _ in range(count):
        digits = rng.choice([1, 1, 2, 3, 4, 5, 8, 9, 12, 15, 16, 16, 17, 30, 58])
        exponent = rng.choice([0, 1, -2, 5, -9, 20]) if rng.random() < 0.7 else rng.randint(-10020, 9990)
        try:
            out.append(Real(short_text(rng, digits, exponent)))
        except OverflowError:
            pass
    return out + [Real(1), Real(-1), Real("0.5"), Real("1e9999"), Real("1e-9999"), Real("9.99e9999")]


def test_products_are_exact_and_match_the_library():
    rng = random.Random(25)
    xs = operands(rng, 1500)
    with decreal.records():
        for x, y in zip(xs, reversed(xs)):
            r = x * y
            exact = EXACT.multiply(x.to_decimal(), y.to_decimal())
            if len(exact.as_tuple().digits) <= 58 and -9999 <= exact.adjusted() <= 9999:
                assert r.to_record() == Real(exact).to_record(), (x, y)
            elif exact.adjusted() > 9999:
                assert r.is_overflow(), (x, y)
            elif exact.adjusted() < -9999:
                assert r.is_zero(), (x, y)
            assert (y * x).to_record() == r.to_record()
            square = EXACT.multiply(x.to_decimal(), x.to_decimal())
            if not x.is_zero() and len(square.as_tuple().digits) <= 58 and abs(square.adjusted()) <= 9999:
                assert (x ** 2).to_record() == Real(square).to_record(), x  # exact: x * x, by either route


def defined_quotient(x, y):
    """x / y by dec_div's rule (kernel/div.cpp), in Python's integers: B >= D
    rounds floor(B * 10^58 / D) half up at its 59th digit, B < D truncates it
    to 58 digits; the text of the result."""
    (sa, da, ea), (sb, db, eb) = x.to_decimal().as_tuple(), y.to_decimal().as_tuple()
    b = int("".join(map(str, da)).ljust(58, "0"))
    d = int("".join(map(str, db)).ljust(58, "0"))
    q = b * 10**58 // d
    e = (ea + len(da) - 1) - (eb + len(db) - 1)
    if b >= d:
        q = (q + 5) // 10
        if q == 10**58:
            q, e = 10**57, e + 1
    else:
        e -= 1
    return f"{'-' if sa != sb else ''}{q}e{e - 57}"


def test_quotients_follow_the_division_rule():
    rng = random.Random(29)
    xs = operands(rng, 1500)
    divisors = [y for y in operands(rng, 1500) if not y.is_zero()]
    divisors += [Real(short_text(rng, 10, 0)) for _ in range(100)]  # beyond the fast path: the rule itself
    with decreal.records():
        for x, y in zip(xs, divisors):
            if x.is_zero():
                continue
            r = x / y
            expected = Real(defined_quotient(x, y)) if abs(y.to_decimal().adjusted() - x.to_decimal().adjusted()) < 9990 \
                else None
            if expected is not None and not expected.is_overflow() and not expected.is_zero():
                assert r.to_record() == expected.to_record(), (x, y)
            for n in (3, 7, -9, 400, 999999999):
                assert (x / n).to_record() == (x / Real(n)).to_record()


def test_int_operands_are_the_ints_as_reals():
    rng = random.Random(26)
    ints = [0, 1, -1, 3, 10, 100, 10**15, 10**16 - 1, 10**16, 10**18, 2**63 - 1, -2**63, 2**62]
    ints += [rng.randint(-10**rng.randint(1, 19), 10**rng.randint(1, 19)) for _ in range(400)]
    xs = operands(rng, 80)
    with decreal.records():
        for n in ints:
            assert (Real(1) * n).to_record() == Real(str(n)).to_record()
            for x in xs[:20]:
                for f in (lambda a, b: a + b, lambda a, b: a - b, lambda a, b: a * b, lambda a, b: a / b):
                    if n != 0 or f(1, 1) != 1:  # not / 0
                        assert f(x, n).to_record() == f(x, Real(n)).to_record(), (x, n)
                    if not x.is_zero() or f(1, 1) != 1:
                        assert f(n, x).to_record() == f(Real(n), x).to_record(), (n, x)
                assert (x == n) == (x == Real(n)) and (x < n) == (x < Real(n)) and (x >= n) == (x >= Real(n))


def test_integer_powers_match_the_library():
    rng = random.Random(27)
    with decreal.records():
        for x in operands(rng, 150):
            for n in (-64, -3, -1, 0, 1, 2, 3, 7, 64, 65):
                if x.is_zero() and n < 0:
                    continue
                assert (x ** n).to_record() == (x ** Real(n)).to_record(), (x, n)


def test_text_int_and_hash_match_the_library():
    rng = random.Random(28)
    values = operands(rng, 2000) + [Real(0), decreal.max_value, decreal.neg_max_value, Real("error"),
                                    Real("123456789012345678.9"), Real("-999999999999999999.5"),
                                    Real("1e17"), Real("1e18"), Real("0.001"), Real("1e-5")]
    for x in values:
        text = format(x, "")  # decreal::to_string
        assert str(x) == text
        if not x.is_overflow():
            assert repr(x) == f"Real('{text}')"
        if not x.is_error() and not x.is_overflow():
            assert int(x) == int(x.to_decimal()), x
            assert hash(x) == hash(x.to_decimal()), x
