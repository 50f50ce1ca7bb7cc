"""The cross-section properties of the batch tool ``section-props``, in Python.

Three calls, each forwarding to the batch tool's own C++ code in the process
(no subprocess, no rule of this module's own):

``sheet("rect", BS=2, HS=0.25, BX=0, HX=0, B11=0.5, B2=0, HF=1)``
    One section: a dict of the batch tool's result columns with ``--sheet``
    (``A``, ``II``, ``IT``, ``A_exact`` ... ``As_error``) as floats, and the
    window's texts of the legacy results as ``A_text``, ``II_text``,
    ``IT_text``. A section that cannot be computed raises ValueError with the
    program's message.

``table(df, sheet=True)``
    A table (a pandas DataFrame, or a mapping of column names to NumPy
    arrays) with the batch tool's input columns: a DataFrame of its output
    columns, computed on every core with the GIL released. Bad rows get the
    batch tool's ``error`` (and ``sheet_error``) texts.

``to_csv(table(df, as_text=True))``
    The bytes that ``section-props`` writes for the same table.

How a cell becomes the text that the batch tool reads: a string is taken as
it is; a float as Python's ``str`` writes it (the shortest text that reads
back to the same double: what ``DataFrame.to_csv`` writes); an integer in
decimal; a missing value (NaN, None, ``pd.NA``) as an empty cell. So a
DataFrame gives the results that ``section-props`` gives for the CSV file that
``df.to_csv(index=False)`` writes.
"""

from __future__ import annotations

import math
import os
from collections.abc import Mapping
from typing import Any

from . import _core

__all__ = ["FAMILIES", "SHEET_COLUMNS", "sheet", "table", "to_csv"]

#: Each family's name and its input columns, in the order of its boxes.
FAMILIES: dict[str, tuple[str, ...]] = {name: tuple(symbols) for name, symbols in _core.families().items()}

#: The property sheet's columns, in the batch tool's order (after IT).
SHEET_COLUMNS: tuple[str, ...] = tuple(_core.sheet_columns())


def _default_jobs() -> int:
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except AttributeError:  # not Linux
        return max(1, os.cpu_count() or 1)


def _is_missing(value: Any) -> bool:
    if value is None:
        return True
    if isinstance(value, float):
        return math.isnan(value)
    try:
        import pandas

        return bool(pandas.isna(value)) if pandas.api.types.is_scalar(value) else False
    except ImportError:
        return False


def _cell_text(value: Any) -> str:
    """The text of one cell as the batch tool gets it (see the module's help)."""
    if isinstance(value, str):
        return value
    if _is_missing(value):
        return ""
    return str(value)


def _column(values: Any) -> Any:
    """A column for the C++ side: a float64 or int64 array, or an array of str."""
    import numpy
    import pandas

    array = numpy.asarray(values)
    if array.ndim != 1:
        raise ValueError("a column is one-dimensional")
    if array.dtype.kind == "f" and array.dtype.itemsize == 8:
        return numpy.ascontiguousarray(array, dtype=numpy.float64)
    if array.dtype.kind == "i" or (array.dtype.kind == "u" and (array.size == 0 or array.max() < 2**63)):
        return numpy.ascontiguousarray(array, dtype=numpy.int64)
    if array.dtype.kind == "O" and pandas.api.types.infer_dtype(array, skipna=False) in ("string", "empty"):
        return array
    texts = numpy.empty(len(array), dtype=object)
    texts[:] = [_cell_text(value) for value in array]
    return texts


def _frame(data: Any) -> Any:
    import pandas

    if isinstance(data, pandas.DataFrame):
        return data
    if isinstance(data, Mapping):
        return pandas.DataFrame({name: list(values) if isinstance(values, (list, tuple)) else values
                                 for name, values in data.items()})
    raise TypeError(f"table() takes a pandas DataFrame or a mapping of column names to arrays, not {type(data).__name__}")


def _nu_text(nu: Any) -> str:
    """Poisson's ratio as the batch tool's --nu gets it: None is its default."""
    if nu is None:
        return ""
    return nu if isinstance(nu, str) else str(nu)


