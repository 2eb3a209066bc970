// The fixture of the journal window tests: the program's windows with a journal kept in a
// directory of the test's own, and ways to reach the window's parts.
#pragma once

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <vector>

#include "journal/journal_file.h"
#include "support/fixed_desktop.h"
#include "ui/calculation_journal.h"
#include "ui/journal_window.h"

namespace kalimbra::testing {

struct JournalDesktop {
    QTemporaryDir directory;
    /// Where the journal's directory goes, made only once a calculation is kept.
    QString directoryPath = directory.filePath(QStringLiteral("données"));
    QString path = directoryPath + QStringLiteral("/journal.jsonl");
    FixedDesktop desktop;
    CalculationJournal journal;

    /// Calculations and the journal talk through `dialogs`, or the desktop's recorded dialogs.
    explicit JournalDesktop(Dialogs* dialogs = nullptr)
        : journal{path, dialogs ? *dialogs : desktop.recorded()} {
        desktop.windows().setJournal(&journal);
    }

    /// Writes calculations in the journal's file, as an earlier run would have.
    void keep(const std::vector<CalculationRecord>& records) const {
        JournalFile file{path};
        for (const CalculationRecord& record : records) file.write(record);
    }

    /// Puts a file where the journal's directory goes, so that no calculation can be kept.
    bool blockDirectory() const {
        QFile blocking{directoryPath};
        return blocking.open(QIODevice::WriteOnly);
    }

    /// Shows the journal window over `over` and waits until it shows what the file keeps.
    JournalWindow* open(QWidget* over) {
        journal.showWindow(over);
        JournalWindow* window = journal.window();
        if (window && !QTest::qWaitFor([window] { return !window->isLoading(); })) return nullptr;
        return window;
    }
};

/// Runs a calculation of the window by its button; every question gets the empty answer.
inline void calculate(QWidget* window, const char* button) {
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromUtf8(button)), Qt::LeftButton);
}

inline QTreeView* entriesOf(const JournalWindow* window) {
    return window ? window->findChild<QTreeView*>(QStringLiteral("entries")) : nullptr;
}

inline QTextEdit* detailsOf(const JournalWindow* window) {
    return window ? window->findChild<QTextEdit*>(QStringLiteral("details")) : nullptr;
}

/// The text of a row of the list, in one of its columns.
inline QString rowText(const QTreeView* entries, int row, int column = 0) {
    return entries->model()->index(row, column).data().toString();
}

}  // namespace kalimbra::testing
