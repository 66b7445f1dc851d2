// The host's referee of an online shoot-out: the toss and the choice (once, from the
// phone allowed, with defaults past their limits), who may kick and dive in a turn and
// when, the numbers a kick may carry, the kick made for a kicker that never kicks, the
// knockout rule, the kickers' rota and the one win when the other phone leaves.
#include "online/partida/arbitro_online.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "online/partida/compromisso_chute.hpp"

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

const std::string sal = "00112233445566778899aabbccddeeff";

// The kicker's phone commits to `c` at the press and reveals it at the strike.
std::string chutar(Arbitro_Online& a, const Chute_Online& c, Role quem) {
    if (auto why = a.Comprometer(Compromisso_Chute(c, sal), quem); !why.empty()) return why;
    a.Preparar();
    if (auto why = a.Bater(); !why.empty()) return why;
    return a.Revelar(c, sal, quem);
}

// Plays the turn's kick from the right phone and gives the ball's result.
bool cobrar(Arbitro_Online& a, int resultado) {
    a.Avancar(6);
    EXPECT_EQ(chutar(a, chute(), a.Batedor()), "");
    bool fim = a.Resultado(resultado);
    if (!fim) {
        EXPECT_EQ(a.NovoTurno(), "");
    }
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

TEST(ArbitroOnline, AKickIsCommittedOnceAfterTheWhistleAndRevealedAtTheStrikeAsCommitted) {
    auto a = em_jogo();
    ASSERT_EQ(a.Batedor(), Role::Host);
    EXPECT_EQ(a.maxPower(), 16) << "strength 5";
    const std::string h = Compromisso_Chute(chute(), sal);
    EXPECT_NE(a.Comprometer(h, Role::Host), "") << "a kick before the whistle";
    a.Avancar(6);
    EXPECT_NE(a.Comprometer(h, Role::Guest), "") << "the keeper's phone kicked";
    EXPECT_NE(a.Comprometer("abc", Role::Host), "") << "a commitment too short";
    EXPECT_NE(a.Comprometer(std::string(64, 'G'), Role::Host), "") << "a commitment not in hex";
    EXPECT_NE(a.Bater(), "") << "a strike with no kick fixed";
    EXPECT_FALSE(a.comprometido());
    ASSERT_EQ(a.Comprometer(h, Role::Host), "");
    EXPECT_NE(a.Comprometer(Compromisso_Chute(chute(12), sal), Role::Host), "") << "a second kick";
    EXPECT_NE(a.Revelar(chute(), sal, Role::Host), "") << "revealed before the strike";
    ASSERT_EQ(a.Bater(), "");
    EXPECT_NE(a.Bater(), "") << "a second strike";
    EXPECT_NE(a.Revelar(chute(), sal, Role::Guest), "") << "revealed by the keeper's phone";
    EXPECT_FALSE(a.chute());
    EXPECT_EQ(a.Revelar(chute(), sal, Role::Host), "");
    ASSERT_TRUE(a.chute());
    EXPECT_EQ(a.chute()->forca, 10.f);
    EXPECT_NE(a.Revelar(chute(), sal, Role::Host), "") << "revealed twice";
    EXPECT_FALSE(a.Resultado(3));
    EXPECT_FALSE(a.Resultado(1)) << "a second result for one kick";
    EXPECT_EQ(a.placar().placarCasa, 0);

    // A reveal that is not the kick committed, or numbers no kick may carry, is refused
    // and is not tried again: the kick is lost, and the ball still gets its result.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::string outro_sal = "ffeeddccbbaa99887766554433221100";
    struct Caso {
        const char* what;
        Chute_Online comprometido, revelado;
        std::string sal_revelado;
    } falsos[] = {
        {"another power", chute(), chute(11), sal},
        {"another aim", chute(), {10, {49.9f, 1, 5}, 0}, sal},
        {"another spin", chute(), {10, match::base_alvo, 2}, sal},
        {"another salt", chute(), chute(), outro_sal},
        {"a salt cut short", chute(), chute(), "0011"},
        {"power above the ceiling", chute(17), chute(17), sal},
        {"negative power", chute(-1), chute(-1), sal},
        {"power not a number", chute(nan), chute(nan), sal},
        {"an aim over the goal's reach", {10, {49.9f, 9, 0}, 0}, {10, {49.9f, 9, 0}, 0}, sal},
        {"an aim wide of it", {10, {49.9f, 2, -9}, 0}, {10, {49.9f, 2, -9}, 0}, sal},
        {"spin 4", {10, match::base_alvo, 4}, {10, match::base_alvo, 4}, sal},
    };
    for (auto& c : falsos) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(a.NovoTurno(), "");
        a.Avancar(6);
        ASSERT_EQ(a.Comprometer(Compromisso_Chute(c.comprometido, sal), a.Batedor()), "");
        ASSERT_EQ(a.Bater(), "");
        EXPECT_NE(a.Revelar(c.revelado, c.sal_revelado, a.Batedor()), "");
        EXPECT_NE(a.Revelar(c.comprometido, sal, a.Batedor()), "") << "a second try after a false reveal";
        EXPECT_FALSE(a.chute());
        EXPECT_FALSE(a.Resultado(2));
    }
}

