#!/usr/bin/env python3
"""Records dialogue_corpus.jsonl: chosen answers for every calculation, run once through
kalimbra-dialogue, with the lines it prints. The test only replays the file; run this by hand
(record_dialogue_corpus.py build/bin/kalimbra-dialogue) when a dialogue is meant to change,
and read the difference before committing it."""

import json
import pathlib
import random
import subprocess
import sys

# Answers that every number reader should meet: ordinary values, decimal separators of both
# kinds, exponents up to overflow, letters and empty answers (cancel), blanks, over-long numbers
# and the limits of a 16-bit integer.
NUMBERS = ["0", "-4", "2,5", "2.5", "1E-12", "1E300", "1E309", "abc", "", "  7\t", "32767",
           "32768", "-32768", "123456789012345678901234567890"]
NAMES = ["Sat", "Spoutnik 1", "Hélios", "", "  ", "123"]


def vary(answers, variants=NUMBERS):
    """The answers with each one in turn replaced by each variant."""
    return [answers[:i] + [v] + answers[i + 1:] for i in range(len(answers)) for v in variants]


def system_line(row, separator=";"):
    return separator.join(str(x) for x in row)


def system_cases(n):
    rng = random.Random(n)
    cases = []
    for _ in range(4):  # regular: random integer coefficients
        cases.append([system_line([rng.randint(-9, 9) for _ in range(n + 1)]) for _ in range(n)])
    identity = [[1 if i == j else 0 for j in range(n)] + [i + 1] for i in range(n)]
    cases.append([system_line(r) for r in identity])
    first = [rng.randint(1, 9) for _ in range(n + 1)]
    rest = [[rng.randint(-9, 9) for _ in range(n + 1)] for _ in range(n - 1)]
    # singular: the second equation is twice the first, consistent or not
    dependent = [first, [2 * x for x in first]] + rest[1:]
    inconsistent = [first, [2 * x for x in first[:-1]] + [2 * first[-1] + 1]] + rest[1:]
    zero = [[0] * (n + 1)] * n
    cases += [[system_line(r) for r in m] for m in (dependent, inconsistent, zero)]
    cases.append([system_line(r, " ") for r in identity])  # blanks as separators
    cases.append([system_line(r, " ; ") for r in identity])
    base = [system_line(r) for r in identity]
    for i in range(n):  # cancel, letters and a wrong count at each equation
        cases.append(base[:i] + [""])
        cases.append(base[:i] + ["a;b" + ";c" * (n - 1)])
        cases.append(base[:i] + [system_line([1] * n)])
    odd = ["0,5", "1E-12", "1E300", "1E309", "-32768", "123456789012345678901234567890"]
    for value in odd:
        cases.append([system_line([value] + r[1:]) for r in identity])
    cases.append(base[:-1] + [system_line([1] * (n + 2))])
    return cases


