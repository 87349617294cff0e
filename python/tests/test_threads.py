"""The module from several Python threads: each thread computes what one
thread computes alone, and each sees only its own status flags."""
import random
import threading

import pytest

import decreal
from decreal import Flag, Real

FUNCTIONS = [decreal.sin, decreal.exp, decreal.log, decreal.atan, decreal.sqrt, decreal.lgamma, decreal.tanh]


def work(seed):
    rng = random.Random(seed)
    args = [Real(f"{rng.randint(1, 10**30)}e{rng.randint(-33, -28)}") for _ in range(300)]
    return [(f(x) * x + x / 3).to_record() for x in args for f in FUNCTIONS]


def test_threads_compute_what_one_thread_computes():
    expected = {seed: work(seed) for seed in range(8)}
    results = {}
    errors = []

    def run(seed):
        try:
            for _ in range(3):
                results[seed] = work(seed)
                assert results[seed] == expected[seed]
        except AssertionError as e:
            errors.append(e)

    threads = [threading.Thread(target=run, args=(seed,)) for seed in range(8)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert not errors and results == expected


def test_flags_belong_to_their_thread():
    seen = {}
    raised = threading.Event()
    checked = threading.Event()

    def raiser():
        decreal.clear_flags()
        with pytest.raises(ZeroDivisionError):  # the flag is raised all the same
            Real(1) / 0
        raised.set()
        checked.wait(10)
        seen["raiser"] = decreal.flags()

    def bystander():
        decreal.clear_flags()
        raised.wait(10)
        decreal.sqrt(4)
        seen["bystander"] = decreal.flags()
        checked.set()

    threads = [threading.Thread(target=raiser), threading.Thread(target=bystander)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert seen == {"raiser": Flag.DIVZERO, "bystander": Flag(0)}
