/*
 * Holds the lesson tables and steps the running sequences through them. iniciar runs a first step
 * at once; avancar takes the frame's seconds, types the narration line, then runs the steps whose
 * time and condition are met. Both go through executar, which handles narration and nested starts
 * here and hands the orders to the executor, so callbacks may start or cancel sequences in the
 * middle of a step. Starts made then wait in novas_, and a cancel raises geracao_ so that avancar
 * stops touching the list it was walking.
 */
#include "online/tutorial/roteiro_tutorial.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "engine/ui/input_field.hpp"

namespace online::tutorial {

namespace {

using S = Sequencia_Tutorial;
using C = Controle_Tutorial;
using O = Ordem_Tutorial;

O narra(int n) { return {O::Narrar, n}; }
O mostra(C c) { return {O::Mostra, int(c)}; }
O esconde(C c) { return {O::Esconde, int(c)}; }
O interativo(C c) { return {O::Interativo, int(c)}; }
O trava(C c) { return {O::NaoInterativo, int(c)}; }
O inicia(S s) { return {O::Inicia, int(s)}; }
O ordem(O::Tipo t) { return {t, 0}; }

// A negative wait ends the sequence: executar still runs the step's orders, then returns false.
constexpr double fim = -1;

using Tabela = std::vector<Passo_Tutorial>;

// One table per sequence. A step's orders run in the order written; a line is started
// after the other orders of its step unless it is written first.
const std::array<Tabela, 22>& tabelas() {
    // Built once, on first use, and not changed afterwards, so the spans Passos hands out stay
    // valid.
    static const std::array<Tabela, 22> t = [] {
        std::array<Tabela, 22> t;
        auto def = [&t](S s, Tabela passos) { t[size_t(s)] = std::move(passos); };

        // The attack lesson.
        def(S::Inicio,
            {{{ordem(O::FadeIn)}, 1},
             {{ordem(O::IniciaUI), narra(1)}, 3},
             {{narra(2)}, 6},
             {{ordem(O::NextTurn), mostra(C::uiAtaque), esconde(C::btn_Alvo), esconde(C::btnBatida),
               esconde(C::btn_DNA), esconde(C::btn_Efeito), esconde(C::sld_Forca), narra(3)},
              4},
             {{mostra(C::btn_Alvo), narra(4)}, fim}});
        // The third step needs both halves: two seconds gone and the target moved. A target moved
        // after half a second still leaves 1.5 seconds to wait; one moved after ten lets the next
        // step run on that frame.
        def(S::Joystick,
            {{{}, 1},
             {{narra(5)}, 4},
             {{ordem(O::AtivaJoystick)}, 2, Condicao_Tutorial::AlvoMovido},
             {{mostra(C::btn_DNA), narra(6)}, fim}});
        def(S::Efeito, {{{}, 1}, {{mostra(C::btn_Efeito), narra(7)}, fim}});
        // Autorizacao counts its two seconds beside the two waited here, so btnBatida appears at
        // about the moment Autoriza runs.
        def(S::Forca,
            {{{}, 5},
             {{narra(8)}, 7},
             {{mostra(C::sld_Forca), narra(9)}, 8},
             {{narra(10)}, 5},
             {{inicia(S::Autorizacao)}, 2},
             {{mostra(C::btnBatida)}, fim}});
        def(S::Errou, {{{narra(11)}, 5}, {{ordem(O::NovoChute)}, fim}});
        def(S::ErrouTodas, {{{narra(14)}, 5}, {{narra(13)}, fim}});
        def(S::Acertou, {{{narra(12)}, 10}, {{narra(13)}, fim}});

        // The automatic keeper stage.
        def(S::Defesa,
            {{{narra(15), ordem(O::NextTurn), mostra(C::uiDefesa), esconde(C::btnDefesa), esconde(C::btn_AutoGK),
               esconde(C::btn_Provoca), esconde(C::btn_Spy), esconde(C::btn_Luva)},
              5},
             {{mostra(C::btn_Luva), narra(16)}, fim}});
        def(S::JoystickDefesa,
            {{{narra(17)}, 5},
             {{ordem(O::AtivaJoystick)}, 2, Condicao_Tutorial::LuvaMovida},
             {{mostra(C::btn_Provoca), narra(18)}, fim}});
        def(S::Provoca, {{{narra(19)}, 7}, {{mostra(C::btn_Spy), narra(20)}, fim}});
        def(S::Spy,
            {{{narra(21)}, 7, Condicao_Tutorial::LuvaNoCanto},
             {{narra(22), ordem(O::PreparaDefesaTuto), mostra(C::btn_AutoGK), trava(C::btn_AutoGK)}, 7},
             {{narra(23)}, 7},
             {{inicia(S::Autorizacao)}, fim}});
        def(S::ErrouDefAuto,
            {{{narra(24)}, 5},
             {{narra(39)}, 5},
             {{ordem(O::NovaDefesaAuto), esconde(C::btnDefesa), trava(C::btn_AutoGK)}, 5},
             {{inicia(S::Autorizacao)}, fim}});
        def(S::ErrouTdsDefAuto, {{{narra(25)}, 5}, {{narra(27)}, fim}});
        def(S::DefendeuAuto, {{{narra(26)}, 7}, {{narra(27)}, fim}});

        // The manual keeper stage.
        def(S::ManualGK,
            {{{narra(28), ordem(O::NextTurn)}, 5},
             {{narra(29), mostra(C::uiDefesa), esconde(C::btn_AutoGK), trava(C::btn_AutoGK), esconde(C::btnDefesa),
               ordem(O::AtivaJoystick)},
              5,
              Condicao_Tutorial::LuvaMovida},
             {{mostra(C::btn_AutoGK), interativo(C::btn_AutoGK), ordem(O::TutoManual), narra(30)}, fim}});
        def(S::AutoGK,
            {{{trava(C::btn_AutoGK), narra(31)}, 5},
             {{mostra(C::btnDefesa), trava(C::btnDefesa), narra(32)}, 7},
             {{narra(33)}, 5},
             {{inicia(S::Autorizacao), interativo(C::btnDefesa)}, fim}});
        def(S::ErrouManual,
            {{{narra(34)}, 5},
             {{narra(40), ordem(O::NovaDefesaAuto), trava(C::btnDefesa), trava(C::btn_AutoGK)}, 7},
             {{inicia(S::Autorizacao)}, 2},
             {{interativo(C::btnDefesa)}, fim}});
        def(S::ErrouTdsManual, {{{narra(35)}, 5}, {{inicia(S::FimTutorial)}, fim}});
        def(S::DefManual, {{{narra(36)}, 5}, {{inicia(S::FimTutorial)}, fim}});

        // The end.
        def(S::FimTutorial, {{{narra(37)}, 7}, {{narra(38)}, 5}, {{inicia(S::FimPartida)}, fim}});
        def(S::FimPartida, {{{}, 3}, {{ordem(O::MostraFim)}, fim}});

        // The match's authorisation, when the script runs it: two seconds, then the whistle.
        def(S::Autorizacao, {{{}, 2}, {{ordem(O::Autoriza)}, fim}});
        return t;
    }();
    return t;
}

}  // namespace

std::string_view nome(Sequencia_Tutorial s) {
    // Listed in the enum's order, since the value is the index. A negative value becomes a huge
    // size_t in the cast, so it gives "?" as well.
    static constexpr std::array<std::string_view, 22> n = {
        "WaitInicio",     "WaitJoystick",     "WaitEfeito",          "WaitForca",          "WaitErrou",
        "WaitErrouTodas", "WaitAcertou",      "WaitDefesa",          "WaitJoystickDefesa", "WaitProvoca",
        "WaitSpy",        "WaitErrouDefAuto", "WaitErrouTdsDefAuto", "WaitDefendeuAuto",   "WaitManualGK",
        "WaitAutoGK",     "WaitErrouManual",  "WaitErrouTdsManual",  "WaitDefManual",      "WaitFimTutorial",
        "WaitFimPartida", "WaitAutorizacao"};
    return size_t(s) < n.size() ? n[size_t(s)] : "?";
}

std::string_view nome(Controle_Tutorial c) {
    static constexpr std::array<std::string_view, 12> n = {"uiAtaque", "uiDefesa",    "btnBatida", "btn_Efeito",
                                                           "btn_DNA",  "btn_Alvo",    "sld_Forca", "btnDefesa",
                                                           "btn_Spy",  "btn_Provoca", "btn_Luva",  "btn_AutoGK"};
    return size_t(c) < n.size() ? n[size_t(c)] : "?";
}

std::span<const Passo_Tutorial> Passos(Sequencia_Tutorial s) {
    const auto& t = tabelas();
    if (size_t(s) >= t.size()) return {};
    return t[size_t(s)];
}

std::string Chave_Narracao(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "Narracao.Tuto.%02d", n);
    return b;
}

