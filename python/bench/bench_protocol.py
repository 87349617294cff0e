"""decreal.Real's number protocol and functions from Python, beside Python's
decimal at 58 digits (decimal.getcontext().prec = 58), and how both scale
over threads.

    tools/bench-python            (installs the module into a venv, then runs this)

Two kinds of operands: short decimals as users type them (prices, rates,
counts, simple values) and random 58-digit mantissas at exponents -5..5.
Each figure is nanoseconds per statement as timeit runs it (the loop
included, as a user's code has it), the best of several repeats, averaged
over the pairs of the kind; the ratio is decreal / decimal (below 1: decreal
is faster). The thread table runs the same number of calls on one thread and
spread over four, and prints the speed-up (throughput of four over one); the
load average is printed with it, as other work on the machine takes cores
from the four threads.
"""
import decimal
import os
import random
import threading
import time
import timeit

import decreal

SHORT = [("19.99", "3"), ("0.0425", "1250.5"), ("0.1", "7"), ("2", "10"), ("123.45", "0.5"), ("1.05", "360")]

# (label, statement for decreal, statement for decimal); a and b are the operands.
OPERATIONS = [
    ("a + b", "a + b", "a + b"),
    ("a - b", "a - b", "a - b"),
    ("a * b", "a * b", "a * b"),
    ("a / b", "a / b", "a / b"),
    ("a + 3", "a + 3", "a + 3"),
    ("a * 3", "a * 3", "a * 3"),
    ("a / 3", "a / 3", "a / 3"),
    ("3 - a", "3 - a", "3 - a"),
    ("a ** 2", "a ** 2", "a ** 2"),
    ("-a", "-a", "-a"),
    ("abs(a)", "abs(a)", "abs(a)"),
    ("a == b", "a == b", "a == b"),
    ("a < b", "a < b", "a < b"),
    ("a == 3", "a == 3", "a == 3"),
    ("a < 3", "a < 3", "a < 3"),
    ("hash(a)", "hash(a)", "hash(a)"),
    ("hash(a * b)", "hash(a * b)", "hash(a * b)"),
    ("str(a)", "str(a)", "str(a)"),
    ("repr(a)", "repr(a)", "repr(a)"),
    ("float(a)", "float(a)", "float(a)"),
    ("int(a)", "int(a)", "int(a)"),
    ("sqrt(a)", "decreal.sqrt(a)", "a.sqrt()"),
    ("exp(a)", "decreal.exp(a)", "a.exp()"),
    ("ln(a)", "decreal.log(a)", "a.ln()"),
    ("a.sqrt()", "a.sqrt()", "a.sqrt()"),
]


def long_operands(rng, n):
    def one():
        digits = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(57))
        return f"{digits[0]}.{digits[1:]}e{rng.randint(-5, 5)}"

    return [(one(), one()) for _ in range(n)]


def best_ns(statement, env, number, repeat=5):
    timer = timeit.Timer(statement, globals=env)
    return min(timer.repeat(repeat=repeat, number=number)) / number * 1e9


def protocol_table(kinds, number):
    print("| operation | kind | decreal (ns) | decimal (ns) | ratio |")
    print("|---|---|---:|---:|---:|")
    worst = {}
    for label, ours, theirs in OPERATIONS:
        for kind, pairs in kinds.items():
            r = d = 0.0
            for a, b in pairs:
                r += best_ns(ours, {"a": decreal.Real(a), "b": decreal.Real(b), "decreal": decreal}, number)
                d += best_ns(theirs, {"a": decimal.Decimal(a), "b": decimal.Decimal(b)}, number)
            r, d = r / len(pairs), d / len(pairs)
            worst[label] = max(worst.get(label, 0.0), r / d)
            print(f"| `{label}` | {kind} | {r:.0f} | {d:.0f} | {r / d:.2f} |")
    print()
    print("worst ratio of each operation over the kinds: " +
          ", ".join(f"{label} {ratio:.2f}" for label, ratio in worst.items()))
    print()


def threaded_seconds(function, argument, calls, threads):
    def work():
        x = type(argument)(str(argument))  # each thread its own data, as a program has
        for _ in range(calls // threads):
            function(x)

    pool = [threading.Thread(target=work) for _ in range(threads)]
    start = time.perf_counter()
    for t in pool:
        t.start()
    for t in pool:
        t.join()
    return time.perf_counter() - start


def thread_table(calls):
    x = "1.234567890123456789012345678901234567890123456789012345678"
    rows = [
        ("decreal.sin", decreal.sin, decreal.Real(x)),
        ("decreal.cos", decreal.cos, decreal.Real(x)),
        ("decreal.exp", decreal.exp, decreal.Real(x)),
        ("decreal.log", decreal.log, decreal.Real(x)),
        ("decreal.atan", decreal.atan, decreal.Real(x)),
        ("decreal.lgamma", decreal.lgamma, decreal.Real(x)),
        ("Real.exp", decreal.Real.exp, decreal.Real(x)),
        ("decreal.sqrt", decreal.sqrt, decreal.Real(x)),
        ("Decimal.exp", decimal.Decimal.exp, decimal.Decimal(x)),
        ("Decimal.ln", decimal.Decimal.ln, decimal.Decimal(x)),
    ]
    print("| function | one thread (ns per call) | four threads (ns per call) | speed-up |")
    print("|---|---:|---:|---:|")
    for label, function, argument in rows:
        one = min(threaded_seconds(function, argument, calls, 1) for _ in range(3))
        four = min(threaded_seconds(function, argument, calls, 4) for _ in range(3))
        print(f"| `{label}` | {one / calls * 1e9:.0f} | {four / calls * 1e9:.0f} | {one / four:.2f} |")
    print()


def main():
    decimal.getcontext().prec = 58
    quick = os.environ.get("DECREAL_BENCH_QUICK") == "1"
    rng = random.Random(58)
    kinds = {"short": SHORT, "58 digits": long_operands(rng, 6)}
    print(f"CPython {'.'.join(map(str, __import__('sys').version_info[:3]))}, decreal {decreal.__version__}, "
          f"{os.cpu_count()} cores")
    print()
    protocol_table(kinds, 2000 if quick else 20000)
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    print()
    thread_table(4000 if quick else 40000)


if __name__ == "__main__":
    main()
