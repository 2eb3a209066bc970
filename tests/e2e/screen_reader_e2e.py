"""What a screen reader hears of the program, read from outside through the AT-SPI bus while the
keyboard alone drives it: the dialogs named after their calculation, the journal's rows as
sentences, the graphs named and described as the answers show them, the context menu."""
import re
import sys

import accessibility
import kalimbra_e2e as e2e
from kalimbra_e2e import JOURNAL_CAPTION, rect
from session import wait_for

MINUS = "\u2212"
NARROW_SPACE = "\u202f"
COLON = NARROW_SPACE + ": "
SECOND_DEGREE = "équation du second degré"
TWO_UNKNOWNS = "système de deux équations à deux inconnues"
FIRST_EQUATION = "Equation 1 : a x + b y = c. Saisissez a;b;c separes par des points-virgules."
SECOND_EQUATION = "Equation 2 : a x + b y = c. Saisissez a;b;c separes par des points-virgules."


class ScreenReader(e2e.Driving):

    def focused(self, node, role):
        """The name of the control of that role that has the focus within a node, once one
        has it."""
        def probe():
            try:
                return next((item.name() for item in node.walk() if item.role() == role and
                             accessibility.STATE_FOCUSED in item.states()), None)
            except Exception:
                return None  # the tree changed while it was read
        return wait_for(f"a focused {role}", probe)

    def picture(self, journal, name):
        """The journal's picture once it is named so: its name and its description."""
        def probe():
            for node in journal.walk():
                if node.name() == name:
                    return node.name(), node.description()
            return None
        return wait_for(f'the picture "{name}"', probe)

    def top_level(self, role, name):
        return wait_for(f'the {role} "{name}"', lambda: next(
            (node for node in self.session._top_levels(role) if node.name() == name), None))

    def test_dialogs_journal_graphs_and_context_menu_are_spoken(self):
        session = self.session
        math = self.open_from_menu("Label2", "Math")

        # Each question and the answer are named after the calculation; the titles stay « 0 ».
        session.click(math, *rect("Math", "Command2"))
        for prompt, typed in (("Saisissez la valeur de a", "2"),
                              ("Saisissez la valeur de b", "-3"),
                              ("Saisissez la valeur de c", "-2")):
            self.assertEqual(session.wait_for_question(), prompt)
            self.assertEqual(session.pending.name(), "Question — " + SECOND_DEGREE)
            session.answer(typed)
        roots = session.wait_for_message()
        self.assertEqual(roots, "Les solution de votre equations sont X1= -0,5et X2= 2")
        self.assertEqual(session.pending.name(), "Réponse — " + SECOND_DEGREE)
        session.confirm()

        session.click(math, *rect("Math", "Command4"))
        for prompt, typed in ((FIRST_EQUATION, "1;1;5"), (SECOND_EQUATION, "1;-1;1")):
            self.assertEqual(session.wait_for_question(), prompt)
            self.assertEqual(session.pending.name(), "Question — " + TWO_UNKNOWNS)
            session.answer(typed)
        solution = session.wait_for_message()
        self.assertEqual(solution, "La solution du systeme est :\nx= 3\ny= 2")
        session.confirm()

        # The journal opens on the newest calculation: the system, its graph described.
        session.wait_for_keyboard(math)
        session.keys("ctrl+h")
        journal_window = session.window_named(JOURNAL_CAPTION)
        session.wait_for_keyboard(journal_window)
        journal = self.top_level("filler", JOURNAL_CAPTION)
        calculation = re.compile(r"Calcul du \d\d/\d\d/\d{4} à \d\d h \d\d" + COLON + "(.*)")
        newest = calculation.fullmatch(self.focused(journal, "tree item"))
        self.assertIsNotNone(newest)
        self.assertEqual(newest.group(1), TWO_UNKNOWNS)
        system_graph = f"Graphique du système x + y = 5 et x {MINUS} y = 1"
        name, description = self.picture(journal, system_graph)
        self.assertTrue(description.startswith(
            f"droites x + y = 5 et x {MINUS} y = 1{NARROW_SPACE}; intersection (3 ; 2)"),
            description)

        # Up to the equation: its graph renamed and described with the roots the answer gave.
        session.keys("Up")
        wait_for("the equation's row focused", lambda: True if calculation.fullmatch(
            self.focused(journal, "tree item")).group(1) == SECOND_DEGREE else None)
        name, description = self.picture(journal, f"Graphique de 2x² {MINUS} 3x {MINUS} 2 = 0")
        self.assertTrue(description.startswith(
            f"parabole tournée vers le haut{NARROW_SPACE}; racines x₁ = {MINUS}0,5 et x₂ = 2"),
            description)

        # Opened, the row's questions are read with what was typed, then the result.
        session.keys("Right", "Down")
        wait_for("the first question's row focused", lambda: True if self.focused(
            journal, "tree item") == f"Question{COLON}Saisissez la valeur de a — réponse{COLON}2"
            else None)
        session.keys("Down", "Down", "Down")
        wait_for("the result's row focused", lambda: True if self.focused(
            journal, "tree item") == f"Résultat{COLON}{roots}" else None)

        # The context menu opened from the keyboard is named, its first entry focused.
        session.keys("shift+F10")
        popup = self.top_level("popup menu", "Menu contextuel")
        self.assertEqual(self.focused(popup, "menu item"), "Copier le calcul choisi")
        session.keys("Escape")
        wait_for("the context menu to close", lambda: None if any(
            accessibility.STATE_VISIBLE in node.states()
            for node in session._top_levels("popup menu")) else True)


def main():
    e2e.main()


if __name__ == "__main__":
    sys.exit(main())
