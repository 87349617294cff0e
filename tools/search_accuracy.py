#!/usr/bin/python3
"""Searches every function for its worst arguments and writes them to
tests/data/accuracy/worst/<function>.txt, rows in the format of the accuracy
data (tests/data/accuracy/), each followed by the number of arguments the
search measured in its region. tests/test_accuracy.cpp holds these rows to
the bounds too, and the accuracy table of docs/accuracy.md shows them.

Method, for each function:
1. Sampling: the accuracy data's own generator (tools/gen_accuracy_data.py)
   run again and again with other seeds, so that the arguments cover every
   region of the method as the committed data do; the first SAMPLES distinct
   arguments (21 000 by default) are kept.
2. Measuring: the library computes each row through build/default's
   accuracy_eval (tools/accuracy_eval.cpp), which measures it as the test
   does: the error in ulps and as a fraction of the region's bound.
3. Local search: from the worst sampled arguments of each region (the largest
   error over its bound and the largest ulps) and from the worst arguments
   the previous search committed, a hill climb in the argument's
   digits: each round measures the neighbours m +- d 10^j of every argument's
   58-digit mantissa m (j over the digit positions, d = 1 and a random digit),
   and a few random ones, and moves to the worst neighbour in the same
   region; it stops after two rounds without a worse argument or ROUNDS
   rounds.
Kept per region: the argument of the largest error over the bound and the
argument of the largest ulps (one row when they coincide), and the
arguments of KNOWN below (quoted by the issue tracker or the reference).

Deterministic for a given SAMPLES, ROUNDS, mpmath version and committed
worst arguments; a new run keeps or raises every largest error.
Usage: /usr/bin/python3 tools/search_accuracy.py [--samples N] [--rounds R] [--jobs J] [function...]
(run tools/update-accuracy-table afterwards). Needs mpmath (Debian's
python3-mpmath) and a build of build/default's accuracy_eval target.
"""
import argparse
import multiprocessing
import os
import random
import subprocess
import sys

import gen_accuracy_data as gen

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DRIVER = os.path.join(ROOT, "build", "default", "tests", "accuracy_eval")
OUTDIR = os.path.join(ROOT, "tests", "data", "accuracy", "worst")

# The functions each generator group makes.
GROUP_OF = {}
NRES = {}


def arity(name):
    return gen.ARITY.get(name, 1)


def row_key(row):
    """The arguments of a row (region args... refs... cond), as its identity."""
    return tuple(row[1])


def group_rows(group, seed):
    """The rows of one generator group, with the Sampler seeded by seed."""
    gen.SEED = seed
    return {name: [(reg, args, refs, cond) for reg, args, refs, cond in rows] for name, rows in group().items()}


def as_lines(name, rows):
    return [(row_key_text(args), gen.row_line(reg, args, refs, cond)) for reg, args, refs, cond in rows]


def row_key_text(args):
    return " ".join(a.form() for a in args)


def sample_job(job):
    """One run of a group with one seed: {name: [(key, line)]}."""
    gi, seed = job
    out = group_rows(gen.GROUPS[gi], seed)
    return {name: as_lines(name, rows) for name, rows in out.items()}


