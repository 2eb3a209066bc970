"""Drives the real program under Xvfb with X input events and checks what its windows show."""
import argparse
import json
import os
import re
import shutil
import sys
import unittest

from session import Session, SCREEN_SIZE, TIMEOUT, TWIPS_PER_PIXEL, wait_for

DESIGNED_WINDOWS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                "windows", "designed_windows.tsv")


def read_designed_windows(path=DESIGNED_WINDOWS):
    """Reads the one transcription of the designed windows: by window name, its caption, its
    client size in twips, the control focused at start, and by control name the control's
    rectangle in twips and farewell."""
    windows = {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "window":
                window = windows[fields[1]] = {
                    "caption": fields[2], "client": (int(fields[3]), int(fields[4])),
                    "focus": fields[8], "controls": {}}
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
JOURNAL_CAPTION = "Historique des calculs - KALIMBRA PLUS"
# Seconds after which a click on a menu tile that opened nothing is given again.
CLICK_RETRY_AFTER = 10

PROGRAM = ARTIFACTS = None


def rect(window, control):
    return WINDOWS[window]["controls"][control]["rect"]


# The functions field of _MOTIF_WM_HINTS, valid when the flags field has MWM_HINTS_FUNCTIONS.
MWM_HINTS_FUNCTIONS = 0x1
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x1, 0x8, 0x10
MWM_FUNC_EVERY = 0x3E
NET_WM_MAXIMIZE_ACTIONS = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}


def dark_along_focus_frame(screen, left, top, width, height):
    """Follows the line 3 px inside a button's edges, where a focus frame lies 1 px inside the
    coloured face, and counts the places at which a pixel 2 to 4 px inside is near-black;
    returns that count and the number of places."""
    rows = screen[2]

    def dark(x, y):
        return max(rows[y][3 * x: 3 * x + 3]) < 64
    right, bottom, insets = left + width - 1, top + height - 1, (2, 3, 4)
    across = range(left + 3, right - 2)
    down = range(top + 3, bottom - 2)
    places = ([[(x, top + inset) for inset in insets] for x in across] +
              [[(x, bottom - inset) for inset in insets] for x in across] +
              [[(left + inset, y) for inset in insets] for y in down] +
              [[(right - inset, y) for inset in insets] for y in down])
    return sum(any(dark(x, y) for x, y in place) for place in places), len(places)


