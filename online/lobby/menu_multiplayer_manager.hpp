#pragma once
// The lobby screen: its seven panels (connecting, connection failure, nickname,
// searching, room, friend code, friend failure) in a portrait and a landscape
// copy, their texts and which buttons may be pressed. It decides nothing about
// the connection; Conn_Online and VerificaJogadores open and close the panels.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/orientation_pair.hpp"
#include "shell/tela/trava_cena.hpp"

namespace shell {
class AudioManager;
}

namespace online {

// One orientation's copy of the lobby's panels, texts and controls.
struct Paineis_Lobby {
    engine::GameObject *pLogin = nullptr, *pBusca = nullptr, *pSettings = nullptr, *pConectando = nullptr,
                       *pFalha = nullptr, *pAmigo = nullptr, *pAmigoFail = nullptr;
    engine::Text *txtEsperando = nullptr, *txtPlayers = nullptr, *txtNick = nullptr, *txtSala = nullptr;
    engine::Text *txtFalha = nullptr, *txtAmigoFail = nullptr;  // why the connection or the join failed
    engine::InputField *iptName = nullptr, *iptNameAmigo = nullptr;
    engine::Button *btn_Connect = nullptr, *btn_Amigo = nullptr, *btn_ConnectAmigo = nullptr;
    engine::GameObject* canvas = nullptr;
};

class MenuMultiplayer_Manager : public engine::Component {
public:
    engine::ui::Pair<Paineis_Lobby> paineis;  // portrait and landscape
    shell::AudioManager* audioManager = nullptr;
    shell::Trava_Cena saida;

    void start() override;
    void update() override;
    // The copy of the orientation read at start; the lobby does not follow a rotation.
    Paineis_Lobby& copia() { return paineis.shown(); }

    // Called by Conn_Online and VerificaJogadores.
    void InConnecting();
    void OutConnecting();
    void InFailConnection(const std::string& chave_motivo);
    void InLogin();
    void OutLogin();
    void InBusca();
    void InSettings(const std::string& nick, const std::string& sala);
    void AtualizaUIEspera(const std::string& jogadores);
    void OutSettings();
    void InAmigo();
    void InAmigoFail(const std::string& chave_motivo);
    // Bound to the controls.
    void OutFail();
    void OutAmigo();
    void OutAmigoFail();
    void ToUpperCase();
    void SairMenu();

    bool saindo() const { return saida.tomada(); }

private:
    engine::Task WaitOutConnecting();
    engine::Task WaitInFail();
    engine::Task WaitLoginIn();
    engine::Task WaitLoginOut();
    engine::Task WaitSettings_In();
    engine::Task WaitSettings_Out();
    template <class F>
    void ambas(F f) {
        paineis.both(f);
    }
};

}  // namespace online
