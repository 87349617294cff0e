"""format() with the format mini-language of float: where a float holds the
same value exactly, a Real formats as the float does."""
import decimal
import random
from decimal import Decimal

import pytest

from decreal import Real

STYLES = ["", ".2f", ",.2f", "_.3f", "+.1f", " .0f", "#.0f", "z.1f", ".3e", "E", ".0e", "#.0e", "g", ".3g",
         "#.3g", ".1g", "G", ".10g", ".3", ".1", "%", ".1%", "10.2f", "<10.2f", "^11.1f", "=+10.2f", "*>12,.2f",
         "010.2f", "012,.1f", "08,.1f", "010,.1f", "-^+9.1e", ".0%", "+015_.2f", ".60f", ".57e"]

# Values that are binary fractions with few digits, so that the float and
# the Real hold exactly the same number (ties included: 0.125, 2.5).
VALUES = ["0", "0.5", "-0.5", "0.125", "-0.125", "2.5", "-2.5", "0.375", "1234.5", "-1234567.25",
          "0.0001220703125", "3.0517578125e-05", "1e+16", "9.5", "99.5", "0.0625", "-0.001953125", "1048576"]


@pytest.mark.parametrize("style", STYLES)
def test_styles_format_as_for_float(style):
    for text in VALUES:
        value = float(text)
        if style in ("", "g", "G", "E", "%"):
            continue  # without a precision a Real shows every digit, a float six (or its repr)
        assert format(Real(text), style) == format(value, style), (text, style)


@pytest.mark.parametrize("text, style, expected", [
    # A missing precision shows every digit of the value.
    ("0.1", "f", "0.1"), ("1e30", "f", "1" + "0" * 30), ("12345.678", "e", "1.2345678e+04"), ("0.5", "%", "50%"),
    ("1024", "g", "1024"), ("1e20", "g", "1e+20"), ("0.00001", "g", "1e-05"), ("-1.5e-20", "", "-1.5e-20"),
    ("3.14159", "+", "+3.14159"), ("1234567.5", ",", "1,234,567.5"),
    # Half to even at the last place shown, carries included.
    ("9.995", ".2f", "10.00"), ("0.005", ".2f", "0.00"), ("0.015", ".2f", "0.02"), ("2.675", ".2f", "2.68"),
    ("-0.004", "z.2f", "0.00"), ("-0.004", ".2f", "-0.00"), ("9.9999", ".2e", "1.00e+01"),
    ("0.05", ".2f", "0.05"), ("1e-9999", ".3e", "1.000e-9999"), ("1234.5", "\u00b7^12,.1f", "\u00b7\u00b71,234.5\u00b7\u00b7\u00b7"),
])
def test_decimal_cases(text, style, expected):
    assert format(Real(text), style) == expected
    assert f"{Real(text):{style}}" == expected


def test_fixed_and_percent_agree_with_decimal_on_random_values():
    rng = random.Random(18)
    context = decimal.Context(prec=200, rounding=decimal.ROUND_HALF_EVEN)
    with decimal.localcontext(context):
        for _ in range(3000):
            digits = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 57)))
            d = Decimal(f"{rng.choice('+-')}{digits}e{rng.randint(-70, 30)}")
            style = f"{rng.choice(['', '+', ','])}.{rng.randint(0, 40)}{rng.choice('f%')}"
            assert format(Real(d), style) == format(d, style), (d, style)


@pytest.mark.parametrize("style, message", [
    ("x", "Unknown format code 'x' for object of type 'Real'"),
    ("n", "Unknown format code 'n'"),
    (".f", "Format specifier missing precision"),
    (",_f", "Cannot specify both ',' and '_'."),
    ("ff", "Invalid format specifier"),
])
def test_bad_styles(style, message):
    with pytest.raises(ValueError, match=message):
        format(Real(1), style)
