// Two relay processes, as on two machines, sharing one Redis directory, and two
// online matches of scripted games at once. Match X: its host starts on relay B,
// its guest on relay A, and they meet through the directory on B. Match Y: both
// phones on relay A. Relay A is killed once Y is under way: Y's phones are told
// and go back to the lobby; X, whose room lives on B, plays to its end panel.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "support/driver.hpp"
#include "support/processos.hpp"
#include "support/redis_servidor.hpp"

namespace {

using namespace penalti::testing;

TEST(FrotaProcessos, AMatchAcrossTwoRelaysFinishesWhileTheOtherRelayDies) {
    RedisServidor redis;
    if (!redis.ok()) GTEST_SKIP() << redis.why();
    TempDir pasta;
    auto relay = [&] {
        return std::make_unique<Relay_Processo>(std::vector<std::string>{PENALTI_RELAY_EXE, "--port", "0", "--workers",
                                                                         "2", "--directory", redis.address()});
    };
    auto a = relay(), b = relay();
    ASSERT_FALSE(a->endereco.empty()) << "relay A printed no address";
    ASSERT_FALSE(b->endereco.empty()) << "relay B printed no address";

    auto log_de = [&](const std::string& quem) { return pasta.path() / quem / "penalti.log"; };
    auto registro = [&](const std::string& quem) { return pasta.path() / (quem + ".json"); };
    // Eight game seconds to the wall's second: six processes share the machine here.
    auto jogo = [&](const std::string& quem, const char* papel, const std::string& endereco) {
        return lancar({PENALTI_EXE, "--headless", "--data-dir", (pasta.path() / quem).string(), "--relay", endereco,
                       "--bot", papel, "--bot-seed", "3", "--record", registro(quem).string(), "--pace", "8",
                       "--seconds", "3000"});
    };
    // Each guest starts once its host waits in its room, so the pairs are the ones meant.
    pid_t xh = jogo("x_host", "host", b->endereco);
    ASSERT_TRUE(esperar_linha(log_de("x_host"), "Current room: ", 120)) << "X's host never reached its room";
    pid_t xg = jogo("x_guest", "guest", a->endereco);
    ASSERT_TRUE(esperar_linha(log_de("x_guest"), "Current room: ", 120)) << "X's guest never reached the room";
    pid_t yh = jogo("y_host", "host", a->endereco);
    ASSERT_TRUE(esperar_linha(log_de("y_host"), "Current room: ", 120)) << "Y's host never reached its room";
    pid_t yg = jogo("y_guest", "guest", a->endereco);

    // Y under way: its first kick taken. Then relay A goes without a word.
    EXPECT_TRUE(esperar_linha(log_de("y_host"), "Bot: kick 2", 300)) << "match Y never got to its second kick";
    a->parar(SIGKILL);

    int rxh = esperar(xh, 420), rxg = esperar(xg, 90), ryh = esperar(yh, 90), ryg = esperar(yg, 90);
    EXPECT_EQ(rxh, 0);
    EXPECT_EQ(rxg, 0);
    EXPECT_EQ(ryh, 0) << "Y's host did not end by itself after its relay died";
    EXPECT_EQ(ryg, 0) << "Y's guest did not end by itself after its relay died";

    auto x_host = ler_json(registro("x_host")), x_guest = ler_json(registro("x_guest"));
    auto y_host = ler_json(registro("y_host")), y_guest = ler_json(registro("y_guest"));
    ASSERT_TRUE(x_host.is_object() && x_guest.is_object()) << "no record of match X";
    ASSERT_TRUE(y_host.is_object() && y_guest.is_object()) << "no record of match Y";
    // X: a whole match, seen alike on both phones, though they started on different relays.
    for (auto* r : {&x_host, &x_guest}) {
        EXPECT_EQ((*r)["fim"], "Multiplayer_Lobby");
        EXPECT_EQ((*r)["painelFim"], true) << (*r)["papel"] << " of X never saw the end panel";
    }
    EXPECT_EQ(x_host["papel"], "host");
    EXPECT_EQ(x_guest["papel"], "guest");
    EXPECT_EQ(x_host["partida"], x_guest["partida"]) << "the two phones of X saw different matches";
    // Y: stopped by its relay's death, both phones back in the lobby, no end panel.
    for (auto* r : {&y_host, &y_guest}) {
        EXPECT_EQ((*r)["fim"], "Multiplayer_Lobby");
        EXPECT_NE((*r)["painelFim"], true) << (*r)["papel"] << " of Y saw an end panel of a match that never ended";
    }
}

}  // namespace
