#!/usr/bin/env python3
"""Markdown table of a decreal_bench JSON run (Google Benchmark output).

For each operation: decreal's median time per call, and for each peer the
ratio decreal time / peer time (above 1: decreal is slower by that factor).
Then the operations where decreal is furthest behind its fastest peer.

    tools/bench_table.py build/bench/bench.json
    tools/bench_table.py build/bench/bench.json --write docs

With --write, the table also replaces the one between the bench markers of
docs/performance.md, and every cost marker of docs/reference.md,
<!-- ns:OP -->...<!-- /ns -->, receives OP's time.

    tools/bench_table.py --spread build/bench/spread.md docs

puts the tables of decreal_spread (argument kinds and percentiles) between
the spread markers of docs/performance.md.
"""
import json
import os
import re
import sys

PEERS = [("mpfr", "MPFR"), ("qd", "QD"), ("boost", "Boost"), ("arb", "Arb")]
WORST = 5


def medians(doc):
    """{(op, lib): median cpu ns} and the operations in benchmark order."""
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    times, order = {}, {}
    for b in doc["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        op, lib = b["run_name"].split("/", 1)
        ns = b["cpu_time"] * scale[b.get("time_unit", "ns")]
        if b.get("run_type") == "aggregate":
            times[(op, lib)] = ns
        else:  # a single run without repetitions
            times.setdefault((op, lib), ns)
        # Each op/library pair is a family of its own, registered in order.
        index = b.get("family_index", len(order))
        order[op] = min(order.get(op, index), index)
    return times, sorted(order, key=lambda op: order[op])


def ns_text(ns):
    return f"{ns:,.0f}" if ns >= 100 else f"{ns:.1f}"


def ratio_text(r):
    return f"{r:.0f}" if r >= 100 else f"{r:.1f}" if r >= 10 else f"{r:.2f}" if r >= 0.1 else f"{r:.1g}"


def splice(path, name, lines):
    """Replaces what lies between <!-- NAME:begin --> and <!-- NAME:end -->."""
    begin, end = f"<!-- {name}:begin -->", f"<!-- {name}:end -->"
    text = open(path).read()
    head, rest = text.split(begin, 1)
    tail = rest.split(end, 1)[1]
    open(path, "w").write(head + begin + "\n" + "\n".join(lines) + "\n" + end + tail)


def write_docs(docs, table, times):
    """Splices the table into performance.md and the costs into reference.md."""
    splice(os.path.join(docs, "performance.md"), "bench", table)

    def cost(m):
        ours = times.get((m.group(1), "decreal"))
        return m.group(0) if ours is None else f"<!-- ns:{m.group(1)} -->{ns_text(ours)} ns<!-- /ns -->"

    path = os.path.join(docs, "reference.md")
    text = open(path).read()
    open(path, "w").write(re.sub(r"<!-- ns:(\w+) -->.*?<!-- /ns -->", cost, text))


def main():
    if sys.argv[1] == "--spread":
        lines = open(sys.argv[2]).read().rstrip("\n").split("\n")
        splice(os.path.join(sys.argv[3], "performance.md"), "spread", lines)
        return
    with open(sys.argv[1]) as f:
        doc = json.load(f)
    times, ops = medians(doc)
    table = ["| operation | decreal ns/op | ÷ MPFR | ÷ QD | ÷ Boost | ÷ Arb |", "|---|---:|---:|---:|---:|---:|"]
    behind = []
    for op in ops:
        ours = times.get((op, "decreal"))
        if ours is None:
            continue
        cells, best = [], None
        for lib, _ in PEERS:
            peer = times.get((op, lib))
            cells.append(ratio_text(ours / peer) if peer else "—")
            if peer and (best is None or peer < best[0]):
                best = (peer, lib)
        table.append(f"| `{op}` | {ns_text(ours)} | " + " | ".join(cells) + " |")
        if best:
            behind.append((ours / best[0], op, dict(PEERS)[best[1]]))
    print("\n".join(table))
    print()
    print("Ratios are decreal's time divided by the peer's (above 1: decreal is slower);")
    print("times are medians of the repetitions, CPU time per call.")
    print()
    print("Furthest behind the fastest peer:")
    print()
    for r, op, peer in sorted(behind, reverse=True)[:WORST]:
        print(f"- `{op}`: {ratio_text(r)}× {peer}")
    if len(sys.argv) > 3 and sys.argv[2] == "--write":
        write_docs(sys.argv[3], table, times)


if __name__ == "__main__":
    main()
