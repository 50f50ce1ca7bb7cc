# Type hints of section_props (see its docstrings and docs/python.md).
import os
from collections.abc import Mapping
from typing import Any, overload

import numpy
import pandas

FAMILIES: dict[str, tuple[str, ...]]
SHEET_COLUMNS: tuple[str, ...]

Number = float | int | str | None

def sheet(section: str | os.PathLike[str], /, cells: Number = ..., **dimensions: Number) -> dict[str, float | str]: ...
def table(data: pandas.DataFrame | Mapping[str, numpy.ndarray[Any, Any] | list[Any]], sheet: bool = ..., *,
          as_text: bool = ..., jobs: int | None = ...) -> pandas.DataFrame: ...
@overload
def to_csv(frame: pandas.DataFrame, path: None = ...) -> bytes: ...
@overload
def to_csv(frame: pandas.DataFrame, path: str | os.PathLike[str]) -> None: ...
