#!/usr/bin/env python3
"""Random sections of the three families through `section-props --sheet`, as
an engineer would enter them and at the extremes, counted by what became of
J: solved to its target, solved above it (J and J_error written, the reason
in sheet_error), refused by the drawing (its message), or lost (no J and no
message of the drawing's: a fault). Figures in docs/performance.md.

   torsion_sweep.py TOOL [--rows N] [--seed S] [--jobs J] [--keep DIR]

N rows a family (default 3334, about 10,000 in all). The classes, in turn:
ordinary proportions; walls and gaps down to 1e-6 of the extent; up to 100
cells or voids; rings of walls down to 1e-8 of R1.
"""
import argparse
import csv
import io
import os
import random
import subprocess
import sys
import tempfile
import time


def g(v):
    return f"{v:.6g}"


def log_uniform(rng, low, high):
    return low * (high / low) ** rng.random()


def rect_rows(rng, n):
    rows = [["name", "BS", "HS", "BX", "HX", "B11", "B2", "HF", "cells"]]
    for k in range(n):
        cls = k % 4
        hf = rng.uniform(0.3, 2.0)
        bs, hs = rng.uniform(0.5, 3.0), rng.uniform(0.02, 0.3)
        bx, hx = rng.uniform(0.5, 3.0), rng.uniform(0.02, 0.3)
        b11, b2, cells = rng.uniform(0.01, 0.5), 0.0, ""
        if cls == 1:  # thin walls and gaps
            t = lambda: log_uniform(rng, 1e-6, 1e-2) * 2
            hs, hx, b11 = t(), t(), t()
            if rng.random() < 0.5:
                cells = str(rng.randint(1, 3))
                b2 = t()
            if rng.random() < 0.3:  # a gap: webs nearly filling the slab
                b11 = min(bs, bx) * (1 - log_uniform(rng, 1e-6, 1e-2))
                cells, b2 = "1", 0.0
        elif cls == 2:  # many cells
            cells = str(rng.randint(10, 100))
            b11 = rng.uniform(0.01, 0.2)
            b2 = min(bs, bx) * rng.uniform(0.1, 0.8)
        elif cls == 3:
            kind = rng.randrange(4)
            if kind == 0:
                bs = hs = bx = hx = 0
            elif kind == 1:
                bx = hx = 0
            elif kind == 2:
                cells = str(rng.randint(1, 4))
                b2 = rng.uniform(0.0, 0.4)
        rows.append([f"rect {k}"] + [g(v) for v in (bs, hs, bx, hx, b11, b2, hf)] + [cells])
    return rows


def slab_rows(rng, n):
    rows = [["name", "B", "H", "D", "H1", "B1", "N"]]
    for k in range(n):
        cls = k % 4
        h = rng.uniform(0.15, 0.6)
        count = rng.randint(0, 12)
        d = h * rng.uniform(0.3, 0.8)
        h1 = 0.0 if rng.random() < 0.3 else (h - d) * rng.uniform(0.0, 0.6)
        b1 = d * rng.uniform(0.1, 0.6)
        if cls == 1:  # thin crowns, webs and side strips
            crown = h * log_uniform(rng, 1e-6, 1e-2)
            d = h - 2 * crown - h1
            b1 = h * log_uniform(rng, 1e-6, 1e-2)
        elif cls == 2:
            count = rng.randint(20, 100)
            d = h * rng.uniform(0.3, 0.8)
            b1 = d * rng.uniform(0.05, 0.5)
        side = d * rng.uniform(0.05, 1.0) if cls != 1 else h * log_uniform(rng, 1e-6, 1e-2)
        b = count * d + max(count - 1, 0) * b1 + 2 * side if count else rng.uniform(0.5, 3)
        rows.append([f"slab {k}"] + [g(v) for v in (b, h, d, h1, b1)] + [str(count)])
    return rows


def ring_rows(rng, n):
    rows = [["name", "R1", "R2"]]
    for k in range(n):
        r1 = rng.uniform(0.05, 3.0)
        cls = k % 3
        if cls == 0:
            r2 = r1 * rng.uniform(0, 0.99)
        elif cls == 1:
            r2 = r1 * (1 - log_uniform(rng, 1e-8, 1e-2))
        else:
            r2 = r1 * log_uniform(rng, 1e-6, 1e-2)
        rows.append([f"ring {k}", repr(r1), repr(r2)])
    return rows


def drawing_message(text):
    """A message of the drawing (a documented refusal), not of the solver."""
    return text and not text.startswith(("the torsion", "J_error ="))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("tool")
    parser.add_argument("--rows", type=int, default=3334)
    parser.add_argument("--seed", type=int, default=2027)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--keep")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    work = args.keep or tempfile.mkdtemp()
    os.makedirs(work, exist_ok=True)
    total = {"target": 0, "above": 0, "refused": 0, "lost": 0}
    lost = []
    for family, rows in (("rect", rect_rows(rng, args.rows)), ("slab", slab_rows(rng, args.rows)),
                         ("ring", ring_rows(rng, args.rows))):
        path = os.path.join(work, f"{family}.csv")
        with open(path, "w", newline="") as f:
            csv.writer(f).writerows(rows)
        start = time.perf_counter()
        out = subprocess.run([args.tool, "--sheet", "--jobs", str(args.jobs), path], capture_output=True, text=True).stdout
        seconds = time.perf_counter() - start
        counts = {"target": 0, "above": 0, "refused": 0, "lost": 0}
        for row in csv.DictReader(io.StringIO(out)):
            message = row.get("sheet_error", "")
            if row["J"]:
                counts["above" if message.startswith("J_error =") else "target"] += 1
            elif drawing_message(message) or row.get("error") and not message:
                counts["refused"] += 1
            else:
                counts["lost"] += 1
                lost.append((row["name"], message))
        print(f"{family}: {len(rows) - 1} rows in {seconds:.1f} s: " +
              ", ".join(f"{k} {v}" for k, v in counts.items()))
        for k, v in counts.items():
            total[k] += v
    print("all: " + ", ".join(f"{k} {v}" for k, v in total.items()))
    for name, message in lost[:20]:
        print(f"  lost: {name}: {message}")
    return 1 if total["lost"] else 0


if __name__ == "__main__":
    sys.exit(main())
