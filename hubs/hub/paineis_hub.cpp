/*
 * Turns competitions into ready-to-draw table and ranking panels: text rows, row colours, titles
 * and tab flags. The local vista function resolves a list index to a competition, and the
 * functions that count lists or choose the first one follow the same rule, so an index from them
 * fits the panel functions. Season leagues are read from the shared lists of
 * data::Temporada_Completa at each call; nothing is cached here. A competition that can't be
 * resolved gives an empty panel instead of an error.
 */
#include "hubs/hub/paineis_hub.hpp"

#include <algorithm>

#include "builders/virada_temporada.hpp"
#include "data/competicao/temporada.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/formato.hpp"

namespace hubs {

namespace {

bool temporada(const data::Modo_Jogo& m) { return m.hub.temporada; }

// The view of list i of a screen: a season league, else the mode's own competition.
std::unique_ptr<data::Vista_Competicao> vista(const data::Modo_Jogo& m, int indice, const Fonte_Painel& f) {
    // A fixed source wins over the season and the mode's own competition. In both this case and
    // the next the index is ignored, which leaves it free to choose a group.
    if (f.fixa()) return data::Abrir_Competicao(f.tipo, f.id);
    if (!temporada(m)) return data::Abrir_Competicao(m.competicao);
    const auto& ligas = data::Temporada_Completa::campeonatos;
    // League slots can be null or have no championship, so both are checked along with the range.
    // Callers must handle the null result.
    if (indice < 0 || indice >= int(ligas.size()) || !ligas[indice] || !ligas[indice]->campeonato) return nullptr;
    return data::Vista(ligas[indice]);
}

// Finds the slot by championship id. Without a league of the user, or with no match, it answers 0,
// which vista still checks against the size of the list.
int indice_liga_usuario() {
    const auto& ligas = data::Temporada_Completa::campeonatos;
    auto sua = data::Temporada_Completa::Campeonato();
    if (!sua || !sua->campeonato) return 0;
    for (int i = 0; i < int(ligas.size()); ++i)
        if (ligas[i] && ligas[i]->campeonato && ligas[i]->campeonato->campeonato_id == sua->campeonato->campeonato_id)
            return i;
    return 0;
}

std::string abrev(const data::Vista_Competicao& v, int clube_id) {
    auto c = v.Clube(clube_id);
    return c ? c->nome_abrev : "---";
}

}  // namespace

// Both steps wrap around: with 4 lists, Anterior takes 0 to 3 and Seguinte takes 3 to 0. With no
// lists they stay at 0, which avoids an index of -1.
int Anterior(int i, int n) { return n <= 0 ? 0 : (i <= 0 ? n - 1 : i - 1); }
int Seguinte(int i, int n) { return n <= 0 ? 0 : (i < n - 1 ? i + 1 : 0); }

std::vector<Cor_Linha> Cores_Tabela(data::Competicao tipo, int linhas) {
    // Two rows are highlighted in a group, one in any other table.
    const int verdes = tipo == data::Competicao::FaseGrupos || tipo == data::Competicao::Temp_FaseGrupos ? 2 : 1;
    std::vector<Cor_Linha> cores;
    for (int i = 0; i < linhas; ++i) cores.push_back(i < verdes ? Cor_Linha::Classificado : Cor_Linha::Comum);
    return cores;
}

std::vector<Cor_Linha> Zonas_Temporada(int liga, int pais_id, const std::vector<int>& tabela, int campeao_copa,
                                       int campeao_lib, int campeao_sula) {
    std::vector<Cor_Linha> cores(tabela.size(), Cor_Linha::Comum);
    // Liga_Seguinte takes a position counted from 1, hence the + 1. A destination lower than this
    // league's number is a promotion, a higher one a relegation, and the same number means
    // staying.
    auto destino = [&](std::size_t i) { return builders::Liga_Seguinte(liga, int(i) + 1); };
    // First place alone tells whether the division has promotion: if even the leader stays, the
    // continental places are worked out instead.
    if (builders::Liga_Seguinte(liga, 1) < liga) {  // a division with promotion: no continental places
        for (std::size_t i = 0; i < tabela.size(); ++i)
            cores[i] = destino(i) < liga ? Cor_Linha::Classificado
                : destino(i) > liga      ? Cor_Linha::Rebaixado
                                         : Cor_Linha::Comum;
        return cores;
    }
    const auto vagas = builders::Vagas_Continentais(pais_id, tabela, campeao_copa, campeao_lib, campeao_sula);
    auto em = [](const std::vector<int>& v, int c) { return std::find(v.begin(), v.end(), c) != v.end(); };
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const int c = tabela[i];
        // 0 stands for no champion yet, so a row with club id 0 must not match it.
        const bool campeao = c != 0 && (c == campeao_copa || c == campeao_lib || c == campeao_sula);
        if (campeao || em(vagas.liberta, c)) cores[i] = Cor_Linha::Classificado;
        else if (em(vagas.sula, c)) cores[i] = Cor_Linha::Zona2;
        // Runs last so that relegation overrides a continental colour. A champion is exempt: a cup
        // winner in a relegation position keeps Classificado, while another club there turns
        // Rebaixado even if it holds a place.
        if (!campeao && destino(i) > liga) cores[i] = Cor_Linha::Rebaixado;
    }
    return cores;
}

