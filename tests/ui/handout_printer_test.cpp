// The journal printed to PDF by the real print module, read back with poppler's tools: A4
// pages numbered out of their total, every text of the handout in order and selectable, every
// font embedded, each calculation's picture on the page of its heading; a path that cannot be
// written leaves nothing behind and the file that was there as it was.
#include <sys/resource.h>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

#include "support/modal_driver.h"
#include "ui/handout_printer.h"

using kalimbra::Handout;
using kalimbra::HandoutLine;
using kalimbra::HandoutPicture;
using kalimbra::HandoutPrinter;
using kalimbra::HandoutSection;
using kalimbra::PrintJob;
using Kind = kalimbra::HandoutLine::Kind;

namespace {

// Passed as a single message line with no line break in it, so where it wraps is up to the page
// layout. Comparisons with it must go through collapsed().
const QString LONG_MESSAGE = QStringLiteral(
    "La bille lâchée du haut de la tour tombe en chute libre : elle gagne de la vitesse à chaque "
    "seconde, sans que l’air la freine, jusqu’à toucher le sol au pied de la tour. La hauteur "
    "donnée fixe la durée de la chute, et la durée fixe la vitesse à l’arrivée ; la masse de la "
    "bille n’y change rien, comme l’avait vu Galilée en lâchant deux boulets inégaux.");

// Index in sectionFixtures() of the calculation that overflows a page. Moving that entry means
// changing this number, since two tests look the section up by it.
constexpr int TALL_SECTION = 2;
// Must stay large enough to overflow an A4 page, or aCalculationTallerThanAPageFlowsOntoTheNext
// fails on `last > first`.
constexpr int TALL_SECTION_LINES = 90;

// A calculation with the flat colour its picture is painted in. Each section needs a colour of its
// own, because the colour is how a rendered page shows whose picture it holds.
struct SectionFixture {
    HandoutSection section;
    QColor colour;
    QSizeF pictureSize;
};

// An empty `answer` stands for a question left unanswered, which textsInOrder() expects to find
// printed as "(aucune réponse)".
HandoutLine question(const char* text, const char* answer) {
    return {Kind::Question, text, answer};
}
HandoutLine line(Kind kind, const std::string& text) {
    return {kind, text, {}};
}

// Builds the same four sections on each call: handoutJob() prints one copy and
// eachPictureEndsItsCalculation_data() takes its expectations from another, so nothing here may
// depend on the time or on chance. Between them they cover an empty answer, a message with line
// breaks, a paragraph that wraps and a section taller than a page.
std::vector<SectionFixture> sectionFixtures() {
    std::vector<HandoutLine> tall{question("Volume de la solution mère (mL) ?", "25")};
    tall.push_back(line(Kind::WorkingHeading, "Démarche"));
    // The number makes each step's text unique, and the space after it keeps "Étape 1 :" from
    // matching inside "Étape 10 :", so pageOf() can follow the steps one by one.
    for (int step = 1; step <= TALL_SECTION_LINES; ++step)
        tall.push_back(line(Kind::Working,
                            "Étape " + std::to_string(step) + " : c × V = 0,5 × 25 = 12,5 mmol"));
    return {
        {{"Le 14/12/2026 à 15:10 — Mathématiques — Équation du second degré",
          {question("Coefficient a ?", "2"), question("Coefficient b ?", ""),
           question("Coefficient c ?", "−6"),
           line(Kind::Message, "Les solutions sont :\nx₁ = −2\nx₂ = 1,5"),
           line(Kind::WorkingHeading, "Démarche"), line(Kind::Working, "Δ = b² − 4ac = 49"),
           line(Kind::Working, "x = (−b ± √Δ) / (2a)")}},
         QColor(0xC8, 0x10, 0x10),
         QSizeF(400, 200)},
        {{"Le 14/12/2026 à 15:12 — Physique — Chute libre « bille »",
          {question("Hauteur de la tour (m) ?", "56"),
           line(Kind::Message, LONG_MESSAGE.toStdString())}},
         QColor(0x2E, 0x7D, 0x32),
         QSizeF(300, 300)},
        {{"Le 14/12/2026 à 15:20 — Chimie — Dilution", tall},
         QColor(0x1F, 0x4E, 0xB4),
         QSizeF(200, 100)},
        {{"Le 14/12/2026 à 15:31 — Mathématiques — Système de deux équations",
          {question("Première équation ?", "2x + y = 5"),
           line(Kind::Message, "Le système a une seule solution : x = 2 ; y = 1.")}},
         QColor(0xE0, 0x8A, 0x00),
         QSizeF(500, 250)},
    };
}

// Sections and pictures are pushed in the same pass, so the picture at index i belongs to the
// section at index i.
PrintJob handoutJob() {
    PrintJob job;
    job.handout.title = kalimbra::HANDOUT_TITLE;
    job.handout.exported = "Exporté le 14/12/2026 à 15:40";
    for (const SectionFixture& fixture : sectionFixtures()) {
        job.handout.sections.push_back(fixture.section);
        // Copied so that the painting function holds its own colour: it is called during the
        // export, when the list of fixtures this loop walks is gone.
        const QColor colour = fixture.colour;
        job.pictures.push_back(
            HandoutPicture{fixture.pictureSize, [colour](QPainter& painter, const QRectF& target) {
                               painter.fillRect(target, colour);
                           }});
    }
    return job;
}

// Turns each run of white space, line breaks and no-break spaces included, into one plain space
// and drops it at both ends: " a \n b " becomes "a b". Both sides of a comparison go through it,
// so that wrapping and column padding don't count.
QString collapsed(const QString& text) {
    QString out;
    bool space = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            space = true;
            continue;
        }
        // The space is held back until another character follows, which is what drops trailing
        // white space.
        if (space && !out.isEmpty()) out += u' ';
        space = false;
        out += c;
    }
    return out;
}

