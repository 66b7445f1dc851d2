#pragma once
// A friendly between two made-up clubs of equal strength, played through the
// headless driver as a user would: the coin toss, aimed kicks by tapping the goal,
// keeping by hand or by the automatic keeper, the next-kick button, the end panel.
#include <functional>
#include <memory>
#include <string>

#include "data/dados_jogo.hpp"
#include "engine/view3d/camera.hpp"
#include "match/gm_gameplay_amistoso.hpp"
#include "match/partida_padrao.hpp"
#include "match/ui_manager_amistoso.hpp"
#include "tests/support/driver.hpp"

namespace penalti::testing {

inline std::shared_ptr<data::Clube_Copa> clube_teste(int id, int habilidade = 5) {
    auto c = std::make_shared<data::Clube_Copa>();
    c->clube_ID = id;
    c->estadio_ID = id;
    c->nome = "Clube " + std::to_string(id);
    c->nome_abrev = "C" + std::to_string(id);
    c->tecnico = "Tecnico " + std::to_string(id);
    c->olheiro = 5;
    c->escalacao = std::make_shared<data::Escalacao>();
    for (int i = 0; i < 11; ++i) {
        auto j = std::make_shared<data::Jogador>();
        j->jogador_id = id * 100 + i + 1;
        j->clube_id = id;
        j->num_camisa = i + 1;
        j->nome = "Jogador" + std::to_string(id) + "_" + std::to_string(i + 1);
        j->p1 = i == 0 ? "G" : "A";
        j->perna_dominante = i % 3 == 0 ? "E" : "D";
        j->canto_preferido = i % 9;
        j->precisao_c = j->frieza_c = j->confianca_c = j->visao_c = j->forca_c = habilidade;
        j->feeling_g = j->frieza_g = j->confianca_g = j->visao_g = j->olheiro_g = habilidade;
        c->elenco.push_back(j);
        c->escalacao->titulares[size_t(i)] = j->jogador_id;
    }
    return c;
}

inline void amistoso_teste(int casa_fora = 1, int habilidade = 5) {
    match::Preencher_Amistoso(clube_teste(1, habilidade), clube_teste(2, habilidade), casa_fora);
}

// The test's own stand-in for the main menu when the shell's is not in the scene order.
inline DriverOptions opcoes_partida(uint64_t seed, bool landscape = false) {
    DriverOptions o;
    o.seed = seed;
    if (landscape) o.width = 960, o.height = 540;
    o.setup = [](engine::Engine& e) {
        if (e.scenes().index_of("Main_Menu") < 0)
            e.scenes().add("Main_Menu", [](engine::Scene& s) { s.object("Menu"); });
        e.settings().set_int("JoystickType", 3);  // tap aiming
        e.settings().set_float("JoystickSpeed", 20);
    };
    return o;
}

struct Jogador_Roteiro {
    // Where the user's kick is aimed (world point on the goal) for each of its kicks.
    std::function<engine::Vec3(int)> mira = [](int) { return engine::Vec3{49.9f, 1.5f, 4.5f}; };
    // Keeping turns: true dives by hand to guarda(k), false leaves it to the automatic keeper.
    std::function<bool(int)> por_mao = [](int) { return false; };
    std::function<engine::Vec3(int)> guarda = [](int) { return engine::Vec3{49.9f, 1.5f, -4.5f}; };
    int chutes = 0, defesas = 0;
};

class Partida {
public:
    Driver& d;
    explicit Partida(Driver& driver) : d(driver) {}

    match::GM_Gameplay_Amistoso* gm() const { return match::gerente_partida(); }
    match::UI_Manager_Amistoso* ui() const { return gm() ? gm()->uiManager : nullptr; }
    std::string canvas() const { return engine::ui::portrait_shown() ? "Canvas_P" : "Canvas_L"; }

    // Taps the screen where a world point of the goal is seen.
    void tocar(engine::Vec3 p) {
        auto* cam = gm()->cameraGame;
        engine::Vec3 s = cam->world_to_screen_point(p);
        d.tap({s.x, s.y});
    }

    // Through the coin toss to the first turn (the user picks blue, then kicks first, or
    // keeps goal first when `bater` is false and the toss lets him choose).
    bool ate_o_jogo(bool bater = true) {
        if (!d.run_until([&] { return d.press(canvas() + "/Intro/Btn_Skip"); }, 10)) return false;
        return d.run_until(
            [&] {
                d.press(canvas() + "/Menu_Moeda/Escolha_Cor/Btn_Azul");
                d.press(canvas() +
                        (bater ? "/Menu_Moeda/Escolha_Batida/Btn_Bater" : "/Menu_Moeda/Escolha_Batida/Btn_Defender"));
                return gm() && gm()->turnos_iniciados() > 0;
            },
            30);
    }

    // One turn from its set-up to the next-kick button (or the end).
    bool um_turno(Jogador_Roteiro& r) {
        if (!d.run_until([&] { return gm()->autorizado; }, 10)) return false;
        if (gm()->statusBatendo) {
            tocar(r.mira(r.chutes++));
            d.frames(2);
            if (!d.press(canvas() + "/Ataque/Btn_Chute")) return false;
        } else {
            int k = r.defesas++;
            if (r.por_mao(k)) {
                d.press(canvas() + "/Defesa/Btn_AutoGK");
                d.frames(1);
                tocar(r.guarda(k));
            }
        }
        return d.run_until(
            [&] {
                return gm()->placar.fimJogo ||
                    (gm()->btnNext.portrait && gm()->btnNext.portrait->active_in_hierarchy()) ||
                    (gm()->btnNext.landscape && gm()->btnNext.landscape->active_in_hierarchy());
            },
            30);
    }

    // Plays on until a turn in which the user kicks has been authorised.
    bool ate_chute_do_usuario(Jogador_Roteiro& r) {
        for (int i = 0; i < 4; ++i) {
            if (!d.run_until([&] { return gm()->autorizado; }, 10)) return false;
            if (gm()->statusBatendo) return true;
            if (!um_turno(r) || !d.press(canvas() + "/Btn_Next")) return false;
        }
        return false;
    }

    // Plays on until a turn in which the user keeps goal has been authorised.
    bool ate_defesa_do_usuario(Jogador_Roteiro& r) {
        for (int i = 0; i < 4; ++i) {
            if (!d.run_until([&] { return gm()->autorizado; }, 10)) return false;
            if (!gm()->statusBatendo) return true;
            if (!um_turno(r) || !d.press(canvas() + "/Btn_Next")) return false;
        }
        return false;
    }

    // Every turn to the end panel.
    bool ate_o_fim(Jogador_Roteiro& r, int max_turnos = 60) {
        for (int i = 0; i < max_turnos; ++i) {
            if (!um_turno(r)) return false;
            if (gm()->placar.fimJogo) return true;
            if (!d.press(canvas() + "/Btn_Next")) return false;
        }
        return false;
    }
};

}  // namespace penalti::testing
