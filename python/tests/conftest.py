"""Shared helpers of the Python module's tests."""
import pathlib

import pytest

DATA = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data"


def record_of(token):
    """The 32-byte record written as FLAGS:TEXTFORM in the committed data
    files, e.g. 40:+1.5...E-0003 (flags byte in hex, then the 66-character
    text form)."""
    flags, form = token.split(":")
    exponent = form[62:66]
    digits = form[1] + form[3:60]
    nibbles = exponent + digits
    return bytes([int(flags, 16)]) + bytes(int(nibbles[k:k + 2], 16) for k in range(0, len(nibbles), 2))


def result_rows(operation):
    """(arguments, results) of each row of the committed result-record file
    for one operation, as records."""
    rows = []
    with open(DATA / "result_records.txt", encoding="ascii") as f:
        for line in f:
            if not line.startswith(operation + " "):
                continue
            left, right = line.split(" = ")
            rows.append(([record_of(t) for t in left.split()[1:]],
                         [t for t in right.split()]))
    if not rows:
        pytest.fail(f"no rows for {operation} in result_records.txt")
    return rows
