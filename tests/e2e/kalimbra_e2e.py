"""Drives the real program under Xvfb with X input events and checks what its windows show."""
import argparse
import shutil
import sys
import unittest

from session import Session

MENU = "KALIMBRA PLUS !"
MATH = "- KALIMBRA PLUS - MAths -"
PHYSIQUE = "- KALIMBRA PLUS - Satellites -"
CHIMIE = "- KALIMBRA PLUS - CHIMIE"
ZAKO_PREFIX = "- "
ZAKO_SUFFIX = " dit ZAKO - "

# Control rectangles in twips (left, top, width, height), as the window tables place them.
MATH_TILE = (360, 1080, 2415, 3375)
PHYSIQUE_TILE = (2760, 1080, 2415, 3375)
CHIMIE_TILE = (5160, 1080, 2415, 3375)
AUTHOR_PICTURE = (7080, 240, 480, 480)
FIRST_DEGREE = (360, 2280, 2535, 1335)
MATH_LEAVE = (600, 5280, 8055, 255)
POSITION = (3840, 3600, 2415, 1095)
PHYSIQUE_LEAVE = (2520, 4920, 2415, 615)
LOOK_UP_ELEMENT = (2280, 2280, 5775, 615)
CHIMIE_LEAVE = (6960, 4680, 975, 375)
ZAKO_LEAVE = (4800, 5970, 3255, 285)

FAREWELL_START = "Eh! si t'as un probleme que je peux resoudre"
MATH_FAREWELL_START = " Si ton prof te donne du file a retordre"

PROGRAM = ARTIFACTS = None


class EndToEnd(unittest.TestCase):
    def setUp(self):
        self.session = Session(PROGRAM, ARTIFACTS)
        self.addCleanup(self.session.close)
        self.session.launch()
        self.menu = self.session.wait_for_only_window(MENU)

    def open_from_menu(self, tile, caption, screenshot):
        self.session.click(self.menu, *tile)
        window = self.session.wait_for_only_window(caption)
        self.session.screenshot(screenshot)
        return window

    def ask_and_answer(self, prompt, answer):
        self.assertEqual(self.session.wait_for_question(), prompt)
        self.session.answer(answer)

    def expect_message(self, check, screenshot=None):
        text = self.session.wait_for_message()
        if screenshot:
            self.session.screenshot(screenshot)
        check(text)
        self.session.confirm()

    def leave_to_menu(self, window, button, farewell_start):
        self.session.click(window, *button)
        self.expect_message(lambda text: self.assertTrue(text.startswith(farewell_start), text))
        self.menu = self.session.wait_for_only_window(MENU)

    def test_a_visit_of_every_window_then_the_menu_close_box(self):
        self.assertEqual(self.session.client_size(self.menu), (528, 340))
        self.session.screenshot("1-menu")

        math = self.open_from_menu(MATH_TILE, MATH, "2-math")
        self.session.click(math, *FIRST_DEGREE)
        self.ask_and_answer("Saisissez la valeur de a", "2")
        self.ask_and_answer("Saisissez la valeur de b", "-6")
        self.expect_message(lambda text: self.assertEqual(text, "La solution cherchee est  x= 3"),
                            "3-math-result")
        self.leave_to_menu(math, MATH_LEAVE, MATH_FAREWELL_START)

        physique = self.open_from_menu(PHYSIQUE_TILE, PHYSIQUE, "4-physique")
        self.session.click(physique, *POSITION)
        self.ask_and_answer("Quelle est la vitesse de votre satellite? J'ai besoin de la "
                            "connetre pour vous derterminer son orbite.", "1000")
        self.ask_and_answer("Comment s'appelle votre satellite ?", "Jean d'Arc")
        self.expect_message(lambda text: self.assertEqual(
            text, "Le satellite Jean d'Arc est a 393800Km de la terre."), "5-physique-result")
        self.leave_to_menu(physique, PHYSIQUE_LEAVE, FAREWELL_START)

        chimie = self.open_from_menu(CHIMIE_TILE, CHIMIE, "6-chimie")
        self.session.click(chimie, *LOOK_UP_ELEMENT)
        self.expect_message(lambda text: self.assertTrue(text.startswith("Cette operateur"), text))
        self.ask_and_answer("Quelle le symbole ou le nom du corps chimique ?, Symbole", "Na")
        self.expect_message(lambda text: self.assertEqual(
            text, "Sodium, masse atomique 22,9886 , Numeroro atomique 11"), "7-chimie-result")
        self.leave_to_menu(chimie, CHIMIE_LEAVE, FAREWELL_START)

        self.session.click(self.menu, *AUTHOR_PICTURE)
        zako = self.session.wait_for_only_window_matching(
            lambda caption: caption.startswith(ZAKO_PREFIX) and ZAKO_SUFFIX in caption)
        self.session.screenshot("8-zako")
        self.session.click(zako, *ZAKO_LEAVE)
        self.menu = self.session.wait_for_only_window(MENU)

        self.session.close_box(self.menu)
        self.assertEqual(self.session.exit_status(), 0)

    def test_the_close_box_of_a_subject_window_ends_the_program(self):
        math = self.open_from_menu(MATH_TILE, MATH, "9-math-again")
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
