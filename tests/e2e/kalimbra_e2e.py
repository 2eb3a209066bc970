"""Drives the real program under Xvfb with X input events and checks what its windows show."""
import argparse
import os
import re
import shutil
import sys
import unittest

from session import Session, TWIPS_PER_PIXEL

DESIGNED_WINDOWS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                "windows", "designed_windows.tsv")


def read_designed_windows(path=DESIGNED_WINDOWS):
    """Reads the one transcription of the designed windows: by window name, its caption, its
    client size in twips, and by control name the control's rectangle in twips and farewell."""
    windows = {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "window":
                window = windows[fields[1]] = {
                    "caption": fields[2], "client": (int(fields[3]), int(fields[4])),
                    "controls": {}}
            elif fields[0] == "control":
                window["controls"][fields[1]] = {
                    "rect": tuple(int(value) for value in fields[4:8]),
                    "farewell": fields[13] if len(fields) > 13 else ""}
    return windows


def text_pattern(text):
    """A designed text as a pattern: "{87 spaces}" is that many blanks, and a setting of the
    build such as "{CONTACT_EMAIL}" any text, since the program was built with its own."""
    pattern = ""
    for part in re.split(r"(\{[^}]*\})", text):
        spaces = re.fullmatch(r"\{(\d+) spaces\}", part)
        if spaces:
            pattern += " " * int(spaces.group(1))
        elif part.startswith("{"):
            pattern += ".+"
        else:
            pattern += re.escape(part)
    return re.compile(pattern, re.S)


WINDOWS = read_designed_windows()
MENU = "index"

PROGRAM = ARTIFACTS = None


def rect(window, control):
    return WINDOWS[window]["controls"][control]["rect"]


class EndToEnd(unittest.TestCase):
    def setUp(self):
        self.session = Session(PROGRAM, ARTIFACTS)
        self.addCleanup(self.session.close)
        self.session.launch()
        self.menu = self.wait_for_only(MENU)

    def wait_for_only(self, window):
        caption = text_pattern(WINDOWS[window]["caption"])
        return self.session.wait_for_only_window_matching(
            lambda shown: caption.fullmatch(shown) is not None, f'"{window}"')

    def open_from_menu(self, control, window, screenshot):
        self.session.click(self.menu, *rect(MENU, control))
        opened = self.wait_for_only(window)
        self.session.screenshot(screenshot)
        return opened

    def ask_and_answer(self, prompt, answer):
        self.assertEqual(self.session.wait_for_question(), prompt)
        self.session.answer(answer)

    def expect_message(self, check, screenshot=None):
        text = self.session.wait_for_message()
        if screenshot:
            self.session.screenshot(screenshot)
        check(text)
        self.session.confirm()

    def leave_to_menu(self, opened, window, control):
        self.session.click(opened, *rect(window, control))
        farewell = WINDOWS[window]["controls"][control]["farewell"]
        if farewell:
            self.expect_message(
                lambda text: self.assertTrue(text_pattern(farewell).fullmatch(text), text))
        self.menu = self.wait_for_only(MENU)

    def test_a_visit_of_every_window_then_the_menu_close_box(self):
        width, height = WINDOWS[MENU]["client"]
        self.assertEqual(self.session.client_size(self.menu),
                         (width // TWIPS_PER_PIXEL, height // TWIPS_PER_PIXEL))
        self.session.screenshot("1-menu")

        math = self.open_from_menu("Label2", "Math", "2-math")
        self.session.click(math, *rect("Math", "Command3"))
        self.ask_and_answer("Saisissez la valeur de a", "2")
        self.ask_and_answer("Saisissez la valeur de b", "-6")
        self.expect_message(lambda text: self.assertEqual(text, "La solution cherchee est  x= 3"),
                            "3-math-result")
        self.leave_to_menu(math, "Math", "Command1")

        physique = self.open_from_menu("Label3", "Physique", "4-physique")
        self.session.click(physique, *rect("Physique", "Command3"))
        self.ask_and_answer("Quelle est la vitesse de votre satellite? J'ai besoin de la "
                            "connetre pour vous derterminer son orbite.", "1000")
        self.ask_and_answer("Comment s'appelle votre satellite ?", "Jean d'Arc")
        self.expect_message(lambda text: self.assertEqual(
            text, "Le satellite Jean d'Arc est a 393800Km de la terre."), "5-physique-result")
        self.leave_to_menu(physique, "Physique", "Command4")

        chimie = self.open_from_menu("Label4", "Chimie", "6-chimie")
        self.session.click(chimie, *rect("Chimie", "Command3"))
        self.expect_message(lambda text: self.assertTrue(text.startswith("Cette operateur"), text))
        self.ask_and_answer("Quelle le symbole ou le nom du corps chimique ?, Symbole", "Na")
        self.expect_message(lambda text: self.assertEqual(
            text, "Sodium, masse atomique 22,9886 , Numeroro atomique 11"), "7-chimie-result")
        self.leave_to_menu(chimie, "Chimie", "Command4")

        zako = self.open_from_menu("Image1", "ZAKO", "8-zako")
        self.leave_to_menu(zako, "ZAKO", "Command1")

        self.session.close_box(self.menu)
        self.assertEqual(self.session.exit_status(), 0)

    def test_the_close_box_of_a_subject_window_ends_the_program(self):
        math = self.open_from_menu("Label2", "Math", "9-math-again")
        self.session.close_box(math)
        self.assertEqual(self.session.exit_status(), 0)


def main():
    global PROGRAM, ARTIFACTS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True)
    options, rest = parser.parse_known_args()
    PROGRAM, ARTIFACTS = options.program, options.artifacts
    # Screenshots and logs describe the latest run only.
    shutil.rmtree(ARTIFACTS, ignore_errors=True)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
