// Navigation protocols: start, open, leave, quit and run, in the order they happen.
#include <gtest/gtest.h>

#include "shell/index_window.h"
#include "shell/startup.h"
#include "shell/window_manager.h"

namespace kalimbra {
namespace {

// Records window and dialog events in one log, in the order they happen.
class RecordingDesktop : public WindowManager, public Dialogs {
  public:
    // One log for both interfaces, since the tests depend on how messages and window changes
    // follow each other.
    std::vector<std::string> log;

    void show(std::string_view window) override { log.push_back("show " + std::string{window}); }
    void unload(std::string_view window) override {
        log.push_back("unload " + std::string{window});
    }
    void tell(std::string_view text) override { log.push_back("tell " + std::string{text}); }
    const NumberFormat& numberFormat() const override { return FRENCH_FORMAT; }

  protected:
    // The title is dropped from the log, and the answer is empty, so an action run here sees its
    // question left unanswered.
    std::string askWithTitle(std::string_view prompt, std::string_view) override {
        log.push_back("ask " + std::string{prompt});
        return {};
    }
};

using Log = std::vector<std::string>;

TEST(Navigation, StartShowsTheMenu) {
    RecordingDesktop desktop;
    startApplication(desktop);
    EXPECT_EQ(desktop.log, Log{"show index"});
}

TEST(Navigation, OpeningShowsTheTargetBeforeTheMenuGoes) {
    RecordingDesktop desktop;
    // The same object is passed twice, first as the window manager and then as the dialogs.
    handleClick(Click::open(std::string_view{"Math"}), std::string_view{"index"}, desktop, desktop);
    EXPECT_EQ(desktop.log, (Log{"show Math", "unload index"}));
}

TEST(Navigation, LeavingTellsUnloadsThenShowsAFreshMenu) {
    RecordingDesktop desktop;
    handleClick(Click::leave("Au revoir"), std::string_view{"Physique"}, desktop, desktop);
    // The farewell comes while the window is still loaded, and the menu is shown only once that
    // window has gone, the reverse of the order for opening.
    EXPECT_EQ(desktop.log, (Log{"tell Au revoir", "unload Physique", "show index"}));
}

TEST(Navigation, LeavingWithoutFarewellShowsNoMessage) {
    RecordingDesktop desktop;
    handleClick(Click::leave(""), std::string_view{"ZAKO"}, desktop, desktop);
    // An empty farewell must skip the message altogether; an empty one shown would leave "tell "
    // in the log.
    EXPECT_EQ(desktop.log, (Log{"unload ZAKO", "show index"}));
}

TEST(Navigation, QuitTellsThenUnloadsTheMenu) {
    RecordingDesktop desktop;
    // The click is taken from the real menu table, so this also checks that Command1 is the
    // control that quits. The menu is not shown again afterwards.
    handleClick(indexWindow().control("Command1")->click, std::string_view{"index"}, desktop,
                desktop);
    EXPECT_EQ(desktop.log, (Log{"tell " + quitFarewell(), "unload index"}));
}

TEST(Navigation, RunStartsTheAction) {
    RecordingDesktop desktop;
    handleClick(Click::run({"ask", [](Dialogs& dialogs) { dialogs.ask("question"); }}),
                std::string_view{"Math"}, desktop, desktop);
    // Nothing is shown or unloaded, so the window stays while its action runs. The entry also
    // shows that ask goes through askWithTitle.
    EXPECT_EQ(desktop.log, Log{"ask question"});
}

TEST(Navigation, LabelsWithoutClickDoNothing) {
    RecordingDesktop desktop;
    handleClick(indexWindow().control("Label1")->click, std::string_view{"index"}, desktop,
                desktop);
    EXPECT_TRUE(desktop.log.empty());
}

}  // namespace
}  // namespace kalimbra
