// Two game processes with scripted players and the relay, all started here, play a
// whole online match. In the set-up the host changes league, rain and night, swaps two
// starters and two kickers; the guest steps one club on, leaves its line-up to the
// clock and confirms its order. In the match each phone kicks, keeps goal by hand on
// some turns and leaves the automatic keeper on others, and on one turn neither phone
// touches anything. Each writes what it saw; the two records agree field by field, the
// score is the knockout rule's over the kicks recorded, one win is credited, and both
// phones end in the lobby.
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "data/db_load_original.hpp"
#include "match/partida_padrao.hpp"
#include "match/regras/regras_disputa.hpp"
#include "online/bot/bot_online.hpp"
#include "preparation/ordem_modelo.hpp"
#include "support/driver.hpp"
#include "support/processos.hpp"

namespace {

using nlohmann::json;

using penalti::testing::esperar;
using penalti::testing::lancar;
json ler(const std::filesystem::path& f) { return penalti::testing::ler_json(f); }

// The lines of a game's log worth reading when the run went wrong.
std::string linhas_do_log(const std::filesystem::path& f) {
    std::ifstream in(f);
    std::string l, s;
    while (std::getline(in, l))
        if (l.find("Bot:") != std::string::npos || l.find("refused") != std::string::npos ||
            l.find("dropped") != std::string::npos || l.find("warning") != std::string::npos ||
            l.find("rror") != std::string::npos)
            s += "  " + l + "\n";
    return s;
}

std::vector<int> ids(const data::Lista<data::Jogador>& js) {
    std::vector<int> v;
    for (auto& j : js) v.push_back(j ? j->jogador_id : 0);
    return v;
}

}  // namespace

