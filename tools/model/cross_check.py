#!/usr/bin/env python3
"""Holds the batch tool against the reference model, bit for bit.

Generates random sections of all three families with a fixed seed, runs
`section-props --exact` on them, and compares every row: the stored doubles
A, II, IT (their bits, and the "%a" texts), the three texts the window would
show, and the error text. The rows mix realistic dimensions with the texts
and values where the arithmetic is delicate: more than 19 digits, exponents
near the limits of double and extended, the half-way cases of both
conversions, blanks, signs, empty cells, invalid texts, zero dimensions that
reach every fault, equal and nearly equal dimensions, negative dimensions,
and rectangles whose thickness is the longer side.

  cross_check.py --tool build/dev/tools/section-props/section-props --rows 300

--rows is the number of random sections per family and batch; there are
batches with the decimal point ".", "," and "\u00b7", and two probes through
the webs of a rectangle (A is then exactly the stored value of the text), one
for number texts read and one for numbers shown. --keep DIR leaves the
tables and the tool's output there. Exit status 0 when every row agrees.
--write-tables DIR writes the same tables without running anything
(scripts/compare-cross.sh holds two builds of the tool against each other on
them).
"""

import argparse
import csv
import io
import os
import random
import struct
import subprocess
import sys
from fractions import Fraction

sys.dont_write_bytecode = True  # leave no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import section_model as model  # noqa: E402


# --------------------------------------------------------------------------
# Number texts


def decimals(rng, low, high, places=None):
    """A realistic dimension: low..high with a few decimals."""
    if places is None:
        places = rng.choice((0, 1, 2, 2, 3, 3, 4))
    v = rng.uniform(low, high)
    text = "%.*f" % (places, v)
    if float(text) == 0:
        text = "%.*f" % (places, low)
    return text


def restyle(rng, text):
    """The same number written another way, as a user might type it."""
    r = rng.random()
    neg = text.startswith("-")
    body = text[1:] if neg else text
    if r < 0.55:
        return text
    if r < 0.62 and body.startswith("0."):
        body = body[1:]                                   # ".25"
    elif r < 0.68 and "." not in body:
        body += "."                                       # "5."
    elif r < 0.76:
        # mantissa and exponent: "25e-2", "0.0025E3", "2.5e+0"
        digits, _, frac = body.partition(".")
        shift = rng.randint(-3, 3)
        whole = (digits + frac).lstrip("0") or "0"
        exp = -len(frac) + shift
        if shift > 0:
            mant = whole[:-shift] + "." + whole[-shift:] if shift < len(whole) else "0." + whole.rjust(shift, "0")
        else:
            mant = whole + "0" * (-shift)
        body = mant + rng.choice("eE") + rng.choice(("", "+")) * (exp >= 0) + str(exp)
    elif r < 0.82:
        body = "0" * rng.randint(1, 3) + body             # "007.5"
    elif r < 0.86:
        body = body + "0" * rng.randint(1, 25)            # trailing zeros, > 19 digits
    sign = "-" if neg else rng.choice(("", "", "", "+"))
    out = sign + body
    r = rng.random()
    if r < 0.08:
        out = " " * rng.randint(1, 3) + out
    elif r < 0.16:
        out = out + " " * rng.randint(1, 3)
    return out


