// The tutorial's script on paper: the runner, the result dispatch and the lesson presses
// played by a scripted user, each branch checked against its exact sequence of lines.
#include "online/tutorial/roteiro_tutorial.hpp"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/localization.hpp"
#include "online/tutorial/despacho_tutorial.hpp"
#include "tests/online/linhas_tutorial.hpp"

using namespace online::tutorial;
using O = Ordem_Tutorial;
using C = Controle_Tutorial;
using S = Sequencia_Tutorial;
using penalti::testing::de;
using penalti::testing::junta;

namespace {

// The script with a stand-in for the match: it keeps what is shown and authorised, and
// turns the user's kick and the computer's kick into results taken from a list.
class Tutorial_Papel {
public:
    // The callback captures this object's address, so a copy or move would leave the runner
    // writing to the old one. The members below roteiro are built after it, so an order raised
    // during its construction would reach containers that don't exist yet.
    Tutorial_Papel() : roteiro([this](const O& o) { ordem(o); }) {}

    Roteiro_Tutorial roteiro;
    Marcas_Tutorial marcas;
    bool abertoAuto = false;
    std::vector<int> linhas;                   // narration codes, in order
    std::vector<std::pair<double, O>> ordens;  // with the time they came
    std::set<C> visiveis, travados;
    bool nextVisivel = false, autorizado = false, fim = false;
    double agora = 0;

    // Every order is kept in ordens, including those the switch ignores, so a test can also check
    // orders that change nothing here. The stamp is the end of the current step of tempo, up to
    // one step after the exact moment.
    void ordem(const O& o) {
        ordens.push_back({agora, o});
        switch (o.tipo) {
            case O::Narrar: linhas.push_back(o.valor); break;
            case O::Mostra: visiveis.insert(C(o.valor)); break;
            case O::Esconde: visiveis.erase(C(o.valor)); break;
            case O::Interativo: travados.erase(C(o.valor)); break;
            case O::NaoInterativo: travados.insert(C(o.valor)); break;
            case O::NextTurn: novo_turno(); break;
            // The controls don't come back with this order: tempo brings uiAtaque and the
            // authorisation two seconds later. NextTurn schedules nothing, so after it a kick
            // waits for an Autoriza order.
            case O::NovoChute:
                // the match's own authorisation, then every attack control
                novo_turno();
                autorizacao_partida = agora + 2;
                break;
            case O::NovaDefesaAuto:
                novo_turno();
                visiveis.insert(C::uiDefesa);
                break;
            case O::TutoManual: marcas.tutoManual = true; break;
            case O::Autoriza: autorizado = true; break;
            case O::MostraFim: fim = true; break;
            default: break;
        }
    }
    // Clears what the last turn left, so that a wait on nextVisivel or autorizado can only be met
    // by the new turn. Buttons shown one by one, such as btn_DNA, stay in visiveis, because ve()
    // looks at each control alone and not at its panel.
    void novo_turno() {
        visiveis.erase(C::uiAtaque);
        visiveis.erase(C::uiDefesa);
        nextVisivel = false;
        autorizado = false;
    }

    // Runs whole steps only, so a time that is no multiple of passo is rounded up: 0.12 s takes
    // three steps of 0.05. The 1e-9 keeps rounding in the sum from adding one step too many.
    void tempo(double s, double passo = 0.05) {
        for (double t = 0; t < s - 1e-9; t += passo) {
            agora += passo;
            // Zeroing the time makes the authorisation fire once. It comes before avancar, so
            // orders raised in the same step act on the controls it has just shown.
            if (autorizacao_partida > 0 && agora >= autorizacao_partida) {
                autorizacao_partida = 0;
                autorizado = true;
                visiveis.insert(C::uiAtaque);
            }
            roteiro.avancar(passo);
        }
    }
    // Primeiro_Toque gives no sequence from the second press on, so a repeated press leaves the
    // script as it is. Visibility isn't checked here; the caller waits for the button first.
    void toque(Licao_Tutorial l) {
        if (auto s = Primeiro_Toque(marcas, l)) roteiro.iniciar(*s);
    }
    // The cancel comes before the start, or it would end the new lesson as well. A failed
    // assertion leaves only this method, and the caller goes on.
    void next() {
        ASSERT_TRUE(nextVisivel);
        roteiro.cancelar();
        roteiro.iniciar(Tuto_Defesa(abertoAuto));
    }
    // Result 1 is a goal, for whichever side kicks; 2 and 3 are kicks that didn't go in.
    // Cancelling must come before iniciar, since it would otherwise drop the sequence that answers
    // this result.
    void resultado(int r) {
        autorizado = false;
        const Despacho_Tutorial d = Confere_Resultado(marcas, r);
        if (d.mostraNext) nextVisivel = true;
        if (d.cancela) roteiro.cancelar();
        roteiro.iniciar(d.sequencia);
    }
    bool ve(C c) const { return visiveis.count(c) > 0; }