TEST(BotsProcessos, TwoScriptedGamesPlayAWholeMatchAndTheirRecordsAgree) {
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

    auto registro = [&](const char* papel) { return pasta.path() / (std::string(papel) + ".json"); };
    auto log_de = [&](const char* papel) { return pasta.path() / papel / "penalti.log"; };
    // Eight game seconds to the wall's second: a whole match in about a minute, with room for a
    // loaded machine (the scripts wait in game time, the relay's clock is the wall's; at twelve a
    // keeper's call on a busy machine could reach the host after the strike).
    auto jogo = [&](const char* papel) {
        return lancar({PENALTI_EXE, "--headless", "--data-dir", (pasta.path() / papel).string(), "--relay", endereco,
                       "--bot", papel, "--bot-seed", "1", "--record", registro(papel).string(), "--pace", "8",
                       "--seconds", "3000"});
    };
    pid_t host = jogo("host");
    // The guest starts once the host is in its room: a host slower to start would otherwise
    // find the guest's room first and the two scripts would play each other's side.
    bool na_sala = false;
    for (int i = 0; i < 1200 && !na_sala; ++i) {
        std::ifstream in(log_de("host"));
        std::string l;
        while (!na_sala && std::getline(in, l)) na_sala = l.rfind("Current room: ", 0) == 0;
        if (!na_sala) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(na_sala) << "the host never reached its room";
    pid_t guest = jogo("guest");
    int rh = esperar(host, 300), rg = esperar(guest, 60);
    kill(relay, SIGTERM);
    waitpid(relay, nullptr, 0);
    fclose(linha);
    EXPECT_EQ(rh, 0) << "the host's game did not end by itself";
    EXPECT_EQ(rg, 0) << "the guest's game did not end by itself";

    auto h = ler(registro("host")), g = ler(registro("guest"));
    SCOPED_TRACE("host's log:\n" + linhas_do_log(log_de("host")) + "guest's log:\n" + linhas_do_log(log_de("guest")));
    ASSERT_TRUE(h.is_object()) << "no host record";
    ASSERT_TRUE(g.is_object()) << "no guest record";
    EXPECT_EQ(h["papel"], "host");
    EXPECT_EQ(g["papel"], "guest");

    // What each phone saw, field by field; only the role and this phone's own wins differ.
    const std::set<std::string> proprios{"papel", "vitoriasCreditadas", "vitoriasServico"};
    for (auto& [campo, valor] : h.items()) {
        if (!proprios.count(campo)) {
            EXPECT_EQ(valor, g[campo]) << campo << " differs between the phones";
        }
    }
    for (auto& [campo, valor] : g.items()) {
        if (!proprios.count(campo)) {
            EXPECT_TRUE(h.contains(campo)) << campo << " only on the guest";
        }
    }
    // Honest phones: neither refused a call of the other's (every press came in its phase).
    for (const char* papel : {"host", "guest"}) {
        std::ifstream in(log_de(papel));
        std::string l;
        while (std::getline(in, l))
            if (l.find("refused") != std::string::npos || l.find("dropped") != std::string::npos)
                ADD_FAILURE() << papel << ": " << l;
    }
    for (auto* r : {&h, &g}) {
        EXPECT_EQ((*r)["fim"], "Multiplayer_Lobby") << (*r)["papel"] << " did not end in the lobby";
        EXPECT_EQ((*r)["painelFim"], true) << (*r)["papel"] << " never saw the end panel";
    }

    // The set-up: the host's rain and night; its two starters and two kickers swapped; the
    // guest's stored line-up (left to the clock) and the computer's order (confirmed as shown).
    EXPECT_NE(h["mandante"], h["visitante"]);
    EXPECT_EQ(h["clima"], 1) << "the host's rain";
    EXPECT_EQ(h["horario"], 1) << "the host's night";
    for (const char* lista : {"escalaMdt", "escalaVis", "formacaoMdt", "formacaoVis", "ordemMdt", "ordemVis"})
        ASSERT_EQ(h[lista].size(), 11u) << lista;
    penalti::testing::DriverOptions o;
    o.scene = "Multiplayer_Lobby";
    penalti::testing::Driver d(o);
    d.frames(2);
    auto* db = data::DB_Load_Original::instance();
    ASSERT_TRUE(db);
    auto clube = [&](int id) -> std::shared_ptr<data::Clube_Copa> {
        for (auto& c : db->clubes)
            if (c && c->clube_ID == id) return c;
        return nullptr;
    };
    auto mdt = clube(h["mandante"]), vis = clube(h["visitante"]);
    ASSERT_TRUE(mdt && vis);
    auto titMdt = match::Titulares_Do_Clube(*mdt), titVis = match::Titulares_Do_Clube(*vis);
    auto trocadosMdt = titMdt;
    std::swap(trocadosMdt[1], trocadosMdt[2]);
    EXPECT_EQ(h["escalaMdt"].get<std::vector<int>>(), ids(trocadosMdt)) << "the host's swap of two starters";
    // The order screen's rows as it opens, and the host's two presses and swap on them.
    preparation::Modelo_Ordem ordemMdt(trocadosMdt, h["formacaoMdt"].get<std::vector<std::string>>());
    ordemMdt.Clicar(0);
    ordemMdt.Clicar(1);
    ASSERT_TRUE(ordemMdt.Substituicao());
    EXPECT_EQ(h["ordemMdt"].get<std::vector<int>>(), ordemMdt.OrdemUsuario()) << "the host's swap of two kickers";
    EXPECT_EQ(h["escalaVis"].get<std::vector<int>>(), ids(titVis)) << "the guest's line-up left to the clock";
    preparation::Modelo_Ordem ordemVis(titVis, h["formacaoVis"].get<std::vector<std::string>>());
    EXPECT_EQ(h["ordemVis"].get<std::vector<int>>(), ordemVis.OrdemUsuario()) << "the guest's order as shown";

    // The match: the toss, then every kick from the orders, scored by the shared knockout rule.
    const json& p = h["partida"];
    ASSERT_TRUE(p.is_object()) << "no match in the record";
    const json& s = p["sorteio"];
    EXPECT_TRUE(s["cor"] == 0 || s["cor"] == 1);
    EXPECT_EQ(s["hostVenceu"], s["cor"] == s["moeda"]) << "the toss winner is not the colour's owner";
    std::map<int, int> camisa;  // player id -> shirt
    for (auto* t : {&titMdt, &titVis})
        for (auto& j : *t) camisa[j->jogador_id] = j->num_camisa;
    const json& kicks = p["cobrancas"];
    ASSERT_GE(kicks.size(), 6u) << "a knockout shoot-out has at least three kicks a side";
    match::Placar_Disputa placar;
    int chutes[2] = {0, 0}, mao = 0, automatico = 0;
    bool casa = s["casaComeca"].get<bool>();
    for (size_t i = 0; i < kicks.size(); ++i) {
        const json& k = kicks[i];
        SCOPED_TRACE("kick " + std::to_string(i + 1));
        ASSERT_FALSE(placar.fimJogo) << "a kick after the shoot-out was decided";
        EXPECT_EQ(k["indice"], i);
        EXPECT_EQ(k["casa"], casa) << "the sides do not take turns";
        const json& ordem = casa ? h["ordemMdt"] : h["ordemVis"];
        int& n = chutes[casa ? 0 : 1];
        EXPECT_EQ(k["camisa"], ordem[size_t(n % 11)]) << "the kicker is not the order's";
        EXPECT_EQ(camisa[k["batedor"].get<int>()], k["camisa"].get<int>());
        EXPECT_EQ(k["goleiro"], (casa ? h["escalaVis"] : h["escalaMdt"])[0])
            << "the keeper is not the other side's first";
        ASSERT_TRUE(k["gol"] == 0 || k["gol"] == 1) << "a kick without a result";
        int zona = k["zona"];
        EXPECT_TRUE(zona >= -1 && zona <= 8);
        if (int(i) == online::chute_sem_entrada) {
            // Nobody touched anything: the clock kicked, the automatic keeper dived where
            // the untouched glove stood.
            EXPECT_EQ(k["relogio"], true) << "the silent kicker was not kicked for by the clock";
            EXPECT_EQ(k["automatico"], true);
            EXPECT_EQ(zona, 0);
        } else if (zona >= 0) {
            ++(k["automatico"].get<bool>() ? automatico : mao);
        }
        match::Iniciar_Chute(placar, casa);
        match::Registrar_Resultado(placar, casa, k["gol"] == 1 ? 1 : 0);
        match::Aplicar_Regra(match::Regra_Disputa::MataMata, placar);
        ++n;
        casa = !casa;
    }
    EXPECT_TRUE(placar.fimJogo) << "the match ended undecided by the knockout rule";
    EXPECT_EQ(p["decidida"], true);
    EXPECT_EQ(p["placar"]["casa"], placar.placarCasa);
    EXPECT_EQ(p["placar"]["fora"], placar.placarFora);
    bool casaVenceu = placar.placarCasa > placar.placarFora;
    EXPECT_EQ(p["vencedor"], casaVenceu ? h["mandante"] : h["visitante"]);
    EXPECT_GE(mao, 1) << "no dive by hand";
    EXPECT_GE(automatico, 1) << "no automatic dive on a turn with input";

    // One win, on the winner's phone, at the games service as on the match screen.
    const json& vencedor = casaVenceu ? h : g;
    const json& perdedor = casaVenceu ? g : h;
    EXPECT_EQ(vencedor["vitoriasCreditadas"], 1);
    EXPECT_EQ(perdedor["vitoriasCreditadas"], 0);
    EXPECT_EQ(vencedor["vitoriasServico"], 1);
    EXPECT_EQ(perdedor["vitoriasServico"], 0);
}
