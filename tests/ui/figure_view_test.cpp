// The pictures of the journal painted by the real picture module off screen, at the screen's
// pixels and at twice as many: each landmark shows the colour its figure says, arcs turn the way
// mathematics counts, labels stay in their boxes and the page keeps its proportions.
#include <QImage>
#include <QTest>
#include <cmath>
#include <memory>
#include <numbers>

#include "picture/picture.h"
#include "scripted/recorded_calculation.h"
#include "ui/figure_view.h"

using kalimbra::Arc;
using kalimbra::Circle;
using kalimbra::Colour;
using kalimbra::Figure;
using kalimbra::FigureView;
using kalimbra::Label;
using kalimbra::PageBox;
using kalimbra::PagePoint;
using kalimbra::Rectangle;
using kalimbra::Segment;
using kalimbra::TextRun;

namespace {

using Answers = std::vector<std::string>;

// These colours differ from one another and from white by more than 32 in at least one channel, so
// looksLike cannot confuse them. Keep that distance when changing one.
constexpr Colour GREEN{0x2E, 0x7D, 0x32};
constexpr Colour BLUE{0x1F, 0x4E, 0xB4};
constexpr Colour RED{0xC8, 0x10, 0x10};
constexpr Colour BLACK{0, 0, 0};
// The tests also rely on these numbers directly: the centre (260, 170) and the scale computed from
// 520 and 340 must change along with them.
constexpr QSize PAGE_SIZE{520, 340};

// The point of a circle at `degrees` counted as in mathematics, on a page whose y grows downwards.
PagePoint onCircle(PagePoint centre, double radius, double degrees) {
    // The sine is subtracted because y grows downwards. With centre (260, 170) and radius 100, 90
    // degrees gives (260, 70), straight above the centre.
    const double radians = degrees * std::numbers::pi / 180;
    return {centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians)};
}

// Leaves the landmarks empty; a caller that wants them checked adds them itself, as everyShape
// does.
Figure pageOf(std::vector<kalimbra::Shape> shapes) {
    Figure figure;
    figure.width = PAGE_SIZE.width();
    figure.height = PAGE_SIZE.height();
    figure.shapes = std::move(shapes);
    figure.description = "Une figure d’essai.";
    return figure;
}

// One of each shape, with a landmark where each paints its colour.
Figure everyShape() {
    const PagePoint tip{300, 150};
    const PagePoint tail{150, 300};
    // The segment rises at 45 degrees, so a step of one unit along it or across it changes x and y
    // by this much each.
    const double diagonal = std::sqrt(0.5);
    // Back from the tip and aside of the stroke: only a head spread over it covers this point.
    const PagePoint head{tip.x - 12 * diagonal + 3 * diagonal,
                         tip.y + 12 * diagonal + 3 * diagonal};
    const PagePoint circleCentre{420, 90};
    const PagePoint arcCentre{420, 250};
    Figure figure = pageOf({
        Rectangle{{20, 20, 100, 60}, std::nullopt, GREEN},
        Segment{tail, tip, BLUE, 4, false, true},
        Circle{circleCentre, 50, RED, std::nullopt, 4},
        Arc{arcCentre, 60, 30, 120, GREEN, 5},
        Label{{{"z"}, {"1", TextRun::Position::Subscript}, {" = 3"}}, {20, 150, 80, 16}, 14, BLACK},
        Label{{{"x"}, {"2", TextRun::Position::Superscript}}, {20, 190, 40, 16}, 14, BLACK, true},
    });
    // The circle and arc points lie in the middle of their strokes: (470, 90) is the circle's
    // rightmost point, and 90 degrees is halfway along the arc from 30 to 150. The labels have no
    // landmark here; their ink is measured in tests of their own.
    figure.landmarks = {
        {"rectangle", {70, 50}, GREEN},
        {"arrowhead", head, BLUE},
        {"circle", {circleCentre.x + 50, circleCentre.y}, RED},
        {"arc", onCircle(arcCentre, 60, 90), GREEN},
    };
    return figure;
}

