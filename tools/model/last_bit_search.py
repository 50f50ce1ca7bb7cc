#!/usr/bin/env python3
"""Finds sections whose stored doubles hang on the last bit of one operation.

Every operation of a section formula is evaluated in the extended format and
rounded once; a stored quantity is that value rounded to double. A mistake in
the order or grouping of a formula (`d1 * d1 * A1` for `d1 * A1 * d1`), a
literal held as a double, or a lost or extra rounding to double moves some
intermediate by about one unit in its last place, and most sections never
show it: the stored double changes only when the exact value lies close to
the middle between two doubles.

This tool searches for sections that do show it. For each random section of
a family it evaluates the formulas in the reference model (section_model.py,
exact rational arithmetic rounded to the 64-bit and 53-bit formats), then
again with one operation's result moved one unit in the last place of the
64-bit significand, up and down, for every operation in turn; a section is
kept for that operation and direction when any quantity the family stores
(inputs, intermediates, A, II, IT, all compared by their bits; or the fault)
comes out different. Only the operations whose stretch ends in a rounding
to double near the middle between two doubles are tried (see Closeness).

A real mistake moves an operation's result in some sections and not in
others (two orders of a product often round alike), so one section per
operation is not enough: sections are drawn until every operation met, in
both directions, is shown by --cover sections (or the row budget or the time
limit is spent), and a small set that still shows each one --cover times is
chosen greedily.

Operations are named by their place in the model's source: the function, the
line, the column and the sub-expression whose result the operation rounds,
e.g. `calc_hollow_slab:573:66 (C3_1415926 * s.D * s.D / 8) * e`.

  last_bit_search.py --family hollow --seed 1 --rows 20000 --seconds 600
  last_bit_search.py --family rect --seed 1 --rows 200000 --data > calc/tests/data/last_bit_rect.csv
  last_bit_search.py --verify calc/tests/data

The draw of sections depends only on the seed; the search stops at the first
of: everything covered, --rows sections drawn, --seconds spent (it says which,
and only the last makes the result depend on the machine's speed). --verify
holds the data files of the C++ test (calc/tests/last_bit_test.cpp reads
them) against the model (about ten seconds; a test of the build runs it) and
says what their rows show.
"""

import argparse
import linecache
import os
import random
import sys
import time
from fractions import Fraction

sys.dont_write_bytecode = True  # leave no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import section_model as model  # noqa: E402

# What each family writes into the store, in the order of the data files' columns.
STORED = {
    "rect": ("BS", "HS", "BX", "HX", "B11", "B2", "HF", "BW", "A1", "A2", "A3", "A", "YC", "II",
             "IT", "B0", "H0", "S0"),
    "hollow": ("B", "H", "D", "H1", "B1", "N", "A", "II", "T1", "T2", "IT"),
    "annular": ("R2", "R1", "A", "II", "IT"),
}
INPUTS = {
    "rect": model.RECT_SYMBOLS,
    "hollow": model.HOLLOW_SYMBOLS,
    "annular": ("R1", "R2"),
}


# --------------------------------------------------------------------------
# Operations, their names, and the nudge


_site_names = {}


