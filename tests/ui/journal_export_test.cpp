// The journal printed as the window prints it: the picture of each calculation painted where the
// page puts it, and a journal of every kind of calculation exported as a PDF through the window,
// then read back with poppler's tools, as a reader of the file would find it.
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "graph/graph_model.h"
#include "picture/picture.h"
#include "scripted/recorded_calculation.h"
#include "shell/window_list.h"
#include "support/file_dialog_parts.h"
#include "support/journal_desktop.h"
#include "support/modal_driver.h"
#include "ui/graph_chart.h"
#include "ui/journal_print_job.h"
#include "ui/qt_text.h"
#include "ui/record_display.h"

using kalimbra::testing::JournalDesktop;
using kalimbra::testing::onNextModal;

namespace {

struct Kind {
    const char* action;
    std::vector<std::string> answers;
};

// One calculation of each kind that has a picture, each at its own minute.
const Kind EVERY_KIND[] = {
    {"solveFirstDegree", {"2", "-6"}},
    {"solveSecondDegree", {"2", "-3", "-2"}},
    {"solveSystem2", {"1;1;3", "1;-1;1"}},
    {"solveSumProduct", {"5", "6"}},
    {"addComplex", {"3", "2", "1", "-4"}},
    {"multiplyComplex", {"1", "2", "3", "1"}},
    {"modulusAndArgument", {"1", "1"}},
    {"computeSpeed", {"400000", "Spoutnik"}},
    {"computeAltitude", {"7670"}},
    {"computePeriod", {"35786000"}},
    {"computeEnergies", {"1000", "400000"}},
    {"computeAcceleration", {"1", "7000", "7000000"}},
    {"lookUpElement", {"Na"}},
    {"balanceHydrocarbonCombustion", {"2", "6"}},
    {"balanceAlcoholCombustion", {"2"}},
};

std::vector<kalimbra::CalculationRecord> everyKind() {
    std::vector<kalimbra::CalculationRecord> records;
    int minute = 0;
    for (const Kind& kind : EVERY_KIND) {
        const QString when =
            QStringLiteral("2024-12-13T14:%1:09+01:00").arg(minute++, 2, 10, QLatin1Char('0'));
        records.push_back(kalimbra::recordedCalculation(
            kind.action, kind.answers, kalimbra::FRENCH_FORMAT, kalimbra::toUtf8(when)));
    }
    return records;
}

bool isColoured(QRgb colour) {
    const int red = qRed(colour), green = qGreen(colour), blue = qBlue(colour);
    return std::max({red, green, blue}) - std::min({red, green, blue}) > 60;
}

// The colour the picture of `record` paints and nothing else on its page does: the marked points
// of a graph, or the first coloured landmark of a picture; none when it has no picture.
std::optional<QRgb> telltaleOf(const kalimbra::CalculationRecord& record) {
    const std::optional<kalimbra::Graph> graph = kalimbra::graphOf(record, kalimbra::FRENCH_FORMAT);
    if (graph)
        return graph->drawable() && !graph->points.empty()
                   ? std::optional<QRgb>{kalimbra::GRAPH_MARK_COLOUR}
                   : std::nullopt;
    if (!record.outcome) return std::nullopt;
    const std::optional<kalimbra::Figure> figure =
        kalimbra::figureOf(*record.outcome, kalimbra::FRENCH_FORMAT);
    if (!figure || !figure->drawable()) return std::nullopt;
    for (const kalimbra::Landmark& landmark : figure->landmarks) {
        const QRgb colour = qRgb(landmark.colour.red, landmark.colour.green, landmark.colour.blue);
        if (isColoured(colour)) return colour;
    }
    return std::nullopt;
}

bool near(QRgb seen, QRgb wanted) {
    return std::abs(qRed(seen) - qRed(wanted)) < 48 &&
           std::abs(qGreen(seen) - qGreen(wanted)) < 48 &&
           std::abs(qBlue(seen) - qBlue(wanted)) < 48;
}

bool holdsColour(const QImage& image, const QRect& area, QRgb wanted) {
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (near(image.pixel(x, y), wanted)) return true;
    return false;
}

// The smallest rectangle that holds every pixel not white.
QRect paintedArea(const QImage& image) {
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) painted |= QRect(x, y, 1, 1);
    return painted;
}

