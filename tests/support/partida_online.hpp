#pragma once
// Two game phones of this process in one room over a relay on loopback, taken into
// "Multiplayer_Gameplay" with the record filled as the scenes before it fill it, and
// the steps a user takes there: the toss, each turn's whistle, each turn's end.
// Shared by the scene tests and the frame benchmark; each step answers "" when it
// went as a user expects, or what went wrong.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/relay_server.hpp"
#include "support/driver.hpp"
#include "support/relay_harness.hpp"

namespace online {
class GM_Gameplay_Multiplayer;
class UI_Manager_Multiplayer;
}  // namespace online

namespace penalti::testing {

inline const std::string Canvas_Retrato = "Canvas_P/";

// A phone opened on the lobby, portrait 540x960 or landscape 960x540.
DriverOptions opcoes_online(bool paisagem, float frame_time = 1.f / 30);

// The headless clock runs many times faster than the wall's: the relay's per-second
// limits widened to match.
engine::net::RelayLimits limites_rapidos();

bool aberto(Driver& d, const std::string& caminho, const std::string& canvas = Canvas_Retrato);
online::GM_Gameplay_Multiplayer* gm(Driver& d);
online::UI_Manager_Multiplayer* ui(Driver& d);

// The ids of the match's figures standing on one phone (one of each while a turn is set up).
struct Figuras_Online {
    std::vector<uint64_t> bolas, batedores, goleiros;
    bool uma_de_cada() const { return bolas.size() == 1 && batedores.size() == 1 && goleiros.size() == 1; }
    std::vector<uint64_t> todas() const;
};
Figuras_Online figuras(Driver& d);

// What the line-up and kicking-order scenes leave in the record: two clubs of the
// unedited data with their stored starters and the computer's orders.
std::string preencher_registro(bool chuva);

// Connects from the lobby and types the nickname.
std::string conectar(RelayHarness& relay, Driver& d, const std::string& apelido, const std::string& canvas);

struct Partida_Online {
    RelayHarness relay{limites_rapidos()};
    std::unique_ptr<Driver> host, guest;
    std::string C = Canvas_Retrato;
    // Each phone's extra set-up before its first scene (stored settings, for one).
    std::function<void(engine::Engine&)> preparar;

    // Both phones from the lobby into one room and on to the match scene.
    std::string abrir(bool paisagem = false, bool chuva = false, float frame_time = 1.f / 30);
    // Both phones on until the condition holds or this much game time passes.
    bool ate(const std::function<bool()>& cond, double segundos = 60);
    void passo(double segundos);
    Driver& de(bool doHost) { return doHost ? *host : *guest; }
    // The phone that kicks this turn (the host plays the home side), and the other.
    Driver& batedor();
    Driver& defensor();
    // Through the intro and the toss: the host takes yellow, the winner kicks first
    // (or, without `escolher`, leaves the choice to its time limit). Checks on the way
    // that neither the guest's colour nor the loser's choice is taken.
    std::string toss(bool escolher = true);
    // Waits for the whistle of the next turn: the kicker's attack and the keeper's defence shown.
    bool apito();
    // Waits until the turn's kick has its result and the next turn is set up (or the end).
    bool fim_do_turno(int turnos);
};

}  // namespace penalti::testing
