// The program itself answers --help, --version and mistakes with no display at all, in the
// user's language.
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Starts the built program as a separate process and compares its exit code, output and error text
// with a table of command lines and locales. runProgram() prepares the environment and collects
// the three results; the defaults here, with exit code -1, stand for a run that timed out and
// match no row of the table.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program started as from a terminal with no display and no Qt platform chosen.
ProgramRun runProgram(const QStringList& arguments, const QString& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A display or platform inherited from the developer's session would hide a dependence on one.
    // LANGUAGE goes too, since it can outrank LC_ALL when translations are chosen.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LC_ALL"), locale);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KALIMBRA_PROGRAM), arguments);
    // After 30 seconds the process is killed, and the second wait lets it end before the QProcess
    // is destroyed.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // The exit code means nothing after a crash, so a crash is reported as -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString firstLine(const QString& text) {
    // Text without a line break comes back whole, and empty text stays empty, as the rows for
    // unknown options expect.
    return text.section(u'\n', 0, 0);
}

TEST(ProgramCommandLine, AnswersWithoutADisplayInTheUsersLanguage) {
    const QString version = QStringLiteral("kalimbra (KALIMBRA PLUS) " KALIMBRA_VERSION);
    struct Case {
        QStringList arguments;
        QString locale;
        int exitCode;
        QString out;
        QString err;
    };
    // Help and version exit with 0 and answer on standard output; an unknown option exits with 2
    // and answers on standard error.
    const Case cases[] = {
        {{"--help"}, "fr_FR.UTF-8", 0, "Utilisation\u00a0: kalimbra [OPTION]...", ""},
        {{"-h"}, "C.UTF-8", 0, "Usage: kalimbra [OPTION]...", ""},
        {{"--version"}, "fr_FR.UTF-8", 0, version, ""},
        {{"--version"}, "C", 0, version, ""},
        {{"-platform", "offscreen", "--version"}, "C.UTF-8", 0, version, ""},
        {{"--foo"},
         "fr_FR.UTF-8",
         2,
         "",
         "kalimbra\u00a0: option inconnue «\u00a0--foo\u00a0». Essayez «\u00a0kalimbra "
         "--help\u00a0»."},
        {{"--foo"}, "C.UTF-8", 2, "", "kalimbra: unknown option '--foo'. Try 'kalimbra --help'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.locale + u' ' + c.arguments.join(u' ')).toStdString());
        const ProgramRun run = runProgram(c.arguments, c.locale);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(firstLine(run.out).toStdString(), c.out.toStdString());
        // Nothing but the one line: Qt's complaint about a missing display never shows.
        EXPECT_EQ(run.err.toStdString(), c.err.isEmpty() ? "" : (c.err + u'\n').toStdString());
    }
}

}  // namespace
