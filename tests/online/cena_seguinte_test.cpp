// The host moves online play on by scene name: each step names the next, every name is a
// registered scene, and the match and scenes outside online play have no next step.
#include "online/comum/cena_seguinte.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "support/driver.hpp"

namespace {

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

TEST(CenaSeguinte, EachOnlineStepNamesTheNextRegisteredScene) {
    const struct {
        const char *atual, *seguinte;
    } casos[] = {
        {"Multiplayer_Lobby", "Multiplayer_Selecao"},
        {"Multiplayer_Selecao", "Multiplayer_Escalacao"},
        {"Multiplayer_Escalacao", "Multiplayer_Ordem"},
        {"Multiplayer_Ordem", "Multiplayer_Gameplay"},
        {"Multiplayer_Gameplay", ""},
        {"Amistoso_Ordem", ""},
        {"Main_Menu", ""},
        {"", ""},
    };
    DriverOptions o;
    o.scene = "Main_Menu";
    Driver d(o);
    for (const auto& c : casos) {
        EXPECT_EQ(online::Cena_Seguinte(c.atual), c.seguinte) << c.atual;
        if (*c.seguinte) {
            EXPECT_GE(engine::scenes().index_of(c.seguinte), 0) << c.seguinte;
        }
    }
}

}  // namespace