// What a program prints on its standard output; none when it could not run or failed.
std::optional<QByteArray> outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// Without spaces and line breaks: pdftotext guesses them from the gaps between letters, and a
// line wrapped on the page breaks where the text had a space.
QString flattened(const QString& text) {
    QString kept;
    for (const QChar c : text)
        if (!c.isSpace()) kept += c;
    return kept;
}

// What a calculation prints, in order: its heading's time and name, each question with the
// answer typed, each message's first line, then its worked solution line by line.
QStringList printedInOrder(const kalimbra::CalculationRecord& record) {
    QStringList pieces{kalimbra::shownWhen(record.when), kalimbra::toQString(record.calculation)};
    for (const kalimbra::DialogLine& step : record.steps) {
        const QString text = kalimbra::toQString(step.text);
        if (step.kind == kalimbra::DialogLine::Kind::Tell) {
            pieces << text.section(QLatin1Char('\n'), 0, 0);
            continue;
        }
        pieces << text;
        if (!step.answer.empty()) pieces << kalimbra::toQString(step.answer);
    }
    for (const std::string& line : kalimbra::workingOfRecord(record, kalimbra::FRENCH_FORMAT))
        pieces << kalimbra::toQString(line);
    for (QString& piece : pieces) piece = flattened(piece);
    return pieces;
}

}  // namespace

class JournalExportTest : public QObject {
    Q_OBJECT
  private slots:
    void eachPictureIsPaintedWholeWhereThePagePutsIt();
    void theExportedDocumentHoldsEachCalculationAndItsPicture();
};

// The pictures share their views: each is painted anew from its own calculation, in any order,
// scaled whole into the rectangle it is given and nowhere else.
void JournalExportTest::eachPictureIsPaintedWholeWhereThePagePutsIt() {
    std::vector<kalimbra::CalculationRecord> records = everyKind();
    records.push_back(
        kalimbra::recordedCalculation("computeSpeed", {"abc"}, kalimbra::FRENCH_FORMAT));
    records.push_back(kalimbra::recordedCalculation("solveSecondDegree", {"1E300", "1", "1"},
                                                    kalimbra::FRENCH_FORMAT));
    const kalimbra::PrintJob job =
        kalimbra::printJobOf(records, kalimbra::FRENCH_FORMAT, QDateTime::currentDateTime());
    QCOMPARE(job.pictures.size(), records.size());
    // Newest first, the reverse of the order they were made in.
    for (std::size_t i = records.size(); i-- > 0;) {
        const char* name = records[i].action.c_str();
        const std::optional<QRgb> telltale = telltaleOf(records[i]);
        const std::optional<kalimbra::HandoutPicture>& picture = job.pictures[i];
        // A failed calculation, or numbers too large to draw, have no picture.
        if (i >= std::size(EVERY_KIND)) {
            QVERIFY2(!picture && !telltale, name);
            continue;
        }
        QVERIFY2(picture && telltale, name);
        QVERIFY2(picture->size.width() > 0 && picture->size.height() > 0, name);
        QImage page(500, 700, QImage::Format_RGB32);
        page.fill(Qt::white);
        // Smaller than the picture, off the page's corner, in its proportions.
        const QRectF target{QPointF{60, 120}, picture->size.scaled(300, 300, Qt::KeepAspectRatio)};
        QPainter painter(&page);
        // As the page clips each piece to its place.
        painter.setClipRect(target, Qt::IntersectClip);
        picture->paint(painter, target);
        painter.end();
        const QRect painted = paintedArea(page);
        QVERIFY2(target.toAlignedRect().adjusted(-1, -1, 1, 1).contains(painted), name);
        QVERIFY2(painted.width() >= target.width() / 2 && painted.height() >= target.height() / 2,
                 name);
        QVERIFY2(holdsColour(page, target.toAlignedRect(), *telltale), name);
    }
}

