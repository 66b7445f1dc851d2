#pragma once
// The tutorial's script as data and a small runner: every lesson is a sequence of steps,
// each step a few orders (a narration line, controls shown or hidden, a call into the
// tutorial match) followed by a wait in game seconds. The runner holds the sequences now
// running and the typewriter of the narration line; the scene feeds it the game time of
// each frame and carries out its orders, so a paused game (time standing still) freezes
// the script with the match.
//
//   Roteiro_Tutorial r([&](const Ordem_Tutorial& o) { ... }, texto_da_linha);
//   r.iniciar(Sequencia_Tutorial::Inicio);
//   r.avancar(dt);   // each frame, game seconds
//
// Cancelling (the next button, a first goal against in the automatic stage) stops every
// running sequence and the typewriter, and nothing else: the pause menus do not run here.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace online::tutorial {

enum class Sequencia_Tutorial {
    Inicio,           // WaitInicio
    Joystick,         // WaitJoystick
    Efeito,           // WaitEfeito
    Forca,            // WaitForca
    Errou,            // WaitErrou
    ErrouTodas,       // WaitErrouTodas
    Acertou,          // WaitAcertou
    Defesa,           // WaitDefesa
    JoystickDefesa,   // WaitJoystickDefesa
    Provoca,          // WaitProvoca
    Spy,              // WaitSpy
    ErrouDefAuto,     // WaitErrouDefAuto
    ErrouTdsDefAuto,  // WaitErrouTdsDefAuto
    DefendeuAuto,     // WaitDefendeuAuto
    ManualGK,         // WaitManualGK
    AutoGK,           // WaitAutoGK
    ErrouManual,      // WaitErrouManual
    ErrouTdsManual,   // WaitErrouTdsManual
    DefManual,        // WaitDefManual
    FimTutorial,      // WaitFimTutorial
    FimPartida,       // WaitFimPartida
    Autorizacao,      // the match's WaitAutorizacao, when the script starts it
};
std::string_view nome(Sequencia_Tutorial s);

// The controls the script shows, hides or locks (both orientations' copies at once).
enum class Controle_Tutorial {
    uiAtaque,
    uiDefesa,
    btnBatida,
    btn_Efeito,
    btn_DNA,
    btn_Alvo,
    sld_Forca,
    btnDefesa,
    btn_Spy,
    btn_Provoca,
    btn_Luva,
    btn_AutoGK,
};
std::string_view nome(Controle_Tutorial c);

struct Ordem_Tutorial {
    enum Tipo {
        FadeIn,
        IniciaUI,  // match buttons and both displays shown
        Narrar,    // valor: the line's code, 1..40
        Mostra,    // valor: a Controle_Tutorial
        Esconde,
        Interativo,
        NaoInterativo,
        NextTurn,  // orders to the tutorial match
        AtivaJoystick,
        NovoChute,
        NovaDefesaAuto,
        PreparaDefesaTuto,
        TutoManual,  // the manual-keeper stage has begun
        Autoriza,    // the whistle: kicking authorised (end of the match's authorisation wait)
        Inicia,      // valor: a Sequencia_Tutorial, started by the runner itself
        MostraFim,   // the end panel comes in
    };
    Tipo tipo;
    int valor = 0;
    bool operator==(const Ordem_Tutorial&) const = default;
};

// What a lesson's step waits for, beside its time: the user doing what the line asks.
enum class Condicao_Tutorial {
    Nenhuma,
    AlvoMovido,   // the target has left its starting point
    LuvaMovida,   // the glove has left its starting point
    LuvaNoCanto,  // the glove is on the corner the hints light
};

struct Passo_Tutorial {
    std::vector<Ordem_Tutorial> ordens;  // in the order they run
    double espera = -1;                  // game seconds before the next step; negative: the sequence ends
    Condicao_Tutorial ate = Condicao_Tutorial::Nenhuma;  // and then until this holds
};

// The steps of a sequence.
std::span<const Passo_Tutorial> Passos(Sequencia_Tutorial s);

// The key of narration line n: "Narracao.Tuto." and n with two digits.
std::string Chave_Narracao(int n);

// Seconds per typed character of the narration line.
inline constexpr double tempo_letra = 0.03;
// A step that starts a line waits at least until it is typed and then this long, so the
// line can be read before the next one replaces it.
inline constexpr double pausa_leitura = 2.0;

class Roteiro_Tutorial {
public:
    using Executor = std::function<void(const Ordem_Tutorial&)>;
    using Texto = std::function<std::string(int)>;            // the text of line n (the key when absent)
    using Condicao = std::function<bool(Condicao_Tutorial)>;  // none given: every condition holds

    Roteiro_Tutorial(Executor executor, Texto texto = {});

    // Starts a sequence: its first step runs at once, up to its first wait.
    void iniciar(Sequencia_Tutorial s);
    // Stops every running sequence and the typewriter; the line stays as far as it was typed
    // and `narrando` stays set until the next line.
    void cancelar();
    // Game seconds gone by; nothing moves while paused.
    void avancar(double segundos);
    void pausar(bool pausado) { pausado_ = pausado; }
    void condicao(Condicao c) { condicao_ = std::move(c); }
    bool pausado() const { return pausado_; }

    bool narrando() const { return narrando_; }
    const std::string& linha() const { return linha_; }  // the narration as typed so far
    int linha_atual() const { return codigo_; }          // code of the last line started, 0 none
    bool correndo(Sequencia_Tutorial s) const;
    size_t sequencias() const { return correndo_.size(); }

private:
    struct Correndo {
        Sequencia_Tutorial seq;
        size_t passo = 0;
        double resta = 0;
        Condicao_Tutorial ate = Condicao_Tutorial::Nenhuma;
    };
    bool cumprida(Condicao_Tutorial c) const { return c == Condicao_Tutorial::Nenhuma || !condicao_ || condicao_(c); }
    // Runs step `passo` of the sequence; false when it ended there.
    bool executar(Correndo& c);
    void narrar(int n);
    void digitar(double segundos);

    Executor executor_;
    Texto texto_;
    Condicao condicao_;
    std::vector<Correndo> correndo_;
    std::vector<Correndo> novas_;  // started while a step runs
    bool em_passo_ = false;
    unsigned geracao_ = 0;  // counts cancels
    bool pausado_ = false;

    bool narrando_ = false;
    bool digitando_ = false;
    int codigo_ = 0;
    std::string texto_linha_;
    std::string linha_;
    size_t letras_ = 0, total_letras_ = 0;
    double tempo_digitacao_ = 0;
};

}  // namespace online::tutorial
