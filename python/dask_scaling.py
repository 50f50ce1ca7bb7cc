#!/usr/bin/env python3
"""How a parameter study on Dask scales with its worker processes.

    python dask_scaling.py [--workers 1,2,4,8] [--sheet-rows N] [--rows N] [--partitions N]

Run with the interpreter that has the installed package (a venv of it). For
each number of workers: a LocalCluster of that many processes of one thread
each, table() on one thread in each (jobs=1); then the sheets of SHEET_ROWS
sections (the torsion solver: milliseconds a row) and the legacy results of
ROWS sections (a microsecond a row), each in PARTITIONS partitions, timed
from the submission to the last result in the client (the cluster started
beforehand). Prints rows per second and the speed-up over one worker.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "tests"))

import dask.dataframe  # noqa: E402
import distributed  # noqa: E402

import section_props  # noqa: E402
from generate import sections  # noqa: E402


def timed(client, frame, partitions, sheet):
    parts = dask.dataframe.from_pandas(frame, npartitions=partitions)
    meta = section_props.table(frame.head(0), sheet=sheet)
    work = parts.map_partitions(section_props.table, sheet=sheet, jobs=1, meta=meta)
    start = time.perf_counter()
    result = client.compute(work).result()
    seconds = time.perf_counter() - start
    assert len(result) == len(frame)
    return seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--workers", default="1,2,4,8")
    parser.add_argument("--sheet-rows", type=int, default=2000)
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--partitions", type=int, default=32)
    args = parser.parse_args()

    sheet_frame = sections(args.sheet_rows, seed=21)
    legacy_frame = sections(args.rows, seed=22)
    print(f"load average before: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    print(f"{'workers':>7} {'sheet rows/s':>13} {'speed-up':>8} {'legacy rows/s':>14} {'speed-up':>8}")
    base = None
    for workers in (int(n) for n in args.workers.split(",")):
        with distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                      dashboard_address=None) as cluster, distributed.Client(cluster) as client:
            client.wait_for_workers(workers)
            # A first small run imports the module in every worker.
            timed(client, sheet_frame.head(workers * 4), workers, sheet=True)
            sheet = args.sheet_rows / timed(client, sheet_frame, args.partitions, sheet=True)
            legacy = args.rows / timed(client, legacy_frame, args.partitions, sheet=False)
        base = base or (sheet, legacy)
        print(f"{workers:>7} {sheet:>13.0f} {sheet / base[0]:>8.2f} {legacy:>14.0f} {legacy / base[1]:>8.2f}")
    print(f"load average after: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
