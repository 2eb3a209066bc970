// The arithmetic of pages and colours that every picture shares.
#include "picture/figure.h"

#include <cmath>

namespace kalimbra {

namespace {

// The relative luminance of one channel, in sRGB.
double linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    // The sRGB curve is a straight line near black and a power above it; channel 0 gives 0 and 255
    // gives 1.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so luminance runs from 0 for black to 1 for white.
double luminance(Colour colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

}  // namespace

// Edges count as inside, so a point on an edge shared by two boxes is in both although they do not
// overlap.
bool PageBox::contains(PagePoint point) const {
    return point.x >= left && point.x <= right() && point.y >= top && point.y <= bottom();
}

bool PageBox::overlaps(const PageBox& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() &&
           other.top < bottom();
}

double contrastRatio(Colour first, Colour second) {
    const double a = luminance(first);
    const double b = luminance(second);
    // Larger over smaller, so the order of the colours does not matter. The 0.05 keeps the divisor
    // above zero: white and black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string Label::text() const {
    std::string whole;
    for (const TextRun& run : runs) whole += run.text;
    return whole;
}

Label plainLabel(std::string text, PageBox box, double size, Colour colour, Label::Align align,
                 bool bold) {
    return Label{{{std::move(text), TextRun::Position::Normal}}, box, size, colour, bold, align};
}

// With no shapes added, drawable() is false.
Figure noteFigure(std::string note) {
    Figure figure;
    figure.note = std::move(note);
    return figure;
}

double labelWidth(std::string_view text, double size) {
    // Characters, not bytes: a UTF-8 continuation byte starts no character.
    std::size_t characters = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++characters;
    return static_cast<double>(characters) * LABEL_EM * size;
}

// The pointers lead into `figure.shapes`: they hold only while the figure lives and its shapes are
// not added to or removed.
std::vector<const Label*> labelsOf(const Figure& figure) {
    std::vector<const Label*> labels;
    for (const Shape& shape : figure.shapes)
        if (const auto* label = std::get_if<Label>(&shape)) labels.push_back(label);
    return labels;
}

}  // namespace kalimbra