    // Moment on the agora clock when the match authorises the kick, or 0 when none is pending.
    double autorizacao_partida = 0;
};

// Waits, up to `max` seconds, until a condition holds.
template <class F>
bool espera(Tutorial_Papel& t, F f, double max = 120) {
    // The condition is tested before each step, so one that already holds costs no time, and once
    // more after the last step. The limit is in simulated seconds.
    for (double s = 0; s < max; s += 0.05) {
        if (f()) return true;
        t.tempo(0.05);
    }
    return f();
}

// Each list holds one result per kick played: a second entry is the retry after a first failure.
// The last field is the whole narration expected, from the first line to the end panel.
struct Ramo {
    const char* nome;
    std::vector<int> ataque, auto_, manual;  // kick results of each stage, in order
    std::vector<int> linhas;
};

// A user who presses each lesson button as it appears, kicks when allowed, waits out each
// closing line and then presses next.
void joga(Tutorial_Papel& t, const Ramo& r) {
    using L = Licao_Tutorial;
    t.roteiro.iniciar(S::Inicio);
    ASSERT_TRUE(espera(t, [&] { return t.ve(C::btn_Alvo); }));
    t.tempo(1);
    t.toque(L::Alvo);
    ASSERT_TRUE(espera(t, [&] { return t.ve(C::btn_DNA); }));
    t.toque(L::DNA);
    ASSERT_TRUE(espera(t, [&] { return t.ve(C::btn_Efeito); }));
    t.toque(L::Efeito);
    t.toque(L::Efeito);  // a second press only changes the spin
    for (int res : r.ataque) {
        // uiAtaque stays visible after a result until NovoChute comes, so alone it would let the
        // second kick through at once. resultado clears autorizado, which makes the loop wait for
        // the real retry.
        ASSERT_TRUE(espera(t, [&] { return t.autorizado && t.ve(C::uiAtaque); })) << r.nome;
        t.tempo(1.5);  // aiming, then the run-up and the flight
        t.resultado(res);
    }
    ASSERT_TRUE(espera(t, [&] { return t.nextVisivel; })) << r.nome;
    t.tempo(12);
    t.next();
    ASSERT_TRUE(espera(t, [&] { return t.ve(C::btn_Luva); }));
    t.toque(L::Luva);
    ASSERT_TRUE(espera(t, [&] { return t.ve(C::btn_Provoca); }));
    t.toque(L::Provoca);
    ASSERT_TRUE(espera(t, [&] { return t.ve(C::btn_Spy); }));
    t.toque(L::Spy);
    for (int res : r.auto_) {
        ASSERT_TRUE(espera(t, [&] { return t.autorizado; })) << r.nome;
        t.tempo(6);  // the computer's run-up and the flight
        t.resultado(res);
    }
    ASSERT_TRUE(espera(t, [&] { return t.nextVisivel; })) << r.nome;
    t.tempo(12);
    t.next();
    // The button can be visible while still locked, as it is in the automatic stage, so both
    // conditions are needed.
    ASSERT_TRUE(espera(t, [&] { return t.ve(C::btn_AutoGK) && !t.travados.count(C::btn_AutoGK); }));
    t.toque(L::AutoGK);
    for (int res : r.manual) {
        ASSERT_TRUE(espera(t, [&] { return t.autorizado; })) << r.nome;
        t.tempo(6);
        t.resultado(res);
    }
    // The manual stage has no next button; its closing lines lead straight to the end panel.
    ASSERT_TRUE(espera(t, [&] { return t.fim; })) << r.nome;
}

}  // namespace

