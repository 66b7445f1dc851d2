#pragma once
// A local stand-in for the platform's games service. Sign-in answers on the
// next frame with the local user's name; achievements (unlock, incremental
// steps) and leaderboards live in games_service.json in the persistent-data
// folder; the two built-in screens are overlay panels over everything else.
// Answers arrive as callbacks in a later frame, as the real service's do.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/system.hpp"

namespace engine {

struct AchievementInfo {
    std::string id;
    std::string title;
    int total_steps = 0;  // 0: unlocked at once; otherwise incremental
    int steps = 0;
    bool unlocked = false;
};

struct LeaderboardScore {
    std::string user;
    long long value = 0;
};

class GamesService : public System {
public:
    static GamesService& of(Engine& e);  // added on first use

    // The client configuration of a real service has nothing to set here.
    void initialize() { initialized_ = true; }
    void sign_in(std::function<void(bool)> answer);
    bool signed_in() const { return signed_in_; }
    std::string user_name() const;

    // Names an achievement (title, steps) so the overlay can list it before it is earned.
    void define_achievement(std::string id, std::string title, int total_steps = 0);
    // Progress in percent: 100 unlocks; an incremental one moves to that share of its steps.
    void report_progress(const std::string& id, double percent, std::function<void(bool)> answer = {});
    void increment(const std::string& id, int steps, std::function<void(bool)> answer = {});
    std::vector<AchievementInfo> achievements() const;
    const AchievementInfo* achievement(const std::string& id) const;

    void load_scores(const std::string& board, std::function<void(std::vector<LeaderboardScore>)> answer);
    void report_score(long long value, const std::string& board, std::function<void(bool)> answer = {});
    std::vector<LeaderboardScore> scores(const std::string& board) const;

    void show_achievements_ui();
    void show_leaderboard_ui(const std::string& board = "");
    bool overlay_shown() const { return bool(overlay_); }
    void close_overlay();

    void frame_begin(Engine& e) override;
    void scene_unloading(Engine&) override { overlay_.reset(nullptr); }

private:
    void load();
    void save() const;
    void later(std::function<void()> f) { pending_.push_back(std::move(f)); }
    void build_overlay(const std::string& title, const std::vector<std::string>& lines);
    Engine* engine_ = nullptr;
    bool initialized_ = false;
    bool signed_in_ = false;
    bool loaded_ = false;
    std::map<std::string, AchievementInfo> achievements_;
    std::map<std::string, std::vector<LeaderboardScore>> boards_;
    std::vector<std::function<void()>> pending_;
    Ref<GameObject> overlay_;
};

}  // namespace engine
