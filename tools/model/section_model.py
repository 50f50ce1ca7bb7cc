#!/usr/bin/env python3
"""A reference model of the calculator's arithmetic and number texts.

Everything the calculator computes is modelled here from first principles,
in exact rational arithmetic, so that the C++ core can be held against it
bit for bit (cross_check.py does that through the batch tool):

  - the x87 extended format (64-bit significand, exponents down to the
    subnormal 2^-16445 and up to about 1.19e4932) and the double format
    (53 bits, subnormals down to 2^-1074), each operation computed exactly
    and rounded once, to nearest with ties to even, zeros keeping their sign
    as IEEE 754 says;
  - the faults that stop a calculation: 0/0, x/0, and a value beyond the
    largest finite value of its format (in practice: a store to double);
  - TextToNumber and NumberToText, step by step, with their own tables of
    powers of ten (each entry the extended value nearest the exact power);
  - the three section families, each formula written in the order and
    grouping in which the calculator evaluates it.

Python evaluates the operands of an expression strictly left to right and
applies operators of one rank left to right, so the formulas below, written
with the operators of `Ext`, round and fault exactly in their written order.

Only the standard library is used. `--self-test` checks the model against
the worked examples the calculator's behaviour is pinned to.
"""

import sys
from fractions import Fraction


# --------------------------------------------------------------------------
# Formats and rounding


class Format:
    """A binary floating-point format: `precision` significand bits, the
    smallest quantum 2^`min_quantum` (that of the subnormals) and the largest
    finite value."""

    def __init__(self, name, precision, min_quantum, max_exponent):
        self.name = name
        self.precision = precision
        self.min_quantum = min_quantum
        self.max_exponent = max_exponent
        # (2^p - 1) * 2^(emax - p + 1): all significand bits set, top exponent.
        self.max_value = Fraction(((1 << precision) - 1) << (max_exponent - precision + 1))


EXTENDED = Format("extended", 64, -16445, 16383)  # min normal 2^-16382, 63 bits below it
DOUBLE = Format("double", 53, -1074, 1023)        # min normal 2^-1022, 52 bits below it


class Fault(Exception):
    """An arithmetic fault that stops a calculation; `message` is its text."""

    message = ""


class DivisionByZero(Fault):
    message = "Floating point division by zero"


class InvalidOperation(Fault):
    message = "Invalid floating point operation"


class Overflow(Fault):
    message = "Floating point overflow"


class NumberTextError(Exception):
    """A text that TextToNumber does not accept."""

    def __init__(self, text):
        super().__init__(text)
        # Concatenated, not formatted: a "%" in the text stays as typed.
        self.message = "'" + text + "' is not a valid floating point value"


def floor_log2(q):
    """e with 2^e <= q < 2^(e+1), for a positive Fraction q."""
    n, d = q.numerator, q.denominator
    e = n.bit_length() - d.bit_length()
    if (n << -e if e < 0 else n) < (d if e < 0 else d << e):
        e -= 1
    return e


def round_to(q, fmt):
    """The nonzero exact value q rounded to `fmt`, to nearest, ties to even.
    Raises Overflow when the rounded value (with the exponent unbounded above)
    exceeds the largest finite value. The result may be zero (underflow)."""
    n, d = q.numerator, q.denominator
    negative = n < 0
    if negative:
        n = -n
    if d == 1 and n.bit_length() <= fmt.precision:
        return q  # a small integer: exact in the format
    e = n.bit_length() - d.bit_length()
    if (n << -e if e < 0 else n) < (d if e < 0 else d << e):
        e -= 1  # now 2^e <= n/d < 2^(e+1)
    if e > fmt.max_exponent:
        raise Overflow()
    quantum = max(e - fmt.precision + 1, fmt.min_quantum)
    if quantum >= 0:
        d <<= quantum
    else:
        n <<= -quantum
    r, rem = divmod(n, d)
    if 2 * rem > d or (2 * rem == d and r & 1):
        r += 1
    if e == fmt.max_exponent and r >> fmt.precision:
        raise Overflow()  # rounded up to 2^(emax+1)
    if negative:
        r = -r
    return Fraction(r << quantum) if quantum >= 0 else Fraction(r, 1 << -quantum)


# The format in which the formulas evaluate. It is extended throughout; the
# self-test switches it to double once, to show that the choice matters.
ARITHMETIC = EXTENDED


# A hook on every rounded operation of `Ext` (the formulas' arithmetic, not
# the conversions of texts or the stores to double): None, or a callable that
# takes the operation's rounded result and gives the value the formula goes
# on with. last_bit_search.py uses it to move one operation's result by one
# unit in the last place (`next_value`) and see which stored doubles change.
OPERATION_HOOK = None


def next_value(x, direction, fmt=None):
    """The value of `fmt` (ARITHMETIC by default) next to the finite value x
    of that format: one unit in the last place up (direction +1) or down
    (-1). From a zero the step is the smallest subnormal."""
    fmt = fmt or ARITHMETIC
    q = x.q
    if q == 0:
        return Ext(Fraction(direction, 1) * Fraction(2) ** fmt.min_quantum)
    a = abs(q)
    e = floor_log2(a)
    quantum = max(e - fmt.precision + 1, fmt.min_quantum)
    away = (direction > 0) == (q > 0)
    if not away and a == Fraction(2) ** e and e - fmt.precision >= fmt.min_quantum:
        quantum -= 1  # just below a power of two the spacing halves
    step = Fraction(2) ** quantum
    r = a + step if away else a - step
    return Ext(r if q > 0 else -r, x.negative if r == 0 else None)


