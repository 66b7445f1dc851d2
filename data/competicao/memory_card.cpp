/*
 * Builds the empty snapshots of the four competition modes and fills the gaps in a card that lacks
 * some. The constructor and Completar use the same builders, so a snapshot missing altogether is
 * replaced by one like those a new card starts with.
 */
#include "data/competicao/memory_card.hpp"

namespace data {

Memory_Card::Memory_Card() : temporada(GetTemp()), campeonato(GetCamp()), copa(GetCopa()), faseGrupo(GetFG()) {}

std::shared_ptr<Temporada_Full> Memory_Card::GetTemp() {
    auto t = std::make_shared<Temporada_Full>();
    t->temporada = std::make_shared<Temporada>();
    // The recopa is reached through pointers, not a list, so its header and game are built too.
    t->recopa = std::make_shared<Supercopa_Completa_Temporada>();
    t->recopa->supercopa = std::make_shared<Supercopa>();
    t->recopa->jogo = std::make_shared<Jogo_Copa>();
    return t;
}

std::shared_ptr<CampeonatoFull> Memory_Card::GetCamp() {
    auto c = std::make_shared<CampeonatoFull>();
    c->campeonato = std::make_shared<Campeonato>();
    return c;
}

std::shared_ptr<CopaFull> Memory_Card::GetCopa() {
    auto c = std::make_shared<CopaFull>();
    c->copa = std::make_shared<Copa>();
    return c;
}

std::shared_ptr<FaseGrupos_Full> Memory_Card::GetFG() {
    auto f = std::make_shared<FaseGrupos_Full>();
    f->faseGrupos = std::make_shared<FaseGrupo>();
    return f;
}

void Memory_Card::Completar() {
    // Each snapshot is settled before its header, because the header test dereferences it. A
    // season snapshot without a header keeps its lists and gains only the header.
    if (!temporada) temporada = GetTemp();
    if (!temporada->temporada) temporada->temporada = std::make_shared<Temporada>();
    if (!campeonato) campeonato = GetCamp();
    if (!campeonato->campeonato) campeonato->campeonato = std::make_shared<Campeonato>();
    if (!copa) copa = GetCopa();
    if (!copa->copa) copa->copa = std::make_shared<Copa>();
    if (!faseGrupo) faseGrupo = GetFG();
    if (!faseGrupo->faseGrupos) faseGrupo->faseGrupos = std::make_shared<FaseGrupo>();
}

}  // namespace data