// Every text of the handout as a reader finds it, in the order printed.
QStringList textsInOrder(const PrintJob& job) {
    QStringList texts{QString::fromStdString(job.handout.title),
                      QString::fromStdString(job.handout.exported)};
    for (const HandoutSection& section : job.handout.sections) {
        texts << QString::fromStdString(section.heading);
        for (const HandoutLine& line : section.lines) {
            const QString text = QString::fromStdString(line.text);
            // A question and its answer are expected on one line, as "Coefficient a ? → 2". Other
            // texts are cut at their line breaks, so the message with the two solutions gives
            // three entries.
            if (line.kind == Kind::Question)
                texts << text + QStringLiteral(" → ") +
                             (line.answer.empty() ? QStringLiteral("(aucune réponse)")
                                                  : QString::fromStdString(line.answer));
            else
                texts << text.split(u'\n');
        }
    }
    return texts;
}

// Gives an empty string when the program can't be started, takes more than a minute or exits with
// an error. Callers can't tell this from a program that printed nothing, so they have to check
// that they got something.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, as pdftotext lays it out.
QStringList pageTexts(const QString& pdf) {
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. Removing it keeps the size of the list equal to the number of pages; a failed run ends
    // up as an empty list.
    QStringList pages = run("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The first page (from 0), from page `from` on, whose text holds `text`; -1 when none does.
int pageOf(const QStringList& pages, const QString& text, int from = 0) {
    // Each page is searched alone, so a text cut by a page break is not found.
    for (int page = from; page < pages.size(); ++page)
        if (collapsed(pages[page]).contains(collapsed(text))) return page;
    return -1;
}

// The last page whose text holds `text`; -1 when none does.
int lastPageOf(const QStringList& pages, const QString& text) {
    for (int page = int(pages.size()) - 1; page >= 0; --page)
        if (collapsed(pages[page]).contains(collapsed(text))) return page;
    return -1;
}

// The colon is part of the match, so that "Pages" can't pick up the "Page size" line. Empty when
// the field is absent.
QString pdfInfo(const QString& pdf, const QString& field) {
    for (const QString& line : run("pdfinfo", {pdf}).split(u'\n'))
        if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
    return {};
}

// Each font pdffonts lists, with whether it is embedded: its columns are as wide as the dashes
// under their names.
QList<QPair<QString, QString>> fontsEmbedded(const QString& pdf) {
    // The first line holds the column names, the second the dashes, and the fonts follow. Fewer
    // than two lines also covers a failed run.
    const QStringList lines = run("pdffonts", {pdf}).split(u'\n', Qt::SkipEmptyParts);
    QList<QPair<QString, QString>> fonts;
    if (lines.size() < 2) return fonts;
    QList<QPair<int, int>> columns;
    for (const QRegularExpressionMatch& dashes : QRegularExpression("-+").globalMatch(lines[1]))
        columns.append({int(dashes.capturedStart()), int(dashes.capturedLength())});
    // The wanted column is the one whose dashes span the position of "emb" in the heading line.
    // Going by position and not by splitting at spaces matters because a font type such as "CID
    // TrueType" contains a space itself.
    const int emb = int(lines[0].indexOf(QStringLiteral("emb")));
    for (const QString& row : lines.mid(2)) {
        for (const auto& [start, length] : columns)
            if (start <= emb && emb < start + length)
                fonts.append(
                    {row.left(columns[0].second).trimmed(), row.mid(start, length).trimmed()});
    }
    return fonts;
}

// Allows 6 steps either way on each channel. The fixtures' colours lie much further apart than
// that, so no pixel counts for two pictures.
int pixelsOfColour(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= 6 &&
                std::abs(pixel.green() - colour.green()) <= 6 &&
                std::abs(pixel.blue() - colour.blue()) <= 6)
                ++count;
        }
    return count;
}

