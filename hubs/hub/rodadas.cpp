/*
 * Supplies a rounds screen with its lists, its opening round and the rows of a chosen round. Each
 * query about a list goes through abrir, which turns a list index into a competition view plus, in
 * group modes, the group. Nothing is kept between calls, so the caller holds the list and round
 * numbers and passes them back in. A list that cannot be opened gives round 0 or a panel without
 * rows.
 */
#include "hubs/hub/rodadas.hpp"

#include "data/competicao/temporada.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "engine/localization.hpp"
#include "hubs/hub/paineis_hub.hpp"
#include "hubs/hub/placar.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/contraste.hpp"
#include "shell/tela/formato.hpp"
#include "shell/tela/paleta.hpp"

namespace hubs {

namespace {

namespace paleta = shell::paleta;

bool temporada(const data::Modo_Jogo& m) { return m.hub.temporada; }
bool grupos(const data::Modo_Jogo& m) { return data::Tem_Grupos(m.competicao); }

// The list shown: a season league, the league mode's league, or one group of the tournament.
struct Lista {
    // A null v means the list could not be opened, and it is the one thing callers test. grupo
    // owns nothing: it is obtained through v and stays null for leagues.
    std::unique_ptr<data::Vista_Competicao> v;
    const data::Grupo_Completo* grupo = nullptr;
};

Lista abrir(const data::Modo_Jogo& m, int i) {
    Lista l;
    if (temporada(m)) {
        const auto& ligas = data::Temporada_Completa::campeonatos;
        // A season slot may be empty or lack its league record; the index is checked before the
        // slot is read.
        if (i >= 0 && i < int(ligas.size()) && ligas[i] && ligas[i]->campeonato) l.v = data::Vista(ligas[i]);
        return l;
    }
    if (!m.hub.rodadas) return l;
    l.v = data::Abrir_Competicao(m.competicao);
    if (l.v && grupos(m)) {
        const auto* gs = l.v->Grupos();
        // Dropping the view for a bad group index keeps the rule that an open list in a group mode
        // has its grupo set. Otherwise callers would treat it as a league and mix all groups.
        if (!gs || i < 0 || i >= int(gs->size()) || !(*gs)[i]) l.v.reset();
        else l.grupo = (*gs)[i].get();
    }
    return l;
}

}  // namespace

int Listas_Rodada(const data::Modo_Jogo& modo) {
    // Counts every league slot, including empty ones that abrir then refuses.
    if (temporada(modo)) return int(data::Temporada_Completa::campeonatos.size());
    if (!modo.hub.rodadas) return 0;
    return Listas_Tabela(modo);
}

int Lista_Inicial_Rodada(const data::Modo_Jogo& modo) { return Lista_Inicial_Tabela(modo); }

int Rodada_Inicial(const data::Modo_Jogo& modo, int lista) {
    auto l = abrir(modo, lista);
    if (!l.v) return 0;
    // A group follows its own current round, which need not be the competition's current period.
    return l.grupo ? l.grupo->RodadaAtual() : l.v->Periodo_Atual();
}

int Ultima_Rodada(const data::Modo_Jogo& modo, int lista) {
    auto l = abrir(modo, lista);
    if (!l.v) return 0;
    int ultima = 0;
    if (l.grupo) {
        // Keeps the id of the last round present, skipping empty entries, so the rounds must be
        // stored in order. The league case below takes the highest round among the games and needs
        // no order.
        for (const auto& r : l.grupo->rodadas)
            if (r) ultima = r->rodada_id;
        return ultima;
    }
    for (const auto& j : l.v->Jogos()) ultima = std::max(ultima, j.rodada_id);
    return ultima;
}

// With 38 rounds, 1 steps back to 38, and 38 steps on to 1.
int Rodada_Anterior(int rodada, int ultima) { return rodada < 2 ? ultima : rodada - 1; }
int Rodada_Seguinte(int rodada, int ultima) { return rodada < ultima ? rodada + 1 : 1; }

// The club's own colour, lifted where it would be dim on the dark list.
engine::Color Cor_Usuario(int cor1) {
    // The range is tested before the colour table is read, so an unknown code never reaches it.
    return cor1 >= 1 && cor1 <= 12 ? shell::legivel(shell::Tabela_Cores(cor1), paleta::fundo_lista)
                                   : paleta::linha_comum;
}

Rodada_Painel Rodada_Do_Painel(const data::Modo_Jogo& modo, int lista, int rodada) {
    Rodada_Painel p;
    p.rodada = rodada;
    // The round asked for is already in the panel, so a list that fails to open still returns it,
    // with empty titles and no rows.
    auto l = abrir(modo, lista);
    if (!l.v) return p;
    const data::Lista<data::Clube_Copa>& clubes = l.grupo ? l.grupo->clubes : l.v->Clubes();
    // The club to highlight comes from the same place as the club list: the group's mark inside a
    // group, the competition's mark in a league. 0 means none.
    const int usuario = l.grupo ? (l.grupo->grupo ? l.grupo->grupo->clube_id : 0) : l.v->Marca();
    auto clube = [&](int id) -> std::shared_ptr<data::Clube_Copa> {
        for (const auto& c : clubes)
            if (c && c->clube_ID == id) return c;
        return nullptr;
    };
    auto abrev = [&](int id) {
        // Id 0 is a place without a club and skips the search; it shows "---" like an id not
        // found.
        auto c = id ? clube(id) : nullptr;
        return c ? c->nome_abrev : std::string("---");
    };
    auto u = usuario ? clube(usuario) : nullptr;
    const engine::Color cor_usuario = u ? Cor_Usuario(u->cor1) : paleta::linha_comum;
    const auto cinza = paleta::linha_comum;
    auto placar = [&](bool venceu, bool perdeu) {
        return venceu ? paleta::linha_classificado : perdeu ? paleta::linha_rebaixado : cinza;
    };

    if (l.grupo && l.grupo->grupo) p.titulo = shell::LocalizationManager::LocalizeGrupo(l.grupo->grupo->grupo_id);
    else p.titulo = shell::LocalizationManager::LocalizeNomeCamp(l.v->Id());
    p.rotulo = engine::tr("Modo.Rodada") + " " + std::to_string(rodada);
    using V = data::Vencedor_Jogo;
    for (const auto& j : l.v->Jogos()) {
        if (j.rodada_id != rodada || (l.grupo && j.grupo_id != l.grupo->grupo->grupo_id)) continue;
        Linha_Rodada r;
        const auto pl = Placar_Mostrado(j.vencedor, j.placar_mandt, j.placar_visit);
        r.textos = {abrev(j.mandt_id), pl[0], "X", pl[1], abrev(j.vist_id)};
        // Checking usuario against 0 stops an empty place from matching a missing mark. The away
        // cell is coloured only when the home one is not, so a row highlights at most one club.
        const bool casa_usuario = usuario != 0 && j.mandt_id == usuario;
        r.cores = {casa_usuario ? cor_usuario : cinza, placar(j.vencedor == V::mandante, j.vencedor == V::visitante),
                   cinza, placar(j.vencedor == V::visitante, j.vencedor == V::mandante),
                   !casa_usuario && usuario != 0 && j.vist_id == usuario ? cor_usuario : cinza};
        p.linhas.push_back(r);
    }
    return p;
}

}  // namespace hubs
