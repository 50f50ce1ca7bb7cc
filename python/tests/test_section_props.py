"""section_props against the batch tool: the same bytes, the same messages."""

import math
import random
import struct
import threading

import numpy
import pandas
import pytest

import section_props
from conftest import EXAMPLES
from generate import sections


def read_texts(path):
    """A CSV file as a DataFrame of its texts, cell for cell."""
    return pandas.read_csv(path, dtype=str, keep_default_na=False)


@pytest.mark.parametrize("sheet", [False, True], ids=["legacy", "sheet"])
@pytest.mark.parametrize("example", ["sections", "hollow-slabs", "rings"])
def test_examples_give_the_tools_bytes(tool, example, sheet):
    path = EXAMPLES / f"{example}.csv"
    options = ["--sheet"] if sheet else []
    got = section_props.to_csv(section_props.table(read_texts(path), sheet=sheet, as_text=True))
    assert got == tool(path, *options)


@pytest.mark.parametrize("rows, sheet", [(5000, False), (60, True)], ids=["legacy", "sheet"])
def test_a_frame_of_floats_gives_the_tools_bytes_for_its_csv(tool, tmp_path, rows, sheet):
    # Floats, NaN (an empty cell), negative heights: the tool reads the CSV
    # that pandas writes of the frame; the module gets the frame itself.
    frame = sections(rows, seed=7)
    path = tmp_path / "sections.csv"
    frame.to_csv(path, index=False)
    options = ["--sheet"] if sheet else []
    got = section_props.to_csv(section_props.table(frame, sheet=sheet, as_text=True))
    assert got == tool(path, *options)


def test_integer_and_text_columns_give_the_tools_bytes(tool, tmp_path):
    frame = pandas.DataFrame({
        "B": [1.0, 1.2, 1.0, 2.0], "H": [0.5, 0.4, 0.5, 0.5], "D": [0.3, 0.25, 0.3, 0.3],
        "H1": [0.1, numpy.nan, 0.1, 0.1], "B1": [0.1, 0.05, 0.1, 0.1],
        "N": numpy.array([2, 4, 0, 12], dtype=numpy.int64),
        "note": ["a, quoted", 'say "hi"', "", "x\ny"],
        # pandas' own types with a missing value: an empty cell.
        "count": pandas.array([1, None, 3, 4], dtype="Int64"),
        "weight": pandas.array([0.5, 1.25, None, 2.0], dtype="Float64"),
        "checked": [True, False, True, False],
    })
    path = tmp_path / "slabs.csv"
    frame.to_csv(path, index=False)
    assert section_props.to_csv(section_props.table(frame, as_text=True)) == tool(path)


def test_every_number_is_the_float_of_the_tools_text():
    frame = pandas.concat([sections(300, seed=3), read_texts(EXAMPLES / "sections.csv")], ignore_index=True)
    numbers = section_props.table(frame, sheet=True)
    texts = section_props.table(frame, sheet=True, as_text=True)
    for name in ["A", "II", "IT", *section_props.SHEET_COLUMNS]:
        for value, text in zip(numbers[name], texts[name]):
            if text == "":
                assert math.isnan(value), name
            else:
                assert struct.pack("<d", value) == struct.pack("<d", float(text)), (name, text)
    for name in ["A", "II", "IT"]:
        assert list(numbers[name + "_text"]) == list(texts[name])
    for name in ["error", "sheet_error"]:
        assert list(numbers[name]) == list(texts[name])
    # The input columns are the caller's own, unchanged.
    pandas.testing.assert_frame_equal(numbers[list(frame.columns)], frame)


def random_doubles(count, seed):
    rng = random.Random(seed)
    values = []
    while len(values) < count:
        (value,) = struct.unpack("<d", rng.getrandbits(64).to_bytes(8, "little"))
        if not math.isnan(value):
            values.append(value)
    return values


