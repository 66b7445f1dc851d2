/*
 * Keeps achievements and leaderboards in two maps, filled from one JSON file the first time a call
 * needs them. Reported progress and scores count only once sign-in has been carried out, and an
 * accepted report writes the whole file again. Answers wait in pending_ until frame_begin runs
 * them, so a callback does not run inside the call that asked for it. The const getters do not
 * load, so before the first load they find nothing. The two screens turn the maps into lines of
 * text and share one overlay builder.
 */
#include "engine/platform/games_service.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "engine/ui/build.hpp"

namespace engine {
namespace {
std::filesystem::path store_file() { return paths::persistent_data() / "games_service.json"; }
}  // namespace

// engine_ is set here and not by a constructor; build_overlay shows nothing without it, so the
// service should be reached through this call.
GamesService& GamesService::of(Engine& e) {
    if (auto* g = e.system<GamesService>()) return *g;
    auto& g = e.add_system<GamesService>();
    g.engine_ = &e;
    return g;
}

// An unset or empty USER gives "Player". The name also identifies the user's leaderboard entry, so
// running under another name starts a second entry.
std::string GamesService::user_name() const {
    if (const char* u = std::getenv("USER"); u && *u) return u;
    return "Player";
}

void GamesService::load() {
    if (loaded_) return;
    // Set before the read, so a file that fails to load is not tried again over what has since
    // gathered in memory.
    loaded_ = true;
    paths::StoredRead stored = paths::read_stored(store_file());
    if (stored.found == paths::Found::Missing) return;
    if (stored.found == paths::Found::Unreadable) {
        paths::keep_in_place(
            store_file(), "the games service file could not be read (" + stored.why + "); progress is kept in memory");
        return;
    }
    try {
        // Joins the parse errors below, so both kinds of damage end in the same reset.
        if (stored.found == paths::Found::Damaged) throw std::runtime_error(stored.why);
        auto j = nlohmann::json::parse(stored.bytes);
        // A named object, because the two references below may bind to it and must outlive the
        // expression. A section that is absent or not an object counts as empty, not as damage.
        const nlohmann::json empty = nlohmann::json::object();
        const nlohmann::json& achs =
            j.contains("achievements") && j["achievements"].is_object() ? j["achievements"] : empty;
        const nlohmann::json& boards =
            j.contains("leaderboards") && j["leaderboards"].is_object() ? j["leaderboards"] : empty;
        for (auto& [id, a] : achs.items()) {
            AchievementInfo& info = achievements_[id];
            info.id = id;
            info.steps = a.value("steps", 0);
            info.unlocked = a.value("unlocked", false);
            if (info.title.empty()) info.title = a.value("title", id);
            if (!info.total_steps) info.total_steps = a.value("total_steps", 0);
        }
        // The 0LL default makes the JSON library read the score as a long long, which a plain 0
        // would narrow to int.
        for (auto& [board, list] : boards.items())
            for (auto& s : list) boards_[board].push_back({s.value("user", ""), s.value("score", 0LL)});
    } catch (const std::exception& e) {
        log::warning("games service file is damaged (" + std::string(e.what()) +
                     "); it is set aside and starts afresh");
        paths::handle_damaged(store_file());
        // The error may come halfway through the loops, so entries already read are dropped too.
        achievements_.clear();
        boards_.clear();
    }
}

// Writes everything from memory, so load() must have run first or the stored progress would be
// replaced by near-empty maps. A failed write is only logged; callers still answer true.
void GamesService::save() const {
    nlohmann::json j;
    // Set explicitly so that an empty map is written as {} and not as null.
    j["achievements"] = nlohmann::json::object();
    for (auto& [id, a] : achievements_)
        j["achievements"][id] = {
            {"title", a.title}, {"total_steps", a.total_steps}, {"steps", a.steps}, {"unlocked", a.unlocked}};
    j["leaderboards"] = nlohmann::json::object();
    for (auto& [board, list] : boards_) {
        auto arr = nlohmann::json::array();
        for (auto& s : list) arr.push_back({{"user", s.user}, {"score", s.value}});
        j["leaderboards"][board] = arr;
    }
    std::string err;
    if (!paths::write_file_atomic(store_file(), j.dump(2), &err))
        log::warning("games service file not written: " + err);
}

// signed_in_ turns true only when frame_begin runs this step. A report made right after sign_in,
// in the same frame, is therefore refused.
void GamesService::sign_in(std::function<void(bool)> answer) {
    later([this, answer] {
        load();
        signed_in_ = true;
        log::line("games service: signed in as " + user_name());
        if (answer) answer(true);
    });
}

void GamesService::define_achievement(std::string id, std::string title, int total_steps) {
    // Loading first keeps the stored steps and unlocked state while the title and step count given
    // here replace the stored ones. The definition itself reaches the file with the next save.
    load();
    AchievementInfo& a = achievements_[id];
    a.id = id;
    a.title = std::move(title);
    a.total_steps = std::max(0, total_steps);
}

void GamesService::report_progress(const std::string& id, double percent, std::function<void(bool)> answer) {
    load();
    bool ok = signed_in_ && !id.empty();
    if (ok) {
        AchievementInfo& a = achievements_[id];
        a.id = id;
        if (a.title.empty()) a.title = id;
        // The larger value stays, so a lower report never takes steps back. With 8 total steps, 40
        // percent gives 3.2, rounded to 3; a later 20 percent leaves it at 3.
        if (a.total_steps > 0)
            a.steps = std::max(a.steps, int(std::round(a.total_steps * std::clamp(percent, 0.0, 100.0) / 100.0)));
        // Rounding can reach the last step early: 95 percent of 8 is 7.6, which becomes 8 and
        // unlocks.
        if (percent >= 100 || (a.total_steps > 0 && a.steps >= a.total_steps)) a.unlocked = true;
        save();
    }
    later([answer, ok] {
        if (answer) answer(ok);
    });
}

void GamesService::increment(const std::string& id, int steps, std::function<void(bool)> answer) {
    load();
    bool ok = signed_in_ && !id.empty() && steps > 0;
    if (ok) {
        AchievementInfo& a = achievements_[id];
        a.id = id;
        if (a.title.empty()) a.title = id;
        // Without a total the steps just add up and nothing unlocks here. With a total of 5,
        // adding 3 to 4 gives 7, which is cut to 5 and unlocks.
        a.steps += steps;
        if (a.total_steps > 0 && a.steps >= a.total_steps) {
            a.steps = a.total_steps;
            a.unlocked = true;
        }
        save();
    }
    later([answer, ok] {
        if (answer) answer(ok);
    });
}

std::vector<AchievementInfo> GamesService::achievements() const {
    std::vector<AchievementInfo> out;
    for (auto& [id, a] : achievements_) out.push_back(a);
    return out;
}

// Points into the map, whose nodes do not move when other ids are added, so the caller also sees
// later progress through it.
const AchievementInfo* GamesService::achievement(const std::string& id) const {
    auto it = achievements_.find(id);
    return it == achievements_.end() ? nullptr : &it->second;
}

void GamesService::load_scores(const std::string& board, std::function<void(std::vector<LeaderboardScore>)> answer) {
    load();
    // The scores are read when the answer runs, so one reported in between is included.
    later([this, board, answer] {
        if (answer) answer(scores(board));
    });
}

void GamesService::report_score(long long value, const std::string& board, std::function<void(bool)> answer) {
    load();
    bool ok = signed_in_ && !board.empty();
    if (ok) {
        // One entry per user: the best score stays, as a leaderboard keeps it.
        auto& list = boards_[board];
        std::string me = user_name();
        auto it = std::find_if(list.begin(), list.end(), [&](auto& s) { return s.user == me; });
        // A first score is stored whatever its value; a later lower one changes nothing but is
        // still answered with true.
        if (it == list.end()) list.push_back({me, value});
        else it->value = std::max(it->value, value);
        save();
    }
    later([answer, ok] {
        if (answer) answer(ok);
    });
}

std::vector<LeaderboardScore> GamesService::scores(const std::string& board) const {
    auto it = boards_.find(board);
    if (it == boards_.end()) return {};
    auto out = it->second;
    // Sorts a copy, highest first; equal scores keep the order in which they were stored.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.value > b.value; });
    return out;
}

void GamesService::frame_begin(Engine&) {
    // The queue is moved out first because a callback may call back into the service. What it
    // queues then waits for the next frame instead of growing the vector being walked.
    auto now = std::move(pending_);
    pending_.clear();
    for (auto& f : now) f();
}

void GamesService::close_overlay() {
    if (GameObject* o = overlay_.get()) o->engine().destroy(*o);
    overlay_.reset(nullptr);
}

void GamesService::build_overlay(const std::string& title, const std::vector<std::string>& lines) {
    // Closing first means there is at most one overlay, even when one screen is opened from the
    // other.
    close_overlay();
    if (!engine_) return;
    Engine& e = *engine_;
    e.begin_build();
    GameObject& root = e.create("GamesService Overlay");
    ui::canvas(root, {1080, 1920}, 10000);
    ui::image(root, "Shade", ui::Place::fill(), Color::rgb8(0, 0, 0, 170));
    UiImage& panel = ui::image(root, "Panel", ui::Place::fractions(0.08f, 0.1f, 0.92f, 0.9f), Color::rgb8(28, 32, 44));
    ui::text(panel.object(), "Title", {{0, 1}, {1, 1}, {20, -130}, {-20, -20}}, title, 60, Color::white()).bold = true;
    ScrollView& list = ui::scroll_view(panel.object(), "List", {{0, 0}, {1, 1}, {30, 170}, {-30, -150}}, 10);
    for (size_t i = 0; i < lines.size(); ++i) {
        GameObject& row = ui::node(list.content.get()->object(), "Row " + std::to_string(i),
                                   ui::Place::at({0, 1}, {0, 0}, {100, 80}));
        Text& t = row.add<Text>();
        t.text = lines[i];
        t.font_size = 40;
        t.halign = HAlign::Left;
        t.best_fit = true;
    }
    Button& close = ui::button(panel.object(), "Close", ui::Place::at({0.5f, 0}, {0, 90}, {400, 110}), "OK");
    close.add_listener([this] { close_overlay(); });
    e.end_build();
    overlay_.reset(&root);
}

namespace {
// The shown name of a list item: the localization table's "<prefix><id>" in the current
// language when it has one, else the name the item was defined with.
std::string nome_mostrado(const std::string& prefix, const std::string& id, const std::string& fallback) {
    // Plain joining: "Achievement." and "first_win" look up "Achievement.first_win".
    const std::string key = prefix + id;
    return localization().has(key) ? tr(key) : fallback;
}
}  // namespace

void GamesService::show_achievements_ui() {
    load();
    std::vector<std::string> lines;
    for (auto& [id, a] : achievements_) {
        std::string state = a.unlocked ? "✔ " : "○ ";
        // The count shows only while locked: 3 of 10 steps ends the line with "(3/10)".
        std::string progress = a.total_steps > 0 && !a.unlocked
            ? "  (" + std::to_string(a.steps) + "/" + std::to_string(a.total_steps) + ")"
            : "";
        lines.push_back(state + nome_mostrado("Achievement.", id, a.title) + progress);
    }
    if (lines.empty()) lines.push_back("—");
    build_overlay(nome_mostrado("Achievement.", "List", "Achievements"), lines);
}

void GamesService::show_leaderboard_ui(const std::string& board) {
    load();
    std::string b = board;
    // No board named: take the first in name order. With no boards at all the name stays empty and
    // the list shows the dash.
    if (b.empty() && !boards_.empty()) b = boards_.begin()->first;
    std::vector<std::string> lines;
    // Ranks simply count up, so equal scores still get different numbers.
    int rank = 1;
    for (auto& s : scores(b))
        lines.push_back(std::to_string(rank++) + ".  " + s.user + "   " + std::to_string(s.value));
    if (lines.empty()) lines.push_back("—");
    build_overlay("Leaderboard", lines);
}

}  // namespace engine