TEST(RoteiroTutorial, EveryBranchSaysItsLinesInOrder) {
    const auto abre = de(1, 10), licoes_defesa = de(15, 23), manual = de(28, 33), fecho = std::vector<int>{37, 38};
    // In "miss then miss", result 2 says 11 and result 3 says 14 then 13. The automatic save gives
    // 26 and 27, the manual save 36, and 37 and 38 close. A first goal against adds 24 and 39, or
    // 34 and 40 in the manual stage, before the retry.
    const Ramo ramos[] = {
        {"goal, save, save", {1}, {3}, {2}, junta({abre, {12, 13}, licoes_defesa, {26, 27}, manual, {36}, fecho})},
        {"miss then miss", {2, 3}, {3}, {2}, junta({abre, {11, 14, 13}, licoes_defesa, {26, 27}, manual, {36}, fecho})},
        {"miss then goal", {3, 1}, {2}, {3}, junta({abre, {11, 12, 13}, licoes_defesa, {26, 27}, manual, {36}, fecho})},
        {"goal against once then a save, both stages",
         {1},
         {1, 3},
         {1, 2},
         junta({abre, {12, 13}, licoes_defesa, {24, 39, 26, 27}, manual, {34, 40, 36}, fecho})},
        {"goal against twice, both stages",
         {1},
         {1, 1},
         {1, 1},
         junta({abre, {12, 13}, licoes_defesa, {24, 39, 25, 27}, manual, {34, 40, 35}, fecho})},
        {"automatic stage twice, manual save",
         {2, 2},
         {1, 1},
         {3},
         junta({abre, {11, 14, 13}, licoes_defesa, {24, 39, 25, 27}, manual, {36}, fecho})},
    };
    for (const Ramo& r : ramos) {
        // A new user for each branch, because the marks of lessons and misses last as long as the
        // object.
        Tutorial_Papel t;
        joga(t, r);
        EXPECT_EQ(t.linhas, r.linhas) << r.nome;
        // Once the end panel is in, nothing more runs.
        EXPECT_EQ(t.roteiro.sequencias(), 0u) << r.nome;
    }
}

TEST(RoteiroTutorial, StepsKeepTheirWaits) {
    Tutorial_Papel t;
    t.roteiro.iniciar(S::Inicio);
    // The wait ends on the very step that shows the button, so agora is then the moment it
    // appeared.
    ASSERT_TRUE(espera(t, [&] { return t.ve(C::btn_Alvo); }));
    // Lines 1 to 4 at 1, 4, 10 and 14 s; the target button with line 4, the one asking for it.
    std::map<int, double> quando;
    for (auto& [tempo, o] : t.ordens)
        if (o.tipo == O::Narrar) quando[o.valor] = tempo;
    // The tolerance is one 0.05 s step plus a little for rounding.
    EXPECT_NEAR(quando[1], 1, 0.06);
    EXPECT_NEAR(quando[2], 4, 0.06);
    EXPECT_NEAR(quando[3], 10, 0.06);
    EXPECT_NEAR(quando[4], 14, 0.06);
    EXPECT_NEAR(t.agora, 14, 0.06);
    // Every attack control but the target button is hidden by the fourth step.
    for (C c : {C::btnBatida, C::btn_DNA, C::btn_Efeito, C::sld_Forca}) EXPECT_FALSE(t.ve(c)) << nome(c);
    EXPECT_TRUE(t.ve(C::uiAtaque));
}

TEST(RoteiroTutorial, AFirstMissGivesOneMoreKickAfterFiveSeconds) {
    Tutorial_Papel t;
    // Marks the attack lessons as taken without playing them, so the narration holds only the
    // answers to results.
    t.marcas.tutoAlvo = t.marcas.tutoDNA = t.marcas.tutoEfeito = true;
    t.resultado(3);  // stopped short counts as a miss
    EXPECT_EQ(t.linhas, std::vector<int>{11});
    // 4.9 s and then 0.2 s more fall on either side of the five-second wait.
    t.tempo(4.9);
    for (auto& [_, o] : t.ordens) EXPECT_NE(o.tipo, O::NovoChute);
    t.tempo(0.2);
    EXPECT_EQ(t.ordens.back().second.tipo, O::NovoChute);
    EXPECT_FALSE(t.nextVisivel);
    // The second miss: 14, then 13 after five seconds, and the next button at once.
    t.resultado(2);
    EXPECT_TRUE(t.nextVisivel);
    t.tempo(5.1);
    EXPECT_EQ(t.linhas, (std::vector<int>{11, 14, 13}));
    EXPECT_FALSE(t.marcas.statusBatendo);
}

