#!/usr/bin/env python3
"""Writes tables of sections that the property sheet can draw and solve, for
holding one build's `section-props --sheet` against another's: every column,
J and its error included, must be the same bytes on every edition.

   sheet_tables.py DIR [--rows N] [--annular-rows M] [--seed S]

DIR/rect.csv (rectangles, T, I and box sections, with and without `cells`),
DIR/hollow.csv (slabs of 0 to 12 voids, round and elongated) and
DIR/annular.csv (tubes, thin and thick, and solid bars), N rows each
(default 24; M rings, default N: a ring takes a fortieth of the time of the
others), the same for the same seed. Proportions run from stocky to
walls of about 1:100; a few rows cannot be drawn (webs or voids that do not
fit), so that the sheet's messages are compared too. Each table's file name
goes to DIR/tables.txt, one a line.
"""
import argparse
import os
import random


def text(value):
    """A length as an engineer types it: four significant digits."""
    return f"{value:.4g}"


def rect_rows(rng, rows):
    out = [["name", "BS", "HS", "BX", "HX", "B11", "B2", "HF", "cells"]]
    kinds = ["rectangle", "T", "inverted T", "I", "box", "box cells"]
    for k in range(rows):
        kind = kinds[k % len(kinds)]
        hf = rng.uniform(0.3, 2.0)
        b11 = rng.uniform(0.01, 0.6)
        top = (rng.uniform(0.8, 3.0), rng.uniform(0.02, 0.3))
        bottom = (rng.uniform(0.8, 3.0), rng.uniform(0.02, 0.3))
        b2, cells = 0.0, ""
        if kind == "rectangle":
            top = bottom = (0, 0)
            b11 = rng.uniform(0.01, 2.0)
        elif kind == "T":
            bottom = (0, 0)
        elif kind == "inverted T":
            top = (0, 0)
        elif kind == "box":
            b2 = rng.uniform(0.0, 0.4)
        else:
            cells = str(rng.randint(1, 4))
            b2 = rng.uniform(0.0, 0.4) if cells != "1" or rng.random() < 0.5 else 0.0
        values = [top[0], top[1], bottom[0], bottom[1], b11, b2, hf]
        out.append([f"{kind} {k}"] + [text(v) for v in values] + [cells])
    return out


def hollow_rows(rng, rows):
    out = [["name", "B", "H", "D", "H1", "B1", "N"]]
    for k in range(rows):
        n = k % 13
        h = rng.uniform(0.15, 0.5)
        d = h * rng.uniform(0.3, 0.8)
        h1 = 0.0 if k % 3 == 0 else (h - d) * rng.uniform(0.0, 0.6)
        b1 = d * rng.uniform(0.1, 0.6)
        strip = rng.uniform(0.02, 0.2)
        b = n * d + max(n - 1, 0) * b1 + 2 * strip if n > 0 else rng.uniform(0.5, 2.4)
        out.append([f"slab {k} with {n} voids", text(b), text(h), text(d), text(h1) if h1 else "", text(b1), str(n)])
    return out


def annular_rows(rng, rows):
    out = [["name", "R1", "R2"]]
    for k in range(rows):
        r1 = rng.uniform(0.05, 2.0)
        share = 0.0 if k % 4 == 0 else rng.choice([rng.uniform(0.05, 0.6), rng.uniform(0.6, 0.99)])
        out.append([f"ring {k}", text(r1), text(r1 * share) if share else ""])
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("dir")
    parser.add_argument("--rows", type=int, default=24)
    parser.add_argument("--annular-rows", type=int)
    parser.add_argument("--seed", type=int, default=20261219)
    args = parser.parse_args()
    os.makedirs(args.dir, exist_ok=True)
    rng = random.Random(args.seed)
    names = []
    for name, make in (("rect", rect_rows), ("hollow", hollow_rows), ("annular", annular_rows)):
        path = os.path.join(args.dir, f"{name}.csv")
        with open(path, "w", encoding="utf-8", newline="") as f:
            rows = args.annular_rows if name == "annular" and args.annular_rows is not None else args.rows
            for row in make(rng, rows):
                f.write(",".join(row) + "\n")
        names.append(f"{name}.csv")
    with open(os.path.join(args.dir, "tables.txt"), "w", encoding="utf-8") as f:
        f.write("".join(n + "\n" for n in names))


if __name__ == "__main__":
    main()