def table(data: Any, sheet: bool = False, *, as_text: bool = False, jobs: int | None = None,
          nu: Any = None) -> Any:
    """The batch tool ``section-props`` (``--sheet`` with ``sheet=True``) over a table.

    ``data``: a pandas DataFrame, or a mapping of column names to arrays of
    equal length, whose columns name one family's inputs by symbol
    (``BS, HS, BX, HX, B11, B2, HF``; ``B, H, D, H1, B1, N``; or ``R1, R2``),
    in any order; other columns (a section's name, say) are carried through,
    a column ``cells`` gives a box's cells to the sheet, and a column ``nu``
    a row's own Poisson's ratio (a missing value: ``nu``'s).

    ``nu``: Poisson's ratio for the shear areas ``Asy``, ``Asz``, as
    ``--nu`` (default 0.2), above -1 and below 0.5; one that is none raises
    ValueError ("nu: '0.5' is outside -1 < nu < 0.5 ..."). A row whose column
    ``nu`` is none gets no sheet, and ``sheet_error`` says why.

    Returns a DataFrame with the index of ``data`` and the batch tool's
    columns, in its order: the input columns, ``A``, ``II``, ``IT``, with
    ``sheet=True`` the sheet's (SHEET_COLUMNS), ``error``, with ``sheet=True``
    ``sheet_error``. Without ``as_text`` the input columns are those of
    ``data`` unchanged, every result column holds the float that the batch
    tool's text reads as (NaN where its cell is empty: a failed row), the
    error columns hold the batch tool's texts ("" for a row without fault),
    and ``A_text``, ``II_text``, ``IT_text`` come last, the window's texts of
    the legacy results. With ``as_text=True`` every column holds the batch
    tool's texts, input columns included, and nothing more: ``to_csv`` writes
    them as its bytes.

    The rows are computed on ``jobs`` threads (default: every core this
    process may run on), with the GIL released. A header that names no
    family's full set of inputs, or more than one, raises ValueError with
    the batch tool's message; a row that cannot be computed does not raise:
    its result cells are empty (NaN) and ``error`` says why.
    """
    frame = _frame(data)
    if jobs is None:
        jobs = _default_jobs()
    names = [str(name) for name in frame.columns]
    columns = [_column(frame.iloc[:, k]) for k in range(len(names))]
    result = _core.run(names, columns, bool(sheet), bool(as_text), int(jobs), _nu_text(nu))

    import pandas

    # Each block is one of pandas' own (its columns' values side by side),
    # so that the frame is put together without copying them again.
    text_names, texts = result["texts"]
    text_frame = pandas.DataFrame(texts.T, index=frame.index, columns=text_names, copy=False)
    if as_text:
        return text_frame
    number_names, numbers = result["numbers"]
    number_frame = pandas.DataFrame(numbers.T, index=frame.index, columns=number_names, copy=False)
    return pandas.concat([frame, number_frame, text_frame], axis=1, copy=False)


def to_csv(frame: Any, path: str | os.PathLike[str] | None = None) -> bytes | None:
    """The bytes that ``section-props`` writes for a table of texts.

    ``frame``: a DataFrame of texts, as ``table(..., as_text=True)`` returns
    it (or several concatenated, as Dask's partitions are). The header, then
    each row, every cell written as the batch tool writes it (in quotes where
    CSV needs them), every line ended by CRLF. Returns the bytes, or writes
    them to ``path`` and returns None. Raises TypeError for a cell that is
    no str (a float could not say which of the texts that read as it the
    batch tool wrote).
    """
    import pandas

    names = [str(name) for name in frame.columns]
    columns: list[list[str]] = []
    for k, name in enumerate(names):
        cells = frame.iloc[:, k].tolist()
        if pandas.api.types.infer_dtype(cells, skipna=False) not in ("string", "empty"):
            row, cell = next((row, cell) for row, cell in enumerate(cells) if not isinstance(cell, str))
            raise TypeError(f"to_csv writes texts (table(..., as_text=True)); column {name!r} row {row} "
                            f"holds {type(cell).__name__} {cell!r}")
        columns.append(cells)
    data = _core.write_csv(names, columns)
    if path is None:
        return data
    with open(path, "wb") as file:
        file.write(data)
    return None


