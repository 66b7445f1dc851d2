/*
 * Finds the competition whose champion is shown, reads the winner out of it and lists that club's
 * starters. Campeao_Do_Hub opens the mode's running competition or, in a season, one of the kind
 * played the day before, and hands the view to da_vista, which fills the panel or gives none when
 * an essential piece is missing. Titulares_Do_Campeao works apart from that path, on a club its
 * caller passes in.
 */
#include "hubs/hub/campeao.hpp"

#include "data/competicao/competicoes_da_data.hpp"
#include "data/competicao/temporada.hpp"
#include "data/competicao/vista_modo.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"

namespace hubs {

namespace {

std::optional<Campeao_Painel> da_vista(const data::Vista_Competicao& v) {
    if (!v.Decidida()) return std::nullopt;
    Campeao_Painel c;
    if (data::E_Liga(v.Tipo())) {
        const auto t = v.Tabela();
        if (t.empty()) return std::nullopt;
        c.campeao_id = t.front().clube_id;
        // The loop has no break: each later match overwrites the earlier one, so the last decided
        // game in list order stays. A table leader without a decided game gives no panel.
        bool achou = false;
        for (const auto& j : v.Jogos())
            if (j.vencedor != data::Vencedor_Jogo::nao_decidido && j.Joga(c.campeao_id)) c.decisivo = j, achou = true;
        if (!achou) return std::nullopt;
    } else {
        auto f = v.Jogo_Decisivo();
        if (!f || f->vencedor == data::Vencedor_Jogo::nao_decidido) return std::nullopt;
        c.decisivo = *f;
        c.campeao_id = f->vencedor == data::Vencedor_Jogo::mandante ? f->mandt_id : f->vist_id;
    }
    c.clube = v.Clube(c.campeao_id);
    auto casa = v.Clube(c.decisivo.mandt_id);
    if (!casa)  // a season competition's club may stand only in the season's list
        for (const auto& x : data::Temporada_Completa::clubes)
            if (x && x->clube_ID == c.decisivo.mandt_id) casa = x;
    if (!c.clube)
        for (const auto& x : data::Temporada_Completa::clubes)
            if (x && x->clube_ID == c.campeao_id) c.clube = x;
    // A champion found in neither list ends in none, while a missing home club only costs the
    // stadium, which becomes 0.
    if (!c.clube) return std::nullopt;
    c.estadio_id = casa ? casa->estadio_ID : 0;
    c.trofeu = v.Trofeu_();
    return c;
}

}  // namespace

std::optional<Campeao_Painel> Campeao_Do_Hub(const data::Modo_Jogo& modo) {
    if (!modo.hub.temporada) {
        auto v = data::Competicao_De_Hoje(modo);
        return v ? da_vista(*v) : std::nullopt;
    }
    // The season: the kind played yesterday (any competition's row counts), the user's own of it.
    if (!data::Temporada_Montada()) return std::nullopt;
    const auto ontem = data::Competicoes_Da_Data(data::Data_De_Hoje() - 1);
    if (ontem.empty()) return std::nullopt;
    auto v = data::Abrir_Competicao(ontem.front().tipo);
    return v ? da_vista(*v) : std::nullopt;
}

data::Lista<data::Jogador> Titulares_Do_Campeao(const data::Clube_Copa& clube) {
    data::Lista<data::Jogador> out;
    if (!clube.escalacao) return out;
    // The line-up is the outer loop, so its order wins over the squad's: starters 7, 0, 3 give
    // players 7 and 3.
    for (int id : clube.escalacao->titulares) {
        if (id == 0) continue;
        for (const auto& j : clube.elenco)
            if (j && j->jogador_id == id) {
                out.push_back(j);
                break;
            }
    }
    return out;
}

engine::Color Cor_Festa(int codigo) { return shell::Tabela_Cores(codigo); }

}  // namespace hubs
