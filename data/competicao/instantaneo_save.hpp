#pragma once
// Copying a mode's running competition into its saved twin and back. Both directions
// make a deep copy: the snapshot is a picture of the moment it was taken (play after a
// save never reaches it), and a restored competition has objects of its own (play after
// a restore never reaches the card in memory). Objects shared within one competition
// (clubs, players, line-ups, a group kick in two lists) stay shared within the copy.
#include <memory>
#include <tuple>
#include <utility>

#include "data/competicao/copia_profunda.hpp"
#include "data/competicao/memory_card.hpp"

namespace data {

// Which twin field mirrors which process-wide field, in declaration order.
template <class Twin>
struct Ponte;

template <>
struct Ponte<CampeonatoFull> {
    static constexpr auto campos =
        std::make_tuple(std::pair{&CampeonatoFull::campeonato, &Campeonato_Completo::campeonato},
                        std::pair{&CampeonatoFull::rodadas, &Campeonato_Completo::rodadas},
                        std::pair{&CampeonatoFull::jogos, &Campeonato_Completo::jogos},
                        std::pair{&CampeonatoFull::cobrancas, &Campeonato_Completo::cobrancas},
                        std::pair{&CampeonatoFull::clubes, &Campeonato_Completo::clubes});
};

template <>
struct Ponte<CopaFull> {
    static constexpr auto campos = std::make_tuple(
        std::pair{&CopaFull::copa, &Copa_Completa::copa}, std::pair{&CopaFull::fases, &Copa_Completa::fases},
        std::pair{&CopaFull::jogos, &Copa_Completa::jogos}, std::pair{&CopaFull::cobrancas, &Copa_Completa::cobrancas},
        std::pair{&CopaFull::clubes, &Copa_Completa::clubes});
};

template <>
struct Ponte<FaseGrupos_Full> {
    static constexpr auto campos =
        std::make_tuple(std::pair{&FaseGrupos_Full::faseGrupos, &FaseGrupos_Completo::faseGrupos},
                        std::pair{&FaseGrupos_Full::grupos, &FaseGrupos_Completo::grupos},
                        std::pair{&FaseGrupos_Full::fases, &FaseGrupos_Completo::fases},
                        std::pair{&FaseGrupos_Full::jogos, &FaseGrupos_Completo::jogos},
                        std::pair{&FaseGrupos_Full::cobrancas, &FaseGrupos_Completo::cobrancas},
                        std::pair{&FaseGrupos_Full::clubes, &FaseGrupos_Completo::clubes});
};

template <>
struct Ponte<Temporada_Full> {
    using T = Temporada_Full;
    using C = Temporada_Completa;
    static constexpr auto campos =
        std::make_tuple(std::pair{&T::temporada, &C::temporada}, std::pair{&T::ligas, &C::ligas},
                        std::pair{&T::ligaClubes, &C::ligaClubes}, std::pair{&T::clubes, &C::clubes},
                        std::pair{&T::jogadores, &C::jogadores}, std::pair{&T::escalacoes, &C::escalacoes},
                        std::pair{&T::campeonatos, &C::campeonatos}, std::pair{&T::copas, &C::copas},
                        std::pair{&T::faseGrupos, &C::faseGrupos}, std::pair{&T::supercopas, &C::supercopas},
                        std::pair{&T::recopa, &C::recopa}, std::pair{&T::datas, &C::datas},
                        std::pair{&T::calendario, &C::calendario}, std::pair{&T::trophyRoom, &C::trophyRoom});
};

struct Instantaneo_Save {
    // A new twin holding a deep copy of the mode's running competition.
    template <class Twin>
    static std::shared_ptr<Twin> Tirar() {
        Copia_Profunda copia;
        return Tirar<Twin>(copia);
    }
    // The same with `copia`: one that takes over the last snapshot's objects
    // (Copia_Profunda(anteriores)) copies anew only what play changed since; its Concluir
    // then keeps the new twin for the next one.
    template <class Twin>
    static std::shared_ptr<Twin> Tirar(Copia_Profunda& copia) {
        auto twin = std::make_shared<Twin>();
        const auto antes = copia.Raiz_Anterior<Twin>();
        // One copy for the whole twin: sharing across its fields is kept.
        std::apply(
            [&](const auto&... p) {
                ((*twin.*p.first = copia.copiar_campo(*p.second, antes ? &(*antes.*p.first) : nullptr)), ...);
            },
            Ponte<Twin>::campos);
        return twin;
    }

    // Gives the mode's running container a deep copy of `snapshot`; the list objects of
    // the container stay, refilled.
    template <class Twin>
    static void Restaurar(const std::shared_ptr<Twin>& snapshot) {
        Copia_Profunda copia;
        Restaurar(snapshot, copia);
    }
    // The same with `copia`; one made Lembrando_Origens remembers the container's fields.
    template <class Twin>
    static void Restaurar(const std::shared_ptr<Twin>& snapshot, Copia_Profunda& copia) {
        const Twin vazio;
        const Twin& de = snapshot ? *snapshot : vazio;
        std::apply([&](const auto&... p) { ((*p.second = copia.copiar(de.*p.first), copia.Lembrar(*p.second)), ...); },
                   Ponte<Twin>::campos);
    }
};

}  // namespace data