// The view made by the module beside the program, at `size`, painting `figure`.
std::unique_ptr<FigureView> viewOf(QWidget& host, const Figure& figure, QSize size) {
    // Gives null when the picture module cannot be loaded, which each caller checks before using
    // the view. The caller owns the view and must declare the host before it, so that the view is
    // destroyed first.
    std::unique_ptr<FigureView> view{kalimbra::makeFigureView(&host)};
    if (!view) return view;
    host.resize(size);
    // The widget is placed by hand to fill the host, so its size is exactly the one asked for and
    // the expected scale can be computed from it.
    view->widget()->setGeometry(QRect(QPoint(0, 0), size));
    view->draw(figure);
    return view;
}

// What the view paints at `ratio` device pixels to each of its own.
QImage painted(FigureView& view, qreal ratio) {
    QWidget* widget = view.widget();
    // The image has more pixels but keeps the widget's units: 520 by 340 at ratio 2 gives 1040 by
    // 680 pixels. The ratio must be set before rendering, or the picture would fill just a quarter
    // of the image.
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents. Pixels left transparent read as zero in each channel,
    // so a spot that was never painted does not pass for white.
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

// Takes a point in the widget's units and finds the device pixel that contains it: (70.25, 50) at
// ratio 2 is pixel (140, 100).
QColor pixelAt(const QImage& image, QPointF point) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(std::floor(point.x() * ratio)),
                            static_cast<int>(std::floor(point.y() * ratio)));
}

// The tolerance of 32 in each channel absorbs smoothing at edges. A wanted red of 46 accepts 14 to
// 78. Alpha is not compared.
bool looksLike(const QColor& seen, Colour wanted) {
    return std::abs(seen.red() - wanted.red) <= 32 && std::abs(seen.green() - wanted.green) <= 32 &&
           std::abs(seen.blue() - wanted.blue) <= 32;
}

bool isWhite(const QColor& seen) {
    return looksLike(seen, Colour{255, 255, 255});
}

QString colourText(const QColor& colour) {
    return colour.name();
}

// Every landmark of `figure`, painted by `view` at `ratio`, in its own colour; what is amiss.
QStringList landmarksAmiss(const Figure& figure, FigureView& view, qreal ratio) {
    // The figure is painted once and all its landmarks are read from that image. positionOf turns
    // page coordinates into the widget's, so the check holds at any size. A figure without
    // landmarks gives an empty list, so callers with unknown figures must rule that out
    // themselves.
    const QImage image = painted(view, ratio);
    QStringList amiss;
    for (const kalimbra::Landmark& landmark : figure.landmarks) {
        const QColor seen = pixelAt(image, view.positionOf(landmark.at));
        if (!looksLike(seen, landmark.colour))
            amiss << QStringLiteral("%1 at ×%2: %3, not %4")
                         .arg(QString::fromStdString(landmark.name))
                         .arg(ratio)
                         .arg(colourText(seen))
                         .arg(colourText(QColor(landmark.colour.red, landmark.colour.green,
                                                landmark.colour.blue)));
    }
    return amiss;
}

// The smallest rectangle, in the widget's units, holding every pixel painted darker than white.
QRectF inkOf(const QImage& image) {
    const qreal ratio = image.devicePixelRatio();
    // The bounds start inside out, so the first inked pixel sets all four. right stays at -1 when
    // there is none.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            // The smallest channel decides, so strong colours count as ink too: RED has a channel
            // of 16. Faint smoothing above 224 is ignored.
            if (std::min({seen.red(), seen.green(), seen.blue()}) > 224) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    // The bounds include their last pixel, hence the + 1. Columns 40 to 43 at ratio 2 give a left
    // of 20 and a width of (43 + 1 - 40) / 2 = 2.
    return {left / ratio, top / ratio, (right + 1 - left) / ratio, (bottom + 1 - top) / ratio};
}

// Two opposite corners are enough, since the page is scaled and moved but not turned.
QRectF widgetBox(const FigureView& view, const PageBox& box) {
    const QPointF topLeft = view.positionOf({box.left, box.top});
    const QPointF bottomRight = view.positionOf({box.right(), box.bottom()});
    return {topLeft, bottomRight};
}

