#pragma once
// The components of a competition hub ("Copa_Menu", "Campeonato_Menu", "FG_Menu",
// "Temporada_Menu"), one per family, each configured by the mode's record: the root, the
// header (title, autosave, save, options, tips, exit), the next-game panel with the advance
// button, the club office card, and the season's calendar and trophy room.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "hubs/hub/jogo_do_hub.hpp"
#include "preparation/regra_kits.hpp"
#include "shell/tela/kit.hpp"

namespace hubs {

// The root: the season hub empties the match hand-over record whenever it opens; the
// line-up button opens the mode's line-up screen.
class MainMenu_Hub : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    shell::Trava_Cena trava;  // the hub's one scene-changing sequence at a time
    shell::Trava_Cena* saida = nullptr;
    void awake() override;
    void Formacao_In();
};

// The tint of the next game's stadium picture: as shot by day, darkened under a night sky.
engine::Color Luz_Do_Estadio(bool noite);

// How long the saving panel shows before the save is written.
double Espera_Antes_De_Salvar(const data::Modo_Jogo& m);

class Header_Menu : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    shell::Trava_Cena* saida = nullptr;
    engine::ui::Pair<engine::Text*> txtNameCamp;
    engine::ui::Pair<engine::UiImage*> imgAutoSave;
    engine::ui::Pair<engine::GameObject*> panelConfigs, panelDicas, panelSalvando, panelSair;
    engine::ui::Pair<engine::Text*> txtSalvando;
    engine::ui::Pair<engine::UiImage*> imgTrofeu;

    void start() override;
    void MenuIN();
    void Menu_Out();
    void Menu_Dicas_IN();
    void Menu_Dicas_Out();
    void Salvar();
    void Save_Auto();
    // Exit: with autosave off it asks first, since what happened since the last save would be lost.
    void Sair();
    void Sair_Sem_Salvar();
    void Salvar_E_Sair();
    void Cancelar_Saida();
    bool salvando() const { return salvando_; }

private:
    engine::Task WaitSaving(bool depois_sair);
    void Mostrar_Icone();
    bool salvando_ = false;
};

class NextGame_Hub : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    shell::Trava_Cena* saida = nullptr;
    std::optional<Jogo_Do_Hub> jogo;
    Situacao_Usuario situacao = Situacao_Usuario::Nenhuma;  // without a game: a bye or knocked out
    preparation::Kits kits;
    struct Vista {
        engine::GameObject* panelNextGame = nullptr;
        engine::UiImage *imgMDT = nullptr, *imgVIS = nullptr, *imgKitMDT = nullptr, *imgKitVIS = nullptr;
        engine::UiImage *imgEstadio = nullptr, *imgCeu = nullptr;
        engine::Text *txtMDT = nullptr, *txtVIS = nullptr, *txtFase = nullptr, *txtEstadio = nullptr;
        engine::Button *btnKitCasa = nullptr, *btnKitFora = nullptr, *btnAvancar = nullptr, *btnJogar = nullptr,
                       *btnSimular = nullptr;
        engine::GameObject* clima = nullptr;
    };
    engine::ui::Pair<Vista> vistas;

    void start() override;
    void Avancar();
    void NextIn();
    void BackMenu();
    void PlayGame();
    void SimulaPartidaPlayer();
    void TrocaKitCasa();
    void TrocaKitFora();

private:
    void Preencher();
    void Mostrar_Kits();
};

// The user's club as a card: crest, kits, stadium, name, founding, city and colours.
class Office_Hub : public engine::Component {
public:
    const data::Modo_Jogo* modo = nullptr;
    struct Vista {
        engine::GameObject* panelOffice = nullptr;
        engine::UiImage *imgBtnOffice = nullptr, *imgClube = nullptr, *imgKitCasa = nullptr, *imgKitFora = nullptr,
                        *imgEstadio = nullptr;
        engine::UiImage* imgCor[3] = {};
        engine::Text *txtNomeClube = nullptr, *txtDtFundacao = nullptr, *txtCidade = nullptr, *txtNomeEstadio = nullptr;
    };
    engine::ui::Pair<Vista> vistas;
    void start() override;
    void Office_In();
    void Office_Out();
    // Codes 1 to 12 as the club colours, anything else transparent.
    static engine::Color TranslateCor(int iCor);
    // The three swatches of a club, left to right.
    static std::array<engine::Color, 3> Cores_Do_Cartao(const data::Clube_Copa& c);
};

// The season's calendar: one date's games at a time, wrapping through the season.
class CalendarioMenu_Temporada : public engine::Component {
public:
    struct Vista {
        engine::GameObject* panelCalendario = nullptr;
        engine::GameObject* panelJogos = nullptr;
        shell::Lista_Linhas* lista = nullptr;
        engine::Text* txtSemana = nullptr;
    };
    engine::ui::Pair<Vista> vistas;
    int iData = 1;
    void start() override;
    void Partidas_In();
    void Partidas_Out();
    void NextData();
    void BackData();
    // The rows of a date: competition label, home, home score, away score, away.
    struct Linha {
        std::string rotulo, mandante, placar_mandt, placar_visit, visitante;
    };
    static std::vector<Linha> Jogos_Da_Data(int data_id);

private:
    void SetCalendarioData();
};

// The season's trophy room: one slot per competition the club can win, with its titles.
class Panel_TrophyRoom_Temporada : public engine::Component {
public:
    struct Slot {
        engine::GameObject* obj = nullptr;
        engine::Text* nome = nullptr;
        engine::UiImage* trofeu = nullptr;
        engine::Text* titulos = nullptr;
    };
    struct Vista {
        engine::GameObject* panel_Trophy = nullptr;
        Slot ligaA, ligaB, ligaC, copa, supercopa, sula, liberta, recopa;
        engine::UiImage *imgClube = nullptr, *imgEstadioBack = nullptr;
        engine::Text* txtClube = nullptr;
    };
    engine::ui::Pair<Vista> vistas;
    void start() override;
    void TrophyRoom_IN();
    void TrophyRoom_OUT();
    void GetTrophies();
    static void SetTrophy(Slot& s, const std::string& nome, engine::SpritePtr trofeu, int titulos);

private:
    engine::Task Trocar(bool mostrar);
    bool trocando_ = false;
};

}  // namespace hubs
