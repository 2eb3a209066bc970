// Every window table against its designed window: the properties and every row, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "shell/action_catalog.h"
#include "shell/window_list.h"
#include "support/designed_windows.h"

namespace kalimbra {

// Failures name colours, rectangles and fonts as the design writes them.
void PrintTo(Rgb colour, std::ostream* out) {
    // Room for "#", six digits and the closing null. Small values are padded, so 0xFF prints as
    // "#0000FF".
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(colour.rgb));
    *out << hex;
}
void PrintTo(const TwipsRect& r, std::ostream* out) {
    *out << r.left << ',' << r.top << ' ' << r.width << 'x' << r.height;
}
// Without this overload a table would appear in a failure as a bare address. GoogleTest finds
// these printers by argument-dependent lookup, so they must stay in the namespace of their types
// and out of the unnamed one.
void PrintTo(const WindowTable* table, std::ostream* out) {
    *out << table->name;
}
void PrintTo(const NamedAction& action, std::ostream* out) {
    *out << '"' << action.name << '"';
}
void PrintTo(const Font& font, std::ostream* out) {
    *out << '"' << font.face << "\" " << font.points << (font.bold() ? " bold" : "")
         << (font.italic() ? " italic" : "");
}

namespace {

using testing::designedWindow;
using testing::designedWindows;

// The focus goes at start to the first button in the tab order.
std::string_view firstButtonByTabOrder(const WindowTable& table) {
    // The strict comparison keeps the earlier row when two buttons share a tab order: with 4, 2, 2
    // the second row wins. A table without buttons gives an empty name, which the design must then
    // have too.
    const Control* first = nullptr;
    for (const Control& row : table.controls)
        if (row.kind == ControlKind::Button && (!first || row.tabOrder < first->tabOrder))
            first = &row;
    return first ? first->name : std::string_view{};
}

void expectDesignedRow(const Control& row, const testing::DesignedControl& designed) {
    EXPECT_EQ(row.kind, designed.kind);
    EXPECT_EQ(row.caption, designed.caption);
    EXPECT_EQ(row.twips, designed.twips);
    EXPECT_EQ(row.background, designed.background);
    EXPECT_EQ(row.foreground, designed.foreground);
    EXPECT_EQ(row.font, designed.font());
    EXPECT_EQ(row.tooltip, designed.tooltip);
    EXPECT_EQ(row.tabOrder, designed.tabOrder);
    EXPECT_EQ(row.options.alignment, designed.options.alignment);
    EXPECT_EQ(row.options.opaque, designed.options.opaque);
    EXPECT_EQ(row.options.picture, designed.options.picture);
    EXPECT_EQ(row.options.leadingSpacesWrap, designed.options.leadingSpacesWrap);
    EXPECT_EQ(row.click.kind, designed.click);
    // The design keeps one target text for two uses: the window to open or the action to run. Only
    // an opening click may carry it as its target; for the other kinds the row's target must be
    // empty.
    const bool opens = designed.click == Click::Kind::Open;
    EXPECT_EQ(row.click.target, opens ? designed.clickTarget : "");
    // Stays at its default unless the click runs something, so a row that runs nothing must not
    // carry an action.
    NamedAction action;
    if (designed.click == Click::Kind::Run) {
        const NamedAction* named = findAction(designed.clickTarget);
        // An unknown action name ends this helper here, and the comparisons of action and farewell
        // are not reached for that row.
        ASSERT_NE(named, nullptr) << "no action " << designed.clickTarget;
        action = *named;
    }
    EXPECT_EQ(row.click.action, action);
    EXPECT_EQ(row.click.farewell, designed.farewell);
}

// Whole lists of names are compared, so a missing, added or moved window fails, and the message
// shows both orders.
TEST(DesignedWindows, TheListHoldsTheDesignedWindowsInTheirOrder) {
    std::vector<std::string> listed;
    for (const WindowTable* table : allWindows()) listed.emplace_back(table->name);
    std::vector<std::string> designed;
    for (const testing::DesignedWindow& window : designedWindows()) designed.push_back(window.name);
    EXPECT_EQ(listed, designed);
}

class DesignedWindowTable : public ::testing::TestWithParam<const WindowTable*> {};

TEST_P(DesignedWindowTable, HasTheDesignedProperties) {
    const WindowTable& table = *GetParam();
    const testing::DesignedWindow* designed = designedWindow(table.name);
    // The pointer is read right after this, so a table unknown to the design has to stop the test.
    ASSERT_NE(designed, nullptr) << table.name << " is not in the designed windows";
    EXPECT_EQ(table.caption, designed->caption);
    EXPECT_EQ(table.clientWidthTwips, designed->clientWidthTwips);
    EXPECT_EQ(table.clientHeightTwips, designed->clientHeightTwips);
    EXPECT_EQ(table.background, designed->background);
    EXPECT_EQ(table.backgroundPicture, designed->backgroundPicture);
    EXPECT_EQ(table.icon, designed->icon);
    // The table holds no starting focus; it follows from the tab orders, so changing one of those
    // can fail this line.
    EXPECT_EQ(firstButtonByTabOrder(table), designed->focusAtStart);
}

TEST_P(DesignedWindowTable, HasTheDesignedRowsInTheirOrder) {
    const WindowTable& table = *GetParam();
    const testing::DesignedWindow* designed = designedWindow(table.name);
    ASSERT_NE(designed, nullptr) << table.name << " is not in the designed windows";
    std::vector<std::string> rows;
    for (const Control& row : table.controls) rows.emplace_back(row.name);
    std::vector<std::string> designedRows;
    for (const testing::DesignedControl& row : designed->controls) designedRows.push_back(row.name);
    // Must hold before the loop, which pairs rows by index: one missing row would set the rows
    // after it against the wrong design.
    ASSERT_EQ(rows, designedRows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        expectDesignedRow(table.controls[i], designed->controls[i]);
    }
}

// The window's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(EveryWindow, DesignedWindowTable, ::testing::ValuesIn(allWindows()),
                         [](const auto& info) { return std::string{info.param->name}; });

}  // namespace
}  // namespace kalimbra