EDGE_FLOATS = [0.0, -0.0, 1.0, 0.1, 1e15, 1e16, 123456789012345678.0, 1e-4, 1e-5, 0.00012345, 5e-324,
               2.2250738585072014e-308, 1.7976931348623157e308, 2.5, 100000.0, 1e22, float("inf"), float("-inf"),
               0.1 + 0.2, 999999999999999.0, 99999999999999.9, 0.30000000000000004, 1e-08, 1.5e-08, 12345.678901234,
               123456789.87654321, 2.0 ** 53, 2.0 ** 52 + 0.5]


def test_a_float_becomes_the_text_that_pandas_writes(tool, tmp_path):
    # The cell texts that the tool echoes are those of DataFrame.to_csv
    # (Python's repr), for doubles of every magnitude.
    rng = random.Random(13)
    decimals = [round(rng.uniform(-10.0 ** e, 10.0 ** e), k) for e in range(-6, 17) for k in range(0, 12)
                for _ in range(40)]
    values = EDGE_FLOATS + random_doubles(20000, seed=11) + decimals
    frame = pandas.DataFrame({"R1": values, "R2": values})
    path = tmp_path / "rings.csv"
    frame.to_csv(path, index=False)
    got = section_props.table(frame, as_text=True)
    assert list(got["R1"]) == [repr(value) for value in values]
    assert section_props.to_csv(got) == tool(path)


# The ring R1 = 0.5, R2 = 0.3: A and IT from the window's texts
# 0.502654816 and 0.08545131872, J from the shortest text 0.08545132017763749.
RING = {name: float.fromhex(bits) for name, bits in
        {"A": "0x1.015bf8d7cb362p-1", "IT": "0x1.5e0233b4d6ed8p-4", "J": "0x1.5e02341901f52p-4"}.items()}


@pytest.mark.parametrize("section, dimensions, texts", [
    ("ring", {"R1": 0.5, "R2": 0.3}, {"A_text": "0.502654816", "II_text": "0.04272565936", "IT_text": "0.08545131872"}),
    ("ring", {"R1": "0.5", "R2": "0.3"}, {"A_text": "0.502654816", "II_text": "0.04272565936", "IT_text": "0.08545131872"}),
    ("rect", {"BS": 2, "HS": 0.25, "BX": 0, "HX": 0, "B11": 0.5, "B2": 0, "HF": 1},
     {"A_text": "1", "II_text": "0.141927083333333", "IT_text": "0.0382057456970215"}),
    ("slab", {"B": 1, "H": 0.5, "D": 0.3, "H1": 0.1, "B1": 0.1, "N": 2}, {}),
], ids=["ring", "ring as texts", "T-beam", "slab"])
def test_sheet_of_one_section_is_its_row(section, dimensions, texts):
    got = section_props.sheet(section, **dimensions)
    assert list(got) == ["A", "II", "IT", *section_props.SHEET_COLUMNS, "A_text", "II_text", "IT_text"]
    row = section_props.table(pandas.DataFrame({k: [v] for k, v in dimensions.items()}), sheet=True).iloc[0]
    for name, value in got.items():
        # An empty column (the solver gave none) is NaN in both.
        assert value == row[name] or (value != value and row[name] != row[name]), name
    for name, text in texts.items():
        assert got[name] == text
    if section == "ring" and dimensions["R1"] == 0.5:
        assert (got["A"], got["IT"], got["J"]) == (RING["A"], RING["IT"], RING["J"])


