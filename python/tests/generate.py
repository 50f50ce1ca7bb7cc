"""Generated tables of sections for the tests and the benchmark.

sections(rows, seed): rectangular, T, I and box sections with dimensions in
millimetres (three decimals of a metre), every hundredth row with HF missing
(NaN: the batch tool's error for an empty box), every thousandth with a
negative web height, every 997th of dimensions 1e300 (an overflow) and every
991st of zeros (a division by zero); a name column first. The same seed gives the same table.
"""

import numpy
import pandas


def sections(rows: int, seed: int = 0) -> pandas.DataFrame:
    rng = numpy.random.default_rng(seed)

    def dimension(low, high):
        return numpy.round(rng.uniform(low, high, rows), 3)

    frame = pandas.DataFrame({
        "name": [f"section {k}" for k in range(rows)],
        "BS": dimension(0.5, 3.0),
        "HS": dimension(0.1, 0.4),
        "BX": dimension(0.5, 3.0),
        "HX": dimension(0.1, 0.3),
        "B11": dimension(0.1, 1.0),
        "B2": dimension(0.0, 0.5),
        "HF": dimension(0.5, 2.0),
    })
    # Half of them T-beams (no bottom flange), a quarter open (no second web).
    tee = rng.random(rows) < 0.5
    frame.loc[tee, ["BX", "HX"]] = 0.0
    frame.loc[rng.random(rows) < 0.25, "B2"] = 0.0
    frame.loc[frame.index % 100 == 99, "HF"] = numpy.nan
    frame.loc[frame.index % 1000 == 500, "HF"] = -0.5
    frame.loc[frame.index % 997 == 996, ["BS", "HS", "B11", "HF"]] = 1e300
    frame.loc[frame.index % 991 == 990, ["BS", "HS", "BX", "HX", "B11", "B2", "HF"]] = 0.0
    return frame