TEST(RoteiroTutorial, NextDuringTheClosingLineCutsIt) {
    struct Caso {
        int resultado;
        std::vector<int> linhas;
    } casos[] = {{1, {12, 15}}, {2, {14, 15}}};
    for (const auto& c : casos) {
        Tutorial_Papel t;
        // The miss must be the second one: a first miss offers a retry and no next button.
        t.marcas.chuteErro = c.resultado != 1;
        t.resultado(c.resultado);
        t.tempo(3);
        t.next();  // before the closing line: it never comes
        t.tempo(20);
        EXPECT_EQ(t.linhas, (junta({c.linhas, {16}}))) << c.resultado;
        EXPECT_TRUE(t.ve(C::btn_Luva));
    }
}

TEST(RoteiroTutorial, AFirstGoalAgainstCancelsWhateverRuns) {
    Tutorial_Papel t;
    // Puts the user in the automatic defence stage with no goal against yet, the one state where a
    // result cancels what is running.
    t.marcas.statusBatendo = false;
    t.roteiro.iniciar(S::Provoca);  // a lesson still talking
    t.tempo(0.2);
    ASSERT_TRUE(t.roteiro.narrando());
    t.resultado(1);
    EXPECT_TRUE(t.roteiro.correndo(S::ErrouDefAuto));
    EXPECT_FALSE(t.roteiro.correndo(S::Provoca));
    t.tempo(30);
    EXPECT_EQ(t.linhas, (std::vector<int>{19, 24, 39}));  // 20 never comes
    EXPECT_FALSE(t.ve(C::btn_Spy));
    EXPECT_TRUE(t.autorizado);
    EXPECT_TRUE(t.travados.count(C::btn_AutoGK));
}

TEST(RoteiroTutorial, PauseFreezesStepsAndTypewriter) {
    Tutorial_Papel t;
    t.roteiro.iniciar(S::Inicio);
    t.tempo(1.1);  // line 1 is being typed
    ASSERT_EQ(t.linhas, std::vector<int>{1});
    const std::string meio = t.roteiro.linha();
    ASSERT_TRUE(t.roteiro.narrando());
    const size_t n = t.ordens.size();
    t.roteiro.pausar(true);
    t.tempo(60);
    EXPECT_EQ(t.ordens.size(), n);
    EXPECT_EQ(t.roteiro.linha(), meio);
    t.roteiro.pausar(false);
    t.tempo(3);
    EXPECT_EQ(t.linhas, (std::vector<int>{1, 2}));
    EXPECT_NEAR(t.ordens.back().first, 1.1 + 60 + 2.9, 0.06);  // line 2 came 60 s late
}

TEST(RoteiroTutorial, TypewriterTypesEveryThirtyMillisecondsAndACancelLeavesTheLine) {
    std::vector<int> linhas;
    Roteiro_Tutorial r(
        [&](const O& o) {
            if (o.tipo == O::Narrar) linhas.push_back(o.valor);
        },
        [](int n) { return n == 5 ? std::string("Olá!") : std::string("linha ") + std::to_string(n); });
    r.iniciar(S::Joystick);
    r.avancar(1.0);
    EXPECT_EQ(r.linha(), "O");  // the first character at once
    EXPECT_TRUE(r.narrando());
    r.avancar(0.031);
    EXPECT_EQ(r.linha(), "Ol");
    r.avancar(0.03);
    EXPECT_EQ(r.linha(), "Olá");  // one character, two bytes
    r.cancelar();
    r.avancar(1);
    EXPECT_EQ(r.linha(), "Olá");
    EXPECT_TRUE(r.narrando());  // until the next line
    r.iniciar(S::Errou);
    EXPECT_EQ(r.linha(), "l");
    // "linha 11" has eight characters. The first came with iniciar and the other seven need 0.21
    // s, so 0.241 s ends the line with a beat to spare.
    r.avancar(0.03 * 8 + 0.001);
    EXPECT_EQ(r.linha(), "linha 11");
    EXPECT_FALSE(r.narrando());
}

