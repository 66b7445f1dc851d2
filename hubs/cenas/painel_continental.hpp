#pragma once
// The season's continental panel: a card with the competition on show (the user's first,
// a button switches to the other), from which its four screens open: the knockout bracket
// (behind the fade), the group tables and the rankings (the standings and ranking
// components set on this competition) and the group fixtures by round.
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "hubs/cenas/painel_chaveamento.hpp"
#include "hubs/cenas/painel_tabela.hpp"
#include "shell/tela/lista_linhas.hpp"

namespace hubs {

class FaseGrupos_Temporada : public engine::Component {
public:
    struct Vista {
        engine::GameObject* panelContinental = nullptr;  // the card
        engine::Text* txtNomeCopa = nullptr;
        engine::UiImage* imgTipo = nullptr;
        Tela_Chave tela;
        engine::GameObject* panelRodada = nullptr;  // the fixtures
        engine::GameObject* panelJogos = nullptr;
        shell::Lista_Linhas* lista = nullptr;
        engine::Text *txtGrupoRodada = nullptr, *txtRodada = nullptr;
    };
    engine::ui::Pair<Vista> vistas;
    Familia_Tabela* tabela = nullptr;    // its group tables
    Familia_Ranking* ranking = nullptr;  // its rankings
    int fg_id = 0;
    int iGrupoRodada = 0, iRodada = 1;
    Chaveamento chaveamento;

    void start() override;
    void IniciaFG(int id);
    void NextFG();
    void Continental_In();
    void Continental_Out();
    void Chaveamento_In();
    void Chaveamento_Out();
    void Ranking_In();
    void Ranking_InStats();
    void Partidas_In();
    void Partidas_Out();
    void BackGrupoRodada();
    void NextGrupoRodada();
    void BackRodada();
    void NextRodada();
    bool trocando() const { return trocando_; }

    static void Montar(engine::GameObject& canv, FaseGrupos_Temporada& k, bool retrato);

private:
    std::shared_ptr<data::Grupo_Completo> grupo_rodada() const;
    void SetGrupoRodada();
    void SetRodada();
    bool trocando_ = false;
};

}  // namespace hubs