namespace {
// The zones of a season league from the running season's cup of its country and the two
// continental finals.
std::vector<Cor_Linha> zonas_da_liga(const data::Vista_Competicao& v,
                                     const std::vector<data::Tabela_Campeonato>& tabela) {
    auto campeao = [](data::Competicao tipo, int id) {
        auto c = data::Abrir_Competicao(tipo, id);
        // The id is compared because the view opened may be of another competition; its champion
        // must not count here, and 0 is given instead.
        return c && c->Id() == id ? c->Campeao_ID() : 0;
    };
    int copa = 0;
    for (const auto& c : data::Temporada_Completa::copas)
        if (c && c->copa && c->copa->pais_ID == v.Pais_ID()) {
            copa = campeao(data::Competicao::Temp_Copa, c->copa->copa_id);
            break;
        }
    // The ids keep the table's order, since Zonas_Temporada takes the position from the index.
    std::vector<int> ids;
    for (const auto& r : tabela) ids.push_back(r.clube_id);
    return Zonas_Temporada(v.Id(), v.Pais_ID(), ids, copa, campeao(data::Competicao::Temp_FaseGrupos, 1),
                           campeao(data::Competicao::Temp_FaseGrupos, 2));
}
}  // namespace

int Listas_Tabela(const data::Modo_Jogo& modo, const Fonte_Painel& f) {
    // Counts empty slots too, so that the index stays the league's place in the list; such a slot
    // shows an empty panel.
    if (temporada(modo) && !f.fixa()) return int(data::Temporada_Completa::campeonatos.size());
    auto v = vista(modo, 0, f);
    if (!v) return 0;
    // Each group is a list of its own. A pure knockout has no table and counts 0.
    if (data::Tem_Grupos(v->Tipo())) return v->Grupos() ? int(v->Grupos()->size()) : 0;
    return data::E_Liga(v->Tipo()) ? 1 : 0;
}

int Lista_Inicial_Tabela(const data::Modo_Jogo& modo, const Fonte_Painel& f) {
    if (temporada(modo) && !f.fixa()) return indice_liga_usuario();
    auto v = vista(modo, 0, f);
    if (!v || !v->Grupos()) return 0;
    auto seu = v->Grupo_Usuario();
    const auto& grupos = *v->Grupos();
    // Without a group of the user the loop does not run and the first group is shown.
    for (int i = 0; seu && seu->grupo && i < int(grupos.size()); ++i)
        if (grupos[i] && grupos[i]->grupo && grupos[i]->grupo->grupo_id == seu->grupo->grupo_id) return i;
    return 0;
}

Tabela_Painel Tabela_Do_Painel(const data::Modo_Jogo& modo, int indice, const Fonte_Painel& f) {
    Tabela_Painel t;
    // The index has two meanings: for a season league it picks the league here, and for a group
    // stage it is ignored here and picks the group below.
    auto v = vista(modo, indice, f);
    if (!v) return t;
    std::vector<data::Tabela_Campeonato> tabela;
    if (data::Tem_Grupos(v->Tipo())) {
        const auto* grupos = v->Grupos();
        if (!grupos || indice < 0 || indice >= int(grupos->size()) || !(*grupos)[indice]) return t;
        const auto& g = *(*grupos)[indice];
        tabela = g.Tabela();
        if (g.grupo) t.titulo = shell::LocalizationManager::LocalizeGrupo(g.grupo->grupo_id);
    } else if (data::E_Liga(v->Tipo())) {
        tabela = v->Tabela();
        // The league's shown name, as the hub's title and the rounds give it (the stored one
        // carries an ordering prefix and is Portuguese only).
        t.titulo = shell::LocalizationManager::LocalizeNomeCamp(v->Id());
    }
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const auto& r = tabela[i];
        t.linhas.push_back(shell::Linha_Tabela(int(i) + 1, abrev(*v, r.clube_id), r.pontos, r.jogos, r.vitorias,
                                               r.gols_feitos, r.gols_sofridos, r.saldo));
    }
    // Only season leagues have zones that depend on other competitions. Either way there is one
    // colour per row, because both are sized from the same table.
    t.cores = v->Tipo() == data::Competicao::Temp_Campeonato ? zonas_da_liga(*v, tabela)
                                                             : Cores_Tabela(v->Tipo(), int(t.linhas.size()));
    return t;
}