QString rectText(const QRectF& rect) {
    return QStringLiteral("%1,%2 %3×%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

}  // namespace

// Qt Test keeps column values in a QVariant, which needs these types declared as metatypes. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(Label::Align)

class FigureViewTest : public QObject {
    Q_OBJECT
  private slots:
    void eachLandmarkShowsItsColour_data();
    void eachLandmarkShowsItsColour();
    void arcsTurnAnticlockwiseAsSeen_data();
    void arcsTurnAnticlockwiseAsSeen();
    void edgesAreSharpAtTwiceThePixels();
    void scriptsAreRaisedAndLowered();
    void aLabelStaysInItsBoxAlignedAsAsked_data();
    void aLabelStaysInItsBoxAlignedAsAsked();
    void thePageKeepsItsProportionsCentred_data();
    void thePageKeepsItsProportionsCentred();
    void readersHearWhatThePictureShows();
    void eachCalculationsPictureShowsItsLandmarks_data();
    void eachCalculationsPictureShowsItsLandmarks();
};

void FigureViewTest::eachLandmarkShowsItsColour_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("page size") << PAGE_SIZE << 1.0;
    QTest::newRow("page size, twice the pixels") << PAGE_SIZE << 2.0;
    // The sizes make each direction the limiting one in turn: 330 by 400 is bound by its width, a
    // scale of about 0.63, and 900 by 420 by its height, about 1.24.
    QTest::newRow("smaller, taller") << QSize(330, 400) << 1.0;
    QTest::newRow("larger, wider, twice the pixels") << QSize(900, 420) << 2.0;
}

void FigureViewTest::eachLandmarkShowsItsColour() {
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const Figure figure = everyShape();
    QWidget host;
    const auto view = viewOf(host, figure, size);
    QVERIFY2(view, "the picture module did not load");
    const QStringList amiss = landmarksAmiss(figure, *view, ratio);
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss.join(QStringLiteral("; "))));
}

void FigureViewTest::arcsTurnAnticlockwiseAsSeen_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("on");   // degrees where the arc passes
    QTest::addColumn<double>("off");  // degrees where it does not
    QTest::addColumn<bool>("head");
    // Each "off" angle is one the arc would cross if it turned the wrong way. For 0 to 90 that is
    // 280, the mirror image of 80. The last row runs from -30 to 270, and 300 lies in the middle
    // of the gap it leaves.
    QTest::newRow("0 to 90: up") << 0.0 << 90.0 << 80.0 << 280.0 << false;
    QTest::newRow("0 to 90, arrow: up") << 0.0 << 90.0 << 45.0 << 315.0 << true;
    QTest::newRow("90 back to 0") << 90.0 << -90.0 << 45.0 << 315.0 << false;
    QTest::newRow("180 to 270: down left") << 180.0 << 90.0 << 225.0 << 135.0 << false;
    QTest::newRow("-30 through 300") << -30.0 << 300.0 << 200.0 << 300.0 << true;
}

void FigureViewTest::arcsTurnAnticlockwiseAsSeen() {
    QFETCH(double, start);
    QFETCH(double, span);
    QFETCH(double, on);
    QFETCH(double, off);
    QFETCH(bool, head);
    const PagePoint centre{260, 170};
    const double radius = 100;
    const Figure figure = pageOf({Arc{centre, radius, start, span, RED, 6, head}});
    QWidget host;
    const auto view = viewOf(host, figure, PAGE_SIZE);
    QVERIFY2(view, "the picture module did not load");
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage image = painted(*view, ratio);
        // Both samples are taken on the circle itself, in the middle of where a stroke of 6 would
        // run, so smoothing at its edges does not matter.
        const QColor passes = pixelAt(image, view->positionOf(onCircle(centre, radius, on)));
        const QColor missed = pixelAt(image, view->positionOf(onCircle(centre, radius, off)));
        QVERIFY2(looksLike(passes, RED), qPrintable(colourText(passes)));
        QVERIFY2(isWhite(missed), qPrintable(colourText(missed)));
    }
    // The arc of 0 to 90 ends straight above its centre.
    if (start == 0 && span == 90 && !head) {
        // The view has the page's size, so one page unit is one pixel. The arc's end at (260, 70)
        // bounds the ink on the left and, allowing half the stroke of 6, at the top, which fits
        // the tolerance of 4. An arrowhead would spread past these bounds, so that row is left
        // out.
        const QRectF ink = inkOf(painted(*view, 1));
        const QPointF top = view->positionOf({centre.x, centre.y - radius});
        QVERIFY2(std::abs(ink.left() - top.x()) <= 4, qPrintable(rectText(ink)));
        QVERIFY2(std::abs(ink.top() - top.y()) <= 4, qPrintable(rectText(ink)));
    }
}