LIMIT_TEXTS = [
    "1e308", "1.7976931348623157e308", "1.7976931348623158e308", "1.797693134862315807e308",
    "1.7976931348623158079e308", "1.79769313486231580793728971405301e308",
    "1.7976931348623159e308", "-1.7976931348623159e308", "2e308", "1e309", "-1e309",
    "4.9e-324", "4.9406564584124654e-324", "2.4703282292062328e-324", "2.4703282292062327e-324",
    "2.47032822920623272088e-324", "-2.4703282292062328e-324", "7.4109846876186982e-324",
    "2.2250738585072011e-308", "2.2250738585072012e-308", "2.2250738585072014e-308",
    "1e-320", "1e-323", "3e-324", "1e-400", "-1e-400",
    "1e4932", "1.1897314953572317e4932", "1.18973149535723176502e4932",
    "1.18973149535723176508e4932", "1.1897314953572318e4932", "1.19e4932", "2e4932", "-1e4932",
    "1e4933", "0.1e4933", "0.01e4934", "1e-4950", "3.6451995318824746e-4951", "1.8e-4951",
    "1.9e-4951", "1e-4951", "1e-4999", "-1e-4999", "1e4999", "1e0500", "1e499", "1e500",
    "1e-0499", "1e-500", "1e00000000000001", "1e5000", "1e-5000", "1e-05000", "0e4999",
    "0.000000001e4940", "100000000000000000000e4911",
]

SYNTAX_TEXTS = [
    "0", "-0", "+0", "-0.0", "0.", ".", "-.", "+.", ".e5", "-.e-5", "0e0", "00000", "-000.000",
    "1e", "1E+", "1e-", "1E", "5.e", ".5e1", "  -1.5e+3  ", " 12.5 ", "+12.5", "007", "1e0003",
]

INVALID_TEXTS = [
    " ", "   ", "+", "-", "e5", "E5", "- 5", "1 000", "1,5", "1.5.2", "0x10", "INF", "NAN", "inf",
    "-nan", "Infinity", "1e+-5", "++1", "--1", "+-1", "1.5.", "1e5.", "1 e5", "1e 5", "e", "E1",
    "1e5e5", "1e++5", "\u0661", "\uff11", "\uff11.5", "1\t", "\t1", "1\u00a0", "\u00a01",
    "1\u3000", "\u30001", "1_000", "\u00bd", "1/2", "%s", "%d%n", "'", "'1'", '"1"', "1\"", ",",
    "1d5", "0x1p3", "1..5", "..", "1e5 x", "x1", "1-", "1+", "12-3", "1e--2", "#", "\u00b7",
    "1\n", "\n1", "1\r\n2", "1e4999", "2e4932", "1e5000", "1e-5000",
]


def long_digits(rng):
    """More than 19 significant digits, with a point and maybe an exponent."""
    n = rng.randint(20, 45)
    digits = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(n - 1))
    p = rng.randint(0, n)
    text = digits[:p] + "." + digits[p:] if p < n else digits
    if rng.random() < 0.4:
        text += "e" + str(rng.randint(-330 - n, 300))
    return text


def midpoint_text(rng):
    """The exact decimal of a point half-way between two neighbouring
    doubles, or of a point just beside it: the text that separates a
    correctly rounded reading from a rounded-at-every-step one."""
    x = random_double(rng, rng.choice((-30, 0, 0, 300, -300)))
    q = Fraction(abs(x))
    e = model.floor_log2(q) if q else -1074
    ulp = Fraction(2) ** max(e - 52, -1074)
    mid = q + ulp / 2
    digits = exact_decimal(mid)
    cut = rng.choice((None, None, 17, 18, 19, 20, 21, 25, 40))
    if cut is not None:
        digits = round_digits(mid, cut, rng.choice((-1, 0, 1)))
    return digits


def exact_decimal(q):
    """A positive Fraction with a power-of-two denominator, written exactly,
    in scientific form."""
    d = q.denominator
    k = d.bit_length() - 1
    n = q.numerator * 5 ** k  # q = n / 10^k
    s = str(n)
    return s[0] + "." + s[1:] + "e" + str(len(s) - 1 - k)


def round_digits(q, count, nudge):
    """q to `count` significant digits (truncated), its last digit nudged."""
    e10 = 0
    while Fraction(10) ** (e10 + 1) <= q:
        e10 += 1
    while Fraction(10) ** e10 > q:
        e10 -= 1
    scaled = q / Fraction(10) ** (e10 - count + 1)
    n = scaled.numerator // scaled.denominator + nudge
    s = str(max(n, 1))
    return s[0] + "." + s[1:] + "e" + str(e10 - count + len(s))