def cases():
    fr, en, c = "fr_FR", "en_US", "C"
    out = []

    def add(action, answer_lists, locale=fr):
        out.extend((action, locale, answers) for answers in answer_lists)

    add("solveFirstDegree", [["3", "1"], ["2", "-6"], ["-5", "10"], ["0", "4"], ["0", "0"],
                             ["7", "0"], ["3", "-1"], ["-32768", "1"]] + vary(["3", "1"]))
    add("solveFirstDegree", [["3", "1"], ["2.5", "1.5"], ["2,5", "1"], ["1E309", "1"]], en)
    add("solveFirstDegree", [["3", "2"], ["1.5", "2"]], c)

    add("solveSecondDegree", [["1", "-3", "2"], ["1", "2", "1"], ["1", "2", "3"], ["0", "2", "4"],
                              ["0", "0", "0"], ["0", "0", "5"], ["2", "0", "-8"], ["1", "0", "1"],
                              ["-1", "4", "-4"], ["1", "1", "-1"]] + vary(["1", "-3", "2"]))
    add("solveSecondDegree", [["0.5", "-1", "-4"], ["1", "-3", "2"], ["1,5", "1", "0"],
                              ["1E-12", "1", "1"]], en)
    add("solveSecondDegree", [["1", "2", "3"]], c)

    for n in range(2, 7):
        add(f"solveSystem{n}", system_cases(n))
        add(f"solveSystem{n}", [[system_line(["0.5"] + [1 if i == j else 0 for j in range(1, n)]
                                             + [i + 1]) for i in range(n)]], en)
        add(f"solveSystem{n}", system_cases(n)[:2], c)

    add("solveSumProduct", [["5", "6"], ["4", "4"], ["1", "2"], ["0", "0"], ["-1", "-6"],
                            ["0", "-9"], ["2,5", "1,5"]] + vary(["5", "6"]))
    add("solveSumProduct", [["5", "6"], ["2.5", "1.5"], ["1", "2"]], en)

    ordinary_pairs = [["1", "2", "3", "4"], ["0", "0", "0", "0"], ["1", "2", "0", "0"],
                      ["-3", "4", "-3", "-4"], ["2,5", "-0,5", "1", "1"], ["0", "1", "0", "1"],
                      ["1E300", "1E300", "1E300", "1E300"]]
    for action in ("addComplex", "multiplyComplex", "divideComplex"):
        add(action, ordinary_pairs + vary(["1", "2", "3", "4"]))
        add(action, [["1", "2", "3", "4"], ["2.5", "-0.5", "1", "1"], ["0", "0", "0", "0"]], en)
        add(action, [["1", "2", "3", "4"]], c)

    add("modulusAndArgument", [["1", "0"], ["-1", "0"], ["0", "1"], ["0", "-1"], ["0", "0"],
                               ["1", "1"], ["-1", "-1"], ["3", "4"], ["-3", "4"]]
        + vary(["3", "4"]))
    add("modulusAndArgument", [["3", "4"], ["0.5", "-0.5"], ["0", "0"]], en)

    for action in ("computeSpeed", "computeAltitude", "computePeriod"):
        add(action, [["7000", "Sat"], ["42164", "Meteosat"], ["1", "S"], ["-7000", "S"]]
            + [[v, "Sat"] for v in NUMBERS] + [["7000", n] for n in NAMES])
        add(action, [["7000.5", "Sat"], ["3000", "Sat"], ["0", "Sat"]], en)

    add("computeEnergies", [["1000", "7000", "Sat"], ["0", "7000", "S"], ["1000", "0", "S"],
                            ["-5", "-7000", "S"]]
        + [v + ["Sat"] for v in vary(["1000", "7000"])] + [["1000", "7000", n] for n in NAMES])
    add("computeEnergies", [["1000.5", "7000", "Sat"], ["1E300", "1E300", "S"]], en)

    add("computeAcceleration",
        [["1", "7000", "7000", "Sat"], ["0", "7000", "Sat"], ["0", "0", "Sat"], ["1", "0", "0", "S"],
         ["1", "-3", "2", "S"], ["2", "S"], ["-1", "S"], ["abc"], [""], ["  1 "], ["32768", "S"],
         ["1,5", "S"], ["1", "", ""], ["1", "abc"], ["0", ""], ["0", "-7000", "S"],
         ["0", "1E309", "S"],
         ["1", "7000", "7000", ""], ["0", "7000", "Hélios"]]
        + [["1", v, "3", "S"] for v in NUMBERS] + [["0", v, "S"] for v in NUMBERS])
    add("computeAcceleration", [["1", "2.5", "3", "S"], ["0", "7000.5", "S"]], en)

    symbols = ["H", "He", "Na", "O", "Fe", "Au", "U", "C", "Cl", "Ca", "Hg", "Pb"]
    names = ["Sodium", "Oxigene", "Fer", "Hydrogene", "Helium", "Or", "Carbone", "Chlore"]
    numbers = ["1", "11", "26", "0", "-1", "200", "32768"]
    odd_case = ["na", "NA", "sODIUM", "sodium", "SODIUM", "fe", "h"]
    unknown = ["Xx", "Zz", "Oxygène", "Oxygene", "", " ", " Na", "Na ", "\tNa", "Sodium1",
               "N a", "Naa"]
    add("lookUpElement", [[s] for s in symbols + names + numbers + odd_case + unknown])
    add("lookUpElement", [["Na"], ["Sodium"], ["xx"]], en)

    xs = ["1", "2", "3", "8", "0", "-1", "32767", "32768", "-32768", "abc", "", "2,5", " 4 ",
          "1E3"]
    add("balanceHydrocarbonCombustion",
        [["1", "4"], ["2", "6"], ["3", "8"], ["8", "18"], ["2", "4"], ["6", "6"], ["1", "1"]]
        + [[x, "4"] for x in xs] + [["2", y] for y in xs])
    add("balanceHydrocarbonCombustion", [["2", "6"], ["2.5", "4"], ["3", "8"]], en)

    add("balanceAlcoholCombustion", [[x] for x in xs + ["10", "100", "-5", "  "]])
    add("balanceAlcoholCombustion", [["1"], ["2.5"], ["3"]], en)
    unique = {(action, locale, tuple(answers)): None for action, locale, answers in out}
    return [(action, locale, list(answers)) for action, locale, answers in unique]


def record(tool, action, locale, answers):
    stdin = "".join(a + "\n" for a in answers)
    run = subprocess.run([tool, "--locale", locale, action], input=stdin.encode(),
                         capture_output=True, timeout=10, check=True)
    lines = run.stdout.decode().split("\n")
    assert lines[-1] == "", "output ends with a line break"
    return {"action": action, "locale": locale, "answers": answers, "lines": lines[:-1]}


def main():
    tool = sys.argv[1]
    target = pathlib.Path(__file__).with_name("dialogue_corpus.jsonl")
    with target.open("w", encoding="utf-8") as corpus:
        for action, locale, answers in cases():
            entry = record(tool, action, locale, answers)
            corpus.write(json.dumps(entry, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
