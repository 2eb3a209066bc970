// Navigation protocols and the main menu table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shell/index_window.h"
#include "shell/startup.h"
#include "shell/window_manager.h"
#include "window/settings.h"

namespace kalimbra {
namespace {

// Records window and dialog events in one log, in the order they happen.
class RecordingDesktop : public WindowManager, public Dialogs {
  public:
    std::vector<std::string> log;

    void show(std::string_view window) override { log.push_back("show " + std::string{window}); }
    void unload(std::string_view window) override {
        log.push_back("unload " + std::string{window});
    }
    void tell(std::string_view text) override { log.push_back("tell " + std::string{text}); }
    const NumberFormat& numberFormat() const override { return FRENCH_FORMAT; }

  protected:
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
    handleClick(Click::open(std::string_view{"Math"}), std::string_view{"index"}, desktop, desktop);
    EXPECT_EQ(desktop.log, (Log{"show Math", "unload index"}));
}

TEST(Navigation, LeavingTellsUnloadsThenShowsAFreshMenu) {
    RecordingDesktop desktop;
    handleClick(Click::leave("Au revoir"), std::string_view{"Physique"}, desktop, desktop);
    EXPECT_EQ(desktop.log, (Log{"tell Au revoir", "unload Physique", "show index"}));
}

TEST(Navigation, LeavingWithoutFarewellShowsNoMessage) {
    RecordingDesktop desktop;
    handleClick(Click::leave(""), std::string_view{"ZAKO"}, desktop, desktop);
    EXPECT_EQ(desktop.log, (Log{"unload ZAKO", "show index"}));
}

TEST(Navigation, QuitTellsThenUnloadsTheMenu) {
    RecordingDesktop desktop;
    handleClick(indexWindow().control("Command1")->click, std::string_view{"index"}, desktop,
                desktop);
    EXPECT_EQ(desktop.log, (Log{"tell " + quitFarewell(), "unload index"}));
}

TEST(Navigation, RunStartsTheAction) {
    RecordingDesktop desktop;
    handleClick(Click::run([](Dialogs& dialogs) { dialogs.ask("question"); }),
                std::string_view{"Math"}, desktop, desktop);
    EXPECT_EQ(desktop.log, Log{"ask question"});
}

TEST(Navigation, LabelsWithoutClickDoNothing) {
    RecordingDesktop desktop;
    handleClick(indexWindow().control("Label1")->click, std::string_view{"index"}, desktop,
                desktop);
    EXPECT_TRUE(desktop.log.empty());
}

TEST(IndexWindow, FarewellIsWordForWord) {
    EXPECT_EQ(quitFarewell(),
              " Merci d'utiliser KALIMBRA PLUS.N'hesite pas de me contacter par e-mail a " +
                  std::string{CONTACT_EMAIL} + " ou par telephone au " +
                  std::string{CONTACT_PHONE} + ".A la prochaine sur KALIMBRA PLUS.");
}

TEST(IndexWindow, CreditNamesAuthorNicknameAndContacts) {
    const std::string credit = indexWindow().control("Label5")->caption;
    EXPECT_NE(credit.find(AUTHOR_FULL_NAME), std::string::npos);
    EXPECT_NE(credit.find("ZAKO"), std::string::npos);
    EXPECT_NE(credit.find(CONTACT_EMAIL), std::string::npos);
    EXPECT_NE(credit.find(CONTACT_PHONE), std::string::npos);
    EXPECT_EQ(credit.find('\n'), std::string::npos);
}

struct TileCase {
    const char* control;
    std::size_t spaces;
    const char* word;
    Rgb colour;
};

class IndexTile : public testing::TestWithParam<TileCase> {};

TEST_P(IndexTile, KeepsItsLeadingSpaces) {
    const Control& tile = *indexWindow().control(GetParam().control);
    EXPECT_EQ(tile.caption, std::string(GetParam().spaces, ' ') + GetParam().word);
    EXPECT_EQ(tile.background, GetParam().colour);
    EXPECT_TRUE(tile.options.opaque);
    EXPECT_TRUE(tile.options.leadingSpacesWrap);
}

INSTANTIATE_TEST_SUITE_P(Tiles, IndexTile,
                         testing::Values(TileCase{"Label2", 87, "MATHS", GREEN},
                                         TileCase{"Label3", 83, "PHYSIQUES", YELLOW},
                                         TileCase{"Label4", 86, "CHIMIES", RED}),
                         [](const auto& info) { return std::string{info.param.control}; });

TEST(IndexWindow, ControlNamesAreUnique) {
    std::set<std::string_view> names;
    for (const Control& control : indexWindow().controls)
        EXPECT_TRUE(names.insert(control.name).second);
}

// The menu's words as users know them, misspellings included.
struct MenuText {
    const char* control;
    const char* caption;
    const char* tooltip;
};

class IndexText : public testing::TestWithParam<MenuText> {};

TEST_P(IndexText, IsWordForWord) {
    const Control& control = *indexWindow().control(GetParam().control);
    if (GetParam().caption) {
        EXPECT_EQ(control.caption, GetParam().caption);
    }
    EXPECT_EQ(control.tooltip, GetParam().tooltip);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, IndexText,
    testing::Values(
        MenuText{"Label1", "KALIMBRA PLUS !", ""},
        MenuText{"Label2", nullptr,
                 "Cliquez sur cette couleur pour acceder aux equations et systemes d'equations "
                 "mathematiques !"},
        MenuText{"Label3", nullptr,
                 "Cliquez sur cette couleur pour accedez aux equations des satellites "
                 "geostationnaires"},
        MenuText{"Label4", nullptr,
                 "Cliquez sur cette couleur pour acceder aux equtions de combustions et a la table "
                 "de periodique des elements chimiques!"},
        MenuText{"Image1", nullptr, "Cliquez ici pour me decouvrir !"},
        MenuText{"Command1", "QUITER", "Cette commande met fin a votre session !"}),
    [](const auto& info) { return std::string{info.param.control}; });

TEST(IndexWindow, CaptionAndClientArea) {
    EXPECT_EQ(indexWindow().caption, "KALIMBRA PLUS !");
    EXPECT_EQ(indexWindow().clientWidthTwips, 7920);
    EXPECT_EQ(indexWindow().clientHeightTwips, 5100);
}

}  // namespace
}  // namespace kalimbra
