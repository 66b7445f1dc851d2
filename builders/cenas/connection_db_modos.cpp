/*
 * Supplies the mode-specific steps of the league, cup and group-stage loading scenes: reading the
 * saved header, building a new competition and restoring the saved one. A build yields an empty
 * result on failure, and only a real result is moved into the mode's container. A restore empties
 * the container first and then has the save service fill it.
 */
#include "builders/cenas/connection_db_modos.hpp"

#include "builders/competicao_modo.hpp"
#include "builders/nova_copa.hpp"
#include "builders/nova_fase_grupos.hpp"
#include "builders/novo_campeonato.hpp"
#include "builders/tabelas_fixas.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "data/competicao/modos.hpp"
#include "data/db_load.hpp"
#include "engine/random.hpp"

namespace builders {

namespace {

// The saved header, or a fresh one when the save holds none.
template <class H, class Twin>
std::shared_ptr<H> salvo(data::MemoryCard_Load* card, std::shared_ptr<Twin> data::Memory_Card::*twin,
                         std::shared_ptr<H> Twin::*header, int H::*id) {
    // Each link from the service to the header may be null, and id 0 counts as no save. The result
    // is never null, which Id_Salvo() relies on when it dereferences the header; a header that is
    // found is shared with the save, not copied.
    if (card && card->memoryCard)
        if (const auto& t = (*card->memoryCard).*twin)
            if (const auto& h = (*t).*header; h && (*h).*id != 0) return h;
    return std::make_shared<H>();
}

}  // namespace

// League.
void ConnectionDB_CarregaCampeonato::Ler_Salvo() {
    campeonato = salvo(memoryCard, &data::Memory_Card::campeonato, &data::CampeonatoFull::campeonato,
                       &data::Campeonato::campeonato_id);
}

bool ConnectionDB_CarregaCampeonato::NovoCampeonato(int clube) {
    // The builders:: prefix is needed: without it the name would find this member function, not
    // the free builder.
    auto liga = builders::NovoCampeonato(*this, clube, engine::random());
    if (!liga) return false;
    Colocar_Campeonato(std::move(*liga));
    return true;
}

void ConnectionDB_CarregaCampeonato::Select_CampeonatoCompleto() {
    // Emptying comes first, so with no save service the container ends up empty rather than
    // keeping an earlier league.
    data::Campeonato_Completo::ClearAll();
    if (memoryCard) memoryCard->GetCampeonato();
}

// Cup.
void ConnectionDB_CarregaCopa::Ler_Salvo() {
    copa = salvo(memoryCard, &data::Memory_Card::copa, &data::CopaFull::copa, &data::Copa::copa_id);
}

bool ConnectionDB_CarregaCopa::Oferece(const data::Liga& liga) const { return Copa_Da_Liga(liga.liga) != nullptr; }

bool ConnectionDB_CarregaCopa::NovaCopa(int liga, int clube) {
    // Without a database the builder gets an empty country list.
    auto c = builders::NovaCopa(*this, db ? db->paises : data::Lista<data::Paises>{}, liga, clube, engine::random());
    if (!c) return false;
    Colocar_Copa(std::move(*c));
    return true;
}

void ConnectionDB_CarregaCopa::Select_CopaCompleta() {
    data::Copa_Completa::ClearAll();
    if (memoryCard) memoryCard->GetCopa();
}

// Group stage.
void ConnectionDB_CarregaFaseGrupos::Filtrar() {
    // Runs after the copy and before select_dados is set, so the picker never sees the unfiltered
    // lists. list_clubes holds only ids; the build below reads the inherited listClubes.
    list_clubes = Clubes_Dos_Grupos(Grupos_Iniciais_Libertadores());
    Filtrar_Clubes(*this, list_clubes);
}

void ConnectionDB_CarregaFaseGrupos::Ler_Salvo() {
    faseGrupo = salvo(memoryCard, &data::Memory_Card::faseGrupo, &data::FaseGrupos_Full::faseGrupos,
                      &data::FaseGrupo::faseGrupos_id);
}

bool ConnectionDB_CarregaFaseGrupos::NovaFaseGrupos(int clube) {
    auto fg = builders::NovaFaseGrupos(listClubes, clube, engine::random());
    if (!fg) return false;
    Colocar_FaseGrupos(std::move(*fg));
    return true;
}

void ConnectionDB_CarregaFaseGrupos::Select_FG_Full() {
    data::FaseGrupos_Completo::ClearAll();
    if (memoryCard) memoryCard->GetFG();
}

}  // namespace builders
