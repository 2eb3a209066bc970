// The pieces of a printed journal: one per line of text, so that a long calculation flows from
// page to page between two lines, never through one.
#include "ui/printing/handout_pieces.h"

#include <QApplication>
#include <cmath>

#include "ui/printing/wrapped_text.h"
#include "ui/record_display.h"

namespace kalimbra {

namespace {

// These sizes are in points, so they stay the same on paper; text only gets a height in device
// units once WrappedText lays it out for the device.
constexpr double TITLE_POINTS = 18;
constexpr double HEADING_POINTS = 11.5;
constexpr double TEXT_POINTS = 10;
constexpr double FOOTER_POINTS = 9;
const QString ARROW = QStringLiteral(" \u2192 ");

// The font comes in by value, so handoutFonts() can derive all its sizes from one base without
// changing it.
QFont sized(QFont font, double points, bool bold) {
    font.setPointSizeF(points);
    font.setBold(bold);
    // Any spacing between letters turns ligatures off: « fi » stays two letters that a search
    // in the PDF finds, not one glyph read back as « ﬁ ». A tenth of a dot shows nowhere.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Collects the pieces in the order the add methods are called. Each piece pairs a height measured
// now with a closure that paints it later at whatever top it is given. The maker only borrows the
// frame, the fonts and the device, so they must outlive it; the closures copy what they need, so
// the pieces may outlive the maker.
class PieceMaker {
  public:
    PieceMaker(const PageFrame& frame, const HandoutFonts& fonts, const QPaintDevice* device)
        : frame_(frame), fonts_(fonts), device_(device) {}

    void addText(const QString& text, const QFont& font,
                 const QList<QTextLayout::FormatRange>& formats, int section, bool keepWithNext,
                 double indent = 0) {
        const WrappedText wrapped(text, font, formats, device_, frame_.body.width() - indent);
        const double left = frame_.body.left() + indent;
        const double bodyTop = frame_.body.top();
        // The height includes the space below the text, which the closure leaves blank. `top`
        // counts from the top of the body, hence the added bodyTop.
        pieces_.push_back({{wrapped.height() + frame_.spaceAfter, section, keepWithNext},
                           [wrapped, left, bodyTop](QPainter& painter, double top) {
                               wrapped.paint(painter, QPointF(left, bodyTop + top));
                           }});
    }

    void addLine(const HandoutLine& line, int section) {
        // There is no default: a kind without a case here would leave the switch and add no piece.
        switch (line.kind) {
            case HandoutLine::Kind::Question:
                addQuestion(line, section);
                return;
            case HandoutLine::Kind::Message:
                addText(qt(line.text), fonts_.text, {}, section, false);
                return;
            case HandoutLine::Kind::WorkingHeading:
                // A heading is flagged keepWithNext, since it makes no sense apart from the line
                // it introduces.
                addText(qt(line.text), fonts_.heading, {}, section, true);
                return;
            case HandoutLine::Kind::Working:
                addText(qt(line.text), fonts_.text, {}, section, false, frame_.indent);
                return;
        }
    }

    void addPicture(const HandoutPicture& picture, int section) {
        const QSizeF natural = picture.size;
        // Written as !(x > 0) so that NaN is refused too, which x <= 0 would let through. A
        // refused picture adds no piece, and its section keeps its text.
        if (!picture.paint || !(natural.width() > 0) || !(natural.height() > 0) ||
            !std::isfinite(natural.width()) || !std::isfinite(natural.height()))
            return;
        // As wide as the text, unless that makes it too high: then as high as allowed.
        QSizeF size = natural.scaled(frame_.body.width(), 1e9, Qt::KeepAspectRatio);
        // The 1e9 is a bound that does not bite, leaving the other side to decide. With a body
        // 2000 wide and a limit of 1000, a 400 x 300 picture first becomes 2000 x 1500, then about
        // 1333 x 1000, and is centred with some 333 on each side.
        if (size.height() > frame_.pictureMaxHeight)
            size = natural.scaled(1e9, frame_.pictureMaxHeight, Qt::KeepAspectRatio);
        const double left = frame_.body.left() + (frame_.body.width() - size.width()) / 2;
        const double bodyTop = frame_.body.top();
        const auto paint = picture.paint;
        pieces_.push_back({{size.height() + frame_.spaceAfter, section, false},
                           [paint, left, bodyTop, size](QPainter& painter, double top) {
                               const QRectF target(QPointF(left, bodyTop + top), size);
                               // The save and restore pair keeps the clip, and whatever state the
                               // picture sets, from reaching the pieces painted after it.
                               painter.save();
                               painter.setClipRect(target, Qt::IntersectClip);
                               paint(painter, target);
                               painter.restore();
                           }});
    }

    // Callable only on a maker being given up, because it moves the list out; hence the std::move
    // in layOutHandout().
    std::vector<LaidOutPiece> pieces() && { return std::move(pieces_); }

  private:
    void addQuestion(const HandoutLine& line, int section) {
        // The arrow counts as part of the question, so the styled range starts after it: « Rayon »
        // plus the arrow's 3 characters puts the answer at 8.
        const QString question = qt(line.text) + ARROW;
        const bool answered = !line.answer.empty();
        const QString answer = answered ? qt(line.answer) : QString::fromUtf8(NO_ANSWER);
        const auto range = answered ? boldRange(int(question.size()), int(answer.size()))
                                    : italicRange(int(question.size()), int(answer.size()));
        addText(question + answer, fonts_.text, {range}, section, false);
    }

    const PageFrame& frame_;
    const HandoutFonts& fonts_;
    const QPaintDevice* device_;
    std::vector<LaidOutPiece> pieces_;
};

}  // namespace

HandoutFonts handoutFonts() {
    QFont base = QApplication::font();
    base.setStyleHint(QFont::SansSerif);
    return {sized(base, TITLE_POINTS, true), sized(base, HEADING_POINTS, true),
            sized(base, TEXT_POINTS, false), sized(base, FOOTER_POINTS, false)};
}

std::vector<LaidOutPiece> layOutHandout(const PrintJob& job, const PageFrame& frame,
                                        const HandoutFonts& fonts, const QPaintDevice* device) {
    PieceMaker maker(frame, fonts, device);
    // Sections are numbered from 0, so -1 marks the title and the export date as belonging to
    // none.
    maker.addText(qt(job.handout.title), fonts.title, {}, -1, false);
    if (!job.handout.exported.empty())
        maker.addText(qt(job.handout.exported), fonts.text, {}, -1, false);
    for (std::size_t i = 0; i < job.handout.sections.size(); ++i) {
        const HandoutSection& section = job.handout.sections[i];
        const int index = int(i);
        maker.addText(qt(section.heading), fonts.heading, {}, index, true);
        for (const HandoutLine& line : section.lines) maker.addLine(line, index);
        // Pictures are matched to sections by index. The list may be shorter than the sections or
        // hold an empty entry; such a section prints without a picture.
        if (i < job.pictures.size() && job.pictures[i]) maker.addPicture(*job.pictures[i], index);
    }
    return std::move(maker).pieces();
}

}  // namespace kalimbra