TEST(ArbitroOnline, TheKeepersChoiceComesOnceTheKickIsFixedAndNeverAfterTheStrike) {
    auto a = em_jogo();
    a.Avancar(6);
    ASSERT_EQ(a.Defensor(), Role::Guest);
    EXPECT_NE(a.Defender(2, true, Role::Guest), "") << "a dive by hand before the kick is fixed";
    EXPECT_NE(a.Defender(2, false, Role::Guest), "") << "the automatic keeper's zone before the kick is fixed";
    ASSERT_EQ(a.Comprometer(Compromisso_Chute(chute(), sal), Role::Host), "");
    // In the run-up, before the prepare event: a dive by hand, never the automatic zone.
    EXPECT_NE(a.Defender(2, false, Role::Guest), "") << "the automatic keeper's zone before the prepare event";
    EXPECT_NE(a.Defender(3, true, Role::Host), "") << "the kicker's phone dived";
    EXPECT_NE(a.Defender(9, true, Role::Guest), "") << "a zone past 8";
    EXPECT_NE(a.Defender(-1, true, Role::Guest), "") << "a negative zone";
    EXPECT_FALSE(a.mergulhou());
    EXPECT_EQ(a.Defender(2, true, Role::Guest), "");
    EXPECT_NE(a.Defender(5, true, Role::Guest), "") << "a second dive";
    EXPECT_EQ(a.zonaMergulho(), 2);
    EXPECT_TRUE(a.mergulhoMao());

    // The next turn the roles turn round; the automatic keeper answers from the prepare
    // event, and nothing counts after the strike.
    ASSERT_EQ(a.Bater(), "");
    ASSERT_EQ(a.Revelar(chute(), sal, Role::Host), "");
    a.Resultado(3);
    ASSERT_EQ(a.NovoTurno(), "");
    EXPECT_EQ(a.Batedor(), Role::Guest);
    EXPECT_EQ(a.zonaMergulho(), -1) << "a keeper who has not dived";
    a.Avancar(6);
    ASSERT_EQ(a.Comprometer(Compromisso_Chute(chute(), sal), Role::Guest), "");
    a.Preparar();
    EXPECT_EQ(a.Defender(7, false, Role::Host), "");
    EXPECT_FALSE(a.mergulhoMao());
    EXPECT_FALSE(a.Resultado(1)) << "a result before the strike";
    EXPECT_NE(a.NovoTurno(), "") << "a turn over before its kick was struck";
}

TEST(ArbitroOnline, NothingOfTheKeeperCountsAfterTheStrike) {
    auto a = em_jogo();
    a.Avancar(6);
    ASSERT_EQ(a.Comprometer(Compromisso_Chute(chute(), sal), Role::Host), "");
    a.Preparar();
    ASSERT_EQ(a.Bater(), "");
    EXPECT_NE(a.Defender(1, true, Role::Guest), "") << "a dive after the strike";
    EXPECT_NE(a.Defender(1, false, Role::Guest), "") << "an automatic zone after the strike";
    EXPECT_FALSE(a.mergulhou());
    // A kick never revealed still ends with the ball's result (a miss), so the match goes on.
    EXPECT_FALSE(a.Resultado(2));
    EXPECT_EQ(a.NovoTurno(), "");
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
    EXPECT_NE(a.Comprometer(Compromisso_Chute(chute(), sal), Role::Host), "")
        << "a kick after the one made for the kicker";
    EXPECT_FALSE(a.Resultado(2)) << "a result before the strike";
    EXPECT_EQ(a.Defender(4, true, Role::Guest), "") << "the keeper may dive against the kick made for the kicker";
    ASSERT_EQ(a.Bater(), "");
    EXPECT_FALSE(a.Resultado(2));
    EXPECT_EQ(a.NovoTurno(), "");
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
