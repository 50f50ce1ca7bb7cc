#!/usr/bin/env python3
"""Packs the module section_props into a wheel, offline, with the standard library.

    make_wheel.py --version V --module _core.SO --package DIR --license FILE --out DIR

The wheel (PEP 427) holds the package's Python files and stub, the built
extension module, and its .dist-info: METADATA, WHEEL, LICENSE and RECORD
(each file's sha256 and size). Its tag is the interpreter's that runs this
script (cp311-cp311-linux_x86_64, say): the module is built for that one.
Every entry carries the same time stamp (SOURCE_DATE_EPOCH, or 1980-01-01), so
that the same files give the same wheel.
"""

import argparse
import base64
import hashlib
import os
import sys
import sysconfig
import time
import zipfile

NAME = "section_props"

METADATA = """\
Metadata-Version: 2.1
Name: section-props
Version: {version}
Summary: Cross-section properties for structural engineers: the batch tool section-props in Python
License: MIT
Requires-Python: >={major}.{minor}
Requires-Dist: numpy
Requires-Dist: pandas
Provides-Extra: dask
Requires-Dist: dask[dataframe]; extra == "dask"
Requires-Dist: distributed; extra == "dask"

The batch tool section-props in the process: section_props.sheet() for one
section, section_props.table() for a DataFrame on every core, and
section_props.to_csv() for the batch tool's bytes. See docs/python.md.
"""


def tag():
    interpreter = f"cp{sys.version_info.major}{sys.version_info.minor}"
    abi = interpreter + getattr(sys, "abiflags", "")
    platform = sysconfig.get_platform().replace("-", "_").replace(".", "_")
    return f"{interpreter}-{abi}-{platform}"


def digest(data):
    return "sha256=" + base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--version", required=True)
    parser.add_argument("--module", required=True, help="the built extension module")
    parser.add_argument("--package", required=True, help="the folder of the package's Python files")
    parser.add_argument("--license", required=True)
    parser.add_argument("--out", required=True, help="the folder the wheel goes into")
    args = parser.parse_args()

    files = []  # (name in the wheel, bytes)
    for entry in sorted(os.listdir(args.package)):
        if entry.endswith((".py", ".pyi")) or entry == "py.typed":
            with open(os.path.join(args.package, entry), "rb") as f:
                files.append((f"{NAME}/{entry}", f.read()))
    with open(args.module, "rb") as f:
        files.append((f"{NAME}/{os.path.basename(args.module)}", f.read()))

    wheel_tag = tag()
    dist_info = f"{NAME}-{args.version}.dist-info"
    with open(args.license, "rb") as f:
        files.append((f"{dist_info}/LICENSE", f.read()))
    files.append((f"{dist_info}/METADATA", METADATA.format(
        version=args.version, major=sys.version_info.major, minor=sys.version_info.minor).encode()))
    files.append((f"{dist_info}/WHEEL", (
        "Wheel-Version: 1.0\n"
        "Generator: section-calc make_wheel.py\n"
        "Root-Is-Purelib: false\n"
        f"Tag: {wheel_tag}\n").encode()))
    record = "".join(f"{name},{digest(data)},{len(data)}\n" for name, data in files)
    record += f"{dist_info}/RECORD,,\n"
    files.append((f"{dist_info}/RECORD", record.encode()))

    stamp = time.gmtime(max(int(os.environ.get("SOURCE_DATE_EPOCH", "315532800")), 315532800))[:6]
    os.makedirs(args.out, exist_ok=True)
    for old in os.listdir(args.out):
        if old.startswith(f"{NAME}-") and old.endswith(".whl"):
            os.remove(os.path.join(args.out, old))
    path = os.path.join(args.out, f"{NAME}-{args.version}-{wheel_tag}.whl")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as wheel:
        for name, data in files:
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            # Ordinary files, readable by all (the module executable too).
            info.external_attr = (0o755 if name.endswith(".so") else 0o644) << 16
            wheel.writestr(info, data)
    print(path)


if __name__ == "__main__":
    main()