def _hooked(r):
    return r if OPERATION_HOOK is None else OPERATION_HOOK(r)


class Ext:
    """A finite value of a binary format: an exact Fraction `q` and the sign
    bit `negative` (which for a nonzero value is that of q, and for a zero
    tells +0 from -0). The operators round to ARITHMETIC."""

    __slots__ = ("q", "negative")

    def __init__(self, q, negative=None):
        self.q = q if type(q) is Fraction else Fraction(q)
        n = self.q.numerator
        self.negative = n < 0 if negative is None or n != 0 else bool(negative)

    # -- exact helpers --------------------------------------------------
    def is_zero(self):
        return self.q == 0

    def __neg__(self):
        return Ext(-self.q, not self.negative)

    def magnitude(self):
        return abs(self.q)

    def __repr__(self):
        return "Ext(%s%s)" % ("-" if self.negative and self.q == 0 else "", self.q)

    # -- rounded arithmetic ----------------------------------------------
    def __add__(self, other):
        return _hooked(add(self, as_ext(other), ARITHMETIC))

    def __radd__(self, other):
        return _hooked(add(as_ext(other), self, ARITHMETIC))

    def __sub__(self, other):
        return _hooked(add(self, -as_ext(other), ARITHMETIC))

    def __rsub__(self, other):
        return _hooked(add(as_ext(other), -self, ARITHMETIC))

    def __mul__(self, other):
        return _hooked(mul(self, as_ext(other), ARITHMETIC))

    def __rmul__(self, other):
        return _hooked(mul(as_ext(other), self, ARITHMETIC))

    def __truediv__(self, other):
        return _hooked(div(self, as_ext(other), ARITHMETIC))

    def __rtruediv__(self, other):
        return _hooked(div(as_ext(other), self, ARITHMETIC))

    # -- exact comparisons (a zero of either sign is zero) -----------------
    def __lt__(self, other):
        return self.q < as_ext(other).q

    def __gt__(self, other):
        return self.q > as_ext(other).q

    def __eq__(self, other):
        return self.q == as_ext(other).q

    def __ne__(self, other):
        return self.q != as_ext(other).q

    __hash__ = None


def as_ext(value):
    if isinstance(value, Ext):
        return value
    if isinstance(value, int):  # the small exact constants 0 ... 12 and digits
        return Ext(value)
    raise TypeError("only exact integers mix with Ext: %r" % (value,))


def _rounded(q, negative_if_zero, fmt):
    if q.numerator == 0:
        return Ext(q, negative_if_zero)
    return Ext(round_to(q, fmt), q.numerator < 0)  # an underflow to zero keeps the sign


def add(a, b, fmt):
    s = a.q + b.q
    if s == 0:
        # -0 + -0 is -0; any other exact zero sum is +0 when rounding to nearest.
        both_zero = a.q == 0 and b.q == 0
        return Ext(0, both_zero and a.negative and b.negative)
    return _rounded(s, False, fmt)


def mul(a, b, fmt):
    return _rounded(a.q * b.q, a.negative != b.negative, fmt)


def div(a, b, fmt):
    if b.q == 0:
        if a.q == 0:
            raise InvalidOperation()
        raise DivisionByZero()
    return _rounded(a.q / b.q, a.negative != b.negative, fmt)


def nearest(q, fmt):
    """The value of `fmt` nearest to the exact rational q."""
    return _rounded(Fraction(q), False, fmt)


def to_double(x):
    """x rounded to double, as an assignment to a store quantity does it;
    Overflow beyond the largest double."""
    return _rounded(x.q, x.negative, DOUBLE)


def as_float(x):
    """A double-valued Ext as a Python float (sign of zero kept)."""
    if x.q == 0:
        return -0.0 if x.negative else 0.0
    return float(x.q)  # exact: x holds a double's value


def from_float(f):
    return Ext(Fraction(f), str(f).startswith("-"))


def hex_text(x):
    """A double-valued Ext as printf("%a") writes it with glibc."""
    sign = "-" if x.negative else ""
    a = abs(x.q)
    if a == 0:
        return sign + "0x0p+0"
    e = floor_log2(a)
    if e < -1022:  # subnormal: 0x0.<52 bits>p-1022
        bits = int(a * (1 << 1074))
        lead, exponent = 0, -1022
    else:
        bits = int(a * Fraction(1 << 52) / Fraction(2) ** e) - (1 << 52)
        lead, exponent = 1, e
    digits = ("%013x" % bits).rstrip("0")
    return "%s0x%d%s%sp%+d" % (sign, lead, "." if digits else "", digits, exponent)


# --------------------------------------------------------------------------
# Decimal constants and powers of ten, each the extended value nearest the
# exact decimal.

C0_63 = nearest(Fraction(63, 100), EXTENDED)
C0_052 = nearest(Fraction(52, 1000), EXTENDED)
C3_1415926 = nearest(Fraction(31415926, 10 ** 7), EXTENDED)
C0_00686 = nearest(Fraction(686, 10 ** 5), EXTENDED)
C0_2122 = nearest(Fraction(2122, 10 ** 4), EXTENDED)

