#!/usr/bin/env python3
"""Fails when our code reads text into a GMP number in GMP's default base (0), where "010" is 8,
"0x10" is 16 and "086" throws: every text must be read with its base given, 10. The calls are
found by type, in clang's syntax tree (gmp_default_base.query), not by spelling.

Usage:
  gmp_default_base.py CLANG_QUERY QUERY BUILD_DIR SOURCE_DIR
      every translation unit of BUILD_DIR/compile_commands.json under SOURCE_DIR that includes
      <gmpxx.h>, directly or through a header of ours; fails on any finding
  gmp_default_base.py CLANG_QUERY QUERY --breaches FILE
      FILE on its own; fails unless the findings are exactly its lines marked "// breach"
"""
import concurrent.futures
import json
import os
import pathlib
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)
FOUND = re.compile(r'^(.+?):(\d+):\d+: note: "root" binds here', re.MULTILINE)


def findings(clang_query, query, arguments):
    """The (file, line) of each match, and clang-query's output when it could not parse."""
    run = subprocess.run([clang_query, "-f", query, *arguments], capture_output=True, text=True)
    output = run.stdout + run.stderr
    if run.returncode != 0 or " error: " in output:
        return None, output
    return {(str(pathlib.Path(f).resolve()), int(n)) for f, n in FOUND.findall(output)}, output


def including_gmp(source_dir):
    """Our files that include <gmpxx.h>, directly or through headers of ours that do."""
    files = [p for p in source_dir.rglob("*") if p.suffix in (".h", ".cpp")
             and not any(part.startswith("build") for part in p.relative_to(source_dir).parts)]
    includes = {p: INCLUDE.findall(p.read_text(errors="replace")) for p in files}
    reaching = {p for p, names in includes.items() if "gmpxx.h" in names or "gmp.h" in names}
    grew = True
    while grew:
        grew = False
        for path, names in includes.items():
            if path in reaching:
                continue
            if any(str(h).endswith("/" + name) for name in names for h in reaching
                   if h.suffix == ".h"):
                reaching.add(path)
                grew = True
    return {str(p.resolve()) for p in reaching if p.suffix == ".cpp"}


def check_tree(clang_query, query, build_dir, source_dir):
    commands = json.loads((build_dir / "compile_commands.json").read_text())
    wanted = including_gmp(source_dir)
    units = sorted({str(pathlib.Path(c["directory"], c["file"]).resolve()) for c in commands}
                   & wanted)
    if not units:
        print("no translation unit includes <gmpxx.h>: the check would prove nothing")
        return 1
    failed = False
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1) as pool:
        results = pool.map(lambda unit: (unit, *findings(
            clang_query, query, ["-p", str(build_dir), unit])), units)
        for unit, found, output in results:
            if found is None:
                print(f"{unit}: clang-query could not read it:\n{output}")
                failed = True
            for path, line in sorted(found or ()):
                print(f"{path}:{line}: text read into GMP in its default base; give base 10")
                failed = True
    print(f"{len(units)} translation units that use GMP read")
    return 1 if failed else 0


def check_breaches(clang_query, query, breaches):
    found, output = findings(clang_query, query, [str(breaches), "--", "-std=c++20"])
    if found is None:
        print(output)
        return 1
    lines = breaches.read_text().splitlines()
    marked = {(str(breaches.resolve()), n + 1) for n, text in enumerate(lines)
              if text.rstrip().endswith("// breach")}
    for path, line in sorted(marked - found):
        print(f"{path}:{line}: a breach the check missed")
    for path, line in sorted(found - marked):
        print(f"{path}:{line}: found, but no breach")
    return 0 if found == marked else 1


def main():
    clang_query, query = sys.argv[1], sys.argv[2]
    if sys.argv[3] == "--breaches":
        return check_breaches(clang_query, query, pathlib.Path(sys.argv[4]))
    return check_tree(clang_query, query, pathlib.Path(sys.argv[3]), pathlib.Path(sys.argv[4]))


if __name__ == "__main__":
    sys.exit(main())
