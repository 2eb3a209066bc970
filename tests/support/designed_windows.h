// The windows as designed, read from the one transcription in tests/windows/designed_windows.tsv.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/window_table.h"

namespace kalimbra::testing {

/// One row of a designed control table, its texts expanded with the settings of the build.
struct DesignedControl {
    std::string name;
    ControlKind kind = ControlKind::Label;
    ControlOptions options;
    std::string caption;
    TwipsRect twips{};
    std::optional<Rgb> background;
    std::optional<Rgb> foreground;
    std::string fontFace;
    double fontPoints = 0;
    FontStyle fontStyle = REGULAR;
    std::string tooltip;
    int tabOrder = 0;
    Click::Kind click = Click::Kind::None;
    std::string clickTarget;  ///< open: the window; run: the action's name in the catalogue
    std::string farewell;     ///< leave (may be empty) and quit

    Font font() const { return {fontFace, fontPoints, fontStyle}; }
};

/// A designed window: its properties and its control table in the table's order.
struct DesignedWindow {
    std::string name;
    std::string caption;
    int clientWidthTwips = 0;
    int clientHeightTwips = 0;
    std::optional<Rgb> background;
    Picture backgroundPicture = Picture::None;
    int pictureWidth = 0;  ///< natural size of the background picture, in pixels
    int pictureHeight = 0;
    Picture icon = Picture::None;
    std::string focusAtStart;
    std::vector<DesignedControl> controls;

    /// The row of that name, or null.
    const DesignedControl* control(std::string_view controlName) const;
};

/// Every designed window, in the order of the file. A malformed line throws
/// std::runtime_error naming the file and the line.
const std::vector<DesignedWindow>& designedWindows();

/// The designed window of that name, or null.
const DesignedWindow* designedWindow(std::string_view name);

}  // namespace kalimbra::testing
