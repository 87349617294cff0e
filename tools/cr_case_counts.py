#!/usr/bin/python3
"""Counts the correctly rounded family's committed cases, tests/data/cr/<member>.txt,
by member and by row kind (the second field of each row: random, exact, special,
hard, hand, integer from tools/gen_cr_cases.py; axis, circle, cut, branch, cancel
and the rest from tools/gen_cr_complex_cases.py), and prints a Markdown table
with totals for the real members (dec_cr_) and the complex ones (cx_cr_).
Run with Debian's interpreter:

    /usr/bin/python3 tools/cr_case_counts.py [data directory]
"""
import collections
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
KIND_ORDER = ["random", "exact", "special", "hard", "hand", "integer"]


def count(directory):
    """{member: Counter(kind -> rows)}; complex members keep their cx_ prefix."""
    members = {}
    for name in sorted(os.listdir(directory)):
        if not name.endswith(".txt") or name == "hard_arguments.txt":
            continue
        kinds = collections.Counter()
        with open(os.path.join(directory, name)) as f:
            for line in f:
                fields = line.split()
                if fields and not fields[0].startswith("#"):
                    kinds[fields[1]] += 1
        members[name[:-4]] = kinds
    return members


def spaced(n):
    """Thousands separated by a space, as the documentation writes them."""
    return "{:,}".format(n).replace(",", " ")


def table(members):
    seen = set()
    for kinds in members.values():
        seen.update(kinds)
    columns = [k for k in KIND_ORDER if k in seen] + sorted(seen - set(KIND_ORDER))
    out = ["| member | " + " | ".join(columns) + " | rows |",
           "| --- |" + " ---: |" * (len(columns) + 1)]
    totals = {"dec_cr_": collections.Counter(), "cx_cr_": collections.Counter()}
    size = collections.Counter()
    for name, kinds in sorted(members.items(), key=lambda m: m[0].startswith("cx_")):
        family = "cx_cr_" if name.startswith("cx_") else "dec_cr_"
        totals[family].update(kinds)
        size[family] += 1
        label = family + (name[3:] if family == "cx_cr_" else name)
        cells = [spaced(kinds[c]) if kinds[c] else "" for c in columns]
        out.append("| %s | %s | %s |" % (label, " | ".join(cells), spaced(sum(kinds.values()))))
    for family, kinds in totals.items():
        cells = [spaced(kinds[c]) if kinds[c] else "" for c in columns]
        out.append("| all %d %s | %s | %s |" % (size[family], family, " | ".join(cells),
                                                spaced(sum(kinds.values()))))
    return "\n".join(out)


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "tests", "data", "cr")
    print(table(count(directory)))


if __name__ == "__main__":
    main()