// Read back as its reader finds it: A4 pages, every calculation's texts in order, searchable,
// and its picture on the page where it begins.
void JournalExportTest::theExportedDocumentHoldsEachCalculationAndItsPicture() {
    const std::vector<kalimbra::CalculationRecord> records = everyKind();
    JournalDesktop journal;
    journal.keep(records);
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("calculs.pdf"));
    // Every calculation, as the newest alone is chosen on opening.
    QTest::keyClick(kalimbra::testing::entriesOf(window), Qt::Key_A, Qt::ControlModifier);

    QString told;
    QPointer<QObject> telling;
    onNextModal([&](QWidget* dialog) {
        const auto parts = kalimbra::testing::fileDialogPartsOf(dialog);
        if (!parts) {
            dialog->close();
            return;
        }
        QLineEdit* edit = parts->name;
        telling = onNextModal([&told](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            told = message ? message->text() : box->windowTitle();
            box->close();
        });
        edit->setText(path);
        QTest::mouseClick(parts->accept, Qt::LeftButton);
        if (dialog->isVisible()) dialog->close();
    });
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("exportPdf")), Qt::LeftButton);
    delete telling.data();
    QVERIFY2(told.isEmpty(), qPrintable(told));
    QVERIFY(QFileInfo::exists(path));

    const QString info =
        QString::fromUtf8(outputOf(QStringLiteral("pdfinfo"), {path}).value_or("pdfinfo failed"));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    QVERIFY2(pages.hasMatch() && pages.captured(1).toInt() >= 1, qPrintable(info));
    QVERIFY2(QRegularExpression(QStringLiteral("^Page size:.*\\(A4\\)$"),
                                QRegularExpression::MultilineOption)
                 .match(info)
                 .hasMatch(),
             qPrintable(info));

    // Each page's text, as pdftotext parts them with form feeds.
    const QStringList pageTexts =
        QString::fromUtf8(
            outputOf(QStringLiteral("pdftotext"),
                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
                .value_or(QByteArray{}))
            .split(QLatin1Char('\f'));
    QStringList flatPages;
    for (const QString& text : pageTexts) flatPages << flattened(text);
    const QString whole = flatPages.join(QLatin1Char(' '));
    qsizetype from = 0;
    for (const kalimbra::CalculationRecord& record : records)
        for (const QString& piece : printedInOrder(record)) {
            const qsizetype at = whole.indexOf(piece, from);
            QVERIFY2(at >= 0, qPrintable(QString::fromStdString(record.action) +
                                         QStringLiteral(": ") + piece));
            from = at + piece.size();
        }

    QVERIFY(outputOf(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), path,
                      folder.filePath(QStringLiteral("page"))}));
    const QStringList images =
        QDir(folder.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(images.size(), pages.captured(1).toInt());
    for (const kalimbra::CalculationRecord& record : records) {
        const QString heading = flattened(kalimbra::shownWhen(record.when));
        qsizetype page = 0;
        while (page < flatPages.size() && !flatPages[page].contains(heading)) ++page;
        QVERIFY2(page < static_cast<qsizetype>(images.size()), record.action.c_str());
        const std::optional<QRgb> telltale = telltaleOf(record);
        QVERIFY2(telltale, record.action.c_str());
        const QImage image(folder.filePath(images[page]));
        QVERIFY2(holdsColour(image, image.rect(), *telltale), record.action.c_str());
    }
}

QTEST_MAIN(JournalExportTest)
#include "journal_export_test.moc"
