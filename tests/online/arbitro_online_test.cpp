// The host's referee of an online shoot-out: the toss and the choice (once, from the
// phone allowed, with defaults past their limits), who may kick and dive in a turn and
// when, the numbers a kick may carry, the kick made for a kicker that never kicks, the
// knockout rule, the kickers' rota and the one win when the other phone leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "online/partida/arbitro_online.hpp"

using namespace online;
using engine::net::Role;

namespace {

data::Lista<data::Jogador> lado(int base) {
    data::Lista<data::Jogador> l;
    for (int i = 0; i < 11; ++i) {
        auto j = std::make_shared<data::Jogador>();
        j->jogador_id = base + i;
        j->num_camisa = i + 1;
        j->forca_c = 5;
        l.push_back(j);
    }
    return l;
}

std::vector<int> ordem() { return {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}; }

// A referee whose toss the host won and chose to kick: the home side kicks first.
Arbitro_Online em_jogo() {
    Arbitro_Online a(lado(100), ordem(), lado(200), ordem());
    EXPECT_EQ(a.EscolherCor(1, Role::Host), "");
    EXPECT_EQ(a.Sortear(1), "");
    EXPECT_EQ(a.EscolherBatida(true, Role::Host), "");
    return a;
}

Chute_Online chute(float forca = 10) { return {forca, match::base_alvo, 0}; }

// Plays the turn's kick from the right phone and gives the ball's result.
bool cobrar(Arbitro_Online& a, int resultado) {
    a.Avancar(6);
    EXPECT_EQ(a.Chutar(chute(), a.Batedor()), "");
    bool fim = a.Resultado(resultado);
    if (!fim) { EXPECT_EQ(a.NovoTurno(), ""); }
    return fim;
}

}  // namespace

TEST(ArbitroOnline, TheTossIsChosenOnceByThePhoneAllowedWithDefaults) {
    Arbitro_Online a(lado(100), ordem(), lado(200), ordem());
    EXPECT_NE(a.EscolherCor(1, Role::Guest), "") << "the guest chose the coin";
    EXPECT_NE(a.EscolherCor(2, Role::Host), "") << "a colour that is neither";
    EXPECT_NE(a.Sortear(0), "") << "a coin before the colour";
    EXPECT_EQ(a.EscolherCor(1, Role::Host), "");
    EXPECT_NE(a.EscolherCor(0, Role::Host), "") << "the colour chosen twice";
    EXPECT_EQ(a.Sortear(0), "");
    EXPECT_FALSE(a.hostVenceu());
    EXPECT_NE(a.Sortear(1), "") << "a second coin";
    EXPECT_NE(a.EscolherBatida(true, Role::Host), "") << "the loser chose";
    EXPECT_EQ(a.EscolherBatida(false, Role::Guest), "") << "the winner's choice";
    EXPECT_NE(a.EscolherBatida(true, Role::Guest), "") << "the choice made twice";
    EXPECT_TRUE(a.casaBatendo()) << "the guest chose to keep goal: the home side kicks";
    EXPECT_EQ(a.etapa(), Etapa_Partida::Turno);

    // Nobody chooses: colour 0 after its limit, and the winner kicks first after its own.
    Arbitro_Online b(lado(100), ordem(), lado(200), ordem());
    b.Avancar(14.9);
    EXPECT_EQ(b.etapa(), Etapa_Partida::Moeda);
    b.Avancar(0.2);
    EXPECT_EQ(b.cor(), 0);
    ASSERT_EQ(b.Sortear(1), "");
    b.Avancar(15);
    EXPECT_EQ(b.etapa(), Etapa_Partida::Turno);
    EXPECT_FALSE(b.casaBatendo()) << "the guest won and, left to the clock, kicks first";
}