def random_double(rng, centre=0):
    """A random finite double: random bits, or a random magnitude around
    10^centre."""
    if rng.random() < 0.3:
        while True:
            (x,) = struct.unpack("<d", rng.getrandbits(64).to_bytes(8, "little"))
            if x == x and abs(x) != float("inf"):
                return x
    return rng.uniform(1, 10) * 10.0 ** rng.randint(centre - 10, centre + 8) if abs(centre) < 290 \
        else rng.uniform(1, 1.8) * 10.0 ** centre


def shown_half_text(rng):
    """A number whose 16th significant digit is at or next to a half, where
    the shown text rounds half up: 15 digits, then 5 or 4999.. or 5000..1,
    at a random scale; or a number next to a power of ten at the edges of the
    fixed form."""
    r = rng.random()
    if r < 0.25:
        edge = rng.choice(("999999999999999", "99999999999999", "0.0000999999999999",
                           "0.000099999999999999", "9.99999999999999"))
        return edge + rng.choice(("5", "49", "51", "4999999", "5000001", "9", "875"))
    head = str(rng.randint(10 ** 14, 10 ** 15 - 1))
    tail = rng.choice(("5", "5", "50", "49999", "50001", "4999999999", "5000000001", "499", "501"))
    digits = head + tail
    p = rng.randint(-20, 30)
    if 0 < p < len(digits):
        text = digits[:p] + "." + digits[p:]
    else:
        text = digits[0] + "." + digits[1:] + "e" + str(p - 1)
    return text


def knife_edge_text(rng):
    """A double whose 18-digit y ends in 499 or 500, so that its 16th digit
    sits at the half where the shown text rounds up or not, written as a
    text that reads back as that double. Mostly one where rounding the
    exact value would decide the other way: the steps in the extended
    format (the rounded table entries, the y/10 step, the rounding of the
    scaled value before the integer) are what decide it. Scales across the
    whole double range."""
    diagnostic = rng.random() < 0.7
    for _ in range(5000):
        s = rng.randint(-290, 340)
        y_target = 1000 * rng.randrange(10 ** 14, 10 ** 15) + 500
        x = float(Fraction(y_target) / Fraction(10) ** s)
        if x == 0 or x == float("inf"):
            continue
        v = model.from_float(x)
        y, e = model.eighteen_digits(v)
        if y % 1000 not in (499, 500):
            continue
        if diagnostic:
            q = Fraction(x) * Fraction(10) ** (15 - e)
            exact_up = q - q.numerator // q.denominator >= Fraction(1, 2)
            if exact_up == (y % 1000 >= 500):
                continue
        text = repr(x)
        if model.to_double(model.text_to_number(text)).q == v.q:
            return text
    return repr(x)


def huge_digits(rng):
    """A text of thousands of digits: m near the top of the extended range,
    or scaled back by a large negative scale."""
    r = rng.random()
    if r < 0.25:
        return "9" * rng.choice((4931, 4932, 4933))
    if r < 0.5:
        return rng.choice(("1", "2", "11")) + "0" * rng.choice((4931, 4932)) + rng.choice(("", ".5", "e-1"))
    if r < 0.75:
        return "1" + "0" * 4900 + "e-" + str(rng.randint(4890, 4999))
    # A scale of -5120 or below: more than 120 fraction digits with a large
    # negative exponent.
    return "1." + "0" * rng.choice((119, 120, 121, 150)) + "1e-4999"


