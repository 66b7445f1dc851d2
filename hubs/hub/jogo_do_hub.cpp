#include "hubs/hub/jogo_do_hub.hpp"

#include <algorithm>

#include "data/competicao/competicoes_da_data.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "shell/localization_manager.hpp"

namespace hubs {

using data::Competicao;
using data::Jogo_Competicao;

namespace {

// A phase's shown name; "---" for a phase the competition does not list.
std::string nome_fase(const data::Vista_Competicao& v, int fase_id) {
    const std::string nome = v.Nome_Periodo(fase_id);
    return nome.empty() ? "---" : shell::LocalizationManager::LocalizeFase(nome);
}

std::string rodada(int r) { return engine::tr("Modo.Rodada") + " " + std::to_string(r); }

// The game with its clubs from the competition's own list; none when a club is missing.
std::optional<Jogo_Do_Hub> montar(std::shared_ptr<data::Vista_Competicao> v, const Jogo_Competicao& j,
                                  std::string fase) {
    Jogo_Do_Hub h;
    h.mandante = v->Clube(j.mandt_id);
    h.visitante = v->Clube(j.vist_id);
    if (!h.mandante || !h.visitante) {
        engine::log::warning("Hub: game " + std::to_string(j.jogo_id) + " names a club its competition does not hold");
        return std::nullopt;
    }
    h.usuario = v->Usuario_ID();
    h.jogo = j;
    h.fase = std::move(fase);
    h.vista = std::move(v);
    return h;
}

std::optional<Jogo_Competicao> primeiro_aberto(const std::vector<Jogo_Competicao>& jogos, int clube,
                                               bool ultimo = false) {
    std::optional<Jogo_Competicao> achado;
    for (const auto& j : jogos)
        if (j.Aberto() && j.Joga(clube)) {
            achado = j;
            if (!ultimo) break;
        }
    return achado;
}

std::optional<Jogo_Do_Hub> da_liga(std::shared_ptr<data::Vista_Competicao> v) {
    auto j = primeiro_aberto(v->Jogos(), v->Usuario_ID());
    if (!j) return std::nullopt;
    return montar(std::move(v), *j, rodada(j->rodada_id));
}

std::optional<Jogo_Do_Hub> da_copa(std::shared_ptr<data::Vista_Competicao> v) {
    auto j = primeiro_aberto(v->Jogos(), v->Usuario_ID(), true);
    if (!j) return std::nullopt;
    return montar(v, *j, nome_fase(*v, j->fase_id));
}

// A supercup or the recopa: its one game, the final.
std::optional<Jogo_Do_Hub> do_jogo_unico(std::shared_ptr<data::Vista_Competicao> v) {
    auto j = primeiro_aberto(v->Jogos(), v->Usuario_ID());
    if (!j) return std::nullopt;
    return montar(std::move(v), *j, shell::LocalizationManager::LocalizeFase("Final"));
}

// A group stage: the user's group game of the current round, else the user's knockout game.
// The group-stage mode names a group game by its round, the season's continental by its phase.
std::optional<Jogo_Do_Hub> do_torneio(std::shared_ptr<data::Vista_Competicao> v) {
    const bool rodada_de_grupo = !data::Da_Temporada(v->Tipo());
    const int usuario = v->Usuario_ID();
    std::vector<Jogo_Competicao> grupo, fase2;
    for (const auto& j : v->Jogos()) {
        if (j.grupo_id != 0) grupo.push_back(j);
        else if (j.fase_id >= 2) fase2.push_back(j);
    }
    if (auto g = primeiro_aberto(grupo, usuario))
        return montar(v, *g, rodada_de_grupo ? rodada(g->rodada_id) : nome_fase(*v, 1));
    if (auto k = primeiro_aberto(fase2, usuario)) return montar(v, *k, nome_fase(*v, k->fase_id));
    return std::nullopt;
}

}  // namespace

std::optional<Jogo_Do_Hub> Proximo_Jogo_Do_Hub(const data::Modo_Jogo& modo) {
    std::shared_ptr<data::Vista_Competicao> v = data::Competicao_De_Hoje(modo);
    if (!v) return std::nullopt;
    const auto tipo = v->Tipo();
    if (data::E_Liga(tipo)) return da_liga(std::move(v));
    if (data::Tem_Grupos(tipo)) return do_torneio(std::move(v));
    if (data::Jogo_Unico(tipo)) return do_jogo_unico(std::move(v));
    return da_copa(std::move(v));
}

bool Avanco_Ligado(const data::Modo_Jogo& modo) {
    if (modo.hub.temporada) return data::Temporada_Montada() && !data::Temporada_Completa::datas.empty();
    auto v = data::Competicao_De_Hoje(modo);
    if (!v || v->Clubes().empty()) return false;
    if (data::E_Liga(v->Tipo())) {
        // A league runs while its last round has an undecided game, whether or not the title
        // is already settled: the games left still count for the table and the rankings.
        const auto jogos = v->Jogos();
        int ultima = 0;
        for (const auto& j : jogos) ultima = std::max(ultima, j.rodada_id);
        for (const auto& j : jogos)
            if (j.rodada_id == ultima && j.vencedor == data::Vencedor_Jogo::nao_decidido) return true;
        return false;
    }
    return !v->Decidida();
}

Situacao_Usuario Situacao_Sem_Jogo(const data::Modo_Jogo& modo) {
    if (modo.hub.temporada) return Situacao_Usuario::Nenhuma;
    auto v = data::Competicao_De_Hoje(modo);
    if (!v || data::E_Liga(v->Tipo()) || v->Clubes().empty() || v->Decidida()) return Situacao_Usuario::Nenhuma;
    const bool grupos = data::Tem_Grupos(v->Tipo());
    const int usuario = v->Usuario_ID();
    if (usuario == 0 || Proximo_Jogo_Do_Hub(modo)) return Situacao_Usuario::Nenhuma;
    bool grupos_abertos = false, no_mata_mata = false, mata_mata_sorteado = false;
    for (const auto& j : v->Jogos()) {
        if (j.grupo_id != 0) {
            grupos_abertos = grupos_abertos || j.vencedor == data::Vencedor_Jogo::nao_decidido;
            continue;
        }
        // A knockout game lost is the way out of a cup.
        if (j.Joga(usuario) && j.vencedor != data::Vencedor_Jogo::nao_decidido && j.Vencedor_ID() != usuario)
            return Situacao_Usuario::Eliminado;
        no_mata_mata = no_mata_mata || j.Joga(usuario);
        mata_mata_sorteado = mata_mata_sorteado || (j.mandt_id != 0 && j.vist_id != 0);
    }
    // A group stage whose knockouts were drawn without the user's club: out in the groups.
    if (grupos && !grupos_abertos && mata_mata_sorteado && !no_mata_mata) return Situacao_Usuario::Eliminado;
    return Situacao_Usuario::Folga;
}

std::string Rotulo_Avanco(Situacao_Usuario s) {
    switch (s) {
        case Situacao_Usuario::Folga: return "Modo.AvancarFolga";
        case Situacao_Usuario::Eliminado: return "Modo.AvancarEliminado";
        default: return "Modo.ProximoJogo";
    }
}

std::shared_ptr<data::Clube_Copa> Copia_Para_Partida(const data::Clube_Copa& c) {
    auto x = std::make_shared<data::Clube_Copa>(c);
    x->pais_id = 0;
    x->nivel = 0;
    return x;  // the copy's escalacao and elenco are the club's own objects
}

void Preparar_Jogo(const data::Modo_Jogo& modo, const Jogo_Do_Hub& j, const preparation::Kits& kits) {
    data::Dados_Jogo::tipo = modo.tipo;
    data::Dados_Jogo::casaFora = j.mandante->clube_ID == j.usuario ? 1 : 2;
    data::Dados_Jogo::mandante = Copia_Para_Partida(*j.mandante);
    data::Dados_Jogo::visitante = Copia_Para_Partida(*j.visitante);
    data::Dados_Jogo::kitCasa = kits.casaPrimeiro ? "Casa" : "Fora";
    data::Dados_Jogo::kitFora = kits.foraPrimeiro ? "Casa" : "Fora";
    data::Dados_Jogo::estadio = j.mandante->estadio_ID;
    data::Dados_Jogo::horario = j.jogo.horario;
    data::Dados_Jogo::clima = j.jogo.clima;
    data::Dados_Jogo::jogo_id = j.jogo.jogo_id;
}

std::string Nome_Competicao(const data::Vista_Competicao& v) {
    using shell::LocalizationManager;
    const auto tipo = v.Tipo();
    // The league's shown name: the stored one carries an ordering prefix ("01 ...").
    if (data::E_Liga(tipo)) return LocalizationManager::LocalizeNomeCamp(v.Id());
    if (data::Tem_Grupos(tipo)) return LocalizationManager::LocalizeNomeFG(v.Id());
    if (data::Jogo_Unico(tipo))
        return v.Pais_ID() != 0 ? LocalizationManager::LocalizeNomeSup(v.Pais_ID())
                                : LocalizationManager::LocalizeNomeRecopa(v.Id());
    return LocalizationManager::LocalizeNomeCopa(v.Pais_ID());
}

std::string Titulo_Do_Hub(const data::Modo_Jogo& modo) {
    if (auto v = data::Competicao_De_Hoje(modo)) return Nome_Competicao(*v);
    return data::Dia_De_Folga(modo) ? engine::tr("Modo.DayOff") : "";
}

}  // namespace hubs