class Driving(unittest.TestCase):
    """The program started on a screen of `screen_size`, and the ways a user drives it."""
    screen_size = SCREEN_SIZE

    def setUp(self):
        self.session = Session(PROGRAM, ARTIFACTS, self.screen_size)
        self.addCleanup(self.session.close)
        self.session.launch()
        self.menu = self.wait_for_only(MENU)

    def wait_for_only(self, window, timeout=TIMEOUT):
        caption = text_pattern(WINDOWS[window]["caption"])
        return self.session.wait_for_only_window_matching(
            lambda shown: caption.fullmatch(shown) is not None, f'"{window}"', timeout)

    def open_from_menu(self, control, window, screenshot=None):
        self.session.click(self.menu, *rect(MENU, control))
        try:
            opened = self.wait_for_only(window, CLICK_RETRY_AFTER)
        except AssertionError:
            # Under openbox, a click right after a window came back from being minimised is
            # now and then taken by the window manager; the menu then still shows alone and
            # one more click is the user's natural retry. A late first click does no harm:
            # showing a shown window only raises it.
            self.wait_for_only(MENU)
            self.session.click(self.menu, *rect(MENU, control))
            opened = self.wait_for_only(window)
        if screenshot:
            self.session.screenshot(screenshot)
        return opened

    def assert_focus_framed(self, window, opened, screenshot, unfocused):
        """Checks, before any key is pressed, that the button focused at start wears its dashed
        frame and that another button of the window does not."""
        left, top = self.session.client_rectangle(opened)[:2]

        def on_screen(control):
            x, y, width, height = (round(twips / TWIPS_PER_PIXEL)
                                   for twips in rect(window, control))
            return left + x, top + y, width, height
        focused = on_screen(WINDOWS[window]["focus"])

        def framed(screen):
            dark, places = dark_along_focus_frame(screen, *focused)
            return dark > places // 2
        # The frame may follow the first painting, once the window has the keyboard.
        screen = self.session.screenshot(screenshot, framed)
        dark, places = dark_along_focus_frame(screen, *focused)
        self.assertGreater(dark, places // 2, f"{window}: the focused button's frame line has "
                           f"{dark} dark places of {places}")
        dark, places = dark_along_focus_frame(screen, *on_screen(unfocused))
        self.assertLess(dark, places // 10, f"{window}: the unfocused {unfocused}'s frame line "
                        f"has {dark} dark places of {places}")

    def assert_neither_minimised_nor_maximised(self, window, what):
        """Checks that a window asks for no minimise or maximise function, that the window
        manager offers no maximising, and that when minimised anyway it comes back at once."""
        flags, functions = (int(value, 0) for value in
                            self.session.window_property(window, "_MOTIF_WM_HINTS")[:2])
        self.assertTrue(flags & MWM_HINTS_FUNCTIONS, f"{what}: _MOTIF_WM_HINTS sets no functions")
        offered = MWM_FUNC_EVERY & ~functions if functions & MWM_FUNC_ALL else functions
        self.assertFalse(offered & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
                         f"{what}: _MOTIF_WM_HINTS functions {functions:#x}")
        actions = self.session.window_property(window, "_NET_WM_ALLOWED_ACTIONS")
        self.assertFalse(NET_WM_MAXIMIZE_ACTIONS & set(actions), f"{what}: {actions}")
        states = self.session.minimise(window)
        # xprop reads the state anew at each change, so a quick return may show as two Normals.
        self.assertTrue(len(states) >= 2 and states[-1] == "Normal",
                        f"{what}: WM_STATE went {states} once minimised")
        self.session.wait_for_keyboard(window)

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

    def check_the_journal_window_lies_whole_and_comes_back(self):
        session = self.session
        math = self.open_from_menu("Label2", "Math")
        session.click(math, *rect("Math", "Command3"))
        self.ask_and_answer("Saisissez la valeur de a", "2")
        self.ask_and_answer("Saisissez la valeur de b", "-6")
        session.wait_for_message()
        session.confirm()
        session.wait_for_keyboard(math)
        session.keys("ctrl+h")
        journal = session.window_named(JOURNAL_CAPTION)
        session.wait_for_keyboard(journal)
        session.screenshot(f"12-journal-over-math-{self.screen_size[0]}x{self.screen_size[1]}")
        left, top, right, bottom = session.frame_rectangle(journal)
        area = session.work_area()
        self.assertTrue(area[0] <= left < right <= area[2] and area[1] <= top < bottom <= area[3],
                        f"the journal window with its frame spans ({left}, {top}) to "
                        f"({right}, {bottom}), the work area {area}")

        # Minimised anyway, it comes back at once, as every other window does.
        states = session.minimise(journal)
        self.assertTrue(len(states) >= 2 and states[-1] == "Normal",
                        f"the journal window: WM_STATE went {states} once minimised")
        session.wait_for_keyboard(journal)
        # Ctrl+H from the window below brings it back to the front with the keyboard.
        session.xdotool("windowactivate", "--sync", str(math))
        session.wait_for_keyboard(math)
        session.keys("ctrl+h")
        session.wait_for_keyboard(journal)