def number_text(rng, invalid_rate=0.04, empty_rate=0.0):
    """Any cell: mostly realistic, sometimes tricky or invalid."""
    r = rng.random()
    if r < empty_rate:
        return ""
    r = rng.random()
    if r < invalid_rate:
        return rng.choice(INVALID_TEXTS)
    if r < invalid_rate + 0.03:
        return rng.choice(LIMIT_TEXTS)
    if r < invalid_rate + 0.06:
        return rng.choice(SYNTAX_TEXTS)
    if r < invalid_rate + 0.09:
        return long_digits(rng)
    text = decimals(rng, 0.01, 10)
    if rng.random() < 0.08:
        text = "-" + text
    return restyle(rng, text)


# --------------------------------------------------------------------------
# Sections


def dim(rng, low=0.01, high=10):
    return restyle(rng, decimals(rng, low, high))


def zero(rng):
    return rng.choice(("0", "0", "0", "-0", "0.0", ".", "0e5", " 0", "-.", "+0"))


def pow2_scale(rng):
    return Fraction(2) ** rng.randint(-6, 6)


def exact(q):
    """An exact decimal text of a dyadic Fraction (all its digits)."""
    if q == 0:
        return "0"
    neg = q < 0
    q = abs(q)
    k = q.denominator.bit_length() - 1
    n = q.numerator * 5 ** k
    s = str(n).rjust(k + 1, "0")
    text = s[:len(s) - k] + ("." + s[len(s) - k:] if k else "")
    return ("-" if neg else "") + text


def mutate(rng, cells, rate=0.03, empty_rate=0.01):
    for key in cells:
        r = rng.random()
        if r < empty_rate:
            cells[key] = ""
        elif r < empty_rate + rate:
            cells[key] = number_text(rng, invalid_rate=0.3)
    return cells


