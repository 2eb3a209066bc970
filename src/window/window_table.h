// Windows declared as data: window properties and one row per control, geometry in twips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator_action.h"
#include "window/load_context.h"

namespace kalimbra {

/// A colour as 0xRRGGBB.
struct Rgb {
    std::uint32_t rgb;
    friend bool operator==(Rgb, Rgb) = default;
};
inline constexpr Rgb BLACK{0x000000}, BLUE{0x0000FF}, GREEN{0x00FF00}, CYAN{0x00FFFF},
    RED{0xFF0000}, YELLOW{0xFFFF00}, LIGHT_BLUE{0x8080FF}, LIGHT_CYAN{0x80FFFF};

/// Pictures of the resource bundle.
enum class Picture { None, Icon, IndexWaves, MathStreaks, PhysiqueMoon, ChimieBands, ZakoPortrait };

/// Bold and italic, combined with |.
enum class FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2 };
constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline constexpr FontStyle REGULAR = FontStyle::Regular, BOLD = FontStyle::Bold,
                           ITALIC = FontStyle::Italic;

/// Face, size in points and style; an empty face is the toolkit's default font.
struct Font {
    std::string_view face;
    double points = 0;
    FontStyle style = REGULAR;

    bool bold() const { return (static_cast<unsigned>(style) & static_cast<unsigned>(BOLD)) != 0; }
    bool italic() const {
        return (static_cast<unsigned>(style) & static_cast<unsigned>(ITALIC)) != 0;
    }
    friend bool operator==(const Font&, const Font&) = default;
};
inline constexpr std::string_view TIMES = "Times New Roman";

/// Position and size inside the client area, in twips (15 to a pixel at 96 dpi).
struct TwipsRect {
    int left, top, width, height;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

enum class ControlKind { Button, Label, Picture };
enum class Alignment { Left, Centre };

/// What a click on a control does.
struct Click {
    enum class Kind { None, Run, Open, Leave, Quit };
    Kind kind = Kind::None;
    NamedAction action;       ///< Run: the calculation's catalogue entry
    std::string_view target;  ///< Open: the name of the window to show
    std::string farewell;     ///< Leave (may be empty: no message), Quit

    static Click none() { return {}; }
    static Click run(NamedAction action) { return {Kind::Run, action, {}, {}}; }
    static Click open(std::string_view window) { return {Kind::Open, {}, window, {}}; }
    static Click leave(std::string farewell) { return {Kind::Leave, {}, {}, std::move(farewell)}; }
    static Click quit(std::string farewell) { return {Kind::Quit, {}, {}, std::move(farewell)}; }
};

/// The less common properties of a control, written with designated initialisers.
struct ControlOptions {
    Alignment alignment = Alignment::Left;
    bool opaque = false;              ///< labels: fill the rectangle with the background
    Picture picture = Picture::None;  ///< pictures: what they show
    bool leadingSpacesWrap = false;   ///< labels: a long run of leading spaces wraps like words
};

/// One row of a window's control table.
struct Control {
    std::string_view name;
    ControlKind kind;
    std::string caption;  ///< text shown; unused for pictures
    TwipsRect twips;
    std::optional<Rgb> background;  ///< a button's fill or an opaque label's background
    std::optional<Rgb> foreground;  ///< a label's text colour; none: the system's
    Font font;
    std::string_view tooltip;  ///< empty: none
    int tabOrder = 0;
    Click click;
    ControlOptions options = {};
};

/// A change that a load step makes to one control of the designed window.
struct ControlChange {
    std::string_view control;
    std::optional<std::string> caption;  ///< new text; none: unchanged
    std::optional<Rgb> foreground;       ///< new text colour; none: unchanged
};

/// Runs when a window is loaded, before it is first drawn; returns the changes to its
/// controls, applied in order.
using LoadStep = std::vector<ControlChange> (*)(const LoadContext& context);

/// A window's properties and controls.
struct WindowTable {
    std::string_view name;
    std::string caption;
    int clientWidthTwips;
    int clientHeightTwips;
    std::optional<Rgb> background;
    Picture backgroundPicture = Picture::None;
    Picture icon = Picture::Icon;
    std::vector<Control> controls;
    LoadStep load = nullptr;  ///< none: the window appears as designed

    /// The control of that name, or null.
    const Control* control(std::string_view controlName) const {
        for (const Control& c : controls)
            if (c.name == controlName) return &c;
        return nullptr;
    }
};

/// The table of a window as it first appears: the designed table changed by its load step.
/// A change naming a control the window lacks is a programmer fault.
WindowTable loadedTable(const WindowTable& designed, const LoadContext& context);

}  // namespace kalimbra