def site_name(code, lasti):
    key = (code, lasti)
    name = _site_names.get(key)
    if name is None:
        positions = list(code.co_positions())[lasti // 2]
        line, end_line, col, end_col = positions
        if line == end_line and col is not None:
            text = linecache.getline(code.co_filename, line)[col:end_col]
        else:
            first = linecache.getline(code.co_filename, line)[col:].rstrip()
            last = linecache.getline(code.co_filename, end_line)[:end_col].strip()
            text = first + " " + last
        name = "%s:%d:%d %s" % (code.co_name, line, col, " ".join(text.split()))
        _site_names[key] = name
    return name


class Tracer:
    """The operation hook: records the site of every operation, and moves
    the result of operation number `target` one unit in the last place."""

    def __init__(self, target=None, direction=0):
        self.target = target
        self.direction = direction
        self.count = 0
        self.sites = []

    def __call__(self, r):
        # Frames: this call, model._hooked, the Ext operator, the formula.
        f = sys._getframe(3)
        self.sites.append((f.f_code, f.f_lasti))
        i = self.count
        self.count += 1
        if i == self.target:
            return model.next_value(r, self.direction)
        return r


class Closeness:
    """Watches the roundings to double of a run (the stores, and the values
    rounded to double on the way): for each, the number of operations made
    before it and its distance, in units of the last place of the extended
    value, from the middle between two doubles. An operation moved by one
    unit can change nothing but the rounding that closes its stretch of
    operations (later operations read only rounded values), and a rounding
    far from the middle cannot change when its value moves by a unit or two."""

    def __init__(self, tracer):
        self.tracer = tracer
        self.roundings = []
        self.results = []

    def watch(self, x):
        q = abs(x.q)
        d = 1 << 11
        if q != 0:
            e = model.floor_log2(q)
            if e >= -1022:
                dq = Fraction(2) ** (e - 52)
                xq = Fraction(2) ** (e - 63)
                r = q / dq
                frac = r - (r.numerator // r.denominator)
                d = abs(frac - Fraction(1, 2)) * dq / xq
            else:
                d = 0
        r = _to_double(x)
        self.roundings.append((self.tracer.count, d))
        self.results.append(r)
        return r

    def candidates(self, threshold):
        """The operations whose stretch ends in a rounding near the middle."""
        out, first = [], 0
        for end, d in self.roundings:
            if d <= threshold:
                out.extend(range(first, end))
            first = end
        return out


_to_double = model.to_double


class Unchanged(Exception):
    """The rounding that closes the moved operation's stretch came out as
    before: nothing after it can differ."""


class Shortcut:
    """Stands in for the rounding to double in a run with one operation
    moved: the first rounding after the move that equals the one of the
    first run (`results`) ends the run, unchanged."""

    def __init__(self, tracer, results):
        self.tracer = tracer
        self.results = results
        self.index = 0

    def watch(self, x):
        r = _to_double(x)
        i = self.index
        self.index += 1
        if self.tracer.count > self.tracer.target:
            before = self.results[i] if i < len(self.results) else None
            if before is not None and before.q == r.q and before.negative == r.negative:
                raise Unchanged()
            self.watch = _to_double  # it differs: run to the end
        return r


def evaluate(family, inputs, tracer=None, closeness=None, base=None):
    """The family's formulas on a fresh store whose inputs are already
    converted (`inputs`: symbol -> Ext). Returns the outcome: the hex texts
    of every quantity the family stores, or the fault's name. With `base`
    (the first run's outcome and Closeness), a run with a moved operation
    stops as soon as it cannot differ any more and gives the first outcome."""
    s = model.Store()
    calc = model.FAMILIES[family][1]
    saved = (model.text_to_number, model.text_to_number_or_zero)
    model.text_to_number = model.text_to_number_or_zero = lambda text, point=".": inputs[text]
    model.OPERATION_HOOK = tracer
    if closeness is not None:
        model.to_double = closeness.watch
    elif base is not None:
        shortcut = Shortcut(tracer, base[1].results)
        model.to_double = lambda x: shortcut.watch(x)
    try:
        calc(s, {k: k for k in INPUTS[family]})
        return tuple(model.hex_text(getattr(s, q)) for q in STORED[family])
    except model.Fault as fault:
        return type(fault).__name__
    except Unchanged:
        return base[0]
    finally:
        model.OPERATION_HOOK = None
        model.to_double = _to_double
        model.text_to_number, model.text_to_number_or_zero = saved


def converted(family, cells):
    read = model.text_to_number if family == "rect" else model.text_to_number_or_zero
    return {k: read(v) for k, v in cells.items()}


def sensitivities(family, inputs, sites, candidates, base):
    """The (site, direction) pairs among the candidate operations whose nudge
    changes the outcome; `base` is the first run's (outcome, Closeness)."""
    found = set()
    for i in candidates:
        for direction in (1, -1):
            if evaluate(family, inputs, Tracer(i, direction), base=base) != base[0]:
                found.add((sites[i], direction))
    return found


# --------------------------------------------------------------------------
# Random sections: realistic dimensions in metres, a few decimals each


def dec(rng, low, high, places=None):
    if places is None:
        places = rng.choice((2, 3, 3, 4))
    v = rng.uniform(low, high)
    text = "%.*f" % (places, v)
    if float(text) == 0:
        text = "%.*f" % (places, high)
    return text


def rect_cells(rng):
    k = rng.random()
    c = dict(BS=dec(rng, 0.2, 4), HS=dec(rng, 0.05, 0.4), BX=dec(rng, 0.2, 4),
             HX=dec(rng, 0.05, 0.4), B11=dec(rng, 0.05, 1), B2=dec(rng, 0.05, 1),
             HF=dec(rng, 0.2, 3))
    if k < 0.2:
        pass                                                # box: the closed formula
    elif k < 0.3:
        # Box with thick slabs and low webs: the slabs weigh in H0 and II.
        c.update(HS=dec(rng, 0.2, 0.6), HX=dec(rng, 0.2, 0.6), HF=dec(rng, 0.05, 0.3))
    elif k < 0.4:
        # Small box whose overhangs are a little narrower than the wider slab
        # is thick, so that their torsion weighs against the box's.
        t = rng.uniform(0.3, 0.6)
        b = t * rng.uniform(0.6, 0.99)
        narrow = rng.uniform(0.3, 0.8)
        wide = narrow + 2 * b
        top_wider = rng.random() < 0.5
        c.update(BS="%.3f" % (wide if top_wider else narrow),
                 BX="%.3f" % (narrow if top_wider else wide),
                 HS="%.3f" % t, HX="%.3f" % t, B11=dec(rng, 0.05, 0.2), B2=dec(rng, 0.05, 0.2),
                 HF=dec(rng, 0.2, 1))
    elif k < 0.6:
        shape = rng.randrange(4)
        if shape == 0:
            c["BX"] = c["HX"] = "0"                         # T
        elif shape == 1:
            c["BS"] = c["HS"] = "0"                         # inverted T
        elif shape == 2:
            c["B2"] = "0"                                   # I
        else:
            for q in ("BS", "HS", "BX", "HX"):              # webs alone
                c[q] = "0"
        if rng.random() < 0.5:
            c["B2"] = "0"
    elif k < 0.7:
        # A flange alone: its own inertia and torsion are the whole result.
        for q in ("B11", "B2", "HF"):
            c[q] = "0"
        width, thickness = dec(rng, 0.05, 2), dec(rng, 0.05, 2)
        if rng.random() < 0.5:
            c.update(BS=width, HS=thickness, BX="0", HX="0")
        else:
            c.update(BS="0", HS="0", BX=width, HX=thickness)
    elif k < 0.8:
        # A nearly square flange alone: a unit more or less in the fifth
        # power of the torsion coefficient reaches IT through K alone.
        for q in ("B11", "B2", "HF"):
            c[q] = "0"
        side = rng.uniform(0.1, 2)
        width, thickness = "%.4f" % side, "%.4f" % (side * rng.uniform(0.8, 1.25))
        if rng.random() < 0.5:
            c.update(BS=width, HS=thickness, BX="0", HX="0")
        else:
            c.update(BS="0", HS="0", BX=width, HX=thickness)
    elif k < 0.85:
        # Nearly square rectangles: the fifth power in the torsion
        # coefficient weighs most.
        for w, h in (("BS", "HS"), ("BX", "HX"), ("B11", "HF")):
            side = rng.uniform(0.1, 1)
            c[w], c[h] = "%.3f" % side, "%.3f" % (side * rng.uniform(0.7, 1.4))
        c["B2"] = "0"
        drop = rng.randrange(4)
        if drop < 3:
            c[("BS", "BX", "B11")[drop]] = "0"
    else:
        # Thicknesses longer than widths: the rectangles' sides trade roles.
        c.update(HS=dec(rng, 0.5, 3), BS=dec(rng, 0.05, 0.5), HX=dec(rng, 0.5, 3),
                 BX=dec(rng, 0.05, 0.5), B11=dec(rng, 0.5, 3), HF=dec(rng, 0.05, 0.5), B2="0")
        if rng.random() < 0.3:
            c["BX"] = c["HX"] = "0"
        elif rng.random() < 0.3:
            c["BS"] = c["HS"] = "0"
    return c


def hollow_cells(rng):
    n = rng.randint(1, 8)
    b = rng.uniform(0.5, 3)
    h = rng.uniform(0.1, 1)
    k = rng.random()
    if k < 0.35:
        # Voids filling most of the slab: A and II are small differences, so
        # the void terms weigh more in their last bits.
        d = rng.uniform(0.8, 0.97) * min(h, b / n)
        h1 = rng.uniform(0, 0.5) * (h - d)
        b1 = rng.uniform(0, 0.3) * (b - n * d) / n
    elif k < 0.6:
        # Tall voids, most of their height the straight middle part: the
        # middle parts' own inertia counts.
        d = rng.uniform(0.1, 0.5) * min(h, b / n)
        h1 = rng.uniform(0.7, 0.97) * (h - d)
        b1 = rng.uniform(0, 0.3) * (b - n * d) / n
    else:
        d = rng.uniform(0.3, 0.8) * min(h, b / n)
        h1 = rng.uniform(0, 0.3) * (h - d)
        b1 = rng.uniform(0, 1) * (b - n * d) / n
    places = rng.choice((2, 3, 3, 4, 4))
    c = {q: "%.*f" % (places, v) for q, v in (("B", b), ("H", h), ("D", d), ("H1", h1),
                                              ("B1", b1))}
    c["N"] = str(n) if rng.random() < 0.9 else "%.1f" % (n + 0.5)
    return c


def annular_cells(rng):
    r1 = rng.uniform(0.05, 3)
    r2 = rng.uniform(0, 0.95) * r1 if rng.random() < 0.5 else rng.uniform(0.8, 0.99) * r1
    places = rng.choice((2, 3, 3, 4, 4))
    c = {"R1": "%.*f" % (places, r1), "R2": "%.*f" % (places, r2)}
    if rng.random() < 0.1:
        c["R2"] = ""
    return c


MAKE = {"rect": rect_cells, "hollow": hollow_cells, "annular": annular_cells}


# --------------------------------------------------------------------------
# The search


def search(family, seed, rows, seconds, threshold, cover, log):
    """Draws sections until every operation direction met is shown by `cover`
    sections (or the budget is spent); returns the sections analysed, what
    each shows, the chosen ones, and the directions shown by too few."""
    rng = random.Random("%s-%d" % (family, seed))
    make = MAKE[family]
    universe = set()          # (site, direction) of every operation met
    count = {}                # (site, direction) -> sections showing it
    drawn = []                # cells of every section analysed
    covers = []               # the pairs each analysed section shows
    start = time.monotonic()
    stop = "row budget"
    analysed = 0
    n = 0
    seen = set()
    for n in range(1, rows + 1):
        if time.monotonic() - start > seconds:
            stop = "time limit"
            break
        cells = make(rng)
        if tuple(cells.items()) in seen:
            continue
        seen.add(tuple(cells.items()))
        inputs = converted(family, cells)
        tracer = Tracer()
        closeness = Closeness(tracer)
        outcome = evaluate(family, inputs, tracer, closeness)
        if isinstance(outcome, str):
            continue  # a fault: the tables hold computed sections
        sites = [site_name(code, lasti) for code, lasti in tracer.sites]
        for site in sites:
            universe.update(((site, 1), (site, -1)))
        candidates = [i for i in closeness.candidates(threshold)
                      if count.get((sites[i], 1), 0) < cover or
                      count.get((sites[i], -1), 0) < cover]
        if not candidates:
            continue
        analysed += 1
        found = sensitivities(family, inputs, sites, candidates, (outcome, closeness))
        found = {key for key in found if count.get(key, 0) < cover}
        if not found:
            continue
        for key in found:
            count[key] = count.get(key, 0) + 1
        drawn.append(cells)
        covers.append(found)
        done = sum(1 for key in universe if count.get(key, 0) >= cover)
        log("  row %d shows %d; %d of %d operation directions shown %d times"
            % (n, len(found), done, len(universe), cover))
        if done == len(universe) and n >= 200:
            stop = "everything covered"
            break
    elapsed = time.monotonic() - start
    log("%s: %d rows drawn, %d analysed, %.0f s, stopped by the %s" % (
        family, n, analysed, elapsed, stop))

    # Greedy cover, each direction `cover` times where there are enough
    # sections: the section showing most of what is still needed first.
    need = dict(count)
    chosen = []
    left = set(range(len(drawn)))
    while any(need.values()):
        best = max(left, key=lambda i: (sum(1 for key in covers[i] if need[key] > 0), -i))
        left.discard(best)
        chosen.append(best)
        for key in covers[best]:
            need[key] = max(need[key] - 1, 0)
    few = {key: count.get(key, 0) for key in universe if count.get(key, 0) < cover}
    return drawn, covers, chosen, few


def section_kind(family, cells):
    if family == "rect":
        nz = {q: float(cells[q]) != 0 for q in model.RECT_SYMBOLS}
        if nz["BS"] and nz["BX"] and nz["B2"]:
            return "Box"
        if nz["BS"] and nz["BX"]:
            return "ISection"
        if nz["BS"]:
            return "TSection"
        if nz["BX"]:
            return "InvertedT"
        return "Webs"
    if family == "hollow":
        return "Slab"
    return "Disc" if cells["R2"] == "" else "Ring"


DATA_FILES = {"rect": "last_bit_rect.csv", "hollow": "last_bit_hollow.csv",
              "annular": "last_bit_annular.csv"}
TITLES = {"rect": "Rectangular, T and box sections", "hollow": "Hollow-core slabs",
          "annular": "Annular sections"}


def data_header(family):
    """The columns of a family's data file: the name, the texts of the boxes,
    every stored quantity as a hex double, the nudges the row shows."""
    return ",".join(["name"] + ["%s text" % q for q in INPUTS[family]] + list(STORED[family]) +
                    ["nudges"])


def data_file(family, drawn, covers, chosen, command):
    """The chosen rows as the family's data file: comments, the header, one
    row per section (name, input texts, the stored doubles as hex literals in
    the order of STORED[family], how many of the wanted nudges it shows)."""
    out = [
        "# %s whose stored doubles hang on the last bit of single operations:" % TITLES[family],
        "# calc/tests/last_bit_test.cpp computes each row and compares every stored",
        "# quantity bit for bit; the test last_bit_tables_match_model holds the rows",
        "# against the reference model of the arithmetic. Made by",
        "#   %s" % command,
        "# Columns: the section's name, the texts of its boxes, every quantity the",
        "# family stores as a hex double, and how many of the wanted nudges (one",
        "# operation's result moved by one unit in the last place) the row shows.",
        data_header(family),
    ]
    names = {}
    for i in chosen:
        cells = drawn[i]
        kind = section_kind(family, cells)
        names[kind] = names.get(kind, 0) + 1
        outcome = evaluate(family, converted(family, cells))
        out.append(",".join(["%s%d" % (kind, names[kind])] + [cells[q] for q in INPUTS[family]] +
                            list(outcome) + [str(len(covers[i]))]))
    return "\n".join(out) + "\n"


def data_rows(path, family):
    """The rows of a family's data file as (name, cells, stored hex texts);
    a header other than the family's is an error."""
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\r\n") for line in f]
    lines = [line for line in lines if line and not line.startswith("#")]
    if not lines or lines[0] != data_header(family):
        raise ValueError("%s: the header is not %s" % (path, data_header(family)))
    width = 1 + len(INPUTS[family]) + len(STORED[family]) + 1
    rows = []
    for number, line in enumerate(lines[1:], 2):
        fields = line.split(",")
        if len(fields) != width:
            raise ValueError("%s: data row %d has %d fields, not %d" % (
                path, number, len(fields), width))
        texts = fields[1:1 + len(INPUTS[family])]
        rows.append((fields[0], dict(zip(INPUTS[family], texts)),
                     fields[1 + len(INPUTS[family]):-1]))
    return rows


def verify(folder, threshold, log):
    """Holds the data files of the C++ test against the model: every row's
    stored doubles as the model gives them, and every row showing at least
    one nudge. Prints what the rows of each family cover."""
    status = 0
    for family, file_name in DATA_FILES.items():
        universe, covered, rows = set(), set(), 0
        for name, cells, want in data_rows(os.path.join(folder, file_name), family):
            inputs = converted(family, cells)
            tracer = Tracer()
            closeness = Closeness(tracer)
            outcome = evaluate(family, inputs, tracer, closeness)
            if isinstance(outcome, str) or len(want) != len(outcome):
                log("%s %s: the table holds %d values, the model gives %s" % (
                    family, name, len(want), outcome))
                status = 1
                continue
            wrong = ["%s is %s in the table, %s in the model" % (q, w, o)
                     for q, w, o in zip(STORED[family], want, outcome)
                     if float.fromhex(w) != float.fromhex(o) or
                     w.startswith("-") != o.startswith("-")]
            if wrong:
                log("%s %s: %s" % (family, name, "; ".join(wrong)))
                status = 1
                continue
            rows += 1
            sites = [site_name(code, lasti) for code, lasti in tracer.sites]
            universe.update((site, d) for site in sites for d in (1, -1))
            found = sensitivities(family, inputs, sites, closeness.candidates(threshold),
                                  (outcome, closeness))
            if not found:
                log("%s %s: no nudge of one operation changes a stored double" % (family, name))
                status = 1
            covered |= found
        log("%s: %d rows agree with the model; they show %d of the %d operation directions "
            "their sections meet" % (family, rows, len(covered), len(universe)))
        for site, direction in sorted(universe - covered):
            log("  not shown: %s %+d" % (site, direction))
    return status


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--family", choices=("rect", "hollow", "annular", "all"), default="all")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--rows", type=int, default=20000, help="most sections drawn per family")
    parser.add_argument("--seconds", type=float, default=3600, help="time limit per family")
    parser.add_argument("--threshold", type=float, default=8,
                        help="analyse a section only when a store lies within this many units "
                             "of the last extended place of the middle between two doubles")
    parser.add_argument("--cover", type=int, default=6,
                        help="sections wanted for each operation and direction")
    parser.add_argument("--data", action="store_true",
                        help="print the family's data file (the report goes to standard error)")
    parser.add_argument("--verify", metavar="FOLDER",
                        help="hold the data files in this folder against the model instead")
    args = parser.parse_args()

    def log(text):
        print(text, file=sys.stderr, flush=True)

    if args.verify:
        return verify(args.verify, args.threshold, log)
    if args.data and args.family == "all":
        parser.error("--data writes one family's file: name it with --family")

    status = 0
    for family in (("rect", "hollow", "annular") if args.family == "all" else (args.family,)):
        drawn, covers, chosen, few = search(family, args.seed, args.rows, args.seconds,
                                            args.threshold, args.cover, log)
        report = sys.stderr if args.data else sys.stdout
        print("# %s: %d rows chosen" % (family, len(chosen)), file=report)
        for i in chosen:
            print("#   %r shows %d" % (drawn[i], len(covers[i])), file=report)
        for (site, direction), shown in sorted(few.items()):
            print("# SHOWN BY %d ROWS ONLY: %s %+d" % (shown, site, direction), file=report)
            if shown == 0:
                status = 1
        if args.data:
            command = "python3 tools/model/last_bit_search.py --family %s --seed %d --rows %d --data" % (
                family, args.seed, args.rows)
            sys.stdout.write(data_file(family, drawn, covers, chosen, command))
    return status


if __name__ == "__main__":
    sys.exit(main())
