#pragma once
// A scripted player for headless online runs: it presses the real widgets of the
// lobby and of every scene after it as a user would. In the set-up the host changes
// league, rain and night and swaps two starters and two kickers; the guest steps one
// club on, leaves its line-up to the clock and confirms its order at once. In the
// match the host picks the coin's colour, the toss winner kicks or keeps first, the
// kicking phone aims with the joystick, picks spin and power and kicks; the keeping
// phone moves its glove and dives by hand on some turns, leaves the automatic keeper
// on others; on one turn neither phone touches anything. Every choice follows the
// seed. After the end panel it leaves for the lobby, writes its JSON record and quits.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/system.hpp"
#include "online/bot/gestos_bot.hpp"

namespace online {

class GM_Gameplay_Multiplayer;
class UI_Manager_Multiplayer;

struct Opcoes_Bot {
    bool host = true;  // "host" presses play first and makes the room; "guest" joins it (the room's role then rules)
    uint64_t semente = 0;  // every choice of the script
    std::string registro;  // the record's path ("" none)
};

// The kick (0-based, of the whole match) on which neither scripted phone gives any input.
constexpr int chute_sem_entrada = 2;

class Bot_Online : public engine::System {
public:
    explicit Bot_Online(Opcoes_Bot o) : opcoes_(std::move(o)) {}
    void frame_begin(engine::Engine& e) override;
    void frame_end(engine::Engine& e) override;
    void scene_loaded(engine::Engine& e) override;
    void scene_unloading(engine::Engine& e) override;
    bool terminou() const { return terminou_; }

private:
    void jogar(engine::Engine& e, GM_Gameplay_Multiplayer& gm, UI_Manager_Multiplayer& ui);
    void planejar_turno(GM_Gameplay_Multiplayer& gm);
    uint64_t sorteio(uint64_t n) const;  // the seed's draw number n
    // True once the wait named `chave` has run `segundos` since it began.
    bool apos(double agora, const std::string& chave, double segundos);
    void gravar(engine::Engine& e, const std::string& fim);
    Opcoes_Bot opcoes_;
    std::string cena_, canvas_ = "Canvas_P/";
    int passo_ = 0;
    double ultimo_ = 0;  // game time of the last press (or of the scene's load)
    bool saiu_do_lobby_ = false, terminou_ = false;
    double fim_em_ = -1;
    nlohmann::json registro_ = nlohmann::json::object();

    // The match.
    Gestos gestos_;
    std::string esperando_;   // the wait now running
    double visto_em_ = 0;     // and when it began
    int turno_ = 0;           // the manager's turns seen
    bool planejado_ = false;  // this turn's input is queued (or deliberately none)
    int defesas_ = 0;         // turns this phone kept goal
    bool naCorrida_ = false;  // this turn's dive by hand waits for the kicker's run-up
    bool painelFim_ = false, saindo_ = false;
};

}  // namespace online