// An edge halfway across a pixel of the widget is on a pixel's edge of a screen with twice as
// many: the picture is painted for that screen, not for the widget's pixels and then enlarged.
void FigureViewTest::edgesAreSharpAtTwiceThePixels() {
    const Figure figure = pageOf({Rectangle{{20.5, 20.5, 100, 60}, std::nullopt, GREEN}});
    QWidget host;
    const auto view = viewOf(host, figure, PAGE_SIZE);
    QVERIFY2(view, "the picture module did not load");
    const QImage image = painted(*view, 2);
    // The left edge at 20.5 falls on 41 at twice the pixels, so column 41 is the first inside and
    // column 40 the last outside. Row 60 is y = 30, well within the rectangle. The colours must
    // match exactly, because an enlarged picture would show a blend here.
    const QColor inside = image.pixelColor(41, 60);
    const QColor outside = image.pixelColor(40, 60);
    QVERIFY2(inside == QColor(GREEN.red, GREEN.green, GREEN.blue), qPrintable(colourText(inside)));
    QVERIFY2(outside == QColor(Qt::white), qPrintable(colourText(outside)));
}

// A superscript reaches above the line it follows, a subscript below it.
void FigureViewTest::scriptsAreRaisedAndLowered() {
    const PageBox box{200, 150, 60, 24};
    // Each call paints one label alone on a fresh view, so the ink measured belongs to that label.
    // If the module does not load, the result is an empty rectangle, which the check on plain
    // reports first.
    const auto inkOfRuns = [&box](std::vector<TextRun> runs, qreal ratio) {
        QWidget host;
        const auto view = viewOf(host, pageOf({Label{std::move(runs), box, 20, BLACK}}), PAGE_SIZE);
        return view ? inkOf(painted(*view, ratio)) : QRectF{};
    };
    for (const qreal ratio : {1.0, 2.0}) {
        // The same two characters are written as one plain run, so any difference in the ink comes
        // from the position of the 2.
        const QRectF plain = inkOfRuns({{"H2"}}, ratio);
        const QRectF raised = inkOfRuns({{"H"}, {"2", TextRun::Position::Superscript}}, ratio);
        const QRectF lowered = inkOfRuns({{"H"}, {"2", TextRun::Position::Subscript}}, ratio);
        QVERIFY2(!plain.isEmpty(), "the picture module did not load");
        // y grows downwards, so raised text has the smaller top. The margin of 1 keeps mere
        // smoothing from passing as a shift.
        QVERIFY2(raised.top() < plain.top() - 1,
                 qPrintable(rectText(raised) + " " + rectText(plain)));
        QVERIFY2(lowered.bottom() > plain.bottom() + 1,
                 qPrintable(rectText(lowered) + " " + rectText(plain)));
        // Smaller, so narrower than the plain line.
        QVERIFY2(raised.width() < plain.width() - 1, qPrintable(rectText(raised)));
    }
}

