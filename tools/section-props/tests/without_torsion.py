#!/usr/bin/env python3
"""Blanks the torsion columns (J, J_error, IT_over_J) of a section-props
--sheet table on standard input, every other byte kept.

   without_torsion.py [DELIMITER] < table > table

The solver's sums run in the order of the processor's vector unit (SSE2 on
x86-64, NEON on aarch64), so J's last digits differ between processors;
every other column is the same bytes everywhere, and the end-to-end cases
pin those. J itself is held to exact values by the unit tests.
"""
import csv
import io
import sys

delimiter = sys.argv[1] if len(sys.argv) > 1 else ","
data = sys.stdin.buffer.read().decode("utf-8")
rows = list(csv.reader(io.StringIO(data, newline=""), delimiter=delimiter))
if rows:
    blank = [k for k, name in enumerate(rows[0]) if name in ("J", "J_error", "IT_over_J")]
    for row in rows[1:]:
        for k in blank:
            if k < len(row):
                row[k] = ""
out = io.StringIO(newline="")
csv.writer(out, delimiter=delimiter, lineterminator="\r\n").writerows(rows)
sys.stdout.buffer.write(out.getvalue().encode("utf-8"))