class EndToEnd(Driving):
    def test_a_visit_of_every_window_then_the_menu_close_box(self):
        width, height = WINDOWS[MENU]["client"]
        self.assertEqual(self.session.client_size(self.menu),
                         (width // TWIPS_PER_PIXEL, height // TWIPS_PER_PIXEL))
        self.session.screenshot("1-menu")

        math = self.open_from_menu("Label2", "Math")
        self.assert_focus_framed("Math", math, "2-math", unfocused="Command3")
        self.session.click(math, *rect("Math", "Command3"))
        self.ask_and_answer("Saisissez la valeur de a", "2")
        self.ask_and_answer("Saisissez la valeur de b", "-6")
        self.expect_message(lambda text: self.assertEqual(text, "La solution cherchee est  x= 3"),
                            "3-math-result")
        self.leave_to_menu(math, "Math", "Command1")

        physique = self.open_from_menu("Label3", "Physique")
        self.assert_focus_framed("Physique", physique, "4-physique", unfocused="Command1")
        self.session.click(physique, *rect("Physique", "Command3"))
        self.ask_and_answer("Quelle est la vitesse de votre satellite? J'ai besoin de la "
                            "connetre pour vous derterminer son orbite.", "1000")
        self.ask_and_answer("Comment s'appelle votre satellite ?", "Jean d'Arc")
        self.expect_message(lambda text: self.assertEqual(
            text, "Le satellite Jean d'Arc est a 393800Km de la terre."), "5-physique-result")
        self.leave_to_menu(physique, "Physique", "Command4")

        chimie = self.open_from_menu("Label4", "Chimie")
        self.assert_focus_framed("Chimie", chimie, "6-chimie", unfocused="Command3")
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

    def test_a_long_question_lies_on_the_screen_with_its_frame(self):
        physique = self.open_from_menu("Label3", "Physique")
        self.session.click(physique, *rect("Physique", "Command1"))
        prompt = self.session.wait_for_question()
        self.assertTrue(prompt.startswith("Quels sont les parametres"), prompt)
        dialog = self.session.focused_window()
        self.assertEqual(self.session.xdotool("getwindowname", str(dialog)), "KALIMBRA PLUS\n")
        self.session.screenshot("10-long-question")
        left, top, right, bottom = self.session.frame_rectangle(dialog)
        width, height = self.screen_size
        self.assertTrue(0 <= left < right <= width and 0 <= top < bottom <= height,
                        f"the dialog with its frame spans ({left}, {top}) to ({right}, {bottom})")
        self.session.confirm("Escape")

    def test_pasted_line_ends_become_blanks_and_a_too_long_paste_is_refused(self):
        math = self.open_from_menu("Label2", "Math")
        self.session.click(math, *rect("Math", "Command3"))
        self.assertEqual(self.session.wait_for_question(), "Saisissez la valeur de a")
        self.session.paste("2\n")
        self.session.wait_for_field("2 ")
        self.session.confirm()
        self.assertEqual(self.session.wait_for_question(), "Saisissez la valeur de b")
        self.session.paste("-6")
        self.session.wait_for_field("-6")
        self.session.confirm()
        self.expect_message(lambda text: self.assertEqual(text, "La solution cherchee est  x= 3"),
                            "11-pasted-answers")

        self.session.click(math, *rect("Math", "Command3"))
        self.assertEqual(self.session.wait_for_question(), "Saisissez la valeur de a")
        self.session.write("7")
        self.session.paste("1" + "0" * 300)
        # Home, pressed after Ctrl+V, moves the caret once the paste has been dealt with.
        self.session.xdotool("key", "Home")
        field = self.session.field()
        wait_for("the caret at the start of the field",
                 lambda: True if field.caret() == 0 else None)
        self.assertEqual(field.text(), "7")
        self.session.confirm()
        self.ask_and_answer("Saisissez la valeur de b", "-14")
        self.expect_message(lambda text: self.assertEqual(text, "La solution cherchee est  x= 2"))

    def test_no_window_can_be_minimised_or_maximised(self):
        self.assert_neither_minimised_nor_maximised(self.menu, "the menu")
        math = self.open_from_menu("Label2", "Math")
        self.assert_neither_minimised_nor_maximised(math, "the Math window")
        self.session.click(math, *rect("Math", "Command3"))
        self.assertEqual(self.session.wait_for_question(), "Saisissez la valeur de a")
        self.assert_neither_minimised_nor_maximised(self.session.focused_window(),
                                                    "an input dialog")
        self.session.wait_for_focus_back()
        self.session.answer("2")
        self.ask_and_answer("Saisissez la valeur de b", "-6")
        self.session.wait_for_message()
        self.assert_neither_minimised_nor_maximised(self.session.focused_window(),
                                                    "a message box")
        self.session.wait_for_focus_back()
        self.session.confirm()

    def open_by_key(self, key, window):
        self.session.wait_for_keyboard(self.menu)
        self.session.keys(key)
        opened = self.wait_for_only(window)
        self.session.wait_for_keyboard(opened)
        return opened

    def leave_by_keys(self, window, control, *keys):
        self.session.keys(*keys, "Return")
        farewell = WINDOWS[window]["controls"][control]["farewell"]
        if farewell:
            self.expect_message(
                lambda text: self.assertTrue(text_pattern(farewell).fullmatch(text), text))
        self.menu = self.wait_for_only(MENU)

    def test_by_keys_alone_every_window_opens_calculates_and_is_left(self):
        session = self.session
        self.open_by_key("alt+m", "Math")
        # From SORTIR, the first button, to the first-degree equation.
        session.keys("Tab", "Tab", "Return")
        self.ask_and_answer("Saisissez la valeur de a", "2")
        self.ask_and_answer("Saisissez la valeur de b", "-6")
        self.assertEqual(session.wait_for_message(), "La solution cherchee est  x= 3")
        session.keys("ctrl+c")
        wait_for("the answer on the clipboard", lambda: True if session.clipboard() ==
                 "La solution cherchee est  x= 3" else None)
        session.confirm()
        self.leave_by_keys("Math", "Command1", "shift+Tab", "shift+Tab")

        self.open_by_key("p", "Physique")
        session.keys("Tab", "Tab", "Tab", "Return")
        self.ask_and_answer("Quelle est la vitesse de votre satellite? J'ai besoin de la "
                            "connetre pour vous derterminer son orbite.", "1000")
        self.ask_and_answer("Comment s'appelle votre satellite ?", "Jean")
        self.expect_message(lambda text: self.assertEqual(
            text, "Le satellite Jean est a 393800Km de la terre."))
        self.leave_by_keys("Physique", "Command4", "shift+Tab", "shift+Tab", "shift+Tab")

        self.open_by_key("alt+c", "Chimie")
        session.keys("Tab", "Tab", "Return")
        self.expect_message(lambda text: self.assertTrue(text.startswith("Cette operateur"), text))
        self.ask_and_answer("Quelle le symbole ou le nom du corps chimique ?, Symbole", "Na")
        self.expect_message(lambda text: self.assertEqual(
            text, "Sodium, masse atomique 22,9886 , Numeroro atomique 11"))
        self.leave_by_keys("Chimie", "Command4", "Tab")

        self.open_by_key("a", "ZAKO")
        self.leave_by_keys("ZAKO", "Command1")

        # QUITER has kept the keyboard all along: Return quits.
        session.wait_for_keyboard(self.menu)
        session.keys("Return")
        self.expect_message(lambda text: self.assertTrue(
            text_pattern(WINDOWS[MENU]["controls"]["Command1"]["farewell"]).fullmatch(text),
            text))
        self.assertEqual(session.exit_status(), 0)

    def test_a_killed_program_loses_only_the_calculation_in_progress(self):
        session = self.session
        self.open_by_key("alt+m", "Math")
        session.keys("Tab", "Tab", "Return")
        self.ask_and_answer("Saisissez la valeur de a", "2")
        self.ask_and_answer("Saisissez la valeur de b", "-6")
        session.wait_for_message()
        session.confirm()
        session.keys("Return")  # the same equation again, left half-way
        self.assertEqual(session.wait_for_question(), "Saisissez la valeur de a")
        session.kill()
        lines = session.journal_lines()
        self.assertEqual(len(lines), 1, lines)
        record = json.loads(lines[0])
        self.assertEqual(record["calculation"], "aX + b = 0")
        self.assertEqual(record["steps"], [
            {"question": "Saisissez la valeur de a", "title": "0", "answer": "2"},
            {"question": "Saisissez la valeur de b", "title": "0", "answer": "-6"},
            {"message": "La solution cherchee est  x= 3"}])
        self.assertEqual(record["outcome"]["ending"], "answered")
        self.assertEqual(record["outcome"]["exactX"], "3")
        # The next run shows it in the journal window, over the menu that stays.
        session.launch()
        self.menu = self.wait_for_only(MENU)
        session.wait_for_keyboard(self.menu)
        session.keys("ctrl+h")
        wait_for("the journal window beside the menu", lambda: True if sorted(
            session.visible_windows().values()) == sorted(
            [session.xdotool("getwindowname", str(self.menu)).rstrip("\n"),
             JOURNAL_CAPTION]) else None)

    def test_the_journal_window_lies_whole_on_the_screen_and_always_comes_back(self):
        self.check_the_journal_window_lies_whole_and_comes_back()

    def test_the_close_box_of_a_subject_window_ends_the_program(self):
        math = self.open_from_menu("Label2", "Math", "9-math-again")
        self.session.close_box(math)
        self.assertEqual(self.session.exit_status(), 0)


class LargeScreen(Driving):
    """What depends on the screen's size, again on a large screen."""
    screen_size = (1280, 1024)

    def test_the_journal_window_lies_whole_on_the_screen_and_always_comes_back(self):
        self.check_the_journal_window_lies_whole_and_comes_back()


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