// `page` counts from 0 and pdftoppm from 1. With -singlefile the output is named exactly
// `prefix`.png, with no page number added, so a later call with the same prefix replaces the
// image.
QImage renderedPage(const QString& pdf, int page, const QString& prefix) {
    const QString number = QString::number(page + 1);
    run("pdftoppm", {"-r", "50", "-png", "-f", number, "-l", number, "-singlefile", pdf, prefix});
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

// Empty when the file can't be opened, so a file that has vanished differs from the non-empty
// content expected of it.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// Files may grow to `bytes` and no more while it lives, as on a disk that fills up.
class FileSizeLimit {
  public:
    // Lowers the soft limit and keeps the hard one, which is what lets the destructor raise it
    // again without privileges. The limit holds for the whole process, so an instance should live
    // no longer than the write under test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // By default this signal ends the process. Once ignored, a write past the limit fails with
        // an error that the printer can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while the first
    // instance is still meant to hold them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

class HandoutPrinterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void thePdfIsA4PortraitTitledByTheProgram();
    void everyTextOfTheHandoutIsFoundInOrder();
    void eachPageIsNumberedOutOfTheTotal();
    void aMessageKeepsItsLineBreaks();
    void everyFontIsEmbedded();
    void eachPictureEndsItsCalculation_data();
    void eachPictureEndsItsCalculation();
    void aCalculationTallerThanAPageFlowsOntoTheNext();
    void aPathThatCannotBeWrittenLeavesNothing_data();
    void aPathThatCannotBeWrittenLeavesNothing();
    void aFailedWriteLeavesTheFileThatWasThere_data();
    void aFailedWriteLeavesTheFileThatWasThere();
    void aCancelledPrintDialogPrintsNothing();

  private:
    QTemporaryDir directory_;
    std::unique_ptr<HandoutPrinter> printer_;
    PrintJob job_;
    QString pdf_;
    QStringList pages_;
};

// Runs once before the other tests, which read this one export through pdf_ and pages_ and must
// leave both unchanged. If a check fails here, Qt Test skips the rest.
void HandoutPrinterTest::initTestCase() {
    printer_.reset(kalimbra::makeHandoutPrinter());
    QVERIFY2(printer_, qPrintable(kalimbra::whyNoHandoutPrinter()));
    job_ = handoutJob();
    pdf_ = directory_.filePath("journal.pdf");
    QString whyNot;
    QVERIFY2(printer_->exportPdf(job_, pdf_, whyNot), qPrintable(whyNot));
    pages_ = pageTexts(pdf_);
}

void HandoutPrinterTest::thePdfIsA4PortraitTitledByTheProgram() {
    // A4 is 210 × 297 mm, or 595.28 × 841.89 points at 72 to the inch, hence 595 and 842 once
    // rounded. Width comes first, so a landscape page fails.
    const QRegularExpressionMatch size =
        QRegularExpression(R"(^([\d.]+) x ([\d.]+) pts)").match(pdfInfo(pdf_, "Page size"));
    QVERIFY2(size.hasMatch(), qPrintable(pdfInfo(pdf_, "Page size")));
    QCOMPARE(qRound(size.captured(1).toDouble()), 595);
    QCOMPARE(qRound(size.captured(2).toDouble()), 842);
    QCOMPARE(pdfInfo(pdf_, "Title"), QString::fromUtf8(kalimbra::HANDOUT_TITLE));
    QCOMPARE(pdfInfo(pdf_, "Creator"), QStringLiteral("KALIMBRA PLUS"));
    QCOMPARE(pdfInfo(pdf_, "Pages").toInt(), pages_.size());
}

void HandoutPrinterTest::everyTextOfTheHandoutIsFoundInOrder() {
    const QString document = collapsed(pages_.join(u' '));
    // Moves past each match, so a text that occurs twice, such as "Démarche", has to be found
    // twice and in its place.
    qsizetype from = 0;
    for (const QString& text : textsInOrder(job_)) {
        const qsizetype at = document.indexOf(collapsed(text), from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing after %1: %2").arg(from).arg(text)));
        from = at + collapsed(text).size();
    }
}

void HandoutPrinterTest::eachPageIsNumberedOutOfTheTotal() {
    QVERIFY(pages_.size() > 1);
    for (int page = 0; page < pages_.size(); ++page) {
        const QString label = QStringLiteral("page %1 / %2").arg(page + 1).arg(pages_.size());
        QVERIFY2(collapsed(pages_[page]).endsWith(label), qPrintable(pages_[page].right(80)));
    }
}

void HandoutPrinterTest::aMessageKeepsItsLineBreaks() {
    const QStringList lines = pages_.join(u'\n').split(u'\n');
    // The first printed line holding `text`, whole. Comparing whole lines is the point: if the
    // breaks were lost, "x₁ =" would bring back "x₂ = 1,5" with it.
    const auto lineWith = [&lines](const QString& text) {
        for (const QString& line : lines)
            if (collapsed(line).contains(collapsed(text))) return collapsed(line);
        return QString();
    };
    QCOMPARE(lineWith("Les solutions sont"), collapsed("Les solutions sont :"));
    QCOMPARE(lineWith("x₁ ="), QStringLiteral("x₁ = −2"));
    QCOMPARE(lineWith("x₂ ="), QStringLiteral("x₂ = 1,5"));
}

void HandoutPrinterTest::everyFontIsEmbedded() {
    const auto fonts = fontsEmbedded(pdf_);
    // Without this, an empty list from a failed pdffonts would pass the loop below.
    QVERIFY(!fonts.isEmpty());
    for (const auto& [name, embedded] : fonts) QVERIFY2(embedded == "yes", qPrintable(name));
}

void HandoutPrinterTest::eachPictureEndsItsCalculation_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<QColor>("colour");
    for (const SectionFixture& fixture : sectionFixtures()) {
        // The last line of a message may wrap: its last words are on the picture's page.
        const QString last = QString::fromStdString(fixture.section.lines.back().text);
        QTest::newRow(fixture.section.heading.c_str())
            << QString::fromStdString(fixture.section.heading) << last.right(30) << fixture.colour;
    }
}

// The page where a calculation ends, which is its heading's when it fits on one.
void HandoutPrinterTest::eachPictureEndsItsCalculation() {
    QFETCH(QString, heading);
    QFETCH(QString, lastLine);
    QFETCH(QColor, colour);
    // The search goes from the end because 30 characters of a step, ": c × V = 0,5 × 25 = 12,5
    // mmol", leave out its number and match all 90 steps; the last page holding them is where the
    // section ends.
    const int page = lastPageOf(pages_, lastLine);
    QVERIFY2(page >= 0, qPrintable(lastLine));
    if (heading != QString::fromStdString(job_.handout.sections[TALL_SECTION].heading))
        QCOMPARE(pageOf(pages_, heading), page);
    const QImage image = renderedPage(pdf_, page, directory_.filePath("page"));
    QVERIFY(!image.isNull());
    // At 50 dpi a picture at least 2 cm on its short side covers a few hundred pixels.
    QVERIFY2(pixelsOfColour(image, colour) > 300, qPrintable(colour.name()));
}

void HandoutPrinterTest::aCalculationTallerThanAPageFlowsOntoTheNext() {
    const HandoutSection& tall = job_.handout.sections[TALL_SECTION];
    const int first = pageOf(pages_, QString::fromStdString(tall.heading));
    const int last = pageOf(pages_, QString::fromStdString(tall.lines.back().text));
    QVERIFY(first >= 0);
    QVERIFY2(last > first, qPrintable(QStringLiteral("%1, %2").arg(first).arg(last)));
    // Nothing of it lost between the pages: each line on the page of the line before or after.
    int page = first;
    // Each search starts at the page reached so far, so the walk never goes back, and a missing
    // line gives -1, which fails the check. This also skips the first section's "Démarche" when
    // that lies on an earlier page.
    for (const HandoutLine& line : tall.lines) {
        const int next = pageOf(pages_, QString::fromStdString(line.text), page);
        QVERIFY2(next == page || next == page + 1, line.text.c_str());
        page = next;
    }
    QCOMPARE(page, last);
}

void HandoutPrinterTest::aPathThatCannotBeWrittenLeavesNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");  // whose files must stay as they were
    const QString base = directory_.filePath("bad");
    QDir().mkpath(base);
    QFile regular(base + "/fichier");
    regular.open(QIODevice::WriteOnly);
    regular.write("pas un dossier\n");
    QDir().mkpath(base + "/dossier.pdf");
    QTest::newRow("folder that does not exist") << base + "/absent/journal.pdf" << base;
    QTest::newRow("under a regular file") << base + "/fichier/journal.pdf" << base;
    QTest::newRow("the name of a folder") << base + "/dossier.pdf" << base;
    // Not even root may add a file here. The process's own folder, not /proc itself, whose
    // list changes as other processes come and go.
    QTest::newRow("folder that takes no file") << "/proc/self/journal.pdf"
                                               << "/proc/self";
}