Roteiro_Tutorial::Roteiro_Tutorial(Executor executor, Texto texto)
    : executor_(std::move(executor)), texto_(std::move(texto)) {}

void Roteiro_Tutorial::iniciar(Sequencia_Tutorial s) {
    if (Passos(s).empty()) return;
    // Read before executar sets the flag: a start made from inside a step goes to novas_, since
    // avancar may be walking correndo_.
    const bool fora = !em_passo_;
    Correndo c{s, 0, 0};
    if (executar(c)) (fora ? correndo_ : novas_).push_back(c);
    if (fora) {
        // sequences its first step started
        for (auto& n : novas_) correndo_.push_back(n);
        novas_.clear();
    }
}

// Starts queued earlier in the same step are dropped too, while one made after the cancel
// survives, so cancel first and start second. The new geracao_ tells avancar that its index no
// longer fits the list.
void Roteiro_Tutorial::cancelar() {
    ++geracao_;
    correndo_.clear();
    novas_.clear();
    digitando_ = false;  // the line stops where it is; `narrando` stays until the next line
}

bool Roteiro_Tutorial::correndo(Sequencia_Tutorial s) const {
    for (const auto& c : correndo_)
        if (c.seq == s) return true;
    for (const auto& c : novas_)
        if (c.seq == s) return true;
    return false;
}

