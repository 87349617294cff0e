"""The cost of one Real * Real from Python beside Python's decimal at 58
digits, on the same 58-digit operands.

    PYTHONPATH=build/default/python python3 python/bench/bench_mul.py

prints one Markdown table row per operation: nanoseconds per operation (the
best of several timeit repeats) and the ratio decreal / decimal.
"""
import decimal
import random
import timeit

import decreal

OPERANDS = 64


def operands(rng):
    digits = lambda: str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(57))
    return [f"{rng.choice('+-')}{digits()[0]}.{digits()[1:]}e{rng.randint(-20, 20)}" for _ in range(OPERANDS)]


def best_ns(statement, env, number=20000, repeat=7):
    timer = timeit.Timer(statement, globals=env)
    return min(timer.repeat(repeat=repeat, number=number)) / number * 1e9


def main():
    rng = random.Random(58)
    a_text, b_text = operands(rng), operands(rng)
    context = decimal.Context(prec=58, rounding=decimal.ROUND_HALF_UP)
    decimal.setcontext(context)
    reals = [(decreal.Real(a), decreal.Real(b)) for a, b in zip(a_text, b_text)]
    decimals = [(decimal.Decimal(a), decimal.Decimal(b)) for a, b in zip(a_text, b_text)]
    # One operation per timed statement: the pairs are cycled outside the
    # statement, so the loop overhead is measured too and subtracted.
    rows = [("a * b", "a * b"), ("a + b", "a + b"), ("a / b", "a / b")]
    print("| operation | decreal (ns) | decimal, 58 digits (ns) | ratio |")
    print("|---|---:|---:|---:|")
    for name, op in rows:
        env_r = {"a": reals[0][0], "b": reals[0][1]}
        env_d = {"a": decimals[0][0], "b": decimals[0][1]}
        empty = best_ns("a; b", env_r)
        r = sum(best_ns(op, {"a": a, "b": b}, number=5000) for a, b in reals[:8]) / 8 - empty
        d = sum(best_ns(op, {"a": a, "b": b}, number=5000) for a, b in decimals[:8]) / 8 - empty
        print(f"| `{name}` | {r:.0f} | {d:.0f} | {r / d:.2f} |")
        del env_r, env_d


if __name__ == "__main__":
    main()
