#!/usr/bin/env python3
"""Fails when two layer libraries define the same function or object: the linker would silently
keep one of them for every caller of both (a helper of one layer named like another's).

Usage: symbols_defined_once.py NM LIBRARY...
"""
import subprocess
import sys


def strong_definitions(nm, library):
    listing = subprocess.run([nm, "--defined-only", "--extern-only", library],
                             capture_output=True, text=True, check=True).stdout
    names = set()
    for line in listing.splitlines():
        fields = line.split()
        # Text, data, read-only data and uninitialised data; weak (W, V) and unique (u) symbols,
        # which inline functions and templates make, may be defined in many places.
        if len(fields) == 3 and fields[1] in "TDRB":
            names.add(fields[2])
    return names


def main():
    nm, libraries = sys.argv[1], sys.argv[2:]
    owners = {}
    for library in libraries:
        for name in strong_definitions(nm, library):
            owners.setdefault(name, []).append(library)
    twice = {name: where for name, where in owners.items() if len(where) > 1}
    for name, where in sorted(twice.items()):
        shown = subprocess.run(["c++filt", name], capture_output=True, text=True).stdout.strip()
        print(f"{shown or name}: defined in {', '.join(where)}")
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main())