def measure(lines):
    """Each "fn line" through the driver: [(ulps, measure, ok)]."""
    if not lines:
        return []
    p = subprocess.run([DRIVER], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    out = []
    for t in p.stdout.splitlines():
        w = t.split()
        out.append((float(w[0]), float(w[1]), w[2] == "1") if w[0] != "?" else (0.0, 0.0, True))
    assert len(out) == len(lines)
    return out


class Point:
    __slots__ = ("key", "region", "line", "ulps", "measure", "ok", "args")

    def __init__(self, key, line, args, res):
        self.key, self.line, self.args = key, line, args
        self.region = line.split(" ", 1)[0]
        self.ulps, self.measure, self.ok = res

    def score(self):
        return (self.measure, self.ulps)


# Arguments reported elsewhere or quoted by the reference, measured and
# searched from beside the samples, and kept in the output whatever their
# error.
KNOWN = {
    "cos": ["5e-4"],
    "pow": [("0.98893687983341196242532083866504179884063848254301876283",
             "-109046.4071153528596451271466215555894750716780628746460216")],
    "tgamma": ["18.322852887743581296227940978847"],
    # The digits lost next to 1: 1 -+ 1.234567e-k.
    "acos": ["0.9999999999999999999999998765433"],
    "asech": ["0.9999999999999999999999998765433"],
    "asec": ["1.000000000000000000000000000001234567"],
    "acosh": ["1.000000000000000000000000000001234567",
              # ln 2x in the logarithm's window
              "+5.499999999999999999699999988612832953426473288177535365712E+9000"],
}


def known_keys(name):
    return set(" ".join(gen.dec_arg(a).form() for a in (k if isinstance(k, tuple) else (k,)))
               for k in KNOWN.get(name, []))


# Each function's domain: a neighbour outside it is not measured (the data's
# own arguments all lie inside, and the generator assumes so).
DOMAIN = {
    "asin": lambda x: abs(x) <= 1, "acos": lambda x: abs(x) <= 1,
    "acsc": lambda x: abs(x) >= 1, "asec": lambda x: abs(x) >= 1,
    "acosh": lambda x: x >= 1, "asech": lambda x: 0 < x <= 1,
    "atanh": lambda x: abs(x) < 1, "acoth": lambda x: abs(x) > 1,
    "ln": lambda x: x > 0, "log10": lambda x: x > 0, "sqrt": lambda x: x >= 0,
    "atan2": lambda x, y: x != 0 or y != 0,
}
# Domains that need the exact decimal: the poles of the gamma functions, the
# integer exponents of a negative base.
EXACT_DOMAIN = {
    "lgamma": lambda x: not x.neg or not x.is_int(), "tgamma": lambda x: not x.neg or not x.is_int(),
    "pow": lambda a, b: a.m != 0 and (not a.neg or b.is_int()),
}


def in_domain(name, args):
    d, e = DOMAIN.get(name), EXACT_DOMAIN.get(name)
    return (d is None or bool(d(*[a.value() for a in args]))) and (e is None or bool(e(*args)))


def neighbours(name, args, rng):
    """Arguments next to args in their digits: m +- d 10^j for each argument's
    mantissa, d = 1 and a random digit, and a few random steps."""
    out = []
    for i, a in enumerate(args):
        if a.m == 0:
            continue
        steps = []
        for j in (0, 1, 2, 3, 5, 8, 12, 17, 23, 30, 38, 47, 56):
            for d in (1, rng.randrange(2, 10)):
                steps += [d * 10 ** j, -d * 10 ** j]
        for _ in range(6):
            j = rng.randrange(0, 57)
            steps.append(rng.randrange(-10 ** (j + 1), 10 ** (j + 1)))
        for st in steps:
            m = a.m + st
            if not (10 ** 57 <= m < 10 ** 58):
                continue
            b = list(args)
            b[i] = gen.Dec(a.neg, m, a.e)
            if in_domain(name, b):
                out.append(tuple(b))
    return out


def climb_job(job):
    """The local search of one group's functions from their seed points.
    job: (group index, {name: [seed args tuple]}, rounds, rng seed).
    Returns {name: [(key, line, (ulps, measure, ok))]} of every argument measured."""
    gi, seeds, rounds, rseed = job
    rng = random.Random(rseed)
    group = gen.GROUPS[gi]
    gen.SEED = gen.__dict__.get("BASE_SEED", gen.SEED)
    base = {name: set(k for k, _ in as_lines(name, rows)) for name, rows in group_rows(group, gen.SEED).items()}
    seen = {name: set() for name in seeds}
    measured = {name: [] for name in seeds}
    # Each climber: [name, args, region, score, misses]
    climbers = []
    for name, lst in seeds.items():
        for args in lst:
            climbers.append([name, args, None, None, 0])

    def run(cands, first=False):
        """cands: {name: [args tuple]} -> {name: {key: Point}}; the first run
        measures the seeds, which may be rows of the data themselves."""
        gen.EXTRA = {n: [c[0] if arity(n) == 1 else c for c in cs] for n, cs in cands.items()}
        try:
            rows = group_rows(group, gen.SEED)
        finally:
            gen.EXTRA = {}
        want = {n: set(row_key_text(c) for c in cs) for n, cs in cands.items()}
        pts = {}
        lines, meta = [], []
        for n, rs in rows.items():
            if n not in want:
                continue
            for reg, args, refs, cond in rs:
                k = row_key_text(args)
                if k in want[n] and (first or k not in base[n]) and k not in seen[n]:
                    seen[n].add(k)
                    line = gen.row_line(reg, args, refs, cond)
                    lines.append(n + " " + line)
                    meta.append((n, k, line, tuple(args)))
        for (n, k, line, args), res in zip(meta, measure(lines)):
            p = Point(k, line, args, res)
            pts.setdefault(n, {})[k] = p
            measured[n].append((k, line, res))
        return pts

    # The seeds' own rows.
    first = run({n: list(lst) for n, lst in seeds.items()}, first=True)
    for c in climbers:
        p = first.get(c[0], {}).get(row_key_text(c[1]))
        if p is None:
            c[4] = 99  # not measurable (outside the domain)
        else:
            c[2], c[3] = p.region, p.score()
    for _ in range(rounds):
        active = [c for c in climbers if c[4] < 2]
        if not active:
            break
        cands, owner = {}, []
        for c in active:
            nb = neighbours(c[0], c[1], rng)
            cands.setdefault(c[0], []).extend(nb)
            owner.append((c, nb))
        pts = run(cands)
        for c, nb in owner:
            best = None
            for args in nb:
                p = pts.get(c[0], {}).get(row_key_text(args))
                if p is None or p.region != c[2]:
                    continue
                if best is None or p.score() > best.score():
                    best = p
            if best is not None and best.score() > c[3]:
                c[1], c[3], c[4] = best.args, best.score(), 0
            else:
                c[4] += 1
    return measured


def committed_worst(name):
    """The worst arguments of the previous search (its output file), searched
    from again: a new search keeps every largest error the last one found."""
    path = os.path.join(OUTDIR, name + ".txt")
    if not os.path.exists(path):
        return []
    out = []
    for line in open(path):
        w = line.split()
        if w and not line.startswith("#"):
            out.append(tuple(gen.dec_arg(a) for a in w[1:1 + arity(name)]))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--samples", type=int, default=21000)
    ap.add_argument("--rounds", type=int, default=30)
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--seeds", type=int, default=4, help="climbs from the worst sampled points of each region")
    ap.add_argument("functions", nargs="*")
    opt = ap.parse_args()
    if not os.access(DRIVER, os.X_OK):
        sys.exit("build the driver first: cmake --build --preset default --target accuracy_eval")

    gen.BASE_SEED = gen.SEED
    names_of_group = []
    for gi, g in enumerate(gen.GROUPS):
        names = list(group_rows(g, gen.SEED).keys())
        names_of_group.append(names)
        for n in names:
            GROUP_OF[n] = gi
    wanted = set(opt.functions) or set(GROUP_OF)

    # 1. Sampling with seeds SEED+1, SEED+2, ... until every function has its count.
    pool = multiprocessing.Pool(opt.jobs)
    rows = {n: {} for n in wanted}
    seed = gen.SEED
    pending = set(wanted)
    while pending:
        todo_groups = sorted(set(GROUP_OF[n] for n in pending))
        jobs = [(gi, seed + 1 + k) for k in range(opt.jobs) for gi in todo_groups]
        seed += opt.jobs
        for out in pool.map(sample_job, jobs):
            for n, lst in out.items():
                if n not in pending:
                    continue
                for k, line in lst:
                    if len(rows[n]) < opt.samples and k not in rows[n]:
                        rows[n][k] = line
        pending = set(n for n in pending if len(rows[n]) < opt.samples)
        if seed - gen.SEED > 400:
            break  # a function with few distinct arguments: keep what there is
        print("sampling: seed %d, %d functions short" % (seed, len(pending)), file=sys.stderr)

    # 2. Measuring the samples.
    points = {}
    for n in sorted(wanted):
        keys = list(rows[n])
        lines = [rows[n][k] for k in keys]
        res = measure([n + " " + ln for ln in lines])
        points[n] = [Point(k, ln, None, r) for k, ln, r in zip(keys, lines, res)]
        print("%-8s %6d sampled" % (n, len(keys)), file=sys.stderr)

    # 3. The local search from the worst sampled points of each region.
    jobs = []
    for n in sorted(sorted(wanted), key=lambda n: -len(points[n])):
        gi = GROUP_OF[n]
        by_region = {}
        for p in points[n]:
            if "OVER" in p.line or "UNDER" in p.line:
                continue
            by_region.setdefault(p.region, []).append(p)
        lst = []
        for reg, ps in sorted(by_region.items()):
            top = sorted(ps, key=lambda p: p.score(), reverse=True)[:opt.seeds]
            top += sorted(ps, key=lambda p: p.ulps, reverse=True)[:2]
            for p in top:
                args = tuple(gen.dec_arg(a) for a in p.key.split())
                if args not in lst:
                    lst.append(args)
        for k in KNOWN.get(n, []):
            lst.append(tuple(gen.dec_arg(a) for a in (k if isinstance(k, tuple) else (k,))))
        lst += committed_worst(n)
        seeds = {n: lst}
        jobs.append((gi, seeds, opt.rounds, "%d-%s" % (gen.SEED, n)))
    for measured in pool.imap_unordered(climb_job, jobs):
        for n, lst in measured.items():
            for k, line, res in lst:
                points[n].append(Point(k, line, None, res))
    pool.close()

    # 4. The worst of each region.
    os.makedirs(OUTDIR, exist_ok=True)
    for n in sorted(wanted):
        by_region = {}
        for p in points[n]:
            by_region.setdefault(p.region, []).append(p)
        path = os.path.join(OUTDIR, n + ".txt")
        with open(path, "w") as fh:
            fh.write("# made by tools/search_accuracy.py (mpmath %s, %d samples, %d rounds, %d climbs a region); "
                     "%s: region %s %s cond searched\n"
                     % (gen.mpmath.__version__, opt.samples, opt.rounds, opt.seeds, n,
                        " ".join(["arg"] * arity(n)), " ".join(["ref"] * (2 if n.startswith("cx_") else 1))))
            known = known_keys(n)
            for reg in sorted(by_region):
                ps = by_region[reg]
                worst = max(ps, key=lambda p: p.score())
                most = max(ps, key=lambda p: (p.ulps, p.measure))
                keep = [worst] + ([most] if most.key != worst.key else [])
                keep += sorted((p for p in ps if p.key in known and p.key not in (worst.key, most.key)),
                               key=lambda p: p.key)
                seen = set()
                for p in keep:
                    if p.key not in seen:
                        seen.add(p.key)
                        fh.write("%s %d\n" % (p.line, len(ps)))
                print("%-8s %-24s %7d  ulps %-10.3g measure %-10.3g %s" % (
                    n, reg, len(ps), most.ulps, worst.measure, "" if worst.ok else "OVER THE BOUND"))


if __name__ == "__main__":
    main()