bool Roteiro_Tutorial::executar(Correndo& c) {
    auto passos = Passos(c.seq);
    if (c.passo >= passos.size()) return false;
    const Passo_Tutorial& p = passos[c.passo];
    // Only the outermost call clears the flag; a nested one must leave it set, or later starts in
    // the same step would go straight into correndo_.
    bool fora = !em_passo_;
    em_passo_ = true;
    bool linha = false;
    for (const auto& o : p.ordens) {
        if (o.tipo == O::Narrar) linha = true;
        if (o.tipo == O::Narrar) narrar(o.valor);
        if (o.tipo == O::Inicia) {
            iniciar(Sequencia_Tutorial(o.valor));
            continue;
        }
        if (executor_) executor_(o);
    }
    if (fora) em_passo_ = false;
    if (p.espera < 0) return false;
    double espera = p.espera;
    // With 150 characters the line needs 0.03 * 150 + 2 = 6.5 seconds, so a wait of 5 becomes 6.5
    // and a wait of 7 stands.
    if (linha) espera = std::max(espera, tempo_letra * double(total_letras_) + pausa_leitura);
    // Added, not assigned: a step that ran 0.04 late leaves resta at -0.04, and a two-second wait
    // then becomes 1.96, so delays do not pile up from step to step.
    c.resta += espera;
    c.ate = p.ate;
    return true;
}

void Roteiro_Tutorial::narrar(int n) {
    // A new line replaces the one being typed; lines are never queued.
    codigo_ = n;
    texto_linha_ = texto_ ? texto_(n) : Chave_Narracao(n);
    total_letras_ = engine::utf8_length(texto_linha_);
    letras_ = 0;
    linha_.clear();
    narrando_ = true;
    digitando_ = true;
    tempo_digitacao_ = 0;
    digitar(0);
}

void Roteiro_Tutorial::digitar(double segundos) {
    if (!digitando_) return;
    // The first character shows at once, each next one after another tempo_letra; the line
    // counts as finished one tempo_letra after its last character.
    tempo_digitacao_ += segundos;
    // At 0.06 seconds this gives 2 + 1 = 3 characters; the 1e-6 keeps a quotient such as 1.9999999
    // from losing one. A three-character line finishes at 0.09, when four are due, and an empty
    // line finishes at once.
    size_t devidas = size_t(tempo_digitacao_ / tempo_letra + 1e-6) + 1;
    if (devidas > total_letras_) {
        linha_ = texto_linha_;
        letras_ = total_letras_;
        narrando_ = false;
        digitando_ = false;
    } else if (devidas != letras_) {
        letras_ = devidas;
        linha_ = engine::utf8_prefix(texto_linha_, letras_);
    }
}

void Roteiro_Tutorial::avancar(double segundos) {
    if (pausado_ || segundos <= 0) return;
    // Typing goes first, so a line started by a step of this frame is not charged with the frame's
    // seconds.
    digitar(segundos);
    em_passo_ = true;
    const unsigned geracao = geracao_;
    for (size_t i = 0; i < correndo_.size();) {
        Correndo c = correndo_[i];  // a copy: an order may cancel the script under it
        c.resta -= segundos;
        // Time spent waiting for the user is no head start for the steps after it.
        if (c.resta < 0 && !cumprida(c.ate)) c.resta = 0;
        bool vivo = true;
        // One long frame can run several steps, each taking its wait from the time left over; 1e-9
        // absorbs the rounding of repeated subtractions.
        while (vivo && c.resta <= 1e-9 && cumprida(c.ate) && geracao == geracao_) {
            ++c.passo;
            vivo = executar(c);
        }
        // After a cancel the copy must not be written back, as index i may lie past the end of the
        // emptied list.
        if (geracao != geracao_) break;
        if (vivo) correndo_[i++] = c;
        else correndo_.erase(correndo_.begin() + long(i));
    }
    em_passo_ = false;
    // Joining only now, the new sequences keep their full first wait instead of losing this
    // frame's seconds.
    for (auto& c : novas_) correndo_.push_back(c);
    novas_.clear();
}

}  // namespace online::tutorial
