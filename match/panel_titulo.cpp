/*
 * Builds and dresses celebrating figures and fills the title panel around them. Figura_Titulo
 * makes a figure's stacked images and keeps their objects on its Jog_Titulo; ChangeStyle then
 * reads the player in jogG and hands his looks to the sprite swap of each part. SetDados gives a
 * list of starters, such as the one Titulares_Campeao returns, to the figures in list order, then
 * picks song, sky, trophy, name and badge from Dados_Jogo and the competition. It tests its widget
 * pointers before use, so a panel wired only in part still fills what it has.
 */
#include "match/panel_titulo.hpp"

#include <algorithm>

#include "data/competicao/containers.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"
#include "engine/resources.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "shell/aparencia/sprite_swap.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"

namespace match {

using data::Dados_Jogo;

// jogG must be set before this call; without a player the figure keeps its present look.
void Jog_Titulo::ChangeStyle(const std::string& casaFora) {
    if (!jogG) return;
    // The empty type_identity argument only carries the swap type T into the lambda. A null part,
    // or one without that component, is skipped.
    auto vestir = [](engine::GameObject* o, auto tipo, auto&&... args) {
        using T = typename decltype(tipo)::type;
        if (o)
            if (auto* p = o->get<T>()) p->SetStyle(args...);
    };
    bool gk = jogG->p1 == "G";
    vestir(hair, std::type_identity<shell::SpriteSwap_Titulo_Hair>{}, jogG->hair);
    vestir(kit, std::type_identity<shell::SpriteSwap_Titulo_Kit>{}, casaFora, jogG->clube_id, gk);
    vestir(body, std::type_identity<shell::SpriteSwap_Titulo_Body>{}, jogG->body);
    vestir(eyebrown, std::type_identity<shell::SpriteSwap_Titulo_Eye>{}, jogG->eyebrown);
    vestir(beard, std::type_identity<shell::SpriteSwap_Titulo_Beard>{}, jogG->beard);
    vestir(boot, std::type_identity<shell::SpriteSwap_Titulo_Boot>{}, jogG->boot);
    // The gloves object is switched in both directions, because the same figure can be dressed
    // again with an outfield player after a keeper.
    if (gloves) {
        gloves->set_active(gk);
        if (gk) vestir(gloves, std::type_identity<shell::SpriteSwap_Titulo_Gloves>{}, jogG->gloves);
    }
}

// The figure comes back with jogG still null, so the caller has to set it and call ChangeStyle to
// dress it.
Jog_Titulo& Figura_Titulo(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar) {
    auto& fig = engine::ui::node(pai, std::move(nome), lugar);
    auto& jt = fig.add<Jog_Titulo>();
    auto parte = [&](auto tipo, const char* n) -> engine::GameObject* {
        using T = typename decltype(tipo)::type;
        auto& img = engine::ui::image(fig, n, engine::ui::Place::fill());
        img.preserve_aspect = true;
        img.raycast_target = false;
        // Each part starts on this same frame, so its image has a sprite before ChangeStyle runs.
        img.sprite = engine::resources().frame(cena::folha_goleiro(), "032");
        auto& sw = img.object().add<T>();
        sw.spriteRenderer = &img;
        return &img.object();
    };
    // The parts fill one shared place and overlap, so keep their creation order, body first and
    // hair last, when adding another.
    jt.body = parte(std::type_identity<shell::SpriteSwap_Titulo_Body>{}, "Body");
    jt.kit = parte(std::type_identity<shell::SpriteSwap_Titulo_Kit>{}, "Kit");
    jt.boot = parte(std::type_identity<shell::SpriteSwap_Titulo_Boot>{}, "Boot");
    jt.gloves = parte(std::type_identity<shell::SpriteSwap_Titulo_Gloves>{}, "Gloves");
    jt.eyebrown = parte(std::type_identity<shell::SpriteSwap_Titulo_Eye>{}, "Eyebrown");
    jt.beard = parte(std::type_identity<shell::SpriteSwap_Titulo_Beard>{}, "Beard");
    jt.hair = parte(std::type_identity<shell::SpriteSwap_Titulo_Hair>{}, "Hair");
    return jt;
}

// With starters {9, 3, 5} and a squad stored as 3, 5, 9 the result is 3, 5, 9. Starters missing
// from the squad are not replaced: nine matches give nine players.
data::Lista<data::Jogador> Titulares_Campeao(const data::Clube_Copa* clube,
                                             const data::Lista<data::Jogador>& em_campo) {
    data::Lista<data::Jogador> out;
    if (clube && clube->escalacao) {
        auto& t = clube->escalacao->titulares;
        for (auto& j : clube->elenco)
            if (j && j->jogador_id != 0 && std::find(t.begin(), t.end(), j->jogador_id) != t.end()) out.push_back(j);
    }
    // Reached with a null club, no line-up, or a line-up that matches nobody in the squad.
    if (out.empty())
        for (auto& j : em_campo)
            if (j) out.push_back(j);
    return out;
}

void PanelTitulo::SetDados(const data::Lista<data::Jogador>& jogadores, bool campeao_casa,
                           const Competicao_Partida& cp) {
    if (audioS) {
        audioS->clip = campeao_casa ? campeao_mdt : campeao_vis;
        if (audioS->clip) audioS->play();
    }
    players = jogadores;
    bool noite = Dados_Jogo::horario != 0, chuva = Dados_Jogo::clima != 0;
    // horario 1 with clima 0 gives sNoite. Any nonzero clima picks a rain sky, while the clima
    // object below needs exactly 1.
    if (ceu) ceu->sprite = noite ? (chuva ? sNoite_chuva : sNoite) : (chuva ? sDia_chuva : sDia);
    if (clima) clima->set_active(Dados_Jogo::clima == 1);

    const std::string& kit = campeao_casa ? Dados_Jogo::kitCasa : Dados_Jogo::kitFora;
    // With nine players, figures 0 to 8 are dressed and 9 and 10 hidden. jogG is assigned before
    // ChangeStyle, which reads it.
    for (size_t i = 0; i < jogs.size(); ++i) {
        if (!jogs[i]) continue;
        bool tem = i < players.size();
        jogs[i]->object().set_active(tem);
        if (!tem) continue;
        jogs[i]->jogG = players[i];
        jogs[i]->ChangeStyle(kit);
    }

    // Both stay empty when the competition has no case below or its data is absent; the panel then
    // keeps the trophy and title it already shows.
    engine::SpritePtr t;
    std::string nome;
    switch (cp.competicao) {
        case Competicao::Copa:
        case Competicao::Temp_Copa:
            t = shell::LoadResources::TrofeuCopa(cp.pais_id);
            nome = shell::LocalizationManager::LocalizeNomeCopa(cp.pais_id);
            break;
        case Competicao::FaseGrupos:
            t = shell::LoadResources::TrofeuContinental(cp.competicao_id);
            nome = data::FaseGrupos_Completo::faseGrupos ? data::FaseGrupos_Completo::faseGrupos->nome : "";
            break;
        case Competicao::Temp_FaseGrupos:
            t = shell::LoadResources::TrofeuContinental(cp.competicao_id);
            if (auto fg = data::Temporada_Completa::FaseGrupo(cp.competicao_id))
                nome = fg->faseGrupos ? fg->faseGrupos->nome : "";
            break;
        case Competicao::Temp_Supercopa:
            t = shell::LoadResources::TrofeuSupercopa(cp.pais_id);
            // The trophy goes by country, but the name is searched by the supercup's own id.
            for (auto& sc : data::Temporada_Completa::supercopas)
                if (sc && sc->supercopa && sc->supercopa->supercopa_id == cp.competicao_id) nome = sc->supercopa->nome;
            break;
        case Competicao::Temp_Recopa:
            t = shell::LoadResources::TrofeuRecopa(cp.competicao_id);
            if (auto& r = data::Temporada_Completa::recopa; r && r->supercopa) nome = r->supercopa->nome;
            break;
        default: break;
    }
    if (t && trofeu) trofeu->sprite = t;
    if (!nome.empty() && nomeTitulo) nomeTitulo->text = nome;
    auto& campeao = campeao_casa ? Dados_Jogo::mandante : Dados_Jogo::visitante;
    // The first player's club decides the badge; the match record's club serves only when the list
    // is empty or starts with a null, and 0 when that is null too.
    int clube_id = !players.empty() && players[0] ? players[0]->clube_id : (campeao ? campeao->clube_ID : 0);
    if (clube)
        if (auto e = shell::LoadResources::Emblema(clube_id)) clube->sprite = e;
}

}  // namespace match