TEST(RoteiroTutorial, LessonButtonsStartTheirLessonOnce) {
    Marcas_Tutorial m;
    const std::pair<Licao_Tutorial, S> casos[] = {
        {Licao_Tutorial::Alvo, S::Joystick},   {Licao_Tutorial::DNA, S::Efeito},
        {Licao_Tutorial::Efeito, S::Forca},    {Licao_Tutorial::Luva, S::JoystickDefesa},
        {Licao_Tutorial::Provoca, S::Provoca}, {Licao_Tutorial::Spy, S::Spy},
        {Licao_Tutorial::AutoGK, S::AutoGK}};
    for (auto [l, s] : casos) {
        EXPECT_EQ(Primeiro_Toque(m, l), s);
        // The first call set the mark in m, so the same lesson now gives nothing.
        EXPECT_EQ(Primeiro_Toque(m, l), std::nullopt);
    }
    EXPECT_TRUE(m.tutoAlvo && m.tutoDNA && m.tutoEfeito && m.tutoLuva && m.tutoProvoca && m.tutoSpy && m.tutoAutoGK);
}

TEST(RoteiroTutorial, ResultDispatchCountsOnlyAGoal) {
    struct Caso {
        Marcas_Tutorial antes;
        int resultado;
        S seq;
        bool cancela, next, perdeu;
    };
    // Each state builds on the one before: a fresh attack, an attack with one miss, then automatic
    // and manual defence, each without and with a goal against.
    Marcas_Tutorial ataque, ataque2, defesa, defesa2, manual, manual2;
    ataque2.chuteErro = true;
    defesa.statusBatendo = false;
    defesa2 = defesa;
    defesa2.defFalhaAuto = true;
    manual = defesa2;
    manual.tutoManual = true;
    manual2 = manual;
    manual2.defFalhaManual = true;
    // Only 1 counts as a goal, so even 0 is a save in the manual stage. perdeu is true for every
    // other result, and next appears only where the attack or the automatic stage ends.
    const Caso casos[] = {
        {ataque, 1, S::Acertou, false, true, false},      {ataque, 2, S::Errou, false, false, true},
        {ataque, 3, S::Errou, false, false, true},        {ataque2, 3, S::ErrouTodas, false, true, true},
        {ataque2, 1, S::Acertou, false, true, false},     {defesa, 1, S::ErrouDefAuto, true, false, false},
        {defesa, 2, S::DefendeuAuto, false, true, true},  {defesa2, 1, S::ErrouTdsDefAuto, false, true, false},
        {defesa2, 3, S::DefendeuAuto, false, true, true}, {manual, 1, S::ErrouManual, false, false, false},
        {manual, 3, S::DefManual, false, false, true},    {manual2, 1, S::ErrouTdsManual, false, false, false},
        {manual2, 2, S::DefManual, false, false, true},   {manual, 0, S::DefManual, false, false, true},
    };
    for (const auto& c : casos) {
        // Works on a copy, because Confere_Resultado changes the marks it is given.
        Marcas_Tutorial m = c.antes;
        auto d = Confere_Resultado(m, c.resultado);
        EXPECT_EQ(d.sequencia, c.seq) << nome(c.seq) << " got " << nome(d.sequencia);
        EXPECT_EQ(d.cancela, c.cancela) << nome(c.seq);
        EXPECT_EQ(d.mostraNext, c.next) << nome(c.seq);
        EXPECT_EQ(d.perdeu, c.perdeu) << nome(c.seq);
    }
    // The attack ends, by a goal or a second miss, and never comes back.
    Marcas_Tutorial m;
    Confere_Resultado(m, 2);
    EXPECT_TRUE(m.statusBatendo && m.chuteErro);
    Confere_Resultado(m, 2);
    EXPECT_FALSE(m.statusBatendo);
}

TEST(RoteiroTutorial, NarrationKeysHaveTwoDigits) {
    EXPECT_EQ(Chave_Narracao(1), "Narracao.Tuto.01");
    EXPECT_EQ(Chave_Narracao(40), "Narracao.Tuto.40");
}

TEST(RoteiroTutorial, EveryLineIsWrittenInTheThreeLanguages) {
    auto& loc = engine::localization();
    // The range reaches 40, the highest line the branches above use.
    for (int n = 1; n <= 40; ++n) {
        const std::string chave = Chave_Narracao(n);
        ASSERT_TRUE(loc.has(chave)) << chave;
        std::set<std::string> textos;
        for (const char* lingua : engine::Localization::kLanguages) {
            const std::string t = loc.get(chave, lingua);
            // A text equal to its own key counts as untranslated.
            EXPECT_NE(t, chave) << chave << " " << lingua;
            textos.insert(t);
        }
        // The set drops equal texts, so two languages sharing a sentence would leave two entries.
        EXPECT_EQ(textos.size(), 3u) << chave << ": one language copies another";
    }
}
