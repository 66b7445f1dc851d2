// The stored joystick speed: a missing, zero, negative or non-finite value means 20, in the
// controls practice and in the match alike (both read it through Controles_Guardados).
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "shell/controles/manager_testes_controles.hpp"
#include "support/driver.hpp"

namespace {

TEST(VelocidadeJoystick, AValueWithoutMeaningFallsBackToTwenty) {
    struct Caso {
        bool guardada;
        float valor;
        float esperada;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    penalti::testing::Driver d(penalti::testing::engine_only());
    for (auto c : {Caso{false, 0, 20}, Caso{true, 0, 20}, Caso{true, -3, 20}, Caso{true, nan, 20}, Caso{true, inf, 20},
                   Caso{true, 7.5f, 7.5f}}) {
        auto& s = d.engine().settings();
        s.set_int("JoystickType", 1);
        if (c.guardada) s.set_float("JoystickSpeed", c.valor);
        else s.delete_key("JoystickSpeed");
        const auto g = shell::Controles_Guardados::ler();
        EXPECT_EQ(g.tipo, 1);
        EXPECT_EQ(g.velocidade, c.esperada) << (c.guardada ? std::to_string(c.valor) : "missing");
    }
}

}  // namespace
