// A calculation of each window that has one, clicked as a user would and answered through Qt's
// real dialogs: the dialogue the user reads, wording kept as users know it, misspellings
// included. The rows follow the one list of windows.
#include <QTest>
#include <algorithm>
#include <string_view>

#include "shell/window_list.h"
#include "support/dialog_scripts.h"
#include "support/fixed_desktop.h"

using kalimbra::DialogLine;
using kalimbra::Transcript;

namespace {

// Plays one calculation in each of a few windows through real dialogs and compares the complete
// dialogue with a written script. The table gives the window, the button, the answers typed and
// the lines expected. The first test checks the table against the program's list of windows; the
// second takes its rows from that list, keeps the windows that have a script, clicks the button
// and compares the transcripts.
struct WindowDialogue {
    std::string_view window;
    const char* control;
    QStringList answers;
    Transcript shown;
};

const std::vector<WindowDialogue>& dialogues() {
    // Built once, at the first call, and kept until the program ends, so the pointers dialogueOf
    // returns stay valid. The Math row mixes separators, semicolons then spaces. Its determinant
    // is 0,1 × -0,1 - 0,2 × 0,3 = -0,07, so x = -0,05 / -0,07 = 5/7 and y = -0,08 / -0,07 = 8/7.
    static const std::vector<WindowDialogue> ROWS{
        {.window = "Math",
         .control = "Command4",
         .answers = {"0,1;0,2;0,3", "0,3 -0,1 0,1"},
         .shown = {DialogLine::ask("Equation 1 : a x + b y = c. Saisissez a;b;c separes par des "
                                   "points-virgules.",
                                   "KALIMBRA PLUS", "0,1;0,2;0,3"),
                   DialogLine::ask("Equation 2 : a x + b y = c. Saisissez a;b;c separes par des "
                                   "points-virgules.",
                                   "KALIMBRA PLUS", "0,3 -0,1 0,1"),
                   DialogLine::tell("La solution du systeme est :\nx= 0,714285714285714 (5/7)\n"
                                    "y= 1,14285714285714 (8/7)")}},
        {.window = "Physique",
         .control = "Command6",
         .answers = {"9608000", "Sat"},
         .shown = {DialogLine::ask("Quelle est la distance qui seppart votre satellite de la "
                                   "terre? J'ai besoin de la connetre pour vous calculer la "
                                   "vitesse.",
                                   "", "9608000"),
                   DialogLine::ask("Comment s'appelle votre satellite ?", "", "Sat"),
                   DialogLine::tell("Le satellite Sat a pour vitesse 5000m/s")}},
        {.window = "Chimie",
         .control = "Command3",
         .answers = {"Na"},
         .shown = {DialogLine::tell("Cette operateur vous permetra de connaitre le nom ou le "
                                    "symbole d'un corps e la table periodique des element "
                                    "chimiques. Vous devez Saisir la premiere lettre du nom ou "
                                    "du symbole en majuscule !"),
                   DialogLine::ask("Quelle le symbole ou le nom du corps chimique ?, Symbole",
                                   "KALIMBRA PLUS", "Na"),
                   DialogLine::tell("Sodium, masse atomique 22,9886 , Numeroro atomique 11")}},
    };
    return ROWS;
}

const WindowDialogue* dialogueOf(std::string_view window) {
    const auto& rows = dialogues();
    const auto found = std::ranges::find(rows, window, &WindowDialogue::window);
    // Null means that the window has no script. With two rows for one window, only the first would
    // be found.
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

class WindowDialoguesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyDialogueIsOfAWindowOfTheList() {
        // A row whose window name matches nothing in the list would be left out of the data below
        // without a word, and its dialogue never played. This test makes such a row fail, naming
        // its control.
        for (const WindowDialogue& row : dialogues())
            QVERIFY2(std::ranges::any_of(kalimbra::allWindows(),
                                         [&row](const kalimbra::WindowTable* table) {
                                             return table->name == row.window;
                                         }),
                     row.control);
    }

    void aButtonRunsItsDialogueThroughRealDialogs_data() {
        kalimbra::testing::addWindowRows(
            [](const kalimbra::WindowTable& table) { return dialogueOf(table.name) != nullptr; });
    }
    void aButtonRunsItsDialogueThroughRealDialogs() {
        QFETCH(std::string_view, window);
        // The pointer is not null here: the data function keeps only windows for which dialogueOf
        // finds a row.
        const WindowDialogue& row = *dialogueOf(window);
        // The transcripts are compared whole, so a missing, added or reordered dialog fails as
        // well as a changed word.
        QCOMPARE(kalimbra::testing::dialogueOfAClick(window, row.control, row.answers), row.shown);
    }
};

QTEST_MAIN(WindowDialoguesTest)
#include "window_dialogues_test.moc"
