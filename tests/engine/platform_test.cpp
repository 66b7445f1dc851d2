// Platform stand-ins (app bridge, games service) and culture-aware text.
#include <fstream>
#include <gtest/gtest.h>

#include "engine/culture.hpp"
#include "engine/paths.hpp"
#include "engine/platform/app_bridge.hpp"
#include "engine/platform/games_service.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;
using penalti::testing::engine_only;

namespace {
// Exercises the shared app bridge, the games service and the culture functions through their
// public calls. The tests that need an engine start a Driver holding little more than the UI
// system added by com_ui, then step frames by hand, because the games service delivers its answers
// on a later frame. The bridge's record of opened addresses and the current culture outlive a
// single test, so the tests that change them set them back at the end.
void com_ui(Engine& e) { e.add_system<UiSystem>(); }
}  // namespace

TEST(AppBridge, OpensOnlyWebAddressesAndRecordsThemInTests) {
    AppBridge& b = app_bridge();
    b.clear_opened();
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.org/penalti", true},
        {"HTTP://example.org", true},
        {"market://details?id=org.penalti.game", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
    };
    for (auto& c : cases) EXPECT_EQ(b.open_url(c.url), c.ok) << c.url;
    // Refused addresses leave no trace, and accepted ones are kept in call order exactly as given:
    // the upper-case scheme is not normalised.
    EXPECT_EQ(b.opened(), (std::vector<std::string>{"https://example.org/penalti", "HTTP://example.org"}));
    EXPECT_FALSE(b.is_android());
    EXPECT_TRUE(b.installed_packages().empty());
    EXPECT_FALSE(b.store_id().empty());
    EXPECT_EQ(b.version(), PENALTI_VERSION);
    Driver d(engine_only(com_ui));
    // quit() takes no engine, so the Driver has to exist first for the request to have an engine
    // to reach.
    b.quit();
    EXPECT_TRUE(d.engine().quit_requested());
    b.clear_opened();
}

TEST(GamesService, SignInAnswersNextFrameAndProgressIsKeptInALocalFile) {
    Driver d(engine_only(com_ui));
    GamesService& g = GamesService::of(d.engine());
    int answers = 0;
    g.sign_in([&](bool ok) {
        EXPECT_TRUE(ok);
        ++answers;
    });
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(g.signed_in());
    d.frames(1);
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(g.signed_in());
    EXPECT_FALSE(g.user_name().empty());
    g.define_achievement("ach_hat_trick", "Hat-trick", 3);
    // Not defined beforehand by this test; its unlocked state is checked only after the second run
    // has read the file.
    g.report_progress("ach_first_goal", 100);
    // Two of three steps leave it locked. The next call adds 5, which would make 7, but the count
    // stops at the defined 3.
    g.increment("ach_hat_trick", 2);
    EXPECT_FALSE(g.achievement("ach_hat_trick")->unlocked);
    g.increment("ach_hat_trick", 5);
    EXPECT_TRUE(g.achievement("ach_hat_trick")->unlocked);
    EXPECT_EQ(g.achievement("ach_hat_trick")->steps, 3);
    std::vector<LeaderboardScore> loaded;
    g.report_score(5, "board_wins");
    g.report_score(7, "board_wins");
    g.report_score(6, "board_wins");  // the best score stays
    g.load_scores("board_wins", [&](std::vector<LeaderboardScore> s) { loaded = std::move(s); });
    d.frames(1);
    // Three reports leave one row holding 7, the highest. ASSERT stops the test before loaded[0]
    // could read an empty vector.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].value, 7);
    // The built-in screens are overlays that close with their button.
    g.show_achievements_ui();
    d.frames(1);
    EXPECT_TRUE(g.overlay_shown());
    EXPECT_TRUE(d.press("GamesService Overlay/Panel/Close"));
    d.frames(1);
    EXPECT_FALSE(g.overlay_shown());
    // A new run reads the same file.
    DriverOptions same_folder;
    same_folder.game_setup = false;
    same_folder.data_dir = d.data_dir();
    Driver again(same_folder);
    GamesService& g2 = GamesService::of(again.engine());
    // An empty callback is accepted here. The frame that follows lets the sign-in finish before
    // progress is read.
    g2.sign_in({});
    again.frames(1);
    ASSERT_NE(g2.achievement("ach_first_goal"), nullptr);
    EXPECT_TRUE(g2.achievement("ach_first_goal")->unlocked);
    EXPECT_EQ(g2.scores("board_wins").at(0).value, 7);
}

TEST(GamesService, SignedOutReportsAreDroppedAndADamagedFileIsSetAside) {
    Driver d(engine_only(com_ui));
    // The bad text has to be in place before the service reads its file.
    std::ofstream(d.data_dir() / "games_service.json") << "{ damaged";
    GamesService& g = GamesService::of(d.engine());
    // Starts true so that a false afterwards proves the callback ran and reported failure.
    bool answer = true;
    g.increment("a", 1, [&](bool ok) { answer = ok; });
    d.frames(1);
    EXPECT_FALSE(answer);
    EXPECT_EQ(g.achievement("a"), nullptr);
    EXPECT_TRUE(d.log().contains("games service file is damaged"));
    bool kept_aside = false;
    for (auto& e : std::filesystem::directory_iterator(d.data_dir()))
        kept_aside |= e.path().filename().string().rfind("games_service.json.corrupt", 0) == 0;
    EXPECT_TRUE(kept_aside);
}

TEST(Culture, OrderingAndUpperCaseFollowTheCulture) {
    culture::set_current("pt-BR");
    std::vector<std::string> names{"Zico", "Ávila", "abel", "Éder", "Edu"};
    culture::sort(names);
    // Accents and case give way to the base letters: Éder precedes Edu because e comes before u.
    // Plain byte order would put Edu and Zico first and the accented names last.
    EXPECT_EQ(names, (std::vector<std::string>{"abel", "Ávila", "Éder", "Edu", "Zico"}));
    EXPECT_EQ(culture::to_upper("são joão"), "SÃO JOÃO");
    // The ç counts as a c at first, so the third letters decide: ã sorts before o.
    EXPECT_LT(culture::compare("ação", "acordo"), 0);
    // Turkish upper-cases a dotted i to İ: the culture matters.
    culture::set_current("tr-TR");
    EXPECT_EQ(culture::to_upper("i"), "İ");
    culture::set_current("en-US");
    EXPECT_EQ(culture::to_upper("i"), "I");
    // The fixed ordering does not move with the culture.
    std::vector<std::string> a{"ñu", "nz", "Ña", "na"}, b = a;
    culture::set_current("es-ES");
    // Spanish treats ñ as a letter of its own after n, which English does not, so a
    // culture-dependent sort could order these two copies differently. Only their agreement is
    // checked, not a particular order.
    culture::sort_fixed(a);
    culture::set_current("en-US");
    culture::sort_fixed(b);
    EXPECT_EQ(a, b);
    culture::set_current("");
}
