#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_journal_outcomes: one journal line with its outcome for each
calculation listed beside the journal fixture (every calculation, failures included), made by the
dialogue tool as the program would keep it; the lines of that fixture, kept before outcomes, one
per file; and a short file of both kinds. Seeds stay small (a few kilobytes at most) so that the
fuzzer keeps to inputs it runs thousands of times a second.

Usage: fuzz/make_journal_corpus.py BUILD_DIR (the dialogue tool is BUILD_DIR/bin/kalimbra-dialogue)
"""
import json
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FIXTURES = ROOT / "tests" / "journal" / "fixtures"
CORPUS = ROOT / "fuzz" / "corpus" / "fuzz_journal_outcomes"


def journal_line(tool, action, answers, number):
    run = subprocess.run([tool, "--locale", "fr_FR", "--outcome", action],
                         input="".join(a + "\n" for a in answers), capture_output=True,
                         text=True, check=True)
    steps, outcome = [], None
    for line in run.stdout.splitlines():
        shown = json.loads(line)
        if "ask" in shown:
            steps.append({"question": shown["ask"], "title": shown["title"],
                          "answer": shown["answer"]})
        elif "tell" in shown:
            steps.append({"message": shown["tell"]})
        else:
            outcome = shown["outcome"]
    record = {"when": "2026-12-14T10:00:00+01:00", "id": f"{number:016x}", "window": "",
              "calculation": action, "action": action, "steps": steps}
    if outcome is not None:
        record["outcome"] = outcome
    return json.dumps(record, ensure_ascii=False, separators=(",", ":")) + "\n"


def main():
    tool = str(pathlib.Path(sys.argv[1]) / "bin" / "kalimbra-dialogue")
    CORPUS.mkdir(parents=True, exist_ok=True)
    listed = (FIXTURES / "journal-before-outcomes.answers.tsv").read_text().splitlines()
    for number, row in enumerate(listed, start=1):
        action, *answers = row.split("\t")
        (CORPUS / f"kept-{number:02d}-{action}").write_text(
            journal_line(tool, action, answers, number), encoding="utf-8")
    before = (FIXTURES / "journal-before-outcomes.jsonl").read_text(encoding="utf-8")
    before_lines = before.splitlines(keepends=True)
    for number, line in enumerate(before_lines, start=1):
        (CORPUS / f"before-{number:02d}").write_text(line, encoding="utf-8")
    mixed = before_lines[:2] + [journal_line(tool, "solveSecondDegree", ["1", "-2", "-1"], 61)]
    (CORPUS / "mixed").write_text("".join(mixed), encoding="utf-8")


if __name__ == "__main__":
    main()
