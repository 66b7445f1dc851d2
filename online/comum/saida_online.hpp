#pragma once
// How every online scene after the lobby is left: the waiting panel, the exit
// confirmation, the panel that says the opponent left and the disconnecting panel
// (each on both canvases), and the way back to the lobby when the connection ends
// for any cause. The scene's own component says what to stop and what to show again.
#include <functional>
#include <optional>

#include "engine/net/net_client.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "shell/tela/trava_cena.hpp"

namespace online {

struct Paineis_Saida {
    engine::GameObject* pAguardaAdversario = nullptr;
    engine::GameObject* pAdvExit = nullptr;
    engine::GameObject* pExit = nullptr;
    engine::GameObject* pDisconnect = nullptr;
};

// Why a lost connection brought this phone back to the lobby: kept by the scene that
// lost it, told once by the lobby's failure panel.
void Guardar_Motivo_Volta(engine::Engine& e, engine::net::Cause causa);
std::optional<engine::net::Cause> Tomar_Motivo_Volta(engine::Engine& e);

class Saida_Online : public engine::net::NetListenerComponent {
public:
    engine::ui::Pair<Paineis_Saida> paineis;
    // The scene stops its waits and hides its own panels (the opponent left, the user leaves).
    std::function<void()> parar;
    // The scene shows again what the user was doing when the exit was cancelled.
    std::function<void()> retomar;
    // Extra clean-up when the other phone leaves (the match credits its win here).
    std::function<void()> adversario_saiu;
    // When true the other phone's leaving changes nothing (a match already decided).
    std::function<bool()> sem_efeito;
    // On the way back to the lobby, by any way out (the match brings its music back here).
    std::function<void()> ao_voltar;

    bool adversarioSaiu = false;
    bool saindo = false;

    void AbandonarPartida();
    void CancelExit();
    void Out_Multiplayer();
    void PlayerLeft();
    void MostrarAguarda(bool sim);
    // The scene opened without what the scenes before it should have written: says why,
    // ends the connection and goes back to the lobby.
    void Voltar(const std::string& porque);
    bool Aguardando() const;

    void on_player_left(const std::string& nickname) override;
    void on_disconnected(engine::net::Cause cause) override;
    void on_left_room() override;

    // Builds the four panels on one canvas.
    static Paineis_Saida montar(engine::GameObject& canv, bool retrato, Saida_Online& s);

private:
    engine::Task WaitOutMultiplayer();
    void mostrar(engine::GameObject* Paineis_Saida::*p, bool sim);
    shell::Trava_Cena volta_;  // one way back to the lobby, whichever end comes first
};

}  // namespace online
