// The author page as data: its load step (greeting by the hour, date and time from two clock
// readings) and what its introduction tells.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "shell/index_window.h"
#include "shell/zako_window.h"
#include "window/settings.h"

namespace kalimbra {
namespace {

// Gives its readings one after the other, and counts how often it was read.
class ScriptedClock : public Clock {
  public:
    // Needs at least one reading, since now() takes the front of the queue without checking.
    explicit ScriptedClock(std::deque<LocalDateTime> readings) : readings_(std::move(readings)) {}
    // The last reading is kept and given again without end: from the readings a and b, three calls
    // give a, b and b.
    LocalDateTime now() override {
        ++reads;
        LocalDateTime reading = readings_.front();
        if (readings_.size() > 1) readings_.pop_front();
        return reading;
    }
    // Counts every call, repeats of the last reading included.
    int reads = 0;

  private:
    std::deque<LocalDateTime> readings_;
};

// Writes every field, so a test sees which reading a text came from.
class MarkedFormat : public DateTimeFormat {
  public:
    // Numbers are written without padding, so 13 December 2024 gives <13.12.2024> and 5:00:00
    // gives <5h0m0s>. The brackets show where the formatted part begins and ends.
    std::string shortDate(const LocalDateTime& m) const override {
        return "<" + std::to_string(m.day) + "." + std::to_string(m.month) + "." +
               std::to_string(m.year) + ">";
    }
    std::string longTime(const LocalDateTime& m) const override {
        return "<" + std::to_string(m.hour) + "h" + std::to_string(m.minute) + "m" +
               std::to_string(m.second) + "s>";
    }
};

// The day is fixed at 13 December 2024, for tests where only the time matters.
LocalDateTime at(int hour, int minute, int second = 0) {
    return {2024, 12, 13, hour, minute, second};
}

// The clock comes in by reference so that a test can count its readings afterwards. The format is
// local and is needed only while the table is being loaded.
WindowTable loadZakoWith(ScriptedClock& clock) {
    const MarkedFormat format;
    return loadedTable(zakoWindow(), LoadContext{clock, format});
}

bool isPlainAscii(const std::string& text) {
    // The cast matters where char is signed: the byte 0xC3, which begins a UTF-8 "é", would be -61
    // there and pass as less than 0x80.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// wording kept as users know it
constexpr const char* BONJOUR = "Bonjour";
constexpr const char* APRES_MIDI = "Bon apres midi";
constexpr const char* SOIREE = "Bonne soiree";
constexpr const char* BONSOIR =
    "Bonsoir, il commence a se faire tard pour travailler, Je vous conseil vivement de vous "
    "repauser un peu !";
constexpr const char* ATTENTION =
    "Attention il est tres tard, si vous avez pas encore dormis, arretez de travaillez et dormez "
    "un peu, le repos est tres important pour vous !";

// One minute of the day with the greeting and colour the page must show if it is loaded then.
struct GreetingCase {
    const char* name;
    int hour;
    int minute;
    const char* text;
    Rgb colour;
};

void PrintTo(const GreetingCase& row, std::ostream* out) {
    *out << row.name;
}

class ZakoGreeting : public testing::TestWithParam<GreetingCase> {};

TEST_P(ZakoGreeting, FollowsTheHour) {
    // A single reading is enough although the load step reads twice, because the clock repeats its
    // last one.
    ScriptedClock clock{{at(GetParam().hour, GetParam().minute)}};
    const WindowTable loaded = loadZakoWith(clock);
    // The loaded table is looked at, not the designed one, which still has the caption "Label3".
    const Control& greeting = *loaded.control("Label3");
    EXPECT_EQ(greeting.caption, GetParam().text);
    EXPECT_EQ(greeting.foreground, GetParam().colour);
}

// Rows come in pairs on either side of a change: 4:59 and 5:00, 12:59 and 13:00, 16:59 and 17:00,
// 21:59 and 22:00, 23:59 and 0:00. An hour compared with the wrong sign or bound fails in at least
// one of them.
INSTANTIATE_TEST_SUITE_P(HourBoundaries, ZakoGreeting,
                         testing::Values(GreetingCase{"h0459", 4, 59, ATTENTION, RED},
                                         GreetingCase{"h0500", 5, 0, BONJOUR, YELLOW},
                                         GreetingCase{"h1259", 12, 59, BONJOUR, YELLOW},
                                         GreetingCase{"h1300", 13, 0, APRES_MIDI, YELLOW},
                                         GreetingCase{"h1659", 16, 59, APRES_MIDI, YELLOW},
                                         GreetingCase{"h1700", 17, 0, SOIREE, YELLOW},
                                         GreetingCase{"h2159", 21, 59, SOIREE, YELLOW},
                                         GreetingCase{"h2200", 22, 0, BONSOIR, YELLOW},
                                         GreetingCase{"h2359", 23, 59, BONSOIR, YELLOW},
                                         GreetingCase{"h0000", 0, 0, ATTENTION, RED}),
                         [](const auto& info) { return std::string{info.param.name}; });

// Two successive clock readings with a change of greeting between them, and the texts that must
// come from each.
struct StraddleCase {
    const char* name;
    LocalDateTime first;
    LocalDateTime second;
    const char* dateAndTime;
    const char* greeting;
    Rgb colour;
};

void PrintTo(const StraddleCase& row, std::ostream* out) {
    *out << row.name;
}

class ZakoClockReadings : public testing::TestWithParam<StraddleCase> {};

// Giving each reading its own hour shows which one a text was made from, which equal readings
// could not.
TEST_P(ZakoClockReadings, DateLineFromTheFirstGreetingFromTheSecond) {
    ScriptedClock clock{{GetParam().first, GetParam().second}};
    const WindowTable loaded = loadZakoWith(clock);
    // The count needs its own check: a third reading would silently return the second one again.
    EXPECT_EQ(clock.reads, 2);
    EXPECT_EQ(loaded.control("Label2")->caption, GetParam().dateAndTime);
    EXPECT_EQ(loaded.control("Label3")->caption, GetParam().greeting);
    EXPECT_EQ(loaded.control("Label3")->foreground, GetParam().colour);
}

// In the midnight row the date line stays at 31 December, 23:59:59, while the greeting is already
// that of 0:00. With the readings swapped it would be <1.1.2025> beside the evening's greeting.
INSTANTIATE_TEST_SUITE_P(
    AcrossAnHour, ZakoClockReadings,
    testing::Values(StraddleCase{"SmallHoursIntoMorning",
                                 {2024, 12, 13, 4, 59, 59},
                                 {2024, 12, 13, 5, 0, 0},
                                 "Aujourd'huit c'est le, <13.12.2024>\nIl est, <4h59m59s>",
                                 BONJOUR,
                                 YELLOW},
                    StraddleCase{"MidnightIntoNextDay",
                                 {2024, 12, 31, 23, 59, 59},
                                 {2025, 1, 1, 0, 0, 0},
                                 "Aujourd'huit c'est le, <31.12.2024>\nIl est, <23h59m59s>",
                                 ATTENTION,
                                 RED}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(ZakoWindow, LoadingLeavesTheDesignedTableAsItWas) {
    // Three in the morning turns the greeting red. The design has it yellow, so a change that
    // reached the shared table would be seen.
    ScriptedClock clock{{at(3, 0)}};
    const WindowTable loaded = loadZakoWith(clock);
    // Makes sure that loading did change something, otherwise the checks on the designed table
    // would prove nothing.
    ASSERT_EQ(loaded.control("Label3")->foreground, RED);
    const WindowTable& designed = zakoWindow();
    EXPECT_EQ(designed.control("Label3")->caption, "Label3");
    EXPECT_EQ(designed.control("Label3")->foreground, YELLOW);
    EXPECT_EQ(designed.control("Label2")->caption, "Label2");
    EXPECT_EQ(designed.control("Label2")->foreground, CYAN);
}

// Each piece in its place: the text holds them in this order.
void expectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
    // Each search starts where the last piece ended, so one stretch of text cannot serve for two
    // pieces.
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
        const std::size_t found = text.find(piece, from);
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_NE(found, std::string::npos)
            << "'" << piece << "' missing or out of order in " << text;
        from = found + piece.size();
    }
}

// The expected pieces are taken from the build's settings, so the test holds for any author they
// name. The same settings must be plain ASCII, as they end up in the text checked below.
TEST(ZakoWindow, IntroductionPresentsTheAuthorAndHowToReachThem) {
    const std::string& introduction = zakoWindow().control("Label1")->caption;
    expectInOrder(introduction,
                  {std::string{AUTHOR_FULL_NAME}, "ZAKO", " ans", std::string{AUTHOR_NATIONALITY},
                   std::string{CONTACT_PHONE}, std::string{CONTACT_EMAIL},
                   std::string{AUTHOR_WEB_SITE}, "gratuitement"});
    EXPECT_TRUE(isPlainAscii(introduction));
    EXPECT_TRUE(isPlainAscii(zakoCaption()));
}

TEST(WindowLoading, WindowWithoutLoadStepAppearsAsDesigned) {
    ScriptedClock clock{{at(12, 0)}};
    const MarkedFormat format;
    const WindowTable loaded = loadedTable(indexWindow(), LoadContext{clock, format});
    // Without a load step the clock must not be read at all.
    EXPECT_EQ(clock.reads, 0);
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(loaded.controls.size(), indexWindow().controls.size());
    for (std::size_t i = 0; i < loaded.controls.size(); ++i) {
        EXPECT_EQ(loaded.controls[i].caption, indexWindow().controls[i].caption);
        EXPECT_EQ(loaded.controls[i].foreground, indexWindow().controls[i].foreground);
    }
}

TEST(WindowLoading, ChangeToAnUnknownControlIsRefused) {
    // A copy, so the load step can be replaced without touching the table other tests use.
    WindowTable table = zakoWindow();
    table.load = [](const LoadContext&) {
        // The change names a control that the page does not have, gives it a caption and leaves
        // the colour out.
        return std::vector<ControlChange>{{"Label9", std::string{"?"}, std::nullopt}};
    };
    ScriptedClock clock{{at(12, 0)}};
    const MarkedFormat format;
    // The statement runs in a child process, and the text is matched as a regular expression
    // against what that process writes to its error stream. The message must name both the window
    // and the control.
    EXPECT_DEATH(loadedTable(table, LoadContext{clock, format}),
                 "programmer fault: load step of ZAKO changes unknown control Label9");
}

}  // namespace
}  // namespace kalimbra
