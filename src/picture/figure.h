// A picture as shapes on a page: what the Qt layer paints, and what tests measure without it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalimbra {

/// A point of the page, in page units: x to the right, y downwards, (0, 0) at the top left.
struct PagePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

/// A rectangle of the page: its top left corner and its size.
struct PageBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    PagePoint centre() const { return {left + width / 2, top + height / 2}; }
    bool contains(PagePoint point) const;
    /// Whether the two share more than an edge.
    bool overlaps(const PageBox& other) const;
    friend bool operator==(const PageBox&, const PageBox&) = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

/// The contrast ratio of two colours as the accessibility guidelines reckon it, from 1 to 21.
double contrastRatio(Colour first, Colour second);

/// A straight stroke; with a head, an arrow pointing at `to`.
struct Segment {
    PagePoint from;
    PagePoint to;
    Colour colour;
    double width = 1;
    bool dashed = false;
    bool head = false;
    friend bool operator==(const Segment&, const Segment&) = default;
};

/// A circle, stroked, filled or both.
struct Circle {
    PagePoint centre;
    double radius = 0;
    std::optional<Colour> stroke;
    std::optional<Colour> fill;
    double width = 1;
    bool dashed = false;
    friend bool operator==(const Circle&, const Circle&) = default;
};

/// Part of a circle from `startDegrees` through `spanDegrees`, both counted as in mathematics:
/// from the direction of +x, anticlockwise as the page is seen. With a head, an arrow at its end.
struct Arc {
    PagePoint centre;
    double radius = 0;
    double startDegrees = 0;
    double spanDegrees = 0;
    Colour colour;
    double width = 1;
    bool head = false;
    friend bool operator==(const Arc&, const Arc&) = default;
};

/// A rectangle, stroked, filled or both.
struct Rectangle {
    PageBox box;
    std::optional<Colour> stroke;
    std::optional<Colour> fill;
    double width = 1;
    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

/// A piece of a label written on the line, below it or above it.
struct TextRun {
    enum class Position { Normal, Subscript, Superscript };
    std::string text;
    Position position = Position::Normal;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Text within its box: the painter writes it as large as `size` (page units, the height of the
/// font) allows and smaller where it would not fit, aligned in the box, so that labels whose
/// boxes do not overlap are never written over each other.
struct Label {
    enum class Align { Start, Centre, End };
    std::vector<TextRun> runs;
    PageBox box;
    double size = 12;
    Colour colour;
    bool bold = false;
    Align align = Align::Centre;

    /// The runs' texts one after the other, as a screen reader reads them.
    std::string text() const;
    friend bool operator==(const Label&, const Label&) = default;
};

/// A label of one run of `text` on the line.
Label plainLabel(std::string text, PageBox box, double size, Colour colour,
                 Label::Align align = Label::Align::Centre, bool bold = false);

using Shape = std::variant<Segment, Circle, Arc, Rectangle, Label>;

/// A point the picture is about (the tip of an arrow, the element found, a point of the orbit)
/// and the colour painted there, so that a test of the painting can find it.
struct Landmark {
    std::string name;
    PagePoint at;
    Colour colour;
    friend bool operator==(const Landmark&, const Landmark&) = default;
};

/// What a calculation's picture shows: shapes painted in order on a page of the given size, scaled
/// whole to the room it is given; or a note alone when there is nothing sensible to draw.
struct Figure {
    double width = 0;
    double height = 0;
    std::vector<Shape> shapes;
    std::vector<Landmark> landmarks;
    /// Shown alone when there are no shapes (then never empty), empty otherwise.
    std::string note;
    /// What the picture shows, in one or two French sentences, for those who cannot see it.
    std::string description;

    bool drawable() const { return !shapes.empty(); }
    friend bool operator==(const Figure&, const Figure&) = default;
};

/// The share of a font's height given to each character of a label.
inline constexpr double LABEL_EM = 0.62;

/// A figure that shows `note` and nothing else.
Figure noteFigure(std::string note);

/// The width a label of `text` (UTF-8) in a font of height `size` is given: LABEL_EM of the size
/// per character, as wide as a sans-serif font writes figures; the painter narrows the font of
/// a text that needs more.
double labelWidth(std::string_view text, double size);

/// The labels of `figure`, in painting order.
std::vector<const Label*> labelsOf(const Figure& figure);

}  // namespace kalimbra
