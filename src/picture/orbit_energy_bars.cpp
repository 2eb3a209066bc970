// A satellite's energies as bars from a zero line: positive up, negative down.
#include "picture/orbit_energy_bars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "picture/orbit_page.h"
#include "working/exact_words.h"

namespace kalimbra::orbit {

namespace {

// Draws three energies as bars on one scale, with their names, their values and the zero line. The
// first loop adds bars, landmarks and names but only prepares the value labels, whose heights
// depend on each other. These are then sorted by height, spread apart, kept off the page's edges
// and added last.
constexpr double BAR_WIDTH = 26;
constexpr double BAR_STEP = 32;
constexpr double LONGEST_BAR = 110;
// Tall enough for a landmark well inside it, however small the energy beside the others.
constexpr double SHORTEST_BAR = 8;
constexpr double VALUES_GAP = 8;
constexpr double LABEL_SPACING = 2;

// The name is a plain pointer, held here to string literals that outlive the bar.
struct Bar {
    const char* name;
    double value;
    Colour colour;
};

}  // namespace

void addEnergyBars(Figure& figure, const Energies& energies, double left, double zeroY,
                   const NumberFormat& format) {
    const std::array<Bar, 3> bars{{{"Ep", energies.potential, {0x6A, 0x1B, 0x9A}},
                                   {"Ec", energies.kinetic, {0x2E, 0x7D, 0x32}},
                                   {"E", energies.mechanical, {0x15, 0x65, 0xC0}}}};
    // Sizes without sign, as bars go both ways. This becomes the divisor of every length, hence
    // the demand that it not be zero.
    double largest = 0;
    for (const Bar& bar : bars) largest = std::max(largest, std::abs(bar.value));

    std::array<Label, 3> values;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        const double x = left + static_cast<double>(i) * BAR_STEP;
        // Energies of −2, 1 and −1 give lengths of 110, 55 and 55. One at a twentieth of the
        // largest would get 5.5 and is raised to 8, so very short bars are not to scale.
        const double length = std::max(SHORTEST_BAR, LONGEST_BAR * std::abs(bar.value) / largest);
        const bool down = bar.value < 0;
        // Page y grows downwards: a rising bar has its top `length` above the zero line, a falling
        // one starts on it.
        const double top = down ? zeroY : zeroY - length;
        figure.shapes.push_back(
            Rectangle{{x, top, BAR_WIDTH, length}, std::nullopt, bar.colour, 1});
        figure.landmarks.push_back(
            {std::string{"bar "} + bar.name, {x + BAR_WIDTH / 2, top + length / 2}, bar.colour});

        // The name on the other side of the zero line from its bar.
        Label name = labelAt(bar.name, {x, 0});
        // labelAt fits the box to the text; widening it to the bar's width is what centres the
        // name on the bar.
        name.box.width = BAR_WIDTH;
        name.align = Label::Align::Centre;
        name.box.top = down ? zeroY - LABEL_SPACING - name.box.height : zeroY + LABEL_SPACING;
        figure.shapes.push_back(name);

        const double end = down ? zeroY + length : zeroY - length;
        values[i] =
            labelAt(std::string{bar.name} + " = " + shownText(bar.value, format) + "\u00A0J",
                    {left + 2 * BAR_STEP + BAR_WIDTH + VALUES_GAP, 0});
        values[i].box.top = end - values[i].box.height / 2;
    }
    const double right = left + 2 * BAR_STEP + BAR_WIDTH;
    figure.shapes.push_back(Segment{{left - 6, zeroY}, {right + 2, zeroY}, INK, 1.5});

    // Level with its bar's end where it can be, pushed apart where two ends are close.
    std::array<Label*, 3> byHeight{&values[0], &values[1], &values[2]};
    // Only the pointers are sorted; `values` keeps the order of the bars.
    std::sort(byHeight.begin(), byHeight.end(),
              [](const Label* a, const Label* b) { return a->box.top < b->box.top; });
    byHeight[0]->box.top = std::max(byHeight[0]->box.top, LABEL_SPACING);
    // From the top down, each label moves only downwards, to at least 2 below the one before it.
    for (std::size_t i = 1; i < byHeight.size(); ++i)
        byHeight[i]->box.top =
            std::max(byHeight[i]->box.top, byHeight[i - 1]->box.bottom() + LABEL_SPACING);
    // If the lowest label passes the bottom margin, all three rise by the same amount, which keeps
    // their spacing.
    const double overflow = byHeight[2]->box.bottom() - (PAGE_HEIGHT - LABEL_SPACING);
    if (overflow > 0)
        for (Label* label : byHeight) label->box.top -= overflow;
    for (const Label& value : values) figure.shapes.push_back(value);
}

}  // namespace kalimbra::orbit