void FigureViewTest::aLabelStaysInItsBoxAlignedAsAsked_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<double>("boxWidth");
    QTest::addColumn<Label::Align>("align");
    QTest::addColumn<qreal>("ratio");
    // These 27 characters at size 16 have little more than 3 units each in a box of 90, so they
    // can stay inside only if the view adapts them. "Na" in 200 leaves room in which a wrong
    // alignment shows.
    const std::string wide = "Masse atomique 91,224 g/mol";
    QTest::newRow("too wide, start") << wide << 90.0 << Label::Align::Start << 1.0;
    QTest::newRow("too wide, centre, ×2") << wide << 90.0 << Label::Align::Centre << 2.0;
    QTest::newRow("too wide, end") << wide << 90.0 << Label::Align::End << 1.0;
    QTest::newRow("room to spare, start")
        << std::string("Na") << 200.0 << Label::Align::Start << 1.0;
    QTest::newRow("room to spare, centre")
        << std::string("Na") << 200.0 << Label::Align::Centre << 2.0;
    QTest::newRow("room to spare, end") << std::string("Na") << 200.0 << Label::Align::End << 1.0;
}

void FigureViewTest::aLabelStaysInItsBoxAlignedAsAsked() {
    QFETCH(std::string, text);
    QFETCH(double, boxWidth);
    QFETCH(Label::Align, align);
    QFETCH(qreal, ratio);
    const PageBox box{150, 150, boxWidth, 18};
    const Figure figure = pageOf({Label{{{text}}, box, 16, BLACK, false, align}});
    QWidget host;
    const auto view = viewOf(host, figure, PAGE_SIZE);
    QVERIFY2(view, "the picture module did not load");
    const QRectF ink = inkOf(painted(*view, ratio));
    // The box is mapped through the view as well, so ink and box are compared in the same units at
    // either ratio.
    const QRectF inBox = widgetBox(*view, box);
    QVERIFY2(!ink.isEmpty(), "nothing written");
    // One unit of tolerance on each side allows for smoothed glyph edges.
    QVERIFY2(inBox.adjusted(-1, -1, 1, 1).contains(ink),
             qPrintable(rectText(ink) + " outside " + rectText(inBox)));
    // Where the label has room, its text is as large as asked: capitals about 0.7 of the size.
    if (boxWidth > 100) QVERIFY2(ink.height() >= 16 * 0.6, qPrintable(rectText(ink)));
    const double slack = 3;
    switch (align) {
        case Label::Align::Start:
            // A one-sided test is enough here and for End, since the containment check has already
            // limited how far the ink may pass the box on the other side.
            QVERIFY2(ink.left() - inBox.left() <= slack, qPrintable(rectText(ink)));
            break;
        case Label::Align::Centre:
            QVERIFY2(std::abs(ink.center().x() - inBox.center().x()) <= slack,
                     qPrintable(rectText(ink)));
            break;
        case Label::Align::End:
            QVERIFY2(inBox.right() - ink.right() <= slack, qPrintable(rectText(ink)));
            break;
    }
    // Whatever the horizontal alignment, the text must stand in the middle of the box's height.
    QVERIFY2(std::abs(ink.center().y() - inBox.center().y()) <= slack, qPrintable(rectText(ink)));
}

void FigureViewTest::thePageKeepsItsProportionsCentred_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("page size") << PAGE_SIZE;
    // The wide and tall rows leave space on different sides. At 1000 by 340 the scale is 1 with
    // 240 spare pixels to the left and right; at 320 by 600 it is about 0.62 with the spare space
    // above and below.
    QTest::newRow("wide") << QSize(1000, 340);
    QTest::newRow("tall") << QSize(320, 600);
    QTest::newRow("smallest") << QSize(320, 280);
}

