/*
 * Gathers the data of the statistics box in one pass and decides which panel follows another.
 * Stats_Do_Hub sends a season to da_temporada and handles the other modes itself; both fill the
 * result through medias, do_proximo and tres. do_proximo chooses the game by the competition's
 * shape, and proximo turns that game into display text. A part that cannot be found keeps its
 * default, so the box can be partly filled. Seguinte_Stats reads no competition and relies on the
 * flags its caller passes.
 */
#include "hubs/hub/estatisticas.hpp"

#include "data/competicao/competicoes_da_data.hpp"
#include "data/competicao/temporada.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "data/competicao/vista_modo.hpp"
#include "engine/localization.hpp"
#include "hubs/hub/jogo_do_hub.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/formato.hpp"

namespace hubs {

using data::Competicao;
using data::Jogo_Competicao;

namespace {

bool decidido(const Jogo_Competicao& j) { return j.vencedor != data::Vencedor_Jogo::nao_decidido; }

Medias_Stats medias(const data::Clube_Copa& c) {
    Medias_Stats m;
    m.clube_id = c.clube_ID;
    m.linha = c.nome_abrev + "-" + c.pais;
    m.nome = c.nome;
    // The order of these two arrays fixes which average each index of `at` and `gk` holds, so a
    // change here moves the values under the panel's fixed places. The bands come from the raw
    // averages, not from the formatted text.
    const float at[5] = {c.precisao_c, c.frieza_c, c.confianca_c, c.visao_c, c.forca_c};
    const float gk[5] = {c.feeling_g, c.frieza_g, c.confianca_g, c.visao_g, c.olheiro_g};
    for (int i = 0; i < 5; ++i) {
        m.at[i] = preparation::Formata_Media(at[i]);
        m.gk[i] = preparation::Formata_Media(gk[i]);
        m.faixa_at[i] = preparation::Faixas_Atributo(at[i]);
        m.faixa_gk[i] = preparation::Faixas_Atributo(gk[i]);
    }
    return m;
}

Proximo_Stats proximo(const data::Vista_Competicao& v, const Jogo_Competicao& j, std::string rotulo) {
    Proximo_Stats p;
    p.mandt_id = j.mandt_id;
    p.vist_id = j.vist_id;
    auto abrev = [&](int id) {
        auto c = id ? v.Clube(id) : nullptr;
        return c ? c->nome_abrev : std::string("---");
    };
    p.abrev_mdt = abrev(j.mandt_id);
    p.abrev_vis = abrev(j.vist_id);
    // The comma joins both assignments under the one condition, so an undecided game leaves both
    // scores empty rather than showing 0.
    if (decidido(j)) p.placar_mdt = std::to_string(j.placar_mandt), p.placar_vis = std::to_string(j.placar_visit);
    auto casa = j.mandt_id ? v.Clube(j.mandt_id) : nullptr;
    p.estadio = casa ? casa->estadio : engine::tr("Modo.ADefinir");
    p.rotulo = std::move(rotulo);
    return p;
}

std::string rotulo_rodada(const Jogo_Competicao& j) {
    return engine::tr("Modo.Rodada") + " " + std::to_string(j.rodada_id);
}
std::string rotulo_fase(const data::Vista_Competicao& v, const Jogo_Competicao& j) {
    return shell::LocalizationManager::LocalizeFase(v.Nome_Periodo(j.fase_id));
}

// The club's first undecided game, else its last one (a league or a group).
std::optional<Jogo_Competicao> primeiro_ou_ultimo(const std::vector<Jogo_Competicao>& jogos, int clube) {
    // Kept as the fallback while the loop looks for an open game: with two games decided and two
    // open the third is returned, with all four decided the fourth. A club without games gives
    // none.
    std::optional<Jogo_Competicao> ultimo;
    for (const auto& j : jogos)
        if (j.Joga(clube)) {
            if (!decidido(j)) return j;
            ultimo = j;
        }
    return ultimo;
}
// Takes the club's last game in list order, decided or not, so a club already knocked out still
// shows the game it went out in.
std::optional<Jogo_Competicao> ultimo(const std::vector<Jogo_Competicao>& jogos, int clube) {
    std::optional<Jogo_Competicao> u;
    for (const auto& j : jogos)
        if (j.Joga(clube)) u = j;
    return u;
}

// With `grupo` set it keeps group games, of one group or, when `grupo_id` is 0, of every group.
// Otherwise it keeps games outside the groups from phase 2 on, and `grupo_id` is ignored.
std::vector<Jogo_Competicao> filtrar(const std::vector<Jogo_Competicao>& jogos, bool grupo, int grupo_id = 0) {
    std::vector<Jogo_Competicao> out;
    for (const auto& j : jogos)
        if (grupo ? j.grupo_id != 0 && (grupo_id == 0 || j.grupo_id == grupo_id) : j.grupo_id == 0 && j.fase_id >= 2)
            out.push_back(j);
    return out;
}

std::optional<Proximo_Stats> da_liga(const data::Vista_Competicao& v) {
    auto j = primeiro_ou_ultimo(v.Jogos(), v.Usuario_ID());
    if (!j) return std::nullopt;
    return proximo(v, *j, rotulo_rodada(*j));
}

std::optional<Proximo_Stats> da_copa(const data::Vista_Competicao& v) {
    auto j = ultimo(v.Jogos(), v.Usuario_ID());
    if (!j) return std::nullopt;
    return proximo(v, *j,
                   data::Jogo_Unico(v.Tipo()) ? shell::LocalizationManager::LocalizeFase("Final") : rotulo_fase(v, *j));
}

// A group stage: the user's group game while the groups run, else its last knockout game.
std::optional<Proximo_Stats> do_torneio(const data::Vista_Competicao& v) {
    const auto jogos = v.Jogos();
    const int usuario = v.Usuario_ID();
    bool grupos_abertos = false;
    // One undecided game in any group keeps the whole stage in its group part, so a user whose own
    // group games are over sees the last of them until the other groups finish.
    for (const auto& j : jogos) grupos_abertos = grupos_abertos || (j.grupo_id != 0 && !decidido(j));
    if (grupos_abertos) {
        auto g = v.Grupo_Usuario();
        if (!g || !g->grupo) return std::nullopt;
        auto j = primeiro_ou_ultimo(filtrar(jogos, true, g->grupo->grupo_id), usuario);
        if (!j) return std::nullopt;
        return proximo(v, *j, rotulo_rodada(*j));
    }
    // Once the groups are closed, a club with no knockout game gets none, and the panel has
    // nothing to show.
    auto j = ultimo(filtrar(jogos, false), usuario);
    if (!j) return std::nullopt;
    return proximo(v, *j, rotulo_fase(v, *j));
}

std::vector<std::array<std::string, 8>> tres(const std::vector<data::Tabela_Campeonato>& t,
                                             const data::Lista<data::Clube_Copa>& clubes) {
    std::vector<std::array<std::string, 8>> out;
    // Rows are numbered by their place in the table as received, so it must already be sorted. A
    // shorter table gives fewer rows, and a club missing from `clubes` keeps its row with "---".
    for (int i = 0; i < 3 && i < int(t.size()); ++i) {
        std::string abrev = "---";
        for (const auto& c : clubes)
            if (c && c->clube_ID == t[i].clube_id) {
                abrev = c->nome_abrev;
                break;
            }
        const auto& r = t[i];
        out.push_back(
            shell::Linha_Tabela(i + 1, abrev, r.pontos, r.jogos, r.vitorias, r.gols_feitos, r.gols_sofridos, r.saldo));
    }
    return out;
}

bool sorteado(const data::Vista_Competicao& v) {
    for (const auto& j : v.Jogos())
        if (j.grupo_id == 0 && j.fase_id > 1 && j.mandt_id != 0 && j.vist_id != 0) return true;
    return false;
}

// The next game of the competition, by its shape.
std::optional<Proximo_Stats> do_proximo(const data::Vista_Competicao& v) {
    if (data::E_Liga(v.Tipo())) return da_liga(v);
    if (data::Tem_Grupos(v.Tipo())) return do_torneio(v);
    // Everything that is neither a league nor has groups ends here, single-game competitions
    // included.
    return da_copa(v);
}

// The season: the next game of the user's own competition of today when the user takes part
// in it; the user's continental group on a continental date, else the user's league.
Stats_Hub da_temporada(const data::Modo_Jogo& modo) {
    using data::Temporada_Completa;
    Stats_Hub s;
    if (!data::Temporada_Montada()) return s;
    const int usuario = data::Clube_Do_Usuario(modo);
    if (auto c = data::Registro_Do_Usuario(modo)) s.medias = medias(*c);
    auto participa = [&](const data::Vista_Competicao& v) {
        // A single-game competition is checked through the clubs in its games; the others are
        // matched by comparing Marca() with the user's club.
        if (!data::Jogo_Unico(v.Tipo())) return v.Marca() == usuario;
        for (const auto& j : v.Jogos())
            if (j.Joga(usuario)) return true;
        return false;
    };
    // `hoje` is tested before participa reads it, as there may be no competition today.
    if (auto hoje = data::Competicao_De_Hoje(modo); hoje && participa(*hoje)) s.proximo = do_proximo(*hoje);

    const auto dia = data::Competicoes_Da_Data(data::Data_De_Hoje());
    auto fg = data::Abrir_Competicao(Competicao::Temp_FaseGrupos);
    // Only the first competition of the day is looked at. On a continental date without the user's
    // club the league is shown instead, but once this branch is taken a missing group leaves the
    // table empty and the league is not tried.
    if (!dia.empty() && dia.front().tipo == Competicao::Temp_FaseGrupos && fg && fg->Marca() == usuario) {
        if (auto g = fg->Grupo_Usuario()) s.tabela = tres(g->Tabela(), Temporada_Completa::clubes);
    } else if (auto liga = data::Abrir_Competicao(Competicao::Temp_Campeonato)) {
        s.tabela = tres(liga->Tabela(), Temporada_Completa::clubes);
    }
    return s;
}

}  // namespace

Stats_Hub Stats_Do_Hub(const data::Modo_Jogo& modo) {
    if (modo.hub.temporada) return da_temporada(modo);
    Stats_Hub s;
    auto v = data::Competicao_De_Hoje(modo);
    if (!v) return s;
    if (auto c = v->Clube_Usuario()) s.medias = medias(*c);
    s.proximo = do_proximo(*v);
    if (data::E_Liga(v->Tipo())) {
        s.tabela = tres(v->Tabela(), v->Clubes());
    } else if (data::Tem_Grupos(v->Tipo())) {
        // The rows are named from the group's own clubs, not from the whole competition's list.
        if (auto g = v->Grupo_Usuario()) s.tabela = tres(g->Tabela(), g->clubes);
        s.mata_mata_sorteado = sorteado(*v);
    } else {
        s.tem_tabela = false;
    }
    return s;
}

int Seguinte_Stats(const data::Modo_Jogo& modo, int i, bool sem_jogos, bool mata_mata_sorteado) {
    // A cup alternates 0, 1, 0 because it has no table to turn to, and a league runs 0, 1, 2, 0;
    // both ignore the two flags.
    if (modo.competicao == data::Competicao::Copa) return i == 0 ? 1 : 0;
    if (modo.competicao == data::Competicao::Campeonato) return (i + 1) % 3;
    // Without games the rotation skips the next-game panel: 0, 2, 0 instead of 0, 1, 2, 0.
    int n = i == 0 ? (sem_jogos ? 2 : 1) : i == 1 ? 2 : 0;
    // After the draw the group table is skipped too, giving 0, 1, 0; with no games either, the box
    // stays on 0.
    if (modo.competicao == data::Competicao::FaseGrupos && n == 2 && mata_mata_sorteado) n = 0;
    return n;
}

}  // namespace hubs
