#!/usr/bin/env python3
"""The examples of section-props in the documents, run with the built tool.

  doc_examples.py TOOL SOURCE_DIR DOCUMENT...

In each DOCUMENT (Markdown), a fenced block whose first line is "$ COMMAND"
with COMMAND naming section-props (as `section-props`, or by its path in a
build tree) is an example: COMMAND runs in SOURCE_DIR with TOOL in the place
of section-props, and its output, its line ends as LF, must be the lines of
the block that follow. A line "..." in the block stands for any number of
lines of the output. Fails, printing the output, where an example differs.

  doc_examples.py --update TOOL SOURCE_DIR DOCUMENT...

writes each differing example's output into its block instead; one with a
"..." keeps as many of the output's first and last lines around it as it
showed.
"""

import re
import subprocess
import sys

BLOCK = re.compile(r"^```[a-z]*\n(.*?)^```$", re.M | re.S)
NAMED = re.compile(r"(?<![\w/.-])(?:build/[\w.-]+/tools/section-props/)?section-props(?![\w.-])")


def matches(expected, actual):
    """Whether the lines match, "..." standing for any run of lines."""
    if not expected:
        return not actual
    if expected[0] == "...":
        return any(matches(expected[1:], actual[k:]) for k in range(len(actual) + 1))
    return bool(actual) and actual[0] == expected[0] and matches(expected[1:], actual[1:])


def updated_lines(expected, actual):
    """What a block shows of the output: all of it, or with one "..." the
    same number of its first and last lines around the "..."."""
    if expected.count("...") != 1:
        return actual
    cut = expected.index("...")
    head, tail = cut, len(expected) - cut - 1
    if head + tail > len(actual):
        return actual
    return actual[:head] + ["..."] + (actual[len(actual) - tail:] if tail else [])


def main():
    update = sys.argv[1:2] == ["--update"]
    arguments = sys.argv[2:] if update else sys.argv[1:]
    tool, source, documents = arguments[0], arguments[1], arguments[2:]
    failures = ran = 0
    for document in documents:
        with open(document, encoding="utf-8") as f:
            text = f.read()
        updated = text
        for block in BLOCK.finditer(text):
            lines = block.group(1).rstrip("\n").split("\n")
            if not lines[0].startswith("$ ") or not NAMED.search(lines[0]):
                continue
            command = NAMED.sub(lambda _: "'" + tool + "'", lines[0][2:])
            result = subprocess.run(["bash", "-c", command], cwd=source, capture_output=True)
            actual = result.stdout.decode("utf-8").replace("\r\n", "\n").rstrip("\n").split("\n")
            ran += 1
            if result.returncode != 0 or not matches(lines[1:], actual):
                shown = updated_lines(lines[1:], actual)
                if update and result.returncode == 0 and matches(shown, actual):
                    updated = updated.replace(block.group(1), "\n".join([lines[0]] + shown) + "\n", 1)
                    print(f"updated {document}: {lines[0][2:]}")
                    continue
                failures += 1
                print(f"FAIL {document}: '{lines[0][2:]}' (status {result.returncode}) prints:")
                print("\n".join(actual))
                print(result.stderr.decode("utf-8"), end="")
            else:
                print(f"ok   {document}: {lines[0][2:]}")
        if updated != text:
            with open(document, "w", encoding="utf-8") as f:
                f.write(updated)
    if ran == 0:
        print("FAIL: no example of section-props found")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