// A round disc stays round, and the page stands in the middle of the widget.
void FigureViewTest::thePageKeepsItsProportionsCentred() {
    QFETCH(QSize, size);
    const PagePoint centre{260, 170};
    // A disc centred on the page shows both faults at once: stretching makes its ink wider or
    // taller, and a page off centre moves it.
    const Figure figure = pageOf({Circle{centre, 150, std::nullopt, BLUE}});
    QWidget host;
    const auto view = viewOf(host, figure, size);
    QVERIFY2(view, "the picture module did not load");
    const QRectF ink = inkOf(painted(*view, 1));
    QVERIFY2(std::abs(ink.width() - ink.height()) <= 2, qPrintable(rectText(ink)));
    // The smaller of the two ratios is the largest scale at which the whole page fits. The disc is
    // 300 wide on the page, so at 320 by 280 it should measure about 185 pixels.
    const double scale = std::min(size.width() / 520.0, size.height() / 340.0);
    QVERIFY2(std::abs(ink.width() - 300 * scale) <= 2, qPrintable(rectText(ink)));
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);
    QVERIFY2(QLineF(ink.center(), middle).length() <= 2, qPrintable(rectText(ink)));
    // The painting and positionOf are checked separately, because the landmark tests depend on the
    // two agreeing.
    QVERIFY(QLineF(view->positionOf(centre), middle).length() <= 1);
}

void FigureViewTest::readersHearWhatThePictureShows() {
    const Figure figure = everyShape();
    QWidget host;
    const auto view = viewOf(host, figure, PAGE_SIZE);
    QVERIFY2(view, "the picture module did not load");
    // The name is the same fixed text for each picture, while the description comes from the
    // figure and so must follow what was drawn.
    QCOMPARE(view->widget()->accessibleName(), QStringLiteral("Image du calcul"));
    QCOMPARE(view->widget()->accessibleDescription(), QString::fromStdString(figure.description));
    // Room for the picture, as for a graph.
    QVERIFY(view->widget()->minimumWidth() >= 320 && view->widget()->minimumHeight() >= 280);
}

void FigureViewTest::eachCalculationsPictureShowsItsLandmarks_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<Answers>("answers");
    // The answers are given to the action in this order, as typed text; a calculation that asks
    // for more or in another order needs its row changed.
    QTest::newRow("sum") << "addComplex" << Answers{"3", "2", "1", "-4"};
    QTest::newRow("product") << "multiplyComplex" << Answers{"1", "1", "0", "2"};
    QTest::newRow("quotient") << "divideComplex" << Answers{"3", "2", "1", "-1"};
    QTest::newRow("modulus and argument") << "modulusAndArgument" << Answers{"1", "1"};
    QTest::newRow("speed") << "computeSpeed" << Answers{"400000", "Spoutnik"};
    QTest::newRow("element") << "lookUpElement" << Answers{"Na"};
    QTest::newRow("hydrocarbon") << "balanceHydrocarbonCombustion" << Answers{"2", "6"};
    QTest::newRow("alcohol") << "balanceAlcoholCombustion" << Answers{"2"};
}

void FigureViewTest::eachCalculationsPictureShowsItsLandmarks() {
    QFETCH(QString, action);
    QFETCH(Answers, answers);
    const kalimbra::CalculationRecord record =
        kalimbra::recordedCalculation(action.toStdString(), answers, kalimbra::FRENCH_FORMAT);
    // The outcome must exist before it is dereferenced below.
    QVERIFY(record.outcome);
    const std::optional<Figure> figure =
        kalimbra::figureOf(*record.outcome, kalimbra::FRENCH_FORMAT);
    // A calculation may give no figure at all or one that cannot be drawn; either fails here, as
    // each row names a calculation expected to have a picture.
    QVERIFY2(figure && figure->drawable(), "no picture for this calculation");
    // Without this check an empty landmark list would pass, since landmarksAmiss would find
    // nothing wrong.
    QVERIFY2(!figure->landmarks.empty(), "a picture with no landmark to look at");
    QWidget host;
    const auto view = viewOf(host, *figure, PAGE_SIZE);
    QVERIFY2(view, "the picture module did not load");
    // The same view is painted at both ratios, so the second pass also shows that painting again
    // gives the right picture.
    for (const qreal ratio : {1.0, 2.0}) {
        const QStringList amiss = landmarksAmiss(*figure, *view, ratio);
        QVERIFY2(amiss.isEmpty(), qPrintable(amiss.join(QStringLiteral("; "))));
    }
}

// Creates the QApplication that widgets need before any test builds its host.
QTEST_MAIN(FigureViewTest)
#include "figure_view_test.moc"