def rect_row(rng):
    R = model.RECT_SYMBOLS
    kind = rng.random()
    c = {k: dim(rng) for k in R}
    if kind < 0.30:
        # A box of one or more cells, sometimes with the wider slab below,
        # equal or nearly equal slabs, thin walls.
        c["HS"], c["HX"] = dim(rng, 0.05, 0.5), dim(rng, 0.05, 0.5)
        c["B11"], c["B2"] = dim(rng, 0.1, 1), dim(rng, 0.05, 1)
        r = rng.random()
        if r < 0.15:
            c["BX"] = c["BS"]
        elif r < 0.25:
            c["BX"] = rng.choice(("0.30000000000000004", "0.3", "0.29999999999999999",
                                  "0.1" + "0" * 20 + "1"))
            c["BS"] = rng.choice(("0.3", "0.1", "0.30000000000000004"))
        elif r < 0.35:
            c["BS"] = decimals(rng, 0.5, 10, 3)
            c["BX"] = c["BS"] + "0000000000000000001"
        elif r < 0.45:
            c["B2"] = zero(rng)        # single cell: open formula
    elif kind < 0.45:
        # T, inverted T, rectangle as webs, rectangle as a flange.
        shape = rng.randrange(4)
        if shape == 0:
            c["BX"], c["HX"] = zero(rng), zero(rng)
        elif shape == 1:
            c["BS"], c["HS"] = zero(rng), zero(rng)
        elif shape == 2:
            for k in ("BS", "HS", "BX", "HX"):
                c[k] = zero(rng)
        else:
            for k in ("BX", "HX", "B11", "B2", "HF"):
                c[k] = zero(rng)
        if rng.random() < 0.5:
            c["B2"] = zero(rng)
    elif kind < 0.55:
        # The thickness is the longer side: flanges thicker than wide, webs
        # wider than high, overhangs narrower than the slab is thick.
        c["HS"], c["BS"] = dim(rng, 1, 10), dim(rng, 0.01, 1)
        c["HX"], c["BX"] = dim(rng, 1, 10), dim(rng, 0.01, 1)
        c["B11"], c["HF"] = dim(rng, 1, 10), dim(rng, 0.01, 1)
        if rng.random() < 0.3:
            c["BS"] = decimals(rng, 0.01, 1, 2)
            c["BX"] = c["BS"] + rng.choice(("1", "01", "001"))
        if rng.random() < 0.5:
            c["B2"] = zero(rng)
        if rng.random() < 0.3:
            c["HS"] = "-" + c["HS"].strip().lstrip("+")
    elif kind < 0.72:
        # Every fault the branch can reach.
        f = rng.randrange(9)
        s = pow2_scale(rng)
        if f == 0:
            c = {k: zero(rng) for k in R}                                    # 0/0 at YC
        elif f == 1:
            c.update(BS="1", HS="1", BX="0", HX="0", B11="-1", B2="0", HF="1")  # areas cancel
            if rng.random() < 0.5:
                c.update(BS=exact(s), HS=exact(2 * s), B11=exact(-s), HF=exact(2 * s))
        elif f == 2:
            c[rng.choice(("HS", "HX", "B11"))] = zero(rng)                   # 1/0 in S0
        elif f == 3:
            # S0 = 0: HS = -HX and B11 = -B2; H0 = HF, 0/0 when HF = 0 too.
            h, w = exact(s / 4), exact(s / 2)
            c.update(HS=h, HX="-" + h, B11="-" + w, B2=w,
                     BS=exact(3 * s), BX=exact(2 * s), HF=rng.choice((exact(s), "0")))
        elif f == 4:
            c.update(B11=dim(rng), B2=zero(rng), HF=zero(rng))               # webs without height
        elif f == 5:
            c[rng.choice(R)] = rng.choice(("1e400", "1e309", "-1e309", "1.7976931348623159e308",
                                           "1e4932"))
        elif f == 6:
            big = rng.choice(("1e154", "1.4e154", "1e155", "1e200", "1e300", "1.3e308", "1e-170",
                              "1e-200", "4e-324"))
            for k in rng.sample(R, rng.randint(1, 4)):
                c[k] = big
        elif f == 7:
            c.update(BS="2", HS="0.25", BX="2", HX="0.25", B11="0.5", B2="0.25", HF="1.5")
            c[rng.choice(R)] = rng.choice(("0", "", "x"))
        else:
            c[rng.choice(R)] = rng.choice(("", " ", "1,5", "abc"))
            c[rng.choice(R)] = rng.choice(("", "?"))
    elif kind < 0.82:
        # Negative dimensions.
        for k in rng.sample(R, rng.randint(1, 3)):
            c[k] = "-" + decimals(rng, 0.01, 10)
    return mutate(rng, c)


