#!/usr/bin/env python3
"""Times section_props.table against the batch tool on the same generated table.

    python bench.py SECTION_PROPS [--rows N] [--sheet-rows N] [--repeats N] [--jobs N]

Run with the interpreter that has the installed package (a venv of it). The
legacy part: a table of N rows of rectangular/T/box sections (the rows of
tests/generate.py), written as the CSV that DataFrame.to_csv writes; the
batch tool runs on the file (`section-props FILE`, its output to /dev/null)
and table() on the DataFrame, by turns, REPEATS times each; the best of each
and their ratio are printed (the goal: table() within 1.5 times the tool).
The sheet part: the same for `--sheet --jobs 1` against table(sheet=True,
jobs=1) on the first SHEET_ROWS rows, as rows per second on one core.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "tests"))

import section_props  # noqa: E402
from generate import sections  # noqa: E402


def best(seconds):
    return min(seconds)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tool")
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--sheet-rows", type=int, default=400)
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=None, help="table()'s threads (default: every core)")
    args = parser.parse_args()

    frame = sections(args.rows, seed=1)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "table.csv")
        frame.to_csv(path, index=False)
        small = os.path.join(work, "sheet.csv")
        frame.head(args.sheet_rows).to_csv(small, index=False)

        def tool(*options, file=path):
            start = time.perf_counter()
            subprocess.run([args.tool, *options, file], stdout=subprocess.DEVNULL, check=False)
            return time.perf_counter() - start

        def module(**options):
            start = time.perf_counter()
            section_props.table(frame if "sheet" not in options else frame.head(args.sheet_rows), **options)
            return time.perf_counter() - start

        legacy_tool, legacy_module = [], []
        for _ in range(args.repeats):
            legacy_tool.append(tool())
            legacy_module.append(module(jobs=args.jobs))
        t, m = best(legacy_tool), best(legacy_module)
        print(f"{args.rows} legacy rows: section-props {t:.3f} s, table() {m:.3f} s (jobs {args.jobs or 'all'}), "
              f"ratio {m / t:.2f} (goal <= 1.5)")

        sheet_tool, sheet_module = [], []
        for _ in range(args.repeats):
            sheet_tool.append(tool("--sheet", "--jobs", "1", file=small))
            sheet_module.append(module(sheet=True, jobs=1))
        t, m = best(sheet_tool), best(sheet_module)
        n = args.sheet_rows
        print(f"{n} sheet rows on one thread: section-props {n / t:.0f} rows/s, table() {n / m:.0f} rows/s, "
              f"ratio of times {m / t:.2f} (goal: the same rate)")


if __name__ == "__main__":
    main()