@pytest.mark.parametrize("section, dimensions, error, message", [
    ("rect", {"BS": 2}, ValueError, "'' is not a valid floating point value."),
    ("ring", {"R1": "abc"}, ValueError, "'abc' is not a valid floating point value."),
    ("ring", {"R1": 0.3, "R2": 0.5}, ValueError, "the inner radius is not less than the outer: R2 = 0.5 m > R1 = 0.3 m"),
    ("ring", {"R1": 0}, ValueError, "the section has no material: R1 = 0"),
    ("slab", {"B": 1, "H": 0.5, "D": 0.6, "H1": 0.1, "B1": 0.1, "N": 2}, ValueError,
     "the voids break through the faces: D + H1 = 0.7 m > H = 0.5 m"),
    ("rect", {"BS": 1e300, "HS": 1e300, "BX": 0, "HX": 0, "B11": 1e300, "B2": 0, "HF": 1e300}, ValueError,
     "Floating point overflow."),
    ("rect", {"BS": 2, "HS": 0.25, "BX": 0, "HX": 0, "B11": 0.5, "B2": 0, "HF": 1, "cells": "x"}, ValueError,
     "cells: 'x' is not a valid floating point value"),
    ("ring", {"R1": 1, "nu": 0.5}, ValueError,
     "nu: '0.5' is outside -1 < nu < 0.5 (Poisson's ratio of an isotropic material)"),
    ("ring", {"R1": 1, "nu": "0,3"}, ValueError, "nu: '0,3' is not a valid floating point value"),
    ("ring", {"R": 1}, TypeError, "sheet(): 'ring' has no input 'R'; its inputs are R1, R2"),
    ("tube", {}, NotImplementedError, "no family 'tube' (rect, slab or ring); reading a section file is not available yet"),
], ids=["empty box", "not a number", "inner above outer", "no material", "voids through", "overflow", "cells",
        "nu outside", "nu no number", "unknown input", "unknown family"])
def test_a_bad_section_raises_the_programs_message(section, dimensions, error, message):
    with pytest.raises(error) as raised:
        section_props.sheet(section, **dimensions)
    assert str(raised.value) == message


@pytest.mark.parametrize("columns, message", [
    (["BS", "R1"], "the header names no family's full set of input columns: BS,HS,BX,HX,B11,B2,HF "
                   "(rectangular/T/box section), B,H,D,H1,B1,N (hollow-core slab) or R1,R2 (annular section); "
                   "the annular section lacks R2"),
    (["R1", "R2", "B", "H", "D", "H1", "B1", "N"],
     "the header names the input columns of more than one family (B,H,D,H1,B1,N and R1,R2); a table holds one family"),
    (["R1", "R2", "R1"], "the header names R1 twice (columns 1 and 3)"),
], ids=["no family", "two families", "a column twice"])
def test_columns_that_name_no_single_family_raise_the_tools_message(columns, message):
    frame = pandas.DataFrame([[1.0] * len(columns)], columns=columns)
    with pytest.raises(ValueError) as raised:
        section_props.table(frame)
    assert str(raised.value) == message


def test_a_table_keeps_its_index_its_columns_and_their_names():
    data = {"A": numpy.array(["first", "second"], dtype=object), "R1": numpy.array([1.0, 2.0]),
            "R2": numpy.array([0.5, numpy.nan])}
    frame = pandas.DataFrame(data, index=[10, 20])
    got = section_props.table(frame)
    assert list(got.columns) == ["A", "R1", "R2", "A", "II", "IT", "error", "A_text", "II_text", "IT_text"]
    assert list(got.index) == [10, 20]
    assert list(got.iloc[:, 0]) == ["first", "second"]
    assert list(got["A_text"]) == ["2.35619445", "12.5663704"]
    # A mapping of arrays is a table too.
    pandas.testing.assert_frame_equal(section_props.table(data), got.reset_index(drop=True))


