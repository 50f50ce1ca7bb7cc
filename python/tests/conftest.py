"""What the tests of section_props share: the batch tool they hold it against.

The tests import the installed package (a wheel installed into a venv), never
the source tree: SECTION_PROPS_TOOL names the batch tool of the same build
(scripts/python-tests.sh sets it).
"""

import os
import pathlib
import subprocess

import pytest

EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / "examples"


@pytest.fixture(scope="session")
def tool():
    """run(path, *options) -> the batch tool's output bytes for a CSV file."""
    path = os.environ.get("SECTION_PROPS_TOOL")
    if not path:
        pytest.fail("SECTION_PROPS_TOOL must name the batch tool section-props")

    def run(csv_path, *options):
        done = subprocess.run([path, *options, str(csv_path)], capture_output=True, check=False)
        assert done.returncode == 0, done.stderr.decode()
        return done.stdout

    return run