def _sheet_of_file(path: str | os.PathLike[str]) -> dict[str, float | str]:
    """The sheet of the section that a section file draws.

    The hook of the section files' reader: the C++ side gains
    ``_core.sheet_of_file(path)``, which reads the file (a message naming
    the file, line and vertex where it is bad, raised as ValueError) and
    returns the dict that sheet() returns for a family, without the legacy
    columns, which a drawing from a file has not. Until then a name that is
    no family is refused.
    """
    reader = getattr(_core, "sheet_of_file", None)
    if reader is None:
        raise NotImplementedError(f"no family {os.fspath(path)!r} (rect, slab or ring); "
                                  "reading a section file is not available yet")
    return reader(os.fspath(path))


def sheet(section: str | os.PathLike[str], /, cells: Any = None, nu: Any = None,
          **dimensions: Any) -> dict[str, float | str]:
    """The property sheet of one section, as ``section-props --sheet`` computes its row.

    ``section``: the family, ``"rect"`` (rectangular, T or box: BS, HS, BX,
    HX, B11, B2, HF), ``"slab"`` (hollow-core slab: B, H, D, H1, B1, N) or
    ``"ring"`` (annular: R1, R2), or a section file's path (the hook of its
    reader: until that comes, NotImplementedError); ``dimensions``: its inputs by symbol, in
    metres, as numbers or as the texts one would type (a missing one is an
    empty box, which the family's rule reads: an error for ``"rect"``, 0 for
    the others); ``cells``: the cells of a box (``"rect"``), as the column
    ``cells`` of the batch tool; ``nu``: Poisson's ratio for the shear areas
    (default 0.2), as its column ``nu``.

    Returns ``{"A": ..., "II": ..., "IT": ..., "A_exact": ..., ...,
    "As_error": ..., "A_text": ..., "II_text": ..., "IT_text": ...}``: the
    floats of the batch tool's texts, bit for bit, and the window's texts of
    the legacy results.

    Raises ValueError with the program's message when the row has an error
    or a sheet_error (a text that is not a number, an arithmetic fault, a
    section that cannot be drawn or solved), TypeError for a symbol the
    family does not have.

    >>> s = sheet("ring", R1=0.5, R2=0.3)
    >>> s["A_text"], s["IT_text"]
    ('0.502654816', '0.08545131872')
    """
    if isinstance(section, str) and section in FAMILIES:
        symbols = FAMILIES[section]
    elif isinstance(section, (str, os.PathLike)):
        return _sheet_of_file(section)
    else:
        raise TypeError(f"sheet() takes a family's name (rect, slab or ring), not {type(section).__name__}")
    unknown = [name for name in dimensions if name not in symbols]
    if unknown:
        raise TypeError(f"sheet(): {section!r} has no input {unknown[0]!r}; its inputs are {', '.join(symbols)}")
    names = list(symbols)
    texts = [_cell_text(dimensions.get(symbol)) for symbol in symbols]
    if cells is not None:
        names.append("cells")
        texts.append(_cell_text(cells))
    if nu is not None:
        names.append("nu")
        texts.append(_nu_text(nu))
    columns = [_column([text]) for text in texts]
    result = _core.run(names, columns, True, False, 1)
    text_names, text_block = result["texts"]
    row_texts = dict(zip(text_names, text_block[:, 0]))
    problem = row_texts.pop("error") or row_texts.pop("sheet_error")
    if problem:
        raise ValueError(problem)
    row_texts.pop("sheet_error", None)
    number_names, number_block = result["numbers"]
    values: dict[str, float | str] = {name: float(value) for name, value in zip(number_names, number_block[:, 0])}
    values.update(row_texts)
    return values