TEST(ArbitroOnline, AKickOnceFromTheKickersPhoneAfterTheWhistleADiveOnceUntilTheKick) {
    auto a = em_jogo();
    ASSERT_EQ(a.Batedor(), Role::Host);
    EXPECT_EQ(a.maxPower(), 16) << "strength 5";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NE(a.Chutar(chute(), Role::Host), "") << "a kick before the whistle";
    EXPECT_EQ(a.Luva(6, Role::Guest), "") << "the glove moves before the whistle";
    a.Avancar(6);
    struct Caso {
        const char* what;
        Chute_Online c;
        Role quem;
    } recusados[] = {
        {"the keeper's phone kicks", chute(), Role::Guest},
        {"power above the ceiling", chute(17), Role::Host},
        {"negative power", chute(-1), Role::Host},
        {"power not a number", chute(nan), Role::Host},
        {"an aim over the goal's reach", {10, {49.9f, 9, 0}, 0}, Role::Host},
        {"an aim wide of it", {10, {49.9f, 2, -9}, 0}, Role::Host},
        {"an aim not a point", {10, {49.9f, nan, 0}, 0}, Role::Host},
        {"spin 4", {10, match::base_alvo, 4}, Role::Host},
        {"spin -1", {10, match::base_alvo, -1}, Role::Host},
    };
    for (auto& c : recusados) EXPECT_NE(a.Chutar(c.c, c.quem), "") << c.what;
    EXPECT_FALSE(a.chute());
    EXPECT_NE(a.Mergulhar(3, Role::Host), "") << "the kicker's phone dived";
    EXPECT_NE(a.Mergulhar(9, Role::Guest), "") << "a zone past 8";
    EXPECT_NE(a.Mergulhar(-1, Role::Guest), "") << "a negative zone";
    EXPECT_EQ(a.Mergulhar(2, Role::Guest), "");
    EXPECT_NE(a.Mergulhar(5, Role::Guest), "") << "a second dive";
    EXPECT_EQ(a.zonaMergulho(), 2);
    EXPECT_EQ(a.Chutar({16, {49.9f, 6, 8}, 3}, Role::Host), "") << "the edges are kicks";
    EXPECT_NE(a.Chutar(chute(), Role::Host), "") << "a second kick";
    EXPECT_TRUE(a.Resultado(3) == false);
    EXPECT_FALSE(a.Resultado(1)) << "a second result for one kick";
    EXPECT_EQ(a.placar().placarCasa, 0);

    // The next turn the roles turn round; a keeper who never dives keeps the last glove zone.
    ASSERT_EQ(a.NovoTurno(), "");
    EXPECT_EQ(a.Batedor(), Role::Guest);
    EXPECT_EQ(a.zonaMergulho(), 0);
    a.Avancar(6);
    EXPECT_EQ(a.Luva(7, Role::Host), "");
    EXPECT_EQ(a.Chutar(chute(), Role::Guest), "");
    EXPECT_NE(a.Mergulhar(1, Role::Host), "") << "a dive after the kick";
    EXPECT_NE(a.Luva(1, Role::Host), "") << "the glove moved after the kick";
    EXPECT_EQ(a.zonaMergulho(), 7);
}

TEST(ArbitroOnline, AKickerWhoNeverKicksIsKickedForWhenTheClockRunsOut) {
    auto a = em_jogo();
    a.Avancar(29.9);
    EXPECT_FALSE(a.chute());
    a.Avancar(0.2);
    ASSERT_TRUE(a.chute());
    EXPECT_TRUE(a.chuteForcado());
    EXPECT_EQ(a.chute()->forca, 15.f) << "the slider's start for a ceiling of 16";
    EXPECT_EQ(a.chute()->alvo, match::base_alvo);
    EXPECT_EQ(a.chute()->efeito, 0);
    EXPECT_NE(a.Chutar(chute(), Role::Host), "") << "a kick after the one made for the kicker";
    EXPECT_FALSE(a.Resultado(2));
}

TEST(ArbitroOnline, TheKnockoutRuleEndsTheMatchAndTheKickersGoRound) {
    {
        // Home 3 of 3, away 0 of 3: over after the away side's third kick.
        auto a = em_jogo();
        bool fim = false;
        for (int k = 0; k < 6 && !fim; ++k) fim = cobrar(a, k % 2 == 0 ? 1 : 3);
        EXPECT_TRUE(fim);
        EXPECT_EQ(a.turnos(), 6);
        EXPECT_EQ(a.placar().placarCasa, 3);
        EXPECT_EQ(a.etapa(), Etapa_Partida::Decidida);
        EXPECT_NE(a.NovoTurno(), "") << "a turn after the end";
    }
    {
        // Level after five each, then sudden death until a pair differs; the twelfth kicker is the first again.
        auto a = em_jogo();
        std::vector<int> camisas;
        bool fim = false;
        int k = 0;
        for (; k < 40 && !fim; ++k) {
            if (a.casaBatendo()) camisas.push_back(a.jogC()->num_camisa);
            // Every kick scores until the home side's thirteenth, which is saved.
            fim = cobrar(a, a.casaBatendo() && camisas.size() == 13 ? 3 : 1);
        }
        EXPECT_TRUE(fim);
        EXPECT_TRUE(a.placar().alternadas);
        EXPECT_EQ(a.placar().placarCasa + 1, a.placar().placarFora);
        ASSERT_GE(camisas.size(), 12u);
        EXPECT_EQ(camisas[0], 11);
        EXPECT_EQ(camisas[10], 1);
        EXPECT_EQ(camisas[11], 11) << "the order starts again after eleven";
    }
}

TEST(ArbitroOnline, TheOtherPhoneLeavingCreditsOneWinOnlyOncePlayHasBegun) {
    Arbitro_Online antes(lado(100), ordem(), lado(200), ordem());
    EXPECT_FALSE(antes.AdversarioSaiu()) << "a win before play began";
    auto a = em_jogo();
    EXPECT_TRUE(a.AdversarioSaiu());
    EXPECT_FALSE(a.AdversarioSaiu()) << "a second win";
    EXPECT_TRUE(a.vitoriaCreditada());
    EXPECT_NE(a.NovoTurno(), "") << "a turn after the other phone left";
    auto b = em_jogo();
    for (int k = 0; k < 6; ++k) cobrar(b, k % 2 == 0 ? 1 : 3);
    EXPECT_FALSE(b.AdversarioSaiu()) << "a win for a match already decided";
}
