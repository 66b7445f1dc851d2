// Two game processes with scripted players and the relay, all started here: the host
// changes league, rain and night, swaps two starters and two kickers; the guest steps
// one club on, leaves its line-up to the clock and confirms its order. Both reach the
// match and write their records, which agree field by field.
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/driver.hpp"

namespace {

pid_t lancar(const std::vector<std::string>& args, int saida = -1) {
    pid_t p = fork();
    if (p == 0) {
        if (saida >= 0) dup2(saida, 1);
        int nulo = ::open("/dev/null", O_WRONLY);
        if (nulo >= 0) dup2(nulo, 2);
        if (saida < 0 && nulo >= 0) dup2(nulo, 1);
        std::vector<char*> v;
        for (auto& a : args) v.push_back(const_cast<char*>(a.c_str()));
        v.push_back(nullptr);
        execv(v[0], v.data());
        _exit(127);
    }
    return p;
}

// Waits for the process up to `segundos` of wall time; kills it past that. Its exit status, or -1.
int esperar(pid_t p, double segundos) {
    auto fim = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    int status = 0;
    while (std::chrono::steady_clock::now() < fim) {
        if (waitpid(p, &status, WNOHANG) == p) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(p, SIGKILL);
    waitpid(p, &status, 0);
    return -1;
}

}  // namespace

TEST(BotsProcessos, TwoScriptedGamesSetUpOneMatchAndTheirRecordsAgree) {
    penalti::testing::TempDir pasta;
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    pid_t relay = lancar({PENALTI_RELAY_EXE, "--port", "0"}, tubo[1]);
    close(tubo[1]);
    FILE* linha = fdopen(tubo[0], "r");
    char buf[256] = {};
    ASSERT_TRUE(fgets(buf, sizeof buf, linha)) << "the relay printed nothing";
    std::string texto = buf;
    std::string endereco = texto.substr(texto.rfind(' ') + 1);
    endereco = endereco.substr(0, endereco.find_last_not_of("\r\n") + 1);

    auto registro = [&](const char* papel) { return (pasta.path() / (std::string(papel) + ".json")).string(); };
    auto jogo = [&](const char* papel) {
        return lancar({PENALTI_EXE, "--headless", "--data-dir", (pasta.path() / papel).string(), "--relay", endereco,
                       "--bot", papel, "--bot-seed", "1", "--record", registro(papel), "--pace", "8"});
    };
    pid_t host = jogo("host");
    // The guest starts once the host is in its room: a host slower to start would otherwise
    // find the guest's room first and the two scripts would play each other's side.
    auto log_host = pasta.path() / "host" / "penalti.log";
    bool na_sala = false;
    for (int i = 0; i < 1200 && !na_sala; ++i) {
        std::ifstream in(log_host);
        std::string l;
        while (!na_sala && std::getline(in, l)) na_sala = l.rfind("Current room: ", 0) == 0;
        if (!na_sala) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(na_sala) << "the host never reached its room";
    pid_t guest = jogo("guest");
    int rh = esperar(host, 120), rg = esperar(guest, 30);
    kill(relay, SIGTERM);
    waitpid(relay, nullptr, 0);
    fclose(linha);
    EXPECT_EQ(rh, 0) << "the host's game did not end by itself";
    EXPECT_EQ(rg, 0) << "the guest's game did not end by itself";

    auto ler = [](const std::string& f) {
        std::ifstream in(f);
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    };
    auto h = ler(registro("host")), g = ler(registro("guest"));
    ASSERT_TRUE(h.is_object()) << "no host record";
    ASSERT_TRUE(g.is_object()) << "no guest record";
    // The first to press play makes the room; on a slow machine that may be either game.
    EXPECT_NE(h["papel"], g["papel"]) << "both games, or neither, were the host";
    EXPECT_EQ(h["fim"], "Multiplayer_Gameplay");
    for (auto& [campo, valor] : h.items()) {
        if (campo != "papel") EXPECT_EQ(valor, g[campo]) << campo << " differs between the phones";
    }
    EXPECT_NE(h["mandante"], h["visitante"]);
    EXPECT_EQ(h["clima"], 1) << "the host's rain";
    EXPECT_EQ(h["horario"], 1) << "the host's night";
    for (const char* lista : {"escalaMdt", "escalaVis", "formacaoMdt", "formacaoVis", "ordemMdt", "ordemVis"})
        EXPECT_EQ(h[lista].size(), 11u) << lista;
}
