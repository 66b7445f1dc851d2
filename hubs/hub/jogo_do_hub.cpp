#include "hubs/hub/jogo_do_hub.hpp"

#include "data/competicao/calendario.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "shell/localization_manager.hpp"

namespace hubs {

using data::Competicao;
using data::Jogo_Competicao;

namespace {

std::string nome_fase(const data::Lista<data::Fase>& fases, int fase_id) {
    for (const auto& f : fases)
        if (f && f->fase_id == fase_id) return shell::LocalizationManager::LocalizeFase(f->nome);
    return "---";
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
    if (!v) return std::nullopt;
    auto j = primeiro_aberto(v->Jogos(), v->Usuario_ID());
    if (!j) return std::nullopt;
    return montar(std::move(v), *j, rodada(j->rodada_id));
}

std::optional<Jogo_Do_Hub> da_copa(std::shared_ptr<data::Vista_Competicao> v, const data::Lista<data::Fase>& fases) {
    if (!v) return std::nullopt;
    auto j = primeiro_aberto(v->Jogos(), v->Usuario_ID(), true);
    if (!j) return std::nullopt;
    return montar(std::move(v), *j, nome_fase(fases, j->fase_id));
}

// A group stage: the user's group game of the current round, else the user's knockout game.
std::optional<Jogo_Do_Hub> do_torneio(std::shared_ptr<data::Vista_Competicao> v, const data::Lista<data::Fase>& fases,
                                      bool rodada_de_grupo) {
    if (!v) return std::nullopt;
    const int usuario = v->Usuario_ID();
    std::vector<Jogo_Competicao> grupo, mata;
    for (const auto& j : v->Jogos()) (j.grupo_id != 0 ? grupo : mata).push_back(j);
    if (auto g = primeiro_aberto(grupo, usuario))
        return montar(v, *g, rodada_de_grupo ? rodada(g->rodada_id) : nome_fase(fases, 1));
    std::vector<Jogo_Competicao> fase2;
    for (const auto& j : mata)
        if (j.fase_id >= 2) fase2.push_back(j);
    if (auto k = primeiro_aberto(fase2, usuario)) return montar(std::move(v), *k, nome_fase(fases, k->fase_id));
    return std::nullopt;
}

std::shared_ptr<data::Vista_Competicao> abrir(Competicao c, int id = 0) {
    return std::shared_ptr<data::Vista_Competicao>(data::Abrir_Competicao(c, id).release());
}

// Today's calendar has a row of that kind for competition `id` (any competition for -1).
bool hoje_joga(data::Campo_Calendario campo, int id) {
    const auto& t = data::Temporada_Completa::temporada;
    if (!t) return false;
    for (int x : data::Ids_Na_Data(data::Temporada_Completa::calendario, t->data_atual, campo))
        if (x == id || (id < 0 && x != 0)) return true;
    return false;
}

std::optional<Jogo_Do_Hub> da_temporada() {
    using data::Temporada_Completa;
    if (!Temporada_Completa::temporada || Temporada_Completa::temporada->temporada_id == 0) return std::nullopt;
    const auto tem = hoje_joga;
    if (auto l = Temporada_Completa::Campeonato();
        l && l->campeonato && tem(&data::Calendario_Temporada::campeonato_id, l->campeonato->campeonato_id))
        if (auto j = da_liga(abrir(Competicao::Temp_Campeonato))) return j;
    if (auto c = Temporada_Completa::Copa();
        c && c->copa && tem(&data::Calendario_Temporada::copa_id, c->copa->copa_id))
        if (auto j = da_copa(abrir(Competicao::Temp_Copa), c->fases)) return j;
    if (auto f = Temporada_Completa::FaseGrupo(); f && f->faseGrupos &&
        f->faseGrupos->clube_id == Temporada_Completa::temporada->clube_id &&
        tem(&data::Calendario_Temporada::fg_id, f->faseGrupos->faseGrupos_id))
        if (auto j = do_torneio(abrir(Competicao::Temp_FaseGrupos), f->fases, false)) return j;
    auto unico = [&](Competicao c) -> std::optional<Jogo_Do_Hub> {
        auto v = abrir(c);
        if (!v) return std::nullopt;
        const int usuario = Temporada_Completa::temporada->clube_id;
        for (const auto& j : v->Jogos())
            if (j.Aberto() && j.Joga(usuario)) return montar(v, j, shell::LocalizationManager::LocalizeFase("Final"));
        return std::nullopt;
    };
    if (tem(&data::Calendario_Temporada::supercopa_id, -1))
        if (auto j = unico(Competicao::Temp_Supercopa)) return j;
    if (tem(&data::Calendario_Temporada::recopa_id, -1))
        if (auto j = unico(Competicao::Temp_Recopa)) return j;
    return std::nullopt;
}

}  // namespace

std::optional<Jogo_Do_Hub> Proximo_Jogo_Do_Hub(const data::Modo_Jogo& modo) {
    switch (modo.competicao) {
        case Competicao::Campeonato: return da_liga(abrir(Competicao::Campeonato));
        case Competicao::Copa: return da_copa(abrir(Competicao::Copa), data::Copa_Completa::fases);
        case Competicao::FaseGrupos:
            return do_torneio(abrir(Competicao::FaseGrupos), data::FaseGrupos_Completo::fases, true);
        default: break;
    }
    if (modo.hub.temporada) return da_temporada();
    return std::nullopt;
}

bool Avanco_Ligado(const data::Modo_Jogo& modo) {
    if (modo.hub.temporada) {
        const auto& t = data::Temporada_Completa::temporada;
        return t && t->temporada_id != 0 && !data::Temporada_Completa::datas.empty();
    }
    auto v = data::Abrir_Competicao(modo.competicao);
    if (!v || v->Clubes().empty()) return false;
    if (modo.competicao == Competicao::Campeonato) {
        // A league runs while its last round has an undecided game, whether or not the title
        // is already settled: the games left still count for the table and the rankings.
        const auto& rodadas = data::Campeonato_Completo::rodadas;
        if (rodadas.empty() || !rodadas.back()) return false;
        for (const auto& j : v->Jogos_Do_Periodo(rodadas.back()->rodada_id))
            if (j.vencedor == data::Vencedor_Jogo::nao_decidido) return true;
        return false;
    }
    return !v->Decidida();
}

Situacao_Usuario Situacao_Sem_Jogo(const data::Modo_Jogo& modo) {
    if (modo.competicao != Competicao::Copa && modo.competicao != Competicao::FaseGrupos)
        return Situacao_Usuario::Nenhuma;
    auto v = data::Abrir_Competicao(modo.competicao);
    if (!v || v->Clubes().empty() || v->Decidida()) return Situacao_Usuario::Nenhuma;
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
    if (modo.competicao == Competicao::FaseGrupos && !grupos_abertos && mata_mata_sorteado && !no_mata_mata)
        return Situacao_Usuario::Eliminado;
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
    using shell::LocalizationManager;
    if (!modo.hub.temporada) {
        auto v = data::Abrir_Competicao(modo.competicao);
        return v ? Nome_Competicao(*v) : "";
    }
    using data::Temporada_Completa;
    if (!Temporada_Completa::temporada) return "";
    const auto tem = hoje_joga;
    if (auto l = Temporada_Completa::Campeonato();
        l && l->campeonato && tem(&data::Calendario_Temporada::campeonato_id, l->campeonato->campeonato_id))
        return LocalizationManager::LocalizeNomeCamp(l->campeonato->campeonato_id);
    if (auto c = Temporada_Completa::Copa();
        c && c->copa && tem(&data::Calendario_Temporada::copa_id, c->copa->copa_id))
        return LocalizationManager::LocalizeNomeCopa(c->copa->pais_ID);
    if (auto f = Temporada_Completa::FaseGrupo();
        f && f->faseGrupos && tem(&data::Calendario_Temporada::fg_id, f->faseGrupos->faseGrupos_id))
        return LocalizationManager::LocalizeNomeFG(f->faseGrupos->faseGrupos_id);
    if (auto s = Temporada_Completa::Supercopa();
        s && s->supercopa && tem(&data::Calendario_Temporada::supercopa_id, s->supercopa->supercopa_id))
        return LocalizationManager::LocalizeNomeSup(s->supercopa->pais_ID);
    if (Temporada_Completa::recopa && Temporada_Completa::recopa->supercopa &&
        tem(&data::Calendario_Temporada::recopa_id, -1))
        return LocalizationManager::LocalizeNomeRecopa(Temporada_Completa::recopa->supercopa->supercopa_id);
    return engine::tr("Modo.DayOff");
}

int Clube_Do_Usuario(const data::Modo_Jogo& modo) {
    if (!modo.hub.temporada) {
        auto v = data::Abrir_Competicao(modo.competicao);
        return v ? v->Usuario_ID() : 0;
    }
    return data::Temporada_Completa::temporada ? data::Temporada_Completa::temporada->clube_id : 0;
}

std::shared_ptr<data::Clube_Copa> Registro_Do_Usuario(const data::Modo_Jogo& modo) {
    if (!modo.hub.temporada) {
        auto v = data::Abrir_Competicao(modo.competicao);
        return v ? v->Clube_Usuario() : nullptr;
    }
    // The season's own club records, the ones every season competition shares.
    const int id = Clube_Do_Usuario(modo);
    if (!id) return nullptr;
    for (const auto& c : data::Temporada_Completa::clubes)
        if (c && c->clube_ID == id) return c;
    return nullptr;
}

}  // namespace hubs
