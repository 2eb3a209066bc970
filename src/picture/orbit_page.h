// The page of a satellite's picture: its size, colours, labels, arrows and numbers as written.
#pragma once

#include <string>

#include "core/number_format.h"
#include "picture/figure.h"

namespace kalimbra::orbit {

inline constexpr double PAGE_WIDTH = 520;
inline constexpr double PAGE_HEIGHT = 340;
inline constexpr double TEXT_SIZE = 12;
inline constexpr double ORBIT_STROKE = 4;
inline constexpr double ARROW_WIDTH = 4;

// Text is near black: it keeps its contrast on the white page and on the light Earth alike.
inline constexpr Colour INK{0x20, 0x20, 0x20};
inline constexpr Colour WHITE{0xFF, 0xFF, 0xFF};
inline constexpr Colour EARTH_FILL{0xA8, 0xD4, 0xF5};
inline constexpr Colour ORBIT_COLOUR{0xE0, 0x7A, 0x10};
inline constexpr Colour SPEED_COLOUR{0x1B, 0x6E, 0x20};
inline constexpr Colour ACCELERATION_COLOUR{0xB0, 0x00, 0x20};

/// The point of the circle at `degrees`, counted anticlockwise from +x as the page is seen.
PagePoint onCircle(PagePoint centre, double radius, double degrees);

/// A label of `text` whose box is just wide and high enough, its top left at `topLeft`.
Label labelAt(std::string text, PagePoint topLeft, double size = TEXT_SIZE);
/// The same, its box centred on `centre`.
Label labelCentredOn(std::string text, PagePoint centre, double size = TEXT_SIZE);

/// An arrow from `from` to `to`; with `landmarked`, the landmark "arrow tip" inside its head.
void addArrow(Figure& figure, PagePoint from, PagePoint to, Colour colour, bool landmarked = true);

}  // namespace kalimbra::orbit
