#include "shell/services/gp_services_scores.hpp"

#include "engine/platform/games_service.hpp"

namespace shell {
namespace {
engine::GamesService& servico() { return engine::GamesService::of(engine::app()); }
}  // namespace

void GP_Services_Scores::awake() { duplicate_ = !claim_single_instance(this); }

void GP_Services_Scores::Login() {
    if (duplicate_) return;
    servico().initialize();
    engine::Ref<GP_Services_Scores> eu(this);
    // Signed in or not, the counter is set up once the answer arrives.
    servico().sign_in([eu](bool) {
        if (auto* s = eu.get()) s->GetScore_Leaderboard();
    });
}

void GP_Services_Scores::UnlockAchievement(const std::string& id) { servico().report_progress(id, 100.0); }

void GP_Services_Scores::IncrementAchievement(const std::string& id, int steps) { servico().increment(id, steps); }

void GP_Services_Scores::ShowAchievementUI() { servico().show_achievements_ui(); }

void GP_Services_Scores::ShowLeaderboard() { servico().show_leaderboard_ui(leaderboardVitorias); }

void GP_Services_Scores::GetScore_Leaderboard() {
    auto& ajustes = engine::settings();
    if (ajustes.has_key(scores)) {
        scoreAtual = ajustes.get_int(scores);
        return;
    }
    engine::Ref<GP_Services_Scores> eu(this);
    servico().load_scores(leaderboardVitorias, [eu](std::vector<engine::LeaderboardScore> lista) {
        auto* s = eu.get();
        if (!s) return;
        // The user's own entry is the count of online wins (a fresh install that
        // already won on this account gets its count back).
        std::string eu_nome = servico().user_name();
        for (auto& e : lista)
            if (e.user == eu_nome && e.value > s->scoreAtual) {
                s->scoreAtual = int(e.value);
                engine::settings().set_int(s->scores, s->scoreAtual);
            }
    });
    ajustes.set_int(scores, scoreAtual);
}

void GP_Services_Scores::AddScore_Leaderboard(const std::string& id) {
    if (!servico().signed_in()) return;
    ++scoreAtual;
    engine::settings().set_int(scores, scoreAtual);
    servico().report_score(scoreAtual, id);
}

}  // namespace shell
