// The built manual pages, in English and in French, render with man and no warning.
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs man on the two built pages and checks the text and the warnings it prints. renderWithMan()
// fixes the environment, then returns both streams; a default Rendered, with finished false,
// stands for a failed run.
struct Rendered {
    bool finished = false;
    QString text;
    QString warnings;
};

Rendered renderWithMan(const QString& page) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, so the user's own locale cannot alter the
    // output.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
    // When set, this variable makes man keep formatting codes in piped output, and the headings
    // would no longer match.
    environment.remove(QStringLiteral("MAN_KEEP_FORMATTING"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("man"), {"--warnings", "-E", "UTF-8", "-l", page});
    // A man that cannot start, runs over 30 seconds or reports an error ends up here.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return {true, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(ManualPage, ShowsItsNameAndFilesWithoutWarnings) {
    struct Case {
        QString page;
        QString name;
        QString files;
    };
    const Case cases[] = {
        {KALIMBRA_MANUAL_DIR "/man1/kalimbra.1.gz", "NAME", "FILES"},
        {KALIMBRA_MANUAL_DIR "/fr/man1/kalimbra.1.gz", "NOM", "FICHIERS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        const Rendered rendered = renderWithMan(c.page);
        ASSERT_TRUE(rendered.finished);
        EXPECT_EQ(rendered.warnings.toStdString(), "");
        const QStringList lines = rendered.text.split(u'\n');
        // The heading must fill a whole line, without indentation.
        EXPECT_TRUE(lines.contains(c.name));
        EXPECT_TRUE(lines.contains(c.files));
        EXPECT_TRUE(rendered.text.contains(u"kalimbra - ")) << rendered.text.toStdString();
        EXPECT_TRUE(rendered.text.contains(u"~/.local/share/kalimbra/journal.jsonl"));
    }
}

}  // namespace
