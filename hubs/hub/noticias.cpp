/*
 * Decides what the news box announces and words it, in two independent halves. Noticias_Do_Hub
 * goes to do_modo or da_temporada by the mode's season flag; these look for a champion, pick the
 * games worth listing and have manchete turn each one into finished texts. The second half builds
 * headlines from those texts as lists of pieces, which Juntar translates and joins. Template and
 * draw numbers come in as arguments and nothing is stored here, so the same input gives the same
 * pieces.
 */
#include "hubs/hub/noticias.hpp"

#include "data/competicao/competicoes_da_data.hpp"
#include "data/competicao/temporada.hpp"
#include "data/competicao/vista_modo.hpp"
#include "engine/localization.hpp"
#include "shell/localization_manager.hpp"

namespace hubs {

using data::Competicao;
using data::Jogo_Competicao;
using L = shell::LocalizationManager;

namespace {

// k marks a localization key and t a literal. Names, numbers and punctuation must go through t,
// because Juntar hands every k piece to the translator.
Peca_Noticia k(std::string s) { return {true, std::move(s)}; }
Peca_Noticia t(std::string s) { return {false, std::move(s)}; }
const Peca_Noticia aspas{false, "\""}, espaco{false, " "};

// Id 0 means the club is not known yet, so the view is not asked; an id the view can't find gives
// the same dashes.
std::string nome_ou_tracos(const data::Vista_Competicao& v, int id) {
    auto c = id ? v.Clube(id) : nullptr;
    return c ? c->nome : "---";
}

// The competition text and the round or phase text of a game.
Manchete manchete(const data::Vista_Competicao& v, const Jogo_Competicao& j) {
    Manchete m;
    m.jogo = j;
    const auto tipo = v.Tipo();
    // The order of the cases matters: a group-stage competition passes the second test only for
    // its group games, and its knockout games (grupo_id 0) fall to the last branch with the cups.
    // The first two keep the default Rodada set, whose templates expect a bare number as the
    // period.
    if (data::E_Liga(tipo)) {
        m.competicao = L::LocalizeNomeCamp(v.Id());
        m.periodo = std::to_string(j.rodada_id);
    } else if (data::Tem_Grupos(tipo) && j.grupo_id != 0) {
        m.competicao = L::LocalizeGrupo(j.grupo_id);
        m.periodo = std::to_string(j.rodada_id);
    } else {
        m.conjunto = Conjunto_Noticia::Fase;
        if (data::Jogo_Unico(tipo)) {
            // A single-game competition with a country is named by that country, one with country
            // 0 by its own id.
            m.competicao = v.Pais_ID() != 0 ? L::LocalizeNomeSup(v.Pais_ID()) : L::LocalizeNomeRecopa(v.Id());
            m.periodo = L::LocalizeFase("Final");
        } else {
            m.competicao = data::Tem_Grupos(tipo) ? L::LocalizeNomeFG(v.Id()) : L::LocalizeNomeCopa(v.Pais_ID());
            m.periodo = L::LocalizeFase(v.Nome_Periodo(j.fase_id));
        }
    }
    m.mandante = nome_ou_tracos(v, j.mandt_id);
    m.visitante = nome_ou_tracos(v, j.vist_id);
    // Name, stadium and stadium id all hang on the home club: with it unknown the headline reads
    // "---" and the id stays 0.
    auto casa = j.mandt_id ? v.Clube(j.mandt_id) : nullptr;
    m.estadio = casa ? casa->estadio : "---";
    m.estadio_id = casa ? casa->estadio_ID : 0;
    return m;
}

void listar(std::vector<Manchete>& out, const data::Vista_Competicao& v, const std::vector<Jogo_Competicao>& jogos) {
    for (const auto& j : jogos) out.push_back(manchete(v, j));
}

bool decidido(const Jogo_Competicao& j) { return j.vencedor != data::Vencedor_Jogo::nao_decidido; }

// A knockout's final: decided, with its winner.
std::optional<std::string> campeao_final(const data::Vista_Competicao& v) {
    // Having no deciding game yet and having it undecided both mean no champion. Past that check,
    // a winner other than the home side is read as the visitor.
    auto f = v.Jogo_Decisivo();
    if (!f || !decidido(*f)) return std::nullopt;
    return nome_ou_tracos(v, f->vencedor == data::Vencedor_Jogo::mandante ? f->mandt_id : f->vist_id);
}

std::optional<std::string> campeao_liga(const data::Vista_Competicao& v) {
    // The first row of the table counts as champion only once the competition says it is decided;
    // before that it is just the current leader.
    if (!v.Decidida()) return std::nullopt;
    const auto t = v.Tabela();
    if (t.empty()) return std::nullopt;
    return nome_ou_tracos(v, t.front().clube_id);
}

// The cup: its open games, or the final alone.
std::vector<Jogo_Competicao> jogos_copa(const data::Vista_Competicao& v) {
    std::vector<Jogo_Competicao> out;
    const auto jogos = v.Jogos();
    for (const auto& j : jogos)
        if (j.Aberto()) out.push_back(j);
    // With no game open, the last game of the list stands in, so the box still has something to
    // announce. The season can get here with that game already decided, since it does not check
    // for today's champion first.
    if (out.empty() && !jogos.empty()) out.push_back(jogos.back());
    return out;
}

// A group stage: the group round of the first group's first undecided game, from every group
// in group order; once the groups are over, the open knockout games. `rodada_grupo` gives the
// round (the mode reads the first undecided game, the season the group's current round).
std::vector<Jogo_Competicao> jogos_torneio(const data::Vista_Competicao& v, bool rodada_atual_do_grupo) {
    std::vector<Jogo_Competicao> out;
    const auto jogos = v.Jogos();
    const auto* grupos = v.Grupos();
    bool grupos_abertos = false;
    // One undecided game in one group keeps the whole competition on its group rounds; knockout
    // games are listed only after that.
    for (const auto& j : jogos)
        if (j.grupo_id != 0 && !decidido(j)) grupos_abertos = true;
    if (grupos_abertos && grupos && !grupos->empty()) {
        int rodada = 0;
        const auto& g0 = grupos->front();
        if (g0 && rodada_atual_do_grupo) rodada = g0->RodadaAtual();
        if (g0 && !rodada_atual_do_grupo)
            for (const auto& j : g0->jogos)
                if (j && j->vencedor == data::Vencedor_Jogo::nao_decidido) {
                    rodada = j->rodada_id;
                    break;
                }
        // Round 0 means nothing was found above. Example: group 1 has played everything and group
        // 2 still has a game of round 6; the loop over group 1 leaves 0 and this search sets 6.
        if (rodada == 0)  // the first group is through: the round of the first undecided group game
            for (const auto& j : jogos)
                if (j.grupo_id != 0 && !decidido(j)) {
                    rodada = j.rodada_id;
                    break;
                }
        // Going through the groups on the outside gives group order whatever the order of the
        // games. The filter is the round alone, so games of that round already decided are listed
        // too.
        for (const auto& g : *grupos) {
            if (!g || !g->grupo) continue;
            for (const auto& j : jogos)
                if (j.grupo_id == g->grupo->grupo_id && j.rodada_id == rodada) out.push_back(j);
        }
        return out;
    }
    // Knockout games are those without a group and from phase 2 on.
    for (const auto& j : jogos)
        if (j.grupo_id == 0 && j.fase_id >= 2 && j.Aberto()) out.push_back(j);
    return out;
}

Noticias_Hub do_modo(const data::Modo_Jogo& modo) {
    Noticias_Hub n;
    // Set before the view is checked, so a hub without a competition also returns it, with an
    // empty list and Vazio() true.
    n.titulo_fixo = true;
    auto v = data::Competicao_De_Hoje(modo);
    if (!v) return n;
    const auto tipo = v->Tipo();
    std::optional<std::string> campeao;
    if (data::E_Liga(tipo)) {
        campeao = campeao_liga(*v);
        // The title and the games exclude each other here: once there is a champion the list stays
        // empty, which is what lets the title stand alone.
        if (campeao) n.titulo = Titulo_Noticia{Formato_Titulo::Liga, L::LocalizeNomeCamp(v->Id()), *campeao};
        else listar(n.jogos, *v, v->Jogos_Do_Periodo(v->Periodo_Atual()));
    } else if (data::Tem_Grupos(tipo)) {
        // Only the group stage shortens the time; the league and the cup keep the default of 9
        // seconds.
        n.segundos = 4;
        campeao = campeao_final(*v);
        if (campeao) n.titulo = Titulo_Noticia{Formato_Titulo::Nome_Antes, v->Nome(), *campeao};
        else listar(n.jogos, *v, jogos_torneio(*v, false));
    } else {
        campeao = campeao_final(*v);
        if (campeao) n.titulo = Titulo_Noticia{Formato_Titulo::Copa, L::LocalizeNomeCopa(v->Pais_ID()), *campeao};
        else listar(n.jogos, *v, jogos_copa(*v));
    }
    return n;
}

// The season: yesterday's competition of the user, when it has its champion, and today's games.
Noticias_Hub da_temporada(const data::Modo_Jogo& modo) {
    Noticias_Hub n;
    n.segundos = 4;
    // Without a mounted season there is no calendar to read: the result has no title, no games and
    // no day off.
    if (!data::Temporada_Montada()) return n;
    const int usuario = data::Clube_Do_Usuario(modo);

    // Yesterday: the user's own competition that played, when it has its champion.
    if (auto ontem = data::Propria(data::Competicoes_Da_Data(data::Data_De_Hoje() - 1)))
        if (auto v = ontem->Abrir()) {
            // Unlike in do_modo, this title does not replace the games: both can be set, and the
            // cycle then starts at the title.
            auto campeao = data::E_Liga(v->Tipo()) ? campeao_liga(*v) : campeao_final(*v);
            if (campeao) n.titulo = Titulo_Noticia{Formato_Titulo::Nome_Antes, v->Nome(), *campeao};
        }

    // Today: the games of the user's own competition (a cup or continental one the user takes part in).
    if (auto v = data::Competicao_De_Hoje(modo)) {
        const auto tipo = v->Tipo();
        std::vector<Jogo_Competicao> jogos;
        if (data::E_Liga(tipo)) {
            // The round of the first open game, its open games.
            int rodada = -1;
            // The first open game in list order fixes the round, and later ones join only if they
            // share it. Open games of rounds 7, 7 and 8 give two headlines.
            for (const auto& j : v->Jogos())
                if (j.Aberto() && (rodada < 0 || j.rodada_id == rodada)) {
                    rodada = j.rodada_id;
                    jogos.push_back(j);
                }
        } else if (data::Jogo_Unico(tipo)) {
            jogos = v->Jogos();  // the one game, whatever its state
        } else if (v->Marca() == usuario) {
            // Cups and group stages are listed only when the competition is marked with the user's
            // club. Otherwise the list stays empty and the day off below takes over.
            jogos = data::Tem_Grupos(tipo) ? jogos_torneio(*v, true) : jogos_copa(*v);
        }
        listar(n.jogos, *v, jogos);
    }

    // Tested after the listing, since it depends on its result. A title from yesterday does not
    // prevent the day off, but a missing club record does, leaving folga false.
    if (n.jogos.empty())
        if (auto c = data::Registro_Do_Usuario(modo)) {
            n.folga = true;
            n.clube_folga = c->clube_ID;
            n.estadio_folga = c->estadio_ID;
            n.nome_folga = c->nome;
        }
    return n;
}

}  // namespace

std::string Juntar(const Pecas_Noticia& pecas) {
    std::string s;
    // Nothing is put between pieces, so a template must carry its own spaces and quotes.
    for (const auto& p : pecas) s += p.chave ? engine::tr(p.texto) : p.texto;
    return s;
}

Pecas_Noticia Modelo_Noticia(const Manchete& m, int n) {
    const auto& C = m.competicao;
    const auto& R = m.periodo;
    const auto& casa = m.mandante;
    const auto& fora = m.visitante;
    // The round set puts the "News.Rodada" key before the number. Template 1 with period "3", home
    // A and visitor B gives that key's text, then " 3: A ", the text of "News.E", " B " and the
    // text of "News.SeEnfrentam".
    if (m.conjunto == Conjunto_Noticia::Rodada) {
        switch (n) {
            case 0:
                return {k("News.Pelo"), espaco,   t(C),    espaco, k("News.OConfronto"), espaco,
                        t(casa),        t(" x "), t(fora), espaco, k("News.Promete")};
            case 1:
                return {
                    k("News.Rodada"),     espaco, t(R), t(": "), t(casa), espaco, k("News.E"), espaco, t(fora), espaco,
                    k("News.SeEnfrentam")};
            case 2:
                return {k("News.Rodada"), espaco,   t(R),    espaco, k("News.PegandoFogo"), espaco,
                        t(casa),          t(" x "), t(fora), espaco, k("News.VemAi")};
            case 3:
                return {k("News.Rodada"), espaco, t(R),        espaco, k("News.VemComo"), espaco, aspas,
                        t(casa),          espaco, k("News.E"), espaco, t(fora),           aspas};
            default:
                // The default takes template 4 and any number outside 0 to 3. It is the one
                // template of the set that uses the stadium.
                return {aspas,  t(m.estadio), espaco, k("News.RecebeConfronto"),
                        espaco, t(casa),      espaco, k("News.E"),
                        espaco, t(fora),      espaco, k("News.pelo"),
                        espaco, t(C),         t("!"), aspas};
        }
    }
    // The phase set has no "News.Rodada" piece, because the period is already a full phase name,
    // and it uses the "Pela" and "pela" keys where the round set has "Pelo" and "pelo".
    switch (n) {
        case 0:
            return {k("News.Pela"), espaco,   t(C),    espaco, k("News.OConfronto"), espaco,
                    t(casa),        t(" x "), t(fora), espaco, k("News.Promete")};
        case 1:
            return {aspas, t(R), t(": "), t(casa), espaco, k("News.E"), espaco, t(fora), espaco, k("News.SeEnfrentam"),
                    aspas};
        case 2:
            return {aspas,    t(R),    espaco, k("News.PegandoFogo"), espaco, t(casa),
                    t(" x "), t(fora), espaco, k("News.VemAi"),       aspas};
        case 3:
            return {t(R),        espaco, k("News.VemComo"), espaco, aspas, t(casa), espaco,
                    k("News.E"), espaco, t(fora),           aspas};
        default:
            return {aspas,  t(m.estadio), espaco, k("News.RecebeConfronto"),
                    espaco, t(casa),      espaco, k("News.E"),
                    espaco, t(fora),      espaco, k("News.pela"),
                    espaco, t(C),         t("!"), aspas};
    }
}

Pecas_Noticia Noticia_Campeao(Formato_Titulo f, int sorteio, const std::string& competicao,
                              const std::string& campeao) {
    // Draw 1 picks the champion wording and any other value the trophy one. Leagues need the keys
    // ending in "Do" and cups those in "Da"; the last format puts the name in front with a colon
    // and so needs neither.
    switch (f) {
        case Formato_Titulo::Liga:
            return {aspas,  t(campeao),    espaco,   k(sorteio == 1 ? "News.CampeaoDo" : "News.LevantaTacaDo"),
                    espaco, t(competicao), t("!!!"), aspas};
        case Formato_Titulo::Copa:
            return {aspas,  t(campeao),    espaco,   k(sorteio == 1 ? "News.CampeaoDa" : "News.LevantaTacaDa"),
                    espaco, t(competicao), t("!!!"), aspas};
        default:
            return {aspas,      t(competicao), t(": "),
                    t(campeao), espaco,        k(sorteio == 1 ? "News.ECampeao" : "News.LevantaTaca"),
                    aspas};
    }
}

Pecas_Noticia Noticia_Folga(int sorteio, const std::string& clube) {
    switch (sorteio) {
        case 0: return {k("News.DayOff"), espaco, t(clube), aspas};
        case 1: return {k("News.NadaMelhor"), espaco, t(clube), aspas};
        default: return {k("News.O"), espaco, t(clube), espaco, k("News.Aguarda")};
    }
}

Noticias_Hub Noticias_Do_Hub(const data::Modo_Jogo& modo) {
    return modo.hub.temporada ? da_temporada(modo) : do_modo(modo);
}

int Proximo_Indice_Noticia(int indice, int jogos, bool titulo) {
    ++indice;
    // With 3 games and a title the cycle runs -1, 0, 1, 2, -1; without a title 2 goes back to 0.
    // The test for jogos > 0 keeps an empty list from wrapping to the title again.
    if (jogos > 0 && indice >= jogos) return titulo ? -1 : 0;
    return indice;
}

}  // namespace hubs
