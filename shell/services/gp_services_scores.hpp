#pragma once
// The game's one door to the games service: sign-in at start, achievements, the
// online-wins counter ("Scores") and its leaderboard, and the service's two screens.
// Reached through its single instance; it has no tag.
#include <string>

#include "engine/engine.hpp"

namespace shell {

class GP_Services_Scores : public engine::Component, public engine::SingleInstance<GP_Services_Scores> {
public:
    static constexpr const char* leaderboardVitorias = "leaderboard_vitorias_online";
    int scoreAtual = 0;
    const std::string scores = "Scores";

    static GP_Services_Scores* instance() { return SingleInstance<GP_Services_Scores>::instance(); }

    void awake() override;
    void start() override { Login(); }

    void Login();
    void UnlockAchievement(const std::string& id);
    void IncrementAchievement(const std::string& id, int steps);
    void ShowAchievementUI();
    void ShowLeaderboard();
    void GetScore_Leaderboard();
    void AddScore_Leaderboard(const std::string& id);

private:
    bool duplicate_ = false;
};

}  // namespace shell
