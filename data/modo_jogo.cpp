/*
 * Holds one constant record per mode of play, with the functions that find a record and act
 * through it. Callers pick a record by kind, by scene name or through a named accessor, then read
 * its fields or call its save, restore and empty operations, which forward to the function
 * pointers stored in the record. Two pointer tables drive the lookups: one is indexed by kind, the
 * other is scanned and sliced, so the order of their entries is part of the logic. The records are
 * immutable with static storage, so callers may keep the references they get.
 */
#include "data/modo_jogo.hpp"

#include <string>

#include "data/competicao/memorycard_load.hpp"
#include "data/competicao/modos.hpp"
#include "data/competicao/temporada.hpp"
#include "engine/engine.hpp"

namespace data {

namespace {

constexpr std::string_view ordem = "Amistoso_Ordem", partida = "Amistoso_Gameplay";

const Modo_Jogo amistoso{
    .nome = "friendly",
    .tipo = Tipo_Jogo::amistoso,
    .chave_nome = "Menu.Amistoso",
    .carrega = "Amistoso_Selecao",
    .escalacao = "Amistoso_Escalacao",
    .ordem = ordem,
    .partida = partida,
    .trofeu = Tipo_Trofeu::Generico,
    .estilo_bola = 0,
};

const Modo_Jogo copa{
    .nome = "cup",
    .tipo = Tipo_Jogo::copa,
    .chave_nome = "Menu.Copa",
    .carrega = "Carrega_Copa",
    .menu = "Copa_Menu",
    .simula = "SimulaPartidas",
    .escalacao = "Copa_Formacao_Menu",
    .ordem = ordem,
    .partida = partida,
    .autosave = "AutoSaveCopa",
    .competicao = Competicao::Copa,
    .trofeu = Tipo_Trofeu::Copa,
    .estilo_bola = 2,
    .salvar = [](MemoryCard_Load& m) { return m.SetCopa(); },
    .restaurar = [](MemoryCard_Load& m) { m.GetCopa(); },
    .limpar = [] { Copa_Completa::ClearAll(); },
    .hub =
        {.tabela = false, .estatisticas = true, .chave = Chave_Hub::Nacional, .dica = 1, .principal = Competicao::Copa},
};

const Modo_Jogo campeonato{
    .nome = "league",
    .tipo = Tipo_Jogo::campeonato,
    .chave_nome = "Menu.Campeonato",
    .carrega = "Carrega_Campeonato",
    .menu = "Campeonato_Menu",
    .simula = "SimulaPartidasCampeonato",
    .escalacao = "Campeonato_Formacao_Menu",
    .ordem = ordem,
    .partida = partida,
    .autosave = "AutoSaveCampeonato",
    .competicao = Competicao::Campeonato,
    .trofeu = Tipo_Trofeu::Campeonato,
    .estilo_bola = 3,
    .salvar = [](MemoryCard_Load& m) { return m.SetCampeonato(); },
    .restaurar = [](MemoryCard_Load& m) { m.GetCampeonato(); },
    .limpar = [] { Campeonato_Completo::ClearAll(); },
    .hub = {.tabela = true, .rodadas = true, .dica = 2, .principal = Competicao::Campeonato},
};

const Modo_Jogo fase_grupos{
    .nome = "group stage",
    .tipo = Tipo_Jogo::fase_grupos,
    .chave_nome = "Menu.FaseGrupos",
    .carrega = "Carrega_FG",
    .menu = "FG_Menu",
    .simula = "SimulaPartidasFG",
    .escalacao = "FG_Formacao_Menu",
    .ordem = ordem,
    .partida = partida,
    .autosave = "AutoSaveFaseGrupo",
    .competicao = Competicao::FaseGrupos,
    .trofeu = Tipo_Trofeu::Continental,
    .estilo_bola = 3,
    .salvar = [](MemoryCard_Load& m) { return m.SetFG(); },
    .restaurar = [](MemoryCard_Load& m) { m.GetFG(); },
    .limpar = [] { FaseGrupos_Completo::ClearAll(); },
    .hub = {.tabela = true,
            .rodadas = true,
            .chave = Chave_Hub::Mata_Mata_Grupos,
            .varias_listas = true,
            .dica = 3,
            .principal = Competicao::FaseGrupos},
};

// No `competicao` or `trofeu` is set, so both keep their "none" defaults, as no single competition
// stands for the whole season.
const Modo_Jogo temporada{
    .nome = "season",
    .tipo = Tipo_Jogo::temporada,
    .chave_nome = "Menu.Temporada",
    .carrega = "Carrega_Temporada",
    .menu = "Temporada_Menu",
    .simula = "SimulaPartidasTemporada",
    .escalacao = "Temporada_Formacao_Menu",
    .fim = "Temporada_Fim",
    .ordem = ordem,
    .partida = partida,
    .autosave = "AutoSaveTemporada",
    .estilo_bola = -1,  // the date's competition chooses the look
    .salvar = [](MemoryCard_Load& m) { return m.SetTemporada(); },
    .restaurar = [](MemoryCard_Load& m) { m.GetTemporada(); },
    .limpar = [] { Temporada_Completa::ClearAll(); },
    .hub = {.temporada = true,
            .tabela = true,
            .rodadas = true,
            .chave = Chave_Hub::Nacional,
            .varias_listas = true,
            .dica = 4,
            .principal = Competicao::Temp_Campeonato},
};

// With `tipo` left at -1 this record cannot be reached through Modo_Do_Tipo. With no `simula` its
// matches hand back to "Main_Menu", and with no `salvar` a save reports success at once.
const Modo_Jogo online{
    .nome = "online",
    .chave_nome = "Menu.Multiplayer",
    .carrega = "Multiplayer_Lobby",
    .partida = "Multiplayer_Gameplay",
    .trofeu = Tipo_Trofeu::Generico,
};

const Modo_Jogo treino{
    .nome = "training",
    .chave_nome = "Menu.Treino",
    .carrega = "Treino",
    .partida = "Treino",
};

const Modo_Jogo tutorial{
    .nome = "tutorial",
    .chave_nome = "Menu.Tutorial",
    .carrega = "Tutorial",
    .partida = "Tutorial",
};

// Indexed by Tipo_Jogo.
const Modo_Jogo* const por_tipo[] = {&amistoso, &copa, &campeonato, &temporada, &fase_grupos};
// The order differs from por_tipo: the season is kind 3 but sits at index 4 here, and the group
// stage is kind 4 at index 3, so a kind must not index this table. The friendly has to stay first
// for scene lookups, and the four competition modes must stay together at 1 to 4 for
// Modos_Competicao.
const Modo_Jogo* const todos[] = {&amistoso, &copa, &campeonato, &fase_grupos, &temporada, &online, &treino, &tutorial};

}  // namespace

std::string_view Modo_Jogo::Cena_Apos_Partida() const { return simula.empty() ? "Main_Menu" : simula; }

bool Modo_Jogo::Autosave_Ligado() const {
    // The empty-key test comes first, so a mode without autosave never queries the settings. A
    // stored value other than 1, such as 2, counts as off.
    return !autosave.empty() && engine::settings().get_int(std::string(autosave), 0) == 1;
}

// The pointer is null for the friendly, online, training and tutorial modes, and calling it
// untested would be undefined behaviour.
Salvamento Modo_Jogo::Salvar(MemoryCard_Load& card) const { return salvar ? salvar(card) : Salvamento::pronto(true); }
void Modo_Jogo::Restaurar(MemoryCard_Load& card) const {
    if (restaurar) restaurar(card);
}
void Modo_Jogo::Limpar() const {
    if (limpar) limpar();
}

const Modo_Jogo& Modo_Amistoso() { return amistoso; }
const Modo_Jogo& Modo_Copa() { return copa; }
const Modo_Jogo& Modo_Campeonato() { return campeonato; }
const Modo_Jogo& Modo_FaseGrupos() { return fase_grupos; }
const Modo_Jogo& Modo_Temporada() { return temporada; }
const Modo_Jogo& Modo_Online() { return online; }
const Modo_Jogo& Modo_Treino() { return treino; }
const Modo_Jogo& Modo_Tutorial() { return tutorial; }

const Modo_Jogo& Modo_Do_Tipo(int tipo) {
    // The table has five entries, so 0 to 4 pass; -1, the kind of an online match, and 5 both give
    // the friendly. The cast to int keeps the comparison signed.
    if (tipo < 0 || tipo >= int(std::size(por_tipo))) return amistoso;
    return *por_tipo[tipo];
}

std::span<const Modo_Jogo* const> Modos() { return todos; }
// Skips the friendly at index 0 and stops before online at index 5.
std::span<const Modo_Jogo* const> Modos_Competicao() { return std::span(todos).subspan(1, 4); }

const Modo_Jogo* Modo_Da_Cena(std::string_view cena) {
    // Unused scene fields are empty, so without this test an empty name would match the friendly's
    // missing `menu`.
    if (cena.empty()) return nullptr;
    // The first match wins: "Amistoso_Gameplay" appears in five records and gives the friendly,
    // while "FG_Menu" runs past three records to the group stage.
    for (const Modo_Jogo* m : todos)
        for (auto s : {m->carrega, m->menu, m->simula, m->escalacao, m->fim, m->ordem, m->partida})
            if (s == cena) return m;
    return nullptr;
}

}  // namespace data