def hollow_row(rng):
    H = model.HOLLOW_SYMBOLS
    kind = rng.random()
    n = rng.randint(1, 8)
    b = rng.uniform(0.5, 3)
    h = rng.uniform(0.1, 1)
    d = rng.uniform(0.3, 0.8) * min(h, b / n)
    h1 = rng.uniform(0, 0.3) * (h - d)
    b1 = rng.uniform(0, 1) * (b - n * d) / max(n, 1)
    c = dict(B="%.3f" % b, H="%.3f" % h, D="%.3f" % d, H1="%.3f" % h1, B1="%.3f" % b1, N=str(n))
    c = {k: restyle(rng, v) for k, v in c.items()}
    if kind < 0.1:
        c["N"] = rng.choice(("0", "1", "2.5", "-1", "1.0", "3e0", ""))
    elif kind < 0.3:
        s = pow2_scale(rng)
        f = rng.randrange(8)
        if f == 0:
            c = {k: "" for k in H}                                          # 0/0 in the wall sum
        elif f == 1:
            c.update(B=exact(s), H=exact(s * 3 / 4), D=exact(s / 2), H1=exact(s / 4),
                     B1="0.1", N="1")                                       # T1 = 0
        elif f == 2:
            c.update(B=exact(s), H=exact(s / 2), D=exact(-s), H1=exact(s * 3 / 2), B1="0.1",
                     N="1")                                                 # T1 = 0, B = T2: 0/0
        elif f == 7:
            c.update(B=exact(s / 2), H=exact(s), D=exact(s / 2), H1=exact(-s * 3 / 2), B1="0.1",
                     N="1")                                                 # T2 = 0, H = T1: 0/0
        elif f == 3:
            c.update(B=exact(s), H=exact(s / 2), D=exact(s * 3 / 8), H1=exact(s / 16),
                     B1=exact(s / 4), N="2")                                # T2 = 0
        elif f == 4:
            c.update(B=exact(s * 3 / 4), H=exact(s), D=exact(s), H1=exact(-s / 4), B1="7",
                     N="1")                                                 # wall sum 0
        elif f == 5:
            c.update(B=exact(s), H=exact(s / 2), D=exact(-s), H1=exact(s / 2), B1="3",
                     N="1")                                                 # 0/0 at the end
        else:
            c.update(B="1", H="0.5", D="0.4", H1="0.1", B1="0.1", N="1")    # T1 almost 0
            if rng.random() < 0.5:
                c["B1"] = rng.choice(("5", "", "0"))
    elif kind < 0.4:
        big = rng.choice(("1E200", "1e154", "1e100", "1.3e308", "1e-170", "1e-300", "5e-324"))
        for k in rng.sample(H, rng.randint(1, 4)):
            c[k] = big
    elif kind < 0.5:
        for k in rng.sample(H, rng.randint(1, 3)):
            c[k] = rng.choice(("", "-" + c[k].strip().lstrip("+-"), zero(rng)))
    return mutate(rng, c, empty_rate=0.03)


def annular_row(rng):
    kind = rng.random()
    r1, r2 = dim(rng, 0.05, 5), dim(rng, 0.01, 3)
    if kind < 0.1:
        r2 = rng.choice(("", zero(rng)))
    elif kind < 0.15:
        r2 = r1
    elif kind < 0.2:
        r1, r2 = r2, r1
    elif kind < 0.25:
        r1 = "-" + r1.strip().lstrip("+")
    elif kind < 0.4:
        r1 = rng.choice(("1E77", "1.1E77", "1e200", "1.0e77", "1.05e77", "1.06e77", "1.0621e77",
                         "1e154", "1e-80", "1e-162", "1e-170", "1e-200", "5e-324", "1e-400",
                         "1e308"))
        r2 = rng.choice(("", r2, "1e77", "-1e77", "1e-170"))
    elif kind < 0.45:
        r1, r2 = rng.choice((("", ""), ("0", "-0"), ("-0", "-0"), ("-0", ""), ("", "-0")))
    return mutate(rng, {"R1": r1, "R2": r2}, empty_rate=0.03)


def text_probe_row(rng):
    """Webs alone, one unit high: A is exactly the stored value of B11."""
    r = rng.random()
    if r < 0.25:
        text = midpoint_text(rng)
    elif r < 0.45:
        text = long_digits(rng)
    elif r < 0.6:
        text = repr(random_double(rng, rng.randint(-320, 300)))
    elif r < 0.7:
        text = rng.choice(LIMIT_TEXTS + SYNTAX_TEXTS)
    elif r < 0.74:
        text = huge_digits(rng)
    elif r < 0.8:
        text = rng.choice(INVALID_TEXTS)
    else:
        text = "%de%d" % (rng.randint(1, 10 ** rng.randint(1, 25)), rng.randint(-4990, 4940))
    if rng.random() < 0.1:
        text = "-" + text
    return {"BS": "0", "HS": "0", "BX": "0", "HX": "0", "B11": text, "B2": "0", "HF": "1"}


def shown_probe_row(rng):
    """Webs alone, one unit high, B11 a number at the edges of the shown
    text (A shows it as the window would)."""
    r = rng.random()
    if r < 0.4:
        text = shown_half_text(rng)
    elif r < 0.75:
        text = knife_edge_text(rng)
    else:
        text = repr(random_double(rng, rng.randint(-320, 300)))
    return {"BS": "0", "HS": "0", "BX": "0", "HX": "0", "B11": text, "B2": "0", "HF": "1"}


