// KALIMBRA PLUS: the school calculator's main menu and its windows.
#include <QApplication>
#include <cstdio>

#include "shell/startup.h"
#include "ui/calculation_journal.h"
#include "ui/command_line.h"
#include "ui/locale_format.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_translations.h"
#include "ui/qt_window_manager.h"

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    // --help, --version and mistakes are answered before QApplication needs a display.
    const kalimbra::CommandLineOutcome outcome = kalimbra::readCommandLine(
        argumentsOf(argc, argv), kalimbra::helpLanguageFor(QLocale::system().uiLanguages()));
    if (!outcome.startsProgram) {
        std::fputs(outcome.text.toLocal8Bit().constData(),
                   outcome.toStandardError ? stderr : stdout);
        return outcome.exitCode;
    }
    QApplication app(argc, argv);
    // Tool windows never count as the last window, and a closing dialog must not end the
    // program: the window manager decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    kalimbra::installQtTranslations(app, QLocale::system());

    kalimbra::QtDialogs dialogs{kalimbra::numberFormatFor(QLocale::system())};
    kalimbra::QtWindowManager windows{dialogs, [] { QCoreApplication::quit(); }};
    dialogs.setParentSource([&windows] { return windows.dialogParent(); });
    // Read only when first shown or written to, so it costs the start nothing.
    kalimbra::CalculationJournal journal{kalimbra::JournalFile::standardPath(), dialogs};
    windows.setJournal(&journal);

    kalimbra::startApplication(windows);
    return QApplication::exec();
}
