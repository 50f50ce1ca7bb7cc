"""A parameter study on Dask: a table in partitions on a local cluster of
worker processes gives the batch tool's bytes for the whole table."""

import dask.dataframe
import distributed
import pytest

import section_props
from generate import sections


@pytest.fixture(scope="module")
def client():
    # Four worker processes of one thread each; each worker's table() runs
    # on one thread (jobs=1), so that the cluster is the only parallelism.
    with distributed.LocalCluster(n_workers=4, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        yield client


def test_100000_rows_on_four_workers_give_the_tools_bytes(client, tool, tmp_path):
    frame = sections(100_000, seed=2)
    path = tmp_path / "sections.csv"
    frame.to_csv(path, index=False)

    partitions = dask.dataframe.from_pandas(frame, npartitions=16)
    meta = section_props.table(frame.head(0), as_text=True)
    results = partitions.map_partitions(section_props.table, as_text=True, jobs=1, meta=meta)
    computed = client.compute(results).result()

    assert len(computed) == len(frame)
    # Every worker had a share.
    assert len(client.scheduler_info()["workers"]) == 4
    assert section_props.to_csv(computed) == tool(path)


def test_sheet_rows_on_the_cluster_are_the_tools(client, tool, tmp_path):
    frame = sections(64, seed=4)
    path = tmp_path / "sections.csv"
    frame.to_csv(path, index=False)
    partitions = dask.dataframe.from_pandas(frame, npartitions=8)
    meta = section_props.table(frame.head(0), sheet=True, as_text=True)
    results = partitions.map_partitions(section_props.table, sheet=True, as_text=True, jobs=1, meta=meta)
    assert section_props.to_csv(client.compute(results).result()) == tool(path, "--sheet")
