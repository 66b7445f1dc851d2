#pragma once
// The friendly set-up screen "Amistoso_Selecao": home or away, the home club and the
// away club league by league, then kits, stadium, day or night and rain; play hands
// the match to the friendly line-up screen. Both orientation copies draw one model.
#include <optional>

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/build.hpp"
#include "preparation/cenas/visual_preparacao.hpp"
#include "preparation/selecao_amistoso_modelo.hpp"
#include "shell/tela/cartao_seletor.hpp"

namespace data {
class DB_Load;
class MemoryCard_Load;
}  // namespace data

namespace preparation {

// Prepares the league and stadium lists from the database service when the scene starts.
class ConnectionDB_Amistoso : public engine::Component {
public:
    static constexpr const char* tag = "ConnectionDB";
    data::DB_Load* db = nullptr;
    Listas_Amistoso listas;
    bool select_dados = false;
    void start() override;
};

// One orientation's widgets.
struct Vista_Selecao {
    engine::GameObject* canvas = nullptr;
    engine::GameObject *panel_configs = nullptr, *panelMdt = nullptr, *panelVis = nullptr, *panel_dados = nullptr,
                       *panelConfronto = nullptr, *panel_fichatec = nullptr, *panelEstadio = nullptr;
    engine::UiImage* imgEstadio = nullptr;
    engine::UiImage* ceuBack = nullptr;
    engine::UiImage* ceuFicha = nullptr;
    engine::GameObject* clima = nullptr;
    shell::Cartao_Seletor mdt, vis;
    engine::Text* txt_dados[10] = {};
    engine::UiImage* img_dados[10] = {};
    engine::Text *confrMdt = nullptr, *confrVis = nullptr;
    engine::UiImage *emblemaMdt = nullptr, *emblemaVis = nullptr;
    engine::Text *txtEstadio = nullptr, *txtCidade = nullptr;
    engine::UiImage* imgEstadioConfronto = nullptr;
    engine::UiImage *kitCasa = nullptr, *kitFora = nullptr;
    engine::Text *kitCasaTxt = nullptr, *kitForaTxt = nullptr;
    engine::Button *btnKitCasa = nullptr, *btnKitFora = nullptr, *btnFichaTecOk = nullptr, *btnFichaTecReset = nullptr;
    engine::Toggle *tDia = nullptr, *tNoite = nullptr;
    engine::Text* iconClima = nullptr;
    engine::Button *btnCasa = nullptr, *btnFora = nullptr;
};

class GM_Selecao_Amistoso : public engine::Component {
public:
    ConnectionDB_Amistoso* connection = nullptr;
    data::MemoryCard_Load* memoryCard = nullptr;
    engine::ui::Pair<Vista_Selecao> vistas;
    std::optional<Modelo_Selecao_Amistoso> modelo;
    bool menutela = false;
    shell::Trava_Cena saida;  // one press leaves the screen
    engine::Color yellow = shell::paleta::amarelo, red = shell::paleta::vermelho_marca,
                  green = shell::paleta::verde_barra, blue = shell::paleta::azul;

    void start() override;
    void update() override;

    void BtnCasa();
    void BtnFora();
    void NextMdt();
    void BackMdt();
    void NextLigaMdt();
    void BackLigaMdt();
    void SelectMandt();
    void ResetConfig();
    void NextVisit();
    void BackVisit();
    void NextLigaVisit();
    void BackLigaVisit();
    void SelectVisit();
    void ResetMdt();
    void TrocaKitCasa();
    void TrocaKitFora();
    void NextEstadio();
    void BackEstadio();
    void ChangeHorario(bool noite);
    void ChangeClima();
    void PlayGame();
    void ResetClubes();
    void Out_Amistoso();

    Vista_Selecao& mostrada() { return vistas.shown(); }

private:
    engine::Task WaitInConfig();
    engine::Task WaitInMandt();
    engine::Task WaitInVisit();
    engine::Task WaitInConfronto();
    void SetPicker(bool mandante);
    void SetDados();
    void SetConfronto();
    void SetEstadio();
    void SetFichaTec();
    void SetCeu();
    void todas(const std::function<void(Vista_Selecao&)>& f) { vistas.both(f); }
};

void build_amistoso_selecao(engine::Scene& cena);

}  // namespace preparation
