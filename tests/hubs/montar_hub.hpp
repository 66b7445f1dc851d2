#pragma once
// A mode's competition as the real builders make it from the shipped world, for the hub tests.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "builders/competicao_modo.hpp"
#include "builders/listas_carga.hpp"
#include "builders/nova_copa.hpp"
#include "builders/nova_fase_grupos.hpp"
#include "builders/nova_temporada.hpp"
#include "builders/novo_campeonato.hpp"
#include "data/banco_modelos.hpp"
#include "data/conversao_tabelas.hpp"
#include "data/modo_jogo.hpp"
#include "data/tabelas_json.hpp"
#include "engine/random.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "support/driver.hpp"

namespace penalti::testing {

inline constexpr int kClubeHub = 5;  // a first-division club that plays the continental groups

// The shipped world as the loaders read it.
struct Mundo_Hub : data::Banco_Modelos {
    Mundo_Hub() {
        static const auto asset = data::carregar_tabelas_base();
        data::copiar_tabelas(*asset, db);
        converter();
    }
};

// `semente` draws the fixtures, the cup's bracket and the groups.
inline void montar_hub(const data::Modo_Jogo& m, uint64_t semente = 7) {
    static Mundo_Hub mundo;
    auto listas = builders::Selects(mundo);
    engine::Random rng(semente);
    if (&m == &data::Modo_Campeonato())
        builders::Colocar_Campeonato(std::move(*builders::NovoCampeonato(listas, kClubeHub, rng)));
    if (&m == &data::Modo_Copa())
        builders::Colocar_Copa(std::move(*builders::NovaCopa(listas, mundo.paises, 1, kClubeHub, rng)));
    if (&m == &data::Modo_FaseGrupos())
        builders::Colocar_FaseGrupos(std::move(*builders::NovaFaseGrupos(listas.listClubes, kClubeHub, rng)));
    if (&m == &data::Modo_Temporada()) {
        ASSERT_TRUE(builders::NovaTemporada(listas, mundo.paises, kClubeHub, rng));
    }
}

struct Caso_Hub {
    const data::Modo_Jogo* modo;
    bool retrato;
};

// Every hub in both orientations, and the test name of a case.
inline auto Todos_Os_Hubs() {
    return ::testing::Values(Caso_Hub{&data::Modo_Copa(), true}, Caso_Hub{&data::Modo_Campeonato(), true},
                             Caso_Hub{&data::Modo_FaseGrupos(), true}, Caso_Hub{&data::Modo_Temporada(), true},
                             Caso_Hub{&data::Modo_Copa(), false}, Caso_Hub{&data::Modo_Campeonato(), false},
                             Caso_Hub{&data::Modo_FaseGrupos(), false}, Caso_Hub{&data::Modo_Temporada(), false});
}
inline std::string Nome_Caso_Hub(const ::testing::TestParamInfo<Caso_Hub>& i) {
    return std::string(i.param.modo->menu) + (i.param.retrato ? "_Retrato" : "_Paisagem");
}

// A hub opened through the driver in one orientation, pressed by path within its copy.
class Hub_Test : public ::testing::TestWithParam<Caso_Hub> {
protected:
    const data::Modo_Jogo& m() const { return *GetParam().modo; }
    bool r() const { return GetParam().retrato; }
    std::string c(const std::string& p) const { return (r() ? "Canvas_P/" : "Canvas_L/") + p; }
    // Builds the mode's competition first unless told not to (a test that set it up itself).
    void abrir(bool montar = true) {
        if (montar) montar_hub(m());
        DriverOptions o;
        o.scene = std::string(m().menu);
        if (!r()) o.width = 1280, o.height = 720;
        d = std::make_unique<Driver>(o);
        d->seconds(1.5);
    }
    void press(const std::string& p, double max = 3) {
        ASSERT_TRUE(d->run_until([&] { return d->press(c(p)); }, max)) << p;
        d->frames(2);
    }
    // With PENALTI_SCREENSHOTS set, the screen as it stands into that folder.
    void foto(const std::string& nome) {
        const char* dir = std::getenv("PENALTI_SCREENSHOTS");
        if (!dir) return;
        d->seconds(1.0);
        std::filesystem::create_directories(dir);
        engine::render_screenshot(d->engine(),
                                  std::string(dir) + "/hub_" + std::to_string(m().tipo) + "_" + nome +
                                      (r() ? "_portrait" : "_landscape") + ".png");
    }
    std::unique_ptr<Driver> d;
};

}  // namespace penalti::testing
