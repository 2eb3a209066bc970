#!/usr/bin/env python3
"""Keeps the designed dialogue inside the calculations.

The prompts and messages a calculation shows are string literals of its own sources (and of the
failure tail in core/calculator_action.h). Anything else that copied one would depend on the
wording of the dialogue instead of the outcome the calculation states. This lists every source
under src/ outside the calculations holding a string literal that contains a designed one of at
least MIN_LENGTH characters, and fails when there is any.

    designed_texts.py SOURCE_ROOT
"""
import pathlib
import re
import sys

MIN_LENGTH = 12
CALCULATION_LAYERS = ("math", "physics", "chemistry")
# The window tables and the catalogue's names are not dialogue.
NOT_CALCULATIONS = re.compile(r"_(window|actions)\.(h|cpp)$")
FAILURE_TAIL = "core/calculator_action.h"
SOURCE = re.compile(r"\.(h|cpp)$")
INCLUDE = re.compile(r"[ \t]*#[ \t]*include\b")


def literals(text):
    """The bodies of the string literals of C++ source, as written, comments and includes left
    out."""
    found = []
    i = 0
    n = len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and INCLUDE.match(text, i):
            end = text.find("\n", i)
            i = n if end == -1 else end
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end == -1 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end == -1 else end + 2
        elif text.startswith('R"', i):
            open_paren = text.find("(", i)
            delimiter = ")" + text[i + 2:open_paren] + '"'
            end = text.find(delimiter, open_paren)
            end = n if end == -1 else end
            found.append(text[open_paren + 1:end])
            i = end + len(delimiter)
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            if c == '"':
                found.append(text[i + 1:j])
            i = j + 1
        else:
            i += 1
    return found


def main(root):
    src = pathlib.Path(root) / "src"
    sources = sorted(p for p in src.rglob("*") if p.is_file() and SOURCE.search(p.name))
    designed = set()
    others = []
    for path in sources:
        relative = path.relative_to(src).as_posix()
        layer = relative.split("/")[0]
        if relative == FAILURE_TAIL or (layer in CALCULATION_LAYERS and
                                        not NOT_CALCULATIONS.search(relative)):
            designed.update(t for t in literals(path.read_text(encoding="utf-8"))
                            if len(t) >= MIN_LENGTH)
        elif layer not in CALCULATION_LAYERS:
            others.append((relative, path))
    if not designed:
        print(f"no designed text found under {src}")
        return 1
    copies = []
    for relative, path in others:
        for literal in literals(path.read_text(encoding="utf-8")):
            for text in sorted(designed):
                if text in literal:
                    copies.append(f'src/{relative}: holds the designed text "{text}"')
    if copies:
        print("\n".join(copies))
        print(f"{len(copies)} copies of the dialogue outside the calculations: read what the "
              "calculation states (its outcome) instead")
        return 1
    print(f"{len(designed)} designed texts, none copied outside the calculations")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