# --------------------------------------------------------------------------
# Running and comparing


def with_point(rng, cells, point):
    """The cells written with another decimal point (most of them: a few keep
    "." and are then not numbers)."""
    if point == ".":
        return cells
    return {k: (v.replace(".", point) if rng.random() < 0.9 else v) for k, v in cells.items()}


def double_bits(hex_text):
    return struct.pack("<d", float.fromhex(hex_text))


def table(name, family, rows, point):
    """The CSV table of a batch, as the tool reads it: an id column and the
    family's columns, delimited by ";" where the decimal point is ","."""
    symbols = list(model.FAMILIES[family][0])
    buf = io.StringIO()
    w = csv.writer(buf, delimiter=";" if point == "," else ",", lineterminator="\n")
    w.writerow(["id"] + symbols)
    for i, cells in enumerate(rows):
        w.writerow(["%s-%d" % (name, i)] + [cells[s] for s in symbols])
    return buf.getvalue().encode("utf-8")


def point_options(point):
    return ["--decimal-point", point] if point != "." else []


def batches(rng, n):
    """Every batch of a run, (name, family, rows, decimal point), drawn in
    order from rng."""
    small = max(n // 5, 10)
    for family, make in (("rect", rect_row), ("hollow", hollow_row), ("annular", annular_row)):
        yield family, family, [make(rng) for _ in range(n)], "."
        for point, label in ((",", "comma"), ("\u00b7", "middot")):
            rows = [with_point(rng, make(rng), point) for _ in range(small)]
            yield "%s-%s" % (family, label), family, rows, point
    yield "texts-read", "rect", [text_probe_row(rng) for _ in range(n)], "."
    yield "texts-shown", "rect", [shown_probe_row(rng) for _ in range(n)], "."


def write_tables(folder, rng, n):
    """The tables alone, for holding two builds of the tool against each
    other: FOLDER/NAME.csv, and FOLDER/tables.txt with one line per table,
    its file name and the options it needs, separated by tabs."""
    os.makedirs(folder, exist_ok=True)
    lines = []
    for name, family, rows, point in batches(rng, n):
        with open(os.path.join(folder, name + ".csv"), "wb") as f:
            f.write(table(name, family, rows, point))
        lines.append("\t".join([name + ".csv"] + point_options(point)))
    with open(os.path.join(folder, "tables.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return 0


class Checker:
    def __init__(self, tool, keep=None, show=12):
        self.tool = tool
        self.keep = keep
        self.show = show
        self.rows = 0
        self.mismatches = []
        self.outcomes = {}
        self.problems = []

    def batch(self, name, family, rows, point="."):
        symbols = list(model.FAMILIES[family][0])
        delimiter = ";" if point == "," else ","
        header = ["id"] + symbols
        data = table(name, family, rows, point)
        args = [self.tool, "--exact"] + point_options(point)
        proc = subprocess.run(args, input=data, capture_output=True, timeout=600)
        if self.keep:
            with open(os.path.join(self.keep, name + ".csv"), "wb") as f:
                f.write(data)
            with open(os.path.join(self.keep, name + ".out.csv"), "wb") as f:
                f.write(proc.stdout)
        if proc.returncode != 0:
            self.problems.append("%s: exit status %d, stderr: %s" % (
                name, proc.returncode, proc.stderr.decode("utf-8", "replace")[:2000]))
        out = list(csv.reader(io.StringIO(proc.stdout.decode("utf-8"), newline=""),
                              delimiter=delimiter))
        want_header = header + ["A", "II", "IT", "error", "A_hex", "II_hex", "IT_hex"]
        if not out or out[0] != want_header:
            self.problems.append("%s: header %r, want %r" % (name, out[:1], want_header))
            return
        if len(out) - 1 != len(rows):
            self.problems.append("%s: %d rows out, %d in" % (name, len(out) - 1, len(rows)))
        for i, (cells, got) in enumerate(zip(rows, out[1:])):
            self.compare(name, i, family, point, symbols, cells, got)

    def compare(self, name, i, family, point, symbols, cells, got):
        self.rows += 1
        want = model.run_row(family, cells, point)
        n = 1 + len(symbols)
        if want.error.endswith("is not a valid floating point value."):
            key = "not a number"
        elif want.error:
            key = want.error
        else:
            key = "computed, closed formula" if "B0" in want.store.values else "computed"
        self.outcomes[(family, key)] = self.outcomes.get((family, key), 0) + 1
        if len(got) != n + 7:
            self.mismatch(name, i, family, point, symbols, cells, got, want, "cell count")
            return
        echoed = got[1:n]
        g_texts, g_error, g_hex = tuple(got[n:n + 3]), got[n + 3], tuple(got[n + 4:n + 7])
        what = []
        if echoed != [cells[s] for s in symbols]:
            what.append("input cells not carried through")
        if g_error != want.error:
            what.append("error")
        elif not want.error:
            for q, gh, wh in zip(("A", "II", "IT"), g_hex, want.hexes):
                try:
                    same = double_bits(gh) == double_bits(wh)
                except ValueError:
                    same = False
                if not same:
                    what.append(q + " bits")
                elif gh != wh:
                    what.append(q + " hex text")
            for q, gt, wt in zip(("A", "II", "IT"), g_texts, want.texts):
                if gt != wt:
                    what.append(q + " text")
        elif g_texts != ("", "", "") or g_hex != ("", "", ""):
            what.append("results beside an error")
        if what:
            self.mismatch(name, i, family, point, symbols, cells, got, want, ", ".join(what))

    def mismatch(self, name, i, family, point, symbols, cells, got, want, what):
        self.mismatches.append((name, i, family, point, symbols, cells, got, want, what))

    def report(self):
        for p in self.problems:
            print("PROBLEM", p)
        for (name, i, family, point, symbols, cells, got, want, what) in self.mismatches[:self.show]:
            print("MISMATCH %s-%d (%s, decimal point %r): %s" % (name, i, family, point, what))
            print("  input:", ", ".join("%s=%r" % (s, cells[s]) for s in symbols))
            n = 1 + len(symbols)
            print("  tool: ", got[n:])
            print("  model:", list(want.texts) + [want.error] + list(want.hexes))
        if len(self.mismatches) > self.show:
            print("... and %d more mismatches" % (len(self.mismatches) - self.show))
        print("%d rows compared, %d mismatches" % (self.rows, len(self.mismatches)))
        for (family, key), count in sorted(self.outcomes.items()):
            print("  %-8s %-55s %6d" % (family, key[:55], count))
        return 0 if not self.mismatches and not self.problems else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tool", help="the section-props executable")
    parser.add_argument("--rows", type=int, default=1000, help="random sections per family and batch")
    parser.add_argument("--seed", type=int, default=20240601)
    parser.add_argument("--keep", help="directory for the tables and the tool's output")
    parser.add_argument("--show", type=int, default=12, help="mismatches to print in full")
    parser.add_argument("--write-tables", metavar="DIR",
                        help="only write the tables (and DIR/tables.txt), run no tool")
    args = parser.parse_args()
    if args.write_tables:
        return write_tables(args.write_tables, random.Random(args.seed), args.rows)
    if not args.tool:
        parser.error("--tool is needed (or --write-tables)")
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)

    rng = random.Random(args.seed)
    checker = Checker(args.tool, args.keep, args.show)
    for name, family, rows, point in batches(rng, args.rows):
        checker.batch(name, family, rows, point)
    return checker.report()


if __name__ == "__main__":
    sys.exit(main())
