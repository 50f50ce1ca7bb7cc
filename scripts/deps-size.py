#!/usr/bin/env python3
"""What scripts/install-deps.sh GROUP... brings into a minimal Debian 12.

  python3 scripts/deps-size.py test windows web

Takes the packages of the groups (with "run", which every group includes),
follows their Depends and Pre-Depends through the packages installed on this
machine (the first installed alternative of each; a virtual package by its
installed provider) and adds up the Installed-Size of those that a minimal
Debian does not already have (Essential, or of priority required or
important). Run it where the groups are installed (after `make test`).
"""

import re
import sys

STATUS = "/var/lib/dpkg/status"


def groups_of(script):
    text = open(script, encoding="utf-8").read()
    block = text[text.index("declare -A groups=("):]
    block = block[:block.index("\n)\n")]
    return {name: set(packages.split())
            for name, packages in re.findall(r'\[(\w+)\]="([^"]*)"', block, re.S)}


def installed():
    packages, provides = {}, {}
    for stanza in open(STATUS, encoding="utf-8").read().split("\n\n"):
        if "Status: install ok installed" not in stanza:
            continue
        fields = dict(re.findall(r"^([\w-]+): ?(.*(?:\n .*)*)", stanza, re.M))
        name = fields["Package"]
        packages.setdefault(name, fields)
        for provided in re.split(r",\s*", fields.get("Provides", "")):
            if provided.strip():
                provides.setdefault(provided.split()[0], name)
    return packages, provides


def main():
    wanted_groups = sys.argv[1:]
    groups = groups_of(__file__.rsplit("/", 1)[0] + "/install-deps.sh")
    wanted = set(groups["run"])
    for group in wanted_groups:
        wanted |= groups[group]
    if "web" in wanted_groups:
        wanted |= {"nodejs", "npm"}  # install-deps.sh adds them where they are missing
    packages, provides = installed()

    def resolve(name):
        name = name.split(":")[0]
        return name if name in packages else provides.get(name)

    seen, todo, missing = set(), list(wanted), []
    while todo:
        wanted_name = todo.pop()
        name = resolve(wanted_name)
        if name is None:
            missing.append(wanted_name)
            continue
        if name in seen:
            continue
        seen.add(name)
        for field in ("Depends", "Pre-Depends"):
            for group in re.split(r",\s*", packages[name].get(field, "")):
                for alternative in group.split("|"):
                    if alternative.strip() and resolve(alternative.strip().split()[0]):
                        todo.append(alternative.strip().split()[0])
                        break
    base = {n for n in seen if packages[n].get("Essential") == "yes" or
            packages[n].get("Priority") in ("required", "important")}
    extra = seen - base
    kib = sum(int(packages[n].get("Installed-Size", 0)) for n in extra)
    print("%s: %d packages, %.1f GiB installed" % (
        " ".join(["run"] + wanted_groups), len(extra), kib / 1024 / 1024))
    if missing:
        print("not installed here, so not counted: %s" % " ".join(sorted(set(missing))))


if __name__ == "__main__":
    main()
