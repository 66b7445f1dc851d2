#pragma once
// A scripted player for headless online runs: it presses the real widgets of the
// lobby and of the scenes after it as a user would (the host changes league, rain and
// night and swaps two starters and two kickers; the guest steps one club on, leaves
// its line-up to the clock and confirms its order at once), and on leaving the
// online chain writes what the match was to a JSON record.
#include <cstdint>
#include <string>

#include "engine/system.hpp"

namespace online {

struct Opcoes_Bot {
    bool host = true;       // "host" presses play first and makes the room; "guest" joins it (the room's role then rules)
    uint64_t semente = 0;   // how many leagues the host steps on (seed % 3)
    std::string registro;   // the record's path ("" none)
};

class Bot_Online : public engine::System {
public:
    explicit Bot_Online(Opcoes_Bot o) : opcoes_(std::move(o)) {}
    void frame_end(engine::Engine& e) override;
    void scene_loaded(engine::Engine& e) override;
    bool terminou() const { return terminou_; }

private:
    void gravar(engine::Engine& e, const std::string& fim);
    Opcoes_Bot opcoes_;
    std::string cena_;
    int passo_ = 0;
    double ultimo_ = 0;  // game time of the last press (or of the scene's load)
    bool saiu_do_lobby_ = false, terminou_ = false;
    double fim_em_ = -1;
};

// The JSON record of the online match as this phone holds it (Dados_Jogo_Multiplayer),
// with its role and where the run ended.
std::string Registro_Json(bool host, const std::string& fim);

}  // namespace online
