/*
 * Follows a kicked ball from the impulse to the end of the turn. AddForce starts the flight; the
 * position checks, the trigger sensor and the timed deadlines then compete to settle resultParc,
 * where 0 is undecided and 1 is a goal. Once it is set, WaitStop hands it to the match after three
 * seconds. podeNarrar closes as soon as a goal or a ball past the goal is told, and the contact
 * flags steer both the result and the spoken lines.
 */
#include "match/bola_amistoso.hpp"

#include "engine/animation/animator.hpp"
#include "match/interface_partida.hpp"
#include "match/regras/zona_gol.hpp"
#include "shell/aparencia/sprite_swap.hpp"
#include "shell/audio/audio_manager.hpp"

namespace match {

using engine::Vec3;

void Bola_Amistoso::start() {
    // References that are already set are kept; the empty ones are looked up.
    if (!audioS) audioS = object().get<engine::AudioSource>();
    if (!anim) anim = object().get<engine::Animator>();
    if (!rb) rb = object().get<engine::RigidBody>();
    if (!gameManager) gameManager = partida_da_cena();
    if (audioS && !shell::AudioManager::EfeitosLigados()) audioS->set_mute(true);
    if (gameManager) {
        int estilo = gameManager->EstiloBola();
        if (estilo >= 0)
            if (auto* look = object().get_in_children<shell::SpriteSwap_Bola>(true)) look->SetStyle(estilo);
    }
}

bool Bola_Amistoso::jogando() const { return gameManager && gameManager->jogando; }

void Bola_Amistoso::AnimaResultado(int r) {
    if (gameManager) gameManager->AnimaResultado(r);
}

void Bola_Amistoso::Narrar(int codigo) {
    if (regras.narra && gameManager) gameManager->Narrar(codigo);
}

void Bola_Amistoso::AddForce(Vec3 dir, float velocity, int efeito) {
    if (audioS && !audioC.empty()) audioS->play_one_shot(audioC[0]);
    if (rb) rb->add_impulse(dir * velocity);
    // fixed_update ignores the ball until this is set, so no deadline runs before the kick.
    chutou = true;
    static const char* estados[] = {"Bola_Down", "Bola_Dir", "Bola_Esq", "Bola_Up"};
    // efeito indexes `estados`, so the range test guards the array: 1 plays "Bola_Dir", 4 plays
    // nothing.
    if (anim && efeito >= 0 && efeito <= 3) anim->play(estados[efeito]);
}

void Bola_Amistoso::fixed_update() {
    // The ball's picture is a billboard, so it needs no turning towards the kicker.
    if (!chutou) return;
    Vec3 p = transform().position();

    if (p.x > alem_do_gol_x && resultParc != 1 && jogando() && podeNarrar) {
        podeNarrar = false;
        // 3 needs both the keeper's touch and the rule; otherwise the ball counts as 2.
        resultParc = contactGK && regras.fora_apos_goleiro_e_defesa ? 3 : 2;
        if (!contactGK && !contactTrave) Narrar(8);
        AnimaResultado(resultParc);
    }

    if (p.x < linha_gol_x && resultParc != 1) {
        // Each deadline once: the first step of the flight arms the 4 s one, the first
        // step in front of the line after a touch of the keeper or the frame the 3 s one.
        if (!prazo4_) {
            prazo4_ = true;
            start_coroutine(WaitResult(4));
        }
        if ((contactGK || contactTrave) && !prazo3_) {
            prazo3_ = true;
            AnimaResultado(resultParc);
            start_coroutine(WaitResult(3));
        }
    }

    // The curl is a small impulse added at each fixed step, so it builds up over the flight until
    // a touch or a result ends it.
    if (resultParc == 0 && !contactGK && !contactTrave && rb && gameManager) {
        switch (gameManager->efeito) {
            case 1: rb->add_impulse({0, 0, -0.2f}); break;
            case 2: rb->add_impulse({0, 0, 0.2f}); break;
            case 3: rb->add_impulse({0, -0.3f, 0}); break;
            default: break;
        }
    }

    // The other conditions can stay true for many steps; resultFim keeps WaitStop from being
    // started again and ending the turn twice.
    if (resultParc != 0 && jogando() && !resultFim) {
        resultFim = true;
        start_coroutine(WaitStop());
    }
}

engine::Task Bola_Amistoso::WaitResult(float time) {
    co_await engine::wait_seconds(time);
    // A result reached during the wait stands. With a touch 0.5 s into the flight, the 3 s
    // deadline settles the ball at 3.5 s and the 4 s one finds nothing to do.
    if (resultParc == 0 && jogando()) {
        resultParc = contactGK ? 3 : regras.parada_sem_goleiro;
        // "Stopped short" is told only of a ball that nobody touched.
        if (time == 4 && !contactGK && !contactTrave) Narrar(12);
    }
}

engine::Task Bola_Amistoso::WaitStop() {
    co_await engine::wait_seconds(3);
    // Stops fixed_update from judging the ball any further once the turn is over.
    chutou = false;
    if (gameManager) gameManager->EndTurn(resultParc);
    if (anim) anim->play("Bola_Idle");
    if (rb) {
        // Without this the ball would carry its speed into the idle state.
        rb->set_velocity({});
        rb->set_angular_velocity({});
    }
}

void Sensor_Bola::start() {
    // The sensor sits on a child object, so the ball's components are taken from the parent.
    auto* pai = object().parent();
    if (!bola && pai) bola = pai->get<Bola_Amistoso>();
    if (!audioS && pai) audioS = pai->get<engine::AudioSource>();
    if (!rb && pai) rb = pai->get<engine::RigidBody>();
    if (!gameManager) gameManager = partida_da_cena();
}

void Sensor_Bola::on_trigger_enter(engine::GameObject& other) {
    if (!bola) return;
    bool jogando = gameManager && gameManager->jogando;
    auto narrar = [&](int c) { bola->Narrar(c); };
    if (other.compare_tag("GolCheck")) {
        // A ball already judged past the goal has closed podeNarrar, so a late trigger cannot turn
        // it into a goal.
        if (jogando && bola->podeNarrar) {
            bola->podeNarrar = false;
            narrar(5);
            bola->resultParc = 1;
            if (gameManager) gameManager->AnimaResultado(1);
        }
    } else if (other.compare_tag("GK")) {
        if (audioS && !bola->audioC.empty()) audioS->play_one_shot(bola->audioC[0]);
        // Set even when no line may be spoken, because the result checks of the ball read it.
        bola->contactGK = true;
        if (jogando && bola->podeNarrar) narrar(7);
    } else if (other.compare_tag("Trave")) {
        bola->contactTrave = true;
        if (jogando && bola->podeNarrar) narrar(6);
    } else if (other.compare_tag("Rede")) {
        // The net leaves a tenth of the speed at each entry: 20 becomes 2.
        if (rb) {
            rb->set_velocity(rb->velocity() * 0.1f);
            rb->set_angular_velocity(rb->angular_velocity() * 0.1f);
        }
    } else if (other.compare_tag("Campo")) {
        // Each entry on the pitch takes one percent off, 10 to 9.9, and only from a kicked ball.
        if (bola->chutou && rb) {
            rb->set_velocity(rb->velocity() * 0.99f);
            rb->set_angular_velocity(rb->angular_velocity() * 0.99f);
        }
    }
}

}  // namespace match