def test_poissons_ratio_by_keyword_and_by_column():
    frame = pandas.DataFrame({"R1": [1.0] * 4, "R2": [0.5] * 4, "nu": [numpy.nan, 0.3, 0.5, -1.0]})
    got = section_props.table(frame, sheet=True, nu=0.1, jobs=2)
    outside = " is outside -1 < nu < 0.5 (Poisson's ratio of an isotropic material)"
    assert list(got["sheet_error"]) == ["", "", "nu: '0.5'" + outside, "nu: '-1.0'" + outside]
    assert got["A_exact"].isna().tolist() == [False, False, True, True]
    # A row's own beats the keyword; a missing one is the keyword's.
    ring = pandas.DataFrame({"R1": [1.0], "R2": [0.5]})
    for row, nu in [(0, 0.1), (1, 0.3)]:
        alone = section_props.table(ring, sheet=True, nu=nu, as_text=True).iloc[0]
        texts = section_props.table(frame, sheet=True, nu=0.1, as_text=True).iloc[row]
        assert list(texts[list(section_props.SHEET_COLUMNS)]) == list(alone[list(section_props.SHEET_COLUMNS)])
    assert section_props.sheet("ring", R1=1, R2=0.5, nu=0.3)["A_exact"] == got["A_exact"][1]
    for nu, message in [(0.5, "nu: '0.5'" + outside), ("x", "nu: 'x' is not a valid floating point value"),
                        (float("nan"), "nu: 'nan' is not a valid floating point value")]:
        with pytest.raises(ValueError) as raised:
            section_props.table(ring, sheet=True, nu=nu)
        assert str(raised.value) == message


def test_an_empty_table_has_the_tools_columns():
    got = section_props.table(pandas.DataFrame({"R1": [], "R2": []}), sheet=True, as_text=True)
    assert len(got) == 0
    assert list(got.columns) == ["R1", "R2", "A", "II", "IT", *section_props.SHEET_COLUMNS, "error", "sheet_error"]
    assert section_props.to_csv(got) == b"R1,R2,A,II,IT," + ",".join(section_props.SHEET_COLUMNS).encode() + \
        b",error,sheet_error\r\n"


def test_the_same_table_on_any_number_of_threads():
    frame = sections(20000, seed=5)
    one = section_props.table(frame, jobs=1, as_text=True)
    for jobs in (2, 7, 16):
        pandas.testing.assert_frame_equal(section_props.table(frame, jobs=jobs, as_text=True), one)
    small = frame.head(24)
    pandas.testing.assert_frame_equal(section_props.table(small, sheet=True, jobs=4),
                                      section_props.table(small, sheet=True, jobs=1))


@pytest.mark.parametrize("call, error", [
    (lambda: section_props.table(pandas.DataFrame({"R1": [1.0], "R2": [0.5]}), jobs=0), ValueError),
    (lambda: section_props.table([1, 2]), TypeError),
    (lambda: section_props.to_csv(section_props.table(pandas.DataFrame({"R1": [1.0], "R2": [0.5]}))), TypeError),
], ids=["no threads", "not a table", "to_csv of floats"])
def test_misuse_raises(call, error):
    with pytest.raises(error):
        call()


def test_the_gil_is_released_while_the_rows_are_computed():
    # Sheets take milliseconds a row: while they are computed, this thread
    # goes on running Python. Held, the GIL would stop it for the whole
    # computation; released, for a switch interval (5 ms) at a time.
    import time

    frame = sections(60, seed=9)
    worker = threading.Thread(target=section_props.table, args=(frame,), kwargs={"sheet": True, "jobs": 1})
    start = last = time.perf_counter()
    longest = 0.0
    worker.start()
    while worker.is_alive():
        now = time.perf_counter()
        longest = max(longest, now - last)
        last = now
    worker.join()
    assert longest < 0.25 * (last - start)


def test_the_package_is_the_installed_one():
    # Not python/src: the tests hold the wheel as installed.
    import sys

    assert section_props.__file__.startswith(sys.prefix)
    assert "site-packages" in section_props.__file__


def test_the_examples_in_the_docstrings_hold():
    import doctest

    failures, tried = doctest.testmod(section_props)
    assert tried > 0 and failures == 0


def test_the_package_carries_its_type_hints():
    import importlib.resources

    files = importlib.resources.files("section_props")
    assert files.joinpath("py.typed").is_file()
    assert "def table(" in files.joinpath("__init__.pyi").read_text()
