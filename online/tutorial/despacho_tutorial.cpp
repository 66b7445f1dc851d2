/*
 * Turns a first press, a kick's result or the next button into a script sequence, changing the
 * caller's flags so that the same input can lead elsewhere next time.
 */
#include "online/tutorial/despacho_tutorial.hpp"

namespace online::tutorial {

using S = Sequencia_Tutorial;

std::optional<Sequencia_Tutorial> Primeiro_Toque(Marcas_Tutorial& m, Licao_Tutorial l) {
    auto uma_vez = [](bool& marca, S s) -> std::optional<S> {
        if (marca) return std::nullopt;
        marca = true;
        return s;
    };
    switch (l) {
        case Licao_Tutorial::Alvo: return uma_vez(m.tutoAlvo, S::Joystick);
        // The sequence need not share the lesson's name: DNA starts Efeito, and Efeito starts
        // Forca.
        case Licao_Tutorial::DNA: return uma_vez(m.tutoDNA, S::Efeito);
        case Licao_Tutorial::Efeito: return uma_vez(m.tutoEfeito, S::Forca);
        case Licao_Tutorial::Luva: return uma_vez(m.tutoLuva, S::JoystickDefesa);
        case Licao_Tutorial::Provoca: return uma_vez(m.tutoProvoca, S::Provoca);
        case Licao_Tutorial::Spy: return uma_vez(m.tutoSpy, S::Spy);
        case Licao_Tutorial::AutoGK: return uma_vez(m.tutoAutoGK, S::AutoGK);
    }
    return std::nullopt;
}

Despacho_Tutorial Confere_Resultado(Marcas_Tutorial& m, int resultado) {
    const bool gol = resultado == 1;
    if (m.statusBatendo) {
        if (gol) {
            m.statusBatendo = false;
            // The braces fill sequencia, cancela, mostraNext and perdeu in that order; swapped
            // flags would still compile.
            return {S::Acertou, false, true, false};
        }
        // The first miss keeps statusBatendo, so the user kicks again; the second clears it and
        // offers the next button.
        if (!m.chuteErro) {
            m.chuteErro = true;
            return {S::Errou, false, false, true};
        }
        m.statusBatendo = false;
        return {S::ErrouTodas, false, true, true};
    }
    // From here the user keeps goal, so a goal is the failure.
    if (!m.tutoManual) {
        if (!gol) return {S::DefendeuAuto, false, true, true};
        if (!m.defFalhaAuto) {
            m.defFalhaAuto = true;
            return {S::ErrouDefAuto, true, false, false};
        }
        return {S::ErrouTdsDefAuto, false, true, false};
    }
    if (!gol) return {S::DefManual, false, false, true};
    if (!m.defFalhaManual) {
        m.defFalhaManual = true;
        return {S::ErrouManual, false, false, false};
    }
    return {S::ErrouTdsManual, false, false, false};
}

Sequencia_Tutorial Tuto_Defesa(bool& abertoAuto) {
    // The mark is set on the first call, so every later one gives ManualGK.
    if (abertoAuto) return S::ManualGK;
    abertoAuto = true;
    return S::Defesa;
}

}  // namespace online::tutorial