// --- rankings ---------------------------------------------------------------------------

std::array<std::string, 6> Linha_Ranking(int posicao, const data::Jogador_Ranking& r,
                                         const data::Lista<data::Clube_Copa>& clubes, bool goleiro,
                                         Formato_Ranking formato) {
    // The cup's own ranking prints plain numbers; the other formats go through FormataValor with a
    // fixed number of places.
    const bool simples = formato == Formato_Ranking::Copa;
    auto numero = [&](int n, int casas) { return simples ? std::to_string(n) : shell::FormataValor(n, casas); };
    const int conta = goleiro ? r.defesas : r.gols;
    // An entry without a player still fills its six cells, keeping its position and count, so the
    // rows below it don't shift.
    if (!r.jogador) return {numero(posicao, 3), "---", "---", "---", "---", numero(conta, 3)};
    const auto& j = *r.jogador;
    std::string clube = "---";
    for (const auto& c : clubes)
        if (c && c->clube_ID == j.clube_id) {
            clube = c->nome_abrev;
            break;
        }
    // An empty position is harmless: substr from 0 then gives an empty string and does not throw.
    const std::string letra = j.p1.substr(0, 1);
    const std::string pos =
        formato == Formato_Ranking::Grupos ? j.p1 : shell::LocalizationManager::LocalizePos(letra, true);
    return {numero(posicao, 3), clube, pos, numero(j.num_camisa, 2), j.nome, numero(conta, 3)};
}

// The first two flags follow the scorers, the third the goalkeepers, and the fourth is the reverse
// of the first. With no entries at all the result is false, false, false, true.
Abas_Ranking Regras_Abas(std::size_t artilheiros, std::size_t goleiros) {
    return {artilheiros > 0, artilheiros > 0, goleiros > 0, artilheiros == 0};
}

int Listas_Ranking(const data::Modo_Jogo& modo, const Fonte_Painel& f) {
    if (temporada(modo) && !f.fixa()) return int(data::Temporada_Completa::campeonatos.size());
    // One ranking covers the whole competition, even a group stage, where the table screen has a
    // list per group.
    return vista(modo, 0, f) ? 1 : 0;
}

int Lista_Inicial_Ranking(const data::Modo_Jogo& modo, const Fonte_Painel& f) {
    return temporada(modo) && !f.fixa() ? indice_liga_usuario() : 0;
}

Ranking_Painel Ranking_Do_Painel(const data::Modo_Jogo& modo, int indice, const Fonte_Painel& f) {
    Ranking_Painel p;
    auto v = vista(modo, indice, f);
    if (!v) {
        // The flags are set here too, so a missing competition gives the same tabs as one with
        // empty rankings.
        p.abas = Regras_Abas(0, 0);
        return p;
    }
    if (v->Tipo() == data::Competicao::Temp_Campeonato)
        p.titulo = shell::LocalizationManager::LocalizeNomeCamp(v->Id());
    // The season's continental rankings localize the position as the leagues' do.
    const auto formato = v->Tipo() == data::Competicao::Copa ? Formato_Ranking::Copa
        : v->Tipo() == data::Competicao::FaseGrupos          ? Formato_Ranking::Grupos
                                                             : Formato_Ranking::Padrao;
    const auto at = v->Artilheiro(), gk = v->MelhorGoleiro();
    // The position is the place in the list as the view returns it; nothing is sorted here, and
    // players level on goals still get different numbers.
    for (std::size_t i = 0; i < at.size(); ++i)
        p.artilheiros.push_back(Linha_Ranking(int(i) + 1, at[i], v->Clubes(), false, formato));
    for (std::size_t i = 0; i < gk.size(); ++i)
        p.goleiros.push_back(Linha_Ranking(int(i) + 1, gk[i], v->Clubes(), true, formato));
    p.abas = Regras_Abas(at.size(), gk.size());
    return p;
}

}  // namespace hubs