SMALL_POWERS = [nearest(10 ** i, EXTENDED) for i in range(32)]              # 10^0 .. 10^31
MIDDLE_POWERS = [None] + [nearest(10 ** (32 * j), EXTENDED) for j in range(1, 16)]   # 10^32 .. 10^480
LARGE_POWERS = [None] + [nearest(10 ** (512 * j), EXTENDED) for j in range(1, 10)]   # 10^512 .. 10^4608


def bring_to_scale(m, k):
    """m multiplied (k > 0) or divided (k < 0) by 10^|k| through the three
    tables, small, middle, large, each step rounded to extended."""
    if k == 0:
        return m
    a = abs(k)
    assert a < 5120
    step = mul if k > 0 else div
    if a % 32:
        m = step(m, SMALL_POWERS[a % 32], EXTENDED)
    if (a // 32) % 16:
        m = step(m, MIDDLE_POWERS[(a // 32) % 16], EXTENDED)
    if a // 512:
        m = step(m, LARGE_POWERS[a // 512], EXTENDED)
    return m


# --------------------------------------------------------------------------
# Number texts

DIGITS = "0123456789"


def text_to_number(text, decimal_point="."):
    """The extended value of a box's text; NumberTextError when the text is
    not a number or its digits or value go beyond the extended range."""
    n = len(text)
    i = 0
    while i < n and text[i] == " ":
        i += 1
    negative = False
    if i < n and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    digits = []
    took = False
    while i < n and text[i] in DIGITS:
        digits.append(int(text[i]))
        i += 1
        took = True
    fraction_digits = 0
    if i < n and text[i] == decimal_point:
        i += 1
        took = True
        while i < n and text[i] in DIGITS:
            digits.append(int(text[i]))
            fraction_digits += 1
            i += 1
    if not took:
        raise NumberTextError(text)
    exponent = 0
    if i < n and text[i] in "eE":
        i += 1
        exponent_negative = False
        if i < n and text[i] in "+-":
            exponent_negative = text[i] == "-"
            i += 1
        while i < n and text[i] in DIGITS and exponent < 500:
            exponent = exponent * 10 + int(text[i])
            i += 1
        if exponent_negative:
            exponent = -exponent
    while i < n and text[i] == " ":
        i += 1
    if i != n:
        raise NumberTextError(text)

    try:
        m = Ext(0)
        for digit in digits:
            m = add(mul(m, Ext(10), EXTENDED), Ext(digit), EXTENDED)
        k = exponent - fraction_digits
        m = Ext(0) if k <= -5120 else bring_to_scale(m, k)
    except Overflow:
        raise NumberTextError(text) from None
    return -m if negative else m


def text_to_number_or_zero(text, decimal_point="."):
    return Ext(0) if text == "" else text_to_number(text, decimal_point)


def round_to_integer(y):
    """An extended value rounded to an integer, ties to even (it is then
    exact in the format: the values met here stay below 2^64)."""
    q = y.q
    r = q.numerator // q.denominator
    rem = q - r
    if rem > Fraction(1, 2) or (rem == Fraction(1, 2) and r & 1):
        r += 1
    return r


def eighteen_digits(x):
    """(y, E) of a nonzero double-valued Ext: |x| scaled in the extended
    format to the 18-digit integer y, x being about 0.y x 10^E."""
    a = Ext(abs(x.q))
    e2 = floor_log2(a.q)
    e0 = (e2 * 19728) // 65536 + 1
    while True:
        y = round_to_integer(bring_to_scale(a, 18 - e0))
        if y >= 10 ** 18:
            return round_to_integer(div(Ext(y), Ext(10), EXTENDED)), e0 + 1
        if y < 10 ** 17:
            e0 -= 1
            continue
        return y, e0


def decimal_form(x):
    """(negative, E, digits) of a nonzero double-valued Ext: at most 15
    digits, no trailing zero, value about 0.d1d2... x 10^E."""
    y, e = eighteen_digits(x)
    d = str(y)
    assert len(d) == 18, d
    first15 = int(d[:15])
    if int(d[15]) >= 5:
        first15 += 1
        if first15 == 10 ** 15:
            first15 = 1
            e += 1
    digits = str(first15).rstrip("0")
    return x.q < 0, e, digits


def number_to_text(x, decimal_point="."):
    """The text a result box shows for the double-valued Ext x."""
    if x.q == 0:
        return "0"
    negative, e, digits = decimal_form(x)
    out = "-" if negative else ""
    if e > 15 or e < -3:
        out += digits[0]
        if len(digits) > 1:
            out += decimal_point + digits[1:]
        out += "E" + ("-" if e - 1 < 0 else "") + str(abs(e - 1))
    elif e >= 1:
        out += digits[:e].ljust(e, "0")
        if len(digits) > e:
            out += decimal_point + digits[e:]
    else:
        out += "0" + decimal_point + "0" * (-e) + digits
    return out


def error_box_text(message):
    """The message as the error box shows it: a "." appended when its last
    character compares greater than "."."""
    if message and message[-1] > ".":
        return message + "."
    return message


# --------------------------------------------------------------------------
# The section store and the three families


class Store:
    """The named double quantities. Reading an unset quantity gives +0;
    assigning rounds to double (Overflow leaves the quantity unchanged).
    `history` lists every assignment, `torsion_k` every TorsionK result."""

    def __init__(self):
        object.__setattr__(self, "values", {})
        object.__setattr__(self, "history", [])
        object.__setattr__(self, "torsion_k", [])

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        return self.values.get(name, Ext(0))

    def __setattr__(self, name, value):
        stored = to_double(value)
        self.values[name] = stored
        self.history.append((name, stored))


RECT_SYMBOLS = ("BS", "HS", "BX", "HX", "B11", "B2", "HF")
HOLLOW_SYMBOLS = ("B", "H", "D", "H1", "B1", "N")
ANNULAR_SYMBOLS = ("R2", "R1")  # in the order the branch converts them


def torsion_k(s, t, b):
    """The torsion coefficient of a t x b rectangle (t the short side)."""
    q = t / b
    k = to_double((1 - C0_63 * t / b + C0_052 * q * q * q * q * q) / 3)
    s.torsion_k.append((t, b, k))
    return k


def calc_rect_t_box(s, texts, decimal_point="."):
    for symbol in RECT_SYMBOLS:
        setattr(s, symbol, text_to_number(texts[symbol], decimal_point))

    s.BW = s.B11 + s.B2
    s.A1 = s.BS * s.HS
    s.A2 = s.BW * s.HF
    s.A3 = s.BX * s.HX
    s.A = s.A1 + s.A2 + s.A3
    s.YC = (s.HS / 2 + s.HF + s.HX) * s.A1 + (s.HF / 2 + s.HX) * s.A2 + s.A3 * s.HX / 2
    s.YC = s.YC / s.A
    s.II = s.BS * s.HS * s.HS * s.HS / 12 + (s.HX + s.HF + s.HS / 2 - s.YC) * s.A1 * (
        s.HX + s.HF + s.HS / 2 - s.YC)
    s.II = s.BW * s.HF * s.HF * s.HF / 12 + s.II + (s.HF / 2 + s.HX - s.YC) * s.A2 * (
        s.HF / 2 + s.HX - s.YC)
    s.II = s.BX * s.HX * s.HX * s.HX / 12 + s.II + (s.HX / 2 - s.YC) * s.A3 * (s.HX / 2 - s.YC)

    # A rectangle's torsion takes its shorter side as the thickness: where the
    # side passed as t is the longer one in magnitude, the two trade places.
    if s.BS != 0 and s.BX != 0 and s.B2 != 0:
        # Closed: a thin-walled box, plus the overhangs of the wider slab.
        if s.BS < s.BX:
            s.B0 = s.BS - s.BW / 2
        else:
            s.B0 = s.BX - s.BW / 2
        s.H0 = s.HS / 2 + s.HF + s.HX / 2
        s.S0 = (1 / s.HS + 1 / s.HX) * s.B0 + (1 / s.B11 + 1 / s.B2) * s.H0
        s.IT = 4 * s.B0 * s.B0 * s.H0 * s.H0 / s.S0
        if s.BS > s.BX:
            b, t = to_double((s.BS - s.BX) / 2), s.HS
        else:
            b, t = to_double((s.BX - s.BS) / 2), s.HX
        if t.magnitude() > b.magnitude():
            k = torsion_k(s, b, t)
            s.IT = 2 * k * t * b * b * b + s.IT
        else:
            k = torsion_k(s, t, b)
            s.IT = 2 * k * b * t * t * t + s.IT
    else:
        # Open: the rectangles present, each by itself.
        s.IT = Ext(0)
        if s.BS != 0:
            if s.HS.magnitude() > s.BS.magnitude():
                k = torsion_k(s, s.BS, s.HS)
                s.IT = k * s.HS * s.BS * s.BS * s.BS + s.IT
            else:
                k = torsion_k(s, s.HS, s.BS)
                s.IT = k * s.BS * s.HS * s.HS * s.HS + s.IT
        if s.BW != 0:
            if s.BW.magnitude() > s.HF.magnitude():
                k = torsion_k(s, s.HF, s.BW)
                s.IT = k * s.BW * s.HF * s.HF * s.HF + s.IT
            else:
                k = torsion_k(s, s.BW, s.HF)
                s.IT = k * s.HF * s.BW * s.BW * s.BW + s.IT
        if s.BX != 0:
            if s.HX.magnitude() > s.BX.magnitude():
                k = torsion_k(s, s.BX, s.HX)
                s.IT = k * s.HX * s.BX * s.BX * s.BX + s.IT
            else:
                k = torsion_k(s, s.HX, s.BX)
                s.IT = k * s.BX * s.HX * s.HX * s.HX + s.IT


def calc_hollow_slab(s, texts, decimal_point="."):
    for symbol in HOLLOW_SYMBOLS:
        setattr(s, symbol, text_to_number_or_zero(texts[symbol], decimal_point))

    s.A = s.B * s.H - (s.N * s.D) * (C3_1415926 * s.D / 4 + s.H1)
    s.II = s.B * s.H * s.H * s.H / 12 - s.N * s.D * s.H1 * s.H1 * s.H1 / 12
    e = C0_2122 * s.D + s.H1 / 2  # a half-disc's centroid from the axis
    s.II = s.II - (2 * s.N) * (C0_00686 * s.D * s.D * s.D * s.D + (C3_1415926 * s.D * s.D / 8) * e * e)
    s.T1 = (s.H - s.D - s.H1) / 2
    s.T2 = (s.B - s.N * s.D - (s.N - 1) * s.B1) / 2
    s.IT = (s.B - s.T2) * 2 / s.T1 + (s.H - s.T1) * 2 / s.T2
    s.IT = (s.B - s.T2) * 4 * (s.B - s.T2) * (s.H - s.T1) * (s.H - s.T1) / s.IT


def calc_annular(s, texts, decimal_point="."):
    for symbol in ANNULAR_SYMBOLS:
        setattr(s, symbol, text_to_number_or_zero(texts[symbol], decimal_point))

    s.A = (s.R1 + s.R2) * C3_1415926 * (s.R1 - s.R2)
    s.II = (s.R1 * s.R1 + s.R2 * s.R2) * C3_1415926 * (s.R1 * s.R1 - s.R2 * s.R2) / 4
    s.IT = 2 * s.II


FAMILIES = {
    "rect": (RECT_SYMBOLS, calc_rect_t_box),
    "hollow": (HOLLOW_SYMBOLS, calc_hollow_slab),
    "annular": (("R1", "R2"), calc_annular),
}


class RowResult:
    """What the batch tool writes for one row: the three texts, the error
    text, and the stored doubles in hex (empty strings for a failed row)."""

    def __init__(self, texts=("", "", ""), error="", hexes=("", "", ""), store=None):
        self.texts = tuple(texts)
        self.error = error
        self.hexes = tuple(hexes)
        self.store = store


def run_row(family, cells, decimal_point="."):
    """One section on a fresh store: `cells` maps each symbol to its text."""
    calc = FAMILIES[family][1]
    s = Store()
    try:
        calc(s, cells, decimal_point)
    except (Fault, NumberTextError) as failure:
        return RowResult(error=error_box_text(failure.message), store=s)
    results = (s.A, s.II, s.IT)
    return RowResult(tuple(number_to_text(v, decimal_point) for v in results), "",
                     tuple(hex_text(v) for v in results), s)


# --------------------------------------------------------------------------
# Self-test: the worked examples


def g17(x):
    """A double as its 17 significant digits, trailing zeros dropped."""
    text = "%.17g" % as_float(x)
    if "e" not in text and "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


class SelfTest:
    def __init__(self):
        self.failures = []
        self.checks = 0

    def check(self, name, got, want):
        self.checks += 1
        if got != want:
            self.failures.append("%s: got %r, want %r" % (name, got, want))

    def report(self):
        for f in self.failures:
            print("FAIL", f)
        print("%d checks, %d failures" % (self.checks, len(self.failures)))
        return 0 if not self.failures else 1


def rect_texts(values):
    return dict(zip(RECT_SYMBOLS, (str(v) for v in values)))


def run_calc(calc, texts, decimal_point="."):
    s = Store()
    try:
        calc(s, texts, decimal_point)
        return s, None
    except (Fault, NumberTextError) as failure:
        return s, failure


def first_assigned(s, name):
    for n, v in s.history:
        if n == name:
            return v
    return None


def self_test_rect(t):
    # (name, inputs, expected 17-digit values of quantities, expected K values, fault)
    cases = [
        ("T-section", (2, 0.25, 0, 0, 0.5, 0, 1),
         {"A1": "0.5", "A2": "0.5", "A": "1", "YC": "0.8125", "II": "0.14192708333333334",
          "IT": "0.038205745697021481"}, ["0.30708386230468748", "0.228875"], None),
        ("inverted T", (0, 0, 2, 0.25, 0.5, 0, 1),
         {"A": "1", "YC": "0.4375", "II": "0.14192708333333334", "IT": "0.038205745697021481"},
         None, None),
        ("webs alone", (0, 0, 0, 0, 0.5, 0, 1),
         {"A": "0.5", "YC": "0.5", "II": "0.041666666666666664", "IT": "0.028609374999999999"},
         None, None),
        ("box, wider top slab", (3, 0.25, 2, 0.125, 0.5, 0.25, 1.5),
         {"A": "2.125", "YC": "1.088235294117647", "II": "0.85780484068627449", "B0": "1.625",
          "H0": "1.6875", "S0": "29.625", "IT": "1.0188797715585443",
          "IT after step 4": "1.0153035996835442"}, ["0.228875"], None),
        ("box, wider bottom slab", (2, 0.25, 3, 0.125, 0.5, 0.25, 1.5),
         {"A": "2", "YC": "0.94140625", "II": "0.83558146158854174", "B0": "1.625",
          "H0": "1.6875", "S0": "29.625", "IT": "1.0158521353484204"},
         ["0.28085026041666666"], None),
        ("I-section, open", (1, 0.25, 1, 0.25, 0.25, 0, 1.5),
         {"A": "0.875", "YC": "1", "II": "0.45572916666666669", "IT": "0.015768810382105196"},
         None, None),
        ("all zero", (0, 0, 0, 0, 0, 0, 0), {"A": "0"}, None, InvalidOperation),
        ("areas cancel", (1, 1, 0, 0, -1, 0, 1), {"A": "0"}, None, DivisionByZero),
        ("equal slab widths", (2, 0.25, 2, 0.25, 0.5, 0.25, 1.5),
         {"A": "2.125", "II": "0.98177083333333337", "IT": "1.376496010638298",
          "IT after step 4": "1.376496010638298"}, None, None),
        ("webs without height", (1, 0.25, 0, 0, 0.5, 0, 0),
         {"IT": "0.0043882853190104166"}, None, None),
        ("wide rectangle as webs", (0, 0, 0, 0, 2, 0, 0.3), {"IT": "0.016299071077499998"},
         None, None),
        ("wide rectangle as top flange", (2, 0.3, 0, 0, 0, 0, 0), {"IT": "0.016299071077499998"},
         None, None),
        ("negative zero input", ("-0", 0.25, 0, 0, 0.5, 0, 1), {"A": "0.5"}, None, None),
        ("exponent 400", ("1e400", 0, 0, 0, 0, 0, 0), {}, None, Overflow),
    ]
    for name, inputs, want, want_k, fault in cases:
        s, failure = run_calc(calc_rect_t_box, rect_texts(inputs))
        t.check(name + " fault", type(failure) if failure else None, fault)
        for quantity, value in want.items():
            if quantity == "IT after step 4":
                got = first_assigned(s, "IT")
                t.check(name + " " + quantity, got is not None and g17(got), value)
            else:
                t.check(name + " " + quantity, g17(getattr(s, quantity)), value)
        if want_k is not None:
            t.check(name + " K", [g17(k) for _, _, k in s.torsion_k], want_k)

    # The open formula on the wider-top-slab box, which the box test sends to
    # the closed one (B2 != 0): its three rectangle terms summed directly.
    s = Store()
    for sym, v in zip(RECT_SYMBOLS, (3, 0.25, 2, 0.125, 0.5, 0.25, 1.5)):
        setattr(s, sym, text_to_number(str(v)))
    s.BW = s.B11 + s.B2
    it = Ext(0)
    it = to_double(torsion_k(s, s.HS, s.BS) * s.BS * s.HS * s.HS * s.HS + it)
    it = to_double(torsion_k(s, s.BW, s.HF) * s.HF * s.BW * s.BW * s.BW + it)
    it = to_double(torsion_k(s, s.HX, s.BX) * s.BX * s.HX * s.HX * s.HX + it)
    t.check("wider-top-slab box, open formula IT", g17(it), "0.16089046556941031")

    # What survives a failure: the closed formula of an I-section with B2 = 0
    # cannot be reached any more; a box with HS = 0 stops at S0 after A and II.
    s, failure = run_calc(calc_rect_t_box, rect_texts((1, 0, 1, 0.25, 0.25, 0.25, 1.5)))
    t.check("box without top slab thickness fault", type(failure), DivisionByZero)
    t.check("box without top slab thickness: last stored", s.history[-1][0], "H0")
    t.check("box without top slab thickness: S0 unset", "S0" in s.values, False)

    # Webs alone, evaluated in doubles, gives a different last bit.
    global ARITHMETIC
    ARITHMETIC = DOUBLE
    try:
        s, failure = run_calc(calc_rect_t_box, rect_texts((0, 0, 0, 0, 0.5, 0, 1)))
    finally:
        ARITHMETIC = EXTENDED
    t.check("webs alone in doubles IT", g17(s.IT), "0.028609375000000003")

    # Conversion failures: the first bad text in input order, nothing after it.
    texts = rect_texts((2, 0.25, 0, 0, 0.5, 0, 1))
    texts["BS"] = "x"
    texts["HF"] = "y"
    s, failure = run_calc(calc_rect_t_box, texts)
    t.check("first bad text", failure.message, "'x' is not a valid floating point value")
    texts = rect_texts((2, 0.25, 0, 0, 0.5, 0, 1))
    texts["HF"] = ""
    s, failure = run_calc(calc_rect_t_box, texts)
    t.check("empty box", error_box_text(failure.message), "'' is not a valid floating point value.")
    t.check("empty box: B2 stored", "B2" in s.values and "HF" not in s.values, True)


def self_test_hollow(t):
    keys = HOLLOW_SYMBOLS
    cases = [
        ("slab", ("1", "0.5", "0.3", "0.1", "0.1", "2"),
         {"T1": "0.05", "T2": "0.15", "A": "0.298628333", "II": "0.0083180792713958",
          "IT": "0.014630625"}, None),
        ("slab 2", ("0.99", "0.6", "0.38", "0.08", "0.12", "2"),
         {"A": "0.30637701428", "II": "0.0139144470110346", "IT": "0.0213599263400169"}, None),
        ("one void", ("1", "0.5", "0.3", "0.1", "0.1", "1"),
         {"T2": "0.35", "A": "0.3993141665", "II": "0.00936737296903123", "IT": "0.011977875"},
         None),
        ("one void, B1 5", ("1", "0.5", "0.3", "0.1", "5", "1"),
         {"T2": "0.35", "A": "0.3993141665", "II": "0.00936737296903123", "IT": "0.011977875"},
         None),
        ("solid", ("1", "1", "", "", "", "0"),
         {"A": "1", "II": "0.0833333333333333", "IT": "0.0625"}, None),
        ("fractional count", ("1", "0.5", "0.3", "0.1", "0.1", "2.5"),
         {"A": "0.24828541625"}, None),
        ("all empty", ("", "", "", "", "", ""), {"A": "0", "II": "0", "T1": "0", "T2": "0"},
         InvalidOperation),
        ("T1 zero", ("1", "0.75", "0.5", "0.25", "0.1", "1"), {"A": "0.4286504625"},
         DivisionByZero),
        ("T2 zero", ("1", "0.5", "0.375", "0.0625", "0.25", "2"), {"T1": "0.03125", "T2": "0"},
         DivisionByZero),
        ("near zero T1", ("1", "0.5", "0.4", "0.1", "0.1", "1"),
         {"T1": "-1.38777878078145E-17", "IT": "-4.85722573273506E-18"}, None),
        ("1E200", ("1E200", "1E200", "", "", "", "1"), {}, Overflow),
    ]
    for name, inputs, want, fault in cases:
        s, failure = run_calc(calc_hollow_slab, dict(zip(keys, inputs)))
        t.check("hollow " + name + " fault", type(failure) if failure else None, fault)
        for quantity, value in want.items():
            t.check("hollow %s %s" % (name, quantity), number_to_text(getattr(s, quantity)), value)
    s, failure = run_calc(calc_hollow_slab, dict(zip(keys, ("1", "0.75", "0.5", "0.25", "0.1", "1"))))
    t.check("hollow T1 zero: II stored, IT not", ("II" in s.values, "IT" in s.values), (True, False))


def self_test_annular(t):
    cases = [
        ("ring", "0.5", "0.3", ("0.502654816", "0.04272565936", "0.08545131872"), None),
        ("disc", "0.5", "", ("0.78539815", "0.049087384375", "0.09817476875"), None),
        ("empty", "", "", ("0", "0", "0"), None),
        ("equal", "0.4", "0.4", ("0", "0", "0"), None),
        ("inverted", "0.3", "0.5", ("-0.502654816", "-0.04272565936", "-0.08545131872"), None),
        ("negative radius", "-0.5", "0.3", ("0.502654816", "0.04272565936", "0.08545131872"),
         None),
        ("1E77", "1E77", "", (None, None, "1.5707963E308"), None),
        ("1.1E77", "1.1E77", "", ("3.801327046E154", "1.149901431415E308", None), Overflow),
        ("1E200", "1E200", "", (None, None, None), Overflow),
    ]
    for name, r1, r2, want, fault in cases:
        s, failure = run_calc(calc_annular, {"R1": r1, "R2": r2})
        t.check("annular " + name + " fault", type(failure) if failure else None, fault)
        for quantity, value in zip(("A", "II", "IT"), want):
            if value is not None:
                t.check("annular %s %s" % (name, quantity), number_to_text(getattr(s, quantity)), value)
    s, failure = run_calc(calc_annular, {"R1": "1E200", "R2": ""})
    t.check("annular 1E200: nothing but the inputs stored", [n for n, _ in s.history], ["R2", "R1"])


def stored(text, decimal_point="."):
    return as_float(to_double(text_to_number(text, decimal_point)))


def self_test_texts(t):
    values = [
        (["12.5", " 12.5 ", "+12.5"], 12.5),
        (["007"], 7.0),
        ([".5"], 0.5),
        (["5."], 5.0),
        ([".", ".e5"], 0.0),
        (["1e3", "1E+3", "1e0003"], 1000.0),
        (["2.5e-3"], 0.0025),
        (["1e", "1E+", "1e-"], 1.0),
        (["1e308"], 1e308),
        (["1e-400", "1e-4999"], 0.0),
    ]
    for texts, value in values:
        for text in texts:
            got = stored(text)
            t.check("text %r" % text, (got, str(got)), (value, str(value)))
    for text in ["-0", "-."]:
        got = stored(text)
        t.check("text %r negative zero" % text, str(got), "-0.0")
    for text in ["1e400", "1e0500", "1e4932"]:
        x = text_to_number(text)
        try:
            to_double(x)
            t.check("text %r overflows when stored" % text, "stored", "Overflow")
        except Overflow:
            t.check("text %r overflows when stored" % text, "Overflow", "Overflow")
    for text in ["", " ", "+", "-", "e5", "- 5", "1 000", "1,5", "1.5.2", "0x10", "INF", "NAN",
                 "1e5000", "1e4999", "2e4932", "\t1", "\uff11"]:
        try:
            text_to_number(text)
            t.check("text %r invalid" % text, "accepted", "NumberTextError")
        except NumberTextError as e:
            t.check("text %r invalid" % text, e.message,
                    "'" + text + "' is not a valid floating point value")
    t.check("decimal comma", stored("1,5", ","), 1.5)
    try:
        text_to_number("1.5", ",")
        t.check("decimal comma rejects point", "accepted", "NumberTextError")
    except NumberTextError:
        t.check("decimal comma rejects point", "NumberTextError", "NumberTextError")
    t.check("percent taken literally", NumberTextError("%s%d").message,
            "'%s%d' is not a valid floating point value")
    t.check("or-zero of empty", as_float(text_to_number_or_zero("")), 0.0)
    t.check("or-zero of blank", _raises(lambda: text_to_number_or_zero(" ")), True)

    shown = [
        (0.0, "0"), (-0.0, "0"), (1.0, "1"), (-2.5, "-2.5"), (250.0, "250"), (0.1, "0.1"),
        (0.1 + 0.2, "0.3"), (1 / 3, "0.333333333333333"), (2 / 3, "0.666666666666667"),
        (0.15, "0.15"), (123456.78901234567, "123456.789012346"),
        (123456789012345.0, "123456789012345"), (99999999999999.984375, "100000000000000"),
        (999999999999999.875, "1E15"), (1e15, "1E15"), (1234567890123456.0, "1.23456789012346E15"),
        (9007199254740992.0, "9.00719925474099E15"), (1e21, "1E21"), (1e100, "1E100"),
        (0.001, "0.001"), (0.0001, "0.0001"), (0.00012345, "0.00012345"),
        (-0.000123, "-0.000123"), (9.999999999999999e-5, "0.0001"), (9.5e-5, "9.5E-5"),
        (1e-5, "1E-5"), (1.5e-7, "1.5E-7"), (1.7976931348623157e308, "1.79769313486232E308"),
        (4.9406564584124654e-324, "4.94065645841247E-324"),
        (207408288164816.5, "207408288164817"), (40341792.30792965, "40341792.3079297"),
    ]
    for value, text in shown:
        t.check("shown %r" % value, number_to_text(from_float(value)), text)
    t.check("shown 0.5 with comma", number_to_text(from_float(0.5), ","), "0,5")
    # The y of 0.15 and of 40341792.30792965 as the worked examples give them.
    t.check("y of 0.15", round_to_integer(bring_to_scale(from_float(0.15), 18)), 149999999999999994)
    x = from_float(40341792.30792965)
    t.check("exact 40341792.30792965", x.q, Fraction("40341792.30792964994907379150390625"))
    scaled = bring_to_scale(x, 10)
    t.check("scaled 40341792.30792965", scaled.q, Fraction(806835846158592999, 2))
    t.check("y of 40341792.30792965", round_to_integer(scaled), 403417923079296500)
    t.check("hex 0.1", hex_text(from_float(0.1)), "0x1.999999999999ap-4")
    t.check("hex 1", hex_text(from_float(1.0)), "0x1p+0")
    t.check("hex -0", hex_text(from_float(-0.0)), "-0x0p+0")
    t.check("hex min subnormal", hex_text(from_float(5e-324)), "0x0.0000000000001p-1022")
    t.check("hex 2^-1030", hex_text(from_float(2.0 ** -1030)), "0x0.01p-1022")
    t.check("hex max", hex_text(from_float(1.7976931348623157e308)), "0x1.fffffffffffffp+1023")
    t.check("error box period", error_box_text("Floating point overflow"), "Floating point overflow.")


def _raises(f):
    try:
        f()
        return False
    except NumberTextError:
        return True


def self_test_formats(t):
    # The tables: the entries up to 10^27 are exact, the others rounded.
    t.check("10^27 exact", SMALL_POWERS[27].q, Fraction(10 ** 27))
    t.check("10^28 rounded", SMALL_POWERS[28].q != 10 ** 28, True)
    t.check("largest extended", float(EXTENDED.max_value / Fraction(10) ** 4932) > 1.18, True)
    t.check("0.63 is not the double", C0_63.q != Fraction(0.63), True)
    # Rounding: ties to even at 2^64, overflow beyond the largest double.
    t.check("tie to even", round_to(Fraction(2 ** 64 + 1), EXTENDED), Fraction(2 ** 64))
    t.check("tie to odd up", round_to(Fraction(2 ** 64 + 3), EXTENDED), Fraction(2 ** 64 + 4))
    t.check("double overflow", _faults(lambda: to_double(Ext(DOUBLE.max_value * 2))), Overflow)
    t.check("just below double overflow",
            to_double(Ext(DOUBLE.max_value + Fraction(2) ** 969)).q, DOUBLE.max_value)
    t.check("subnormal tie to zero", to_double(Ext(Fraction(1, 2 ** 1075))).q, 0)
    t.check("underflow keeps sign", to_double(Ext(Fraction(-1, 2 ** 1076))).negative, True)
    t.check("extended subnormal", mul(Ext(Fraction(1, 2 ** 16440)), Ext(Fraction(1, 32)), EXTENDED).q,
            Fraction(1, 2 ** 16445))
    t.check("exact cancellation is +0", (Ext(1) - Ext(1)).negative, False)
    t.check("-0 + -0 is -0", (Ext(0, True) + Ext(0, True)).negative, True)
    t.check("0/0", _faults(lambda: Ext(0) / Ext(0, True)), InvalidOperation)
    t.check("1/-0", _faults(lambda: Ext(1) / Ext(0, True)), DivisionByZero)
    # One unit in the last place: the spacing halves just below a power of two.
    t.check("next above 1", next_value(Ext(1), 1).q, 1 + Fraction(1, 2 ** 63))
    t.check("next below 1", next_value(Ext(1), -1).q, 1 - Fraction(1, 2 ** 64))
    t.check("next above -1", next_value(Ext(-1), 1).q, -1 + Fraction(1, 2 ** 64))
    t.check("next below 3", next_value(Ext(3), -1).q, 3 - Fraction(1, 2 ** 62))
    t.check("next above 0", next_value(Ext(0), 1).q, Fraction(1, 2 ** 16445))
    t.check("next below 0", next_value(Ext(0), -1).q, -Fraction(1, 2 ** 16445))
    t.check("next above 1 in double", next_value(Ext(1), 1, DOUBLE).q, 1 + Fraction(1, 2 ** 52))


def _faults(f):
    try:
        f()
        return None
    except Fault as fault:
        return type(fault)


def self_test():
    t = SelfTest()
    self_test_formats(t)
    self_test_texts(t)
    self_test_rect(t)
    self_test_hollow(t)
    self_test_annular(t)
    return t.report()


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    print("usage: section_model.py --self-test", file=sys.stderr)
    sys.exit(2)
