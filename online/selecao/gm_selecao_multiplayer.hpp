#pragma once
// The online club choice, the first scene after the lobby: each phone browses the
// leagues of the unedited data for its own side (the host the home club, the guest
// the away club) and sees what the other is browsing; both confirm; the host alone
// sets kits, rain and day or night and starts, which writes the online match record
// on both phones and moves both to the line-up.
#include <memory>
#include <optional>
#include <string>

#include "data/modelos.hpp"
#include "engine/engine.hpp"
#include "engine/net/net_client.hpp"
#include "online/comum/saida_online.hpp"
#include "preparation/cenas/visual_preparacao.hpp"
#include "preparation/regra_kits.hpp"
#include "shell/tela/cartao_seletor.hpp"
#include "shell/tela/paleta.hpp"

namespace online {

// The scene's list service: the unedited data's leagues by name in the fixed culture's
// order (the same on both phones), each with its clubs as the data gives them.
class ConnectionDB_Multiplayer : public engine::Component {
public:
    static constexpr const char* tag = "ConnectionDB";
    data::Lista<data::Liga> listLigas;
    bool select_dados = false;
    void start() override;
};

// What the other phone is browsing: crest, short name, nickname and whether it confirmed.
struct Caixa_Adversario {
    engine::GameObject* caixa = nullptr;
    engine::UiImage* img = nullptr;
    engine::Text *txt = nullptr, *nick = nullptr, *ok = nullptr;
};

struct Vista_Selecao_Online {
    engine::GameObject* canvas = nullptr;
    engine::UiImage* ceuBack = nullptr;
    engine::UiImage* imgEstadio = nullptr;
    engine::GameObject* panelEstadio = nullptr;
    engine::GameObject* clima = nullptr;
    shell::Cartao_Seletor mdt, vis;   // "panelMdt", "panelVis": the host's browser, the guest's
    engine::Text* txtNick = nullptr;  // this phone's nickname
    Caixa_Adversario adv;
    preparation::visual::Cartao_Medias dados;
    preparation::visual::Cartao_Confronto confronto;
    preparation::visual::Cartao_Ficha ficha;
};

class GM_Selecao_Multiplayer : public engine::Component {
public:
    ConnectionDB_Multiplayer* connection = nullptr;
    engine::net::NetView* pv = nullptr;
    Saida_Online* saida = nullptr;
    engine::ui::Pair<Vista_Selecao_Online> vistas;

    bool menutela = false;
    int indexMdt = 0, indexVis = 0, indexLigaMdt = 0, indexLigaVis = 0;
    preparation::Kits kits;  // flagKitCasa, flagKitFora
    bool mdtOk = false, visOk = false, confrontoIn = false;
    bool dbMdtOk = false, dbVisOk = false, confereDB = false;
    bool chuva = false, noite = false;
    bool iniciado = false;       // the host pressed start
    bool dadosGravados = false;  // "SetDadosGame" wrote the record on this phone
    std::string status;          // "mdt" on the host, "vis" on the guest
    std::shared_ptr<data::Clube_Copa> mandante, visitante;
    engine::Color yellow = shell::paleta::amarelo, red = shell::paleta::vermelho_marca,
                  green = shell::paleta::verde_barra, blue = shell::paleta::azul;

    void awake() override;
    void update() override;

    // The controls.
    void NextMdt();
    void BackMdt();
    void NextLigaMdt();
    void BackLigaMdt();
    void SelectMandt();
    void NextVisit();
    void BackVisit();
    void NextLigaVis();
    void BackLigaVis();
    void SelectVisit();
    void TrocaKitMdt();
    void TrocaKitVis();
    void ChangeClima();
    void ChangeHorario(bool eh_noite);
    void PlayStart();
    void AbandonarPartida();
    void CancelExit();

    bool host() const;
    const data::Lista<data::Liga>& ligas() const;
    std::shared_ptr<data::Clube_Copa> ClubeMdt() const;  // the club the home browser shows
    std::shared_ptr<data::Clube_Copa> ClubeVis() const;

    // The leaving panels' hooks: stop and hide, show again.
    void parar();
    void retomar();

private:
    void StartUI();
    engine::Task WaitInBrowser();
    engine::Task WaitInConfronto();
    engine::Task WaitFade();
    void SetImgText(bool mdt);
    void SetAdversario();
    void SetConfronto();
    void SetFichaTec();
    void SetCeu();
    void browse(bool mdt, bool liga, int direcao);
    void confirmado(bool mdt, const engine::net::Call& c);
    void recusaVis();
    void mostrarBrowser(bool sim);
    bool confirmou() const { return host() ? mdtOk : visOk; }
    void todas(const std::function<void(Vista_Selecao_Online&)>& f) { vistas.both(f); }
};

void build_selecao_multiplayer(engine::Scene& cena);

}  // namespace online