void HandoutPrinterTest::aPathThatCannotBeWrittenLeavesNothing() {
    QFETCH(QString, path);
    QFETCH(QString, folder);
    // Hidden entries are listed too, so a temporary file left by the failed export would show up
    // in the comparison at the end.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);
    const bool wasFolder = QFileInfo(path).isDir();
    QString whyNot;
    QVERIFY(!printer_->exportPdf(job_, path, whyNot));
    QVERIFY2(whyNot.startsWith(
                 QStringLiteral("Le PDF n’a pas pu être enregistré dans «\u202F%1\u202F»\u202F: ")
                     .arg(path)),
             qPrintable(whyNot));
    // The fixed wording takes 46 characters besides the path, so this asks for a reason of at
    // least 15 characters after the colon.
    QVERIFY(whyNot.size() > 60 + path.size());
    QCOMPARE(QFileInfo(path).isDir(), wasFolder);
    if (!wasFolder) QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void HandoutPrinterTest::aFailedWriteLeavesTheFileThatWasThere_data() {
    QTest::addColumn<qint64>("room");  // bytes a file may take before the disk is full
    QTest::newRow("full from the start") << qint64(256);
    // Counts on a second export of the same job being as long as the one made in initTestCase(): a
    // PDF of 50000 bytes would get room for 49999.
    QTest::newRow("full on the last byte") << QFileInfo(pdf_).size() - 1;
}

void HandoutPrinterTest::aFailedWriteLeavesTheFileThatWasThere() {
    QFETCH(qint64, room);
    QTemporaryDir folder;
    const QString path = folder.filePath("journal.pdf");
    const QByteArray before("%PDF-1.4 le journal de la veille\n");
    {
        // The block closes the file, so its content is on disk before the limit applies and before
        // the export meets it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    QString whyNot;
    bool written = true;
    {
        // The block ends the limit as soon as the export returns, so the checks and their output
        // run without it.
        const FileSizeLimit fullDisk{rlim_t(room)};
        written = printer_->exportPdf(job_, path, whyNot);
    }
    QVERIFY(!written);
    QVERIFY2(
        whyNot.startsWith(
            QStringLiteral("Le PDF n’a pas pu être enregistré dans «\u202F%1\u202F»").arg(path)),
        qPrintable(whyNot));
    QCOMPARE(contentOf(path), before);
    // The old file must be alone in the folder: a partly written copy beside it would fail here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"journal.pdf"});
}

void HandoutPrinterTest::aCancelledPrintDialogPrintsNothing() {
    QWidget parent;
    parent.show();
    QString seen;
    // Has to be set up before print(), which does not return until its modal dialog is closed.
    kalimbra::testing::onNextModal([&seen](QWidget* dialog) {
        seen = dialog->metaObject()->className();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    QVERIFY(!printer_->print(job_, &parent));
    // `seen` stays empty if no dialog came up, so a print() that gives up before asking the user
    // does not pass for a cancelled one.
    QVERIFY2(seen.contains("PrintDialog"), qPrintable(seen));
}

QTEST_MAIN(HandoutPrinterTest)
#include "handout_printer_test.moc"
