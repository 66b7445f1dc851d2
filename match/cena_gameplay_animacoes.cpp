// The animator controllers of the match scene: the keeper's dives, taunts and
// reactions (the dives move his kinematic body), the kicker's run-up with its
// SetPrepare and SetKick events, the ball's spin states, the markers' "Click" and
// "Spy", and the panels' slides (played on the unscaled clock, so menus move
// while the game is paused).
#include <cstdio>
#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/constantes_partida.hpp"
#include "shell/art/figure_frames.hpp"
#include "shell/tela/paleta.hpp"

namespace match::cena {

using namespace engine;

namespace {

// Sheet frames are named by three digits, so 7 becomes "007" and 13 becomes "013". The buffer
// holds seven characters and the terminator.
std::string f3(int i) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", i);
    return b;
}

// One sprite track per part, all showing the same frames of the reference sheet.
void frames_em_partes(AnimationState& s, const std::vector<std::string>& partes, const std::string& folha,
                      const std::vector<std::pair<float, int>>& quadros) {
    for (auto& p : partes) {
        std::vector<Keyframe> ks;
        for (auto& [t, q] : quadros) ks.emplace_back(t, f3(q));
        s.sprite_track(p, folha, ks);
    }
}

void registrar_goleiro() {
    namespace fz = fisica;
    AnimatorController c;
    // The body's origin is its centre, so standing upright means half the keeper's height above
    // the ground, as in tpl_goleiro.
    const float y0 = fz::goleiro_altura * 0.5f;
    // Names the standing place and angle outright, so that a state using it puts back what a
    // dive's tracks changed on the body.
    auto parado = [&](AnimationState& s) {
        s.track("Corpo", TrackProperty::Position, {{0, Vec3{0, y0, 0}}});
        s.track("Corpo", TrackProperty::Rotation, {{0, Vec3{0, 0, 0}}});
    };
    auto& idle = c.add_state("Idle", 1.2f, true);
    frames_em_partes(idle, partes_goleiro(), folha_goleiro(), {{0, 1}, {0.4f, 2}, {0.8f, 3}});
    parado(idle);
    // q is the first of three frames in a row: "Provoca_Dir" starts at 7 and shows 7, 8 and 9, 0.4
    // s apart.
    struct Prov {
        const char* nome;
        int q;
    } provs[] = {{"Provoca_bracos", 4}, {"Provoca_Dir", 7}, {"Provoca_Esq", 10}};
    for (auto& p : provs) {
        auto& s = c.add_state(p.nome, 1.2f);
        frames_em_partes(s, partes_goleiro(), folha_goleiro(), {{0, p.q}, {0.4f, p.q + 1}, {0.8f, p.q + 2}});
        parado(s);
        s.next = "Idle";
    }
    // The number in the state's name is the zone and also the index into alcance. Zone 0 is the
    // middle, with its own duration and its own frames, 13 and 14; the others take two frames each
    // from keeper_dive. No next state is set, so a dive does not lead back to Idle by itself.
    for (int z = 0; z <= 8; ++z) {
        const auto& a = fz::alcance[z];
        float dur = z == 0 ? fz::centro_duracao : fz::mergulho_duracao;
        // The state runs 0.05 s longer than the movement, so the closing event comes once the body
        // has reached its full stretch.
        auto& s = c.add_state("Defesa_" + std::to_string(z), dur + 0.05f);
        if (z == 0) frames_em_partes(s, partes_goleiro(), folha_goleiro(), {{0, 13}, {dur * 0.5f, 14}});
        else
            frames_em_partes(
                s, partes_goleiro(), folha_goleiro(),
                {{0, penalti::art::frames::keeper_dive(z, 0)}, {dur * 0.45f, penalti::art::frames::keeper_dive(z, 1)}});
        // Quick off the line, slowing into the full stretch.
        Vec3 fim{0, a.y, a.z};
        // Three quarters of the way is covered in half the time. With a reach of z = 4 the body is
        // at z = 3 halfway through, so the first half is three times as fast as the second.
        Vec3 meio{0, y0 + (a.y - y0) * 0.75f, a.z * 0.75f};
        s.track("Corpo", TrackProperty::Position, {{0, Vec3{0, y0, 0}}, {dur * 0.5f, meio}, {dur, fim}});
        // The goal's width runs along z, so leaning sideways is a turn about x. The lean reaches
        // 70% at half time, slightly behind the 75% of the position.
        s.track("Corpo", TrackProperty::Rotation,
                {{0, Vec3{0, 0, 0}}, {dur * 0.5f, Vec3{a.inclinacao * 0.7f, 0, 0}}, {dur, Vec3{a.inclinacao, 0, 0}}});
        s.event(dur + 0.05f, "FimAnima", 0);
    }
    // Reactions on layer 1 (weight 0 until the first reaction): the pose only, he stays where he fell.
    c.layer(1).weight = 0;
    // The reactions hold sprite tracks and no "Corpo" track, which is what leaves the body's place
    // to the dive on layer 0.
    auto& com = c.add_state("Comemora", 0.6f, true, 1);
    frames_em_partes(com, partes_goleiro(), folha_goleiro(), {{0, 32}, {0.3f, 33}});
    auto& tri = c.add_state("Triste", 0.6f, true, 1);
    frames_em_partes(tri, partes_goleiro(), folha_goleiro(), {{0, 34}, {0.3f, 35}});
    c.layer(0).default_state = "Idle";
    register_controller("Amistoso/GK", std::move(c));
}

void registrar_batedor() {
    namespace fz = fisica;
    AnimatorController c;
    auto& parado = c.add_state("Parado", 1.f, true);
    frames_em_partes(parado, partes_batedor(), folha_batedor(), {{0, 0}});
    parado.track("", TrackProperty::Position, {{0, inicio_corrida()}});
    auto& chute = c.add_state("Player_Chute", fz::corrida_duracao);
    std::vector<std::pair<float, int>> q;
    // The run must be over 0.05 s before SetPrepare. Frames 1 to 8 share this time evenly: if it
    // were 0.8 s, a new one would start every 0.1 s. corrida_prepare has to stay above 0.05 and
    // below corrida_kick, or the key times would no longer rise.
    const float corre = fz::corrida_prepare - 0.05f;
    for (int i = 0; i < 8; ++i) q.push_back({corre * float(i) / 8.f, 1 + i});
    q.push_back({corre, 9});
    // Frames 10 and 11 fall at 40% and 80% of the time left between the end of the run and the
    // strike, so the swing stretches with the constants and frame 12 lands exactly on the strike.
    q.push_back({corre + (fz::corrida_kick - corre) * 0.4f, 10});
    q.push_back({corre + (fz::corrida_kick - corre) * 0.8f, 11});
    q.push_back({fz::corrida_kick, 12});
    q.push_back({fz::corrida_kick + 0.12f, 13});
    q.push_back({fz::corrida_kick + 0.25f, 14});
    frames_em_partes(chute, partes_batedor(), folha_batedor(), q);
    // The kicker reaches the ball at the same time as the SetKick event below, then is carried 0.6
    // further by the end of the state. Changing one of these times without the other would part
    // the foot from the strike.
    chute.track("", TrackProperty::Position,
                {{0, inicio_corrida()},
                 {fz::corrida_kick, pe_na_bola()},
                 {fz::corrida_duracao, pe_na_bola() + Vec3{0.6f, 0, 0}}});
    chute.event(fz::corrida_prepare, "SetPrepare");
    chute.event(fz::corrida_kick, "SetKick");
    // The two outcome loops change the picture alone; they have no position track, unlike Parado
    // and Player_Chute.
    auto& gol = c.add_state("Player_Gol", 1.f, true);
    frames_em_partes(gol, partes_batedor(), folha_batedor(), {{0, 15}, {0.25f, 16}, {0.5f, 17}, {0.75f, 18}});
    auto& perdeu = c.add_state("Player_Perdeu", 1.f, true);
    frames_em_partes(perdeu, partes_batedor(), folha_batedor(), {{0, 19}, {0.25f, 20}, {0.5f, 21}, {0.75f, 22}});
    c.layer(0).default_state = "Parado";
    register_controller("Amistoso/Player", std::move(c));
}

void registrar_bola() {
    AnimatorController c;
    auto& idle = c.add_state("Bola_Idle", 1.f, true);
    idle.sprite_track("Imagem", folha_bola(), {{0, "000"}});
    // Eight frames make one turn, so the state lasts 8 / fps: a third of a second at 24, about
    // 0.27 s at 30. With inverso the frames run from 7 down to 0, which turns the ball the other
    // way.
    auto giro = [&](const char* nome, bool inverso, float fps) {
        auto& s = c.add_state(nome, 8.f / fps, true);
        std::vector<Keyframe> ks;
        for (int i = 0; i < 8; ++i) ks.emplace_back(float(i) / fps, f3(inverso ? 7 - i : i));
        s.sprite_track("Imagem", folha_bola(), ks);
    };
    giro("Bola_Down", false, 24);
    giro("Bola_Up", true, 30);
    giro("Bola_Dir", false, 30);
    giro("Bola_Esq", true, 30);
    register_controller("Amistoso/Bola", std::move(c));
}

void registrar_marcadores() {
    AnimatorController c;
    auto& idle = c.add_state("Idle", 1.f, true);
    idle.track("Imagem", TrackProperty::Scale, {{0, Vec3{1, 1, 1}}});
    auto& clique = c.add_state("Click", 0.25f);
    // The picture jumps to 1.6 times its size on the first key and shrinks back to the size that
    // Idle holds.
    clique.track("Imagem", TrackProperty::Scale, {{0, Vec3{1.6f, 1.6f, 1}}, {0.25f, Vec3{1, 1, 1}}});
    clique.next = "Idle";
    c.add_transition("", "Click", "Click");
    register_controller("Amistoso/Marcador", std::move(c));

    AnimatorController z;
    auto& zi = z.add_state("Oculto", 1.f, true);
    zi.track("Imagem", TrackProperty::Active, {{0, 0.f}});
    auto& spy = z.add_state("Spy", 2.5f);
    // The picture goes off at 2.4 s, 0.1 s before the state ends, so it is already hidden when
    // Oculto takes over.
    spy.track("Imagem", TrackProperty::Active, {{0, 1.f}, {2.4f, 0.f}});
    spy.track("Imagem", TrackProperty::Scale,
              {{0, Vec3{0.6f, 0.6f, 1}},
               {0.4f, Vec3{1.2f, 1.2f, 1}},
               {0.8f, Vec3{0.9f, 0.9f, 1}},
               {1.2f, Vec3{1.1f, 1.1f, 1}}});
    spy.next = "Oculto";
    z.add_transition("", "Spy", "Spy");
    register_controller("Amistoso/Canto", std::move(z));

    // The strike: a burst that swells and fades in a third of a second.
    AnimatorController im;
    im.add_state("Oculto", 1.f, true).track("Imagem", TrackProperty::Active, {{0, 0.f}});
    auto& burst = im.add_state("Impacto", 0.35f);
    // Switched off just before the end of the fade, when the alpha is down to about 0.04, so the
    // cut is not seen.
    burst.track("Imagem", TrackProperty::Active, {{0, 1.f}, {0.34f, 0.f}});
    burst.track("Imagem", TrackProperty::Scale,
                {{0, Vec3{0.5f, 0.5f, 1}}, {0.12f, Vec3{1.3f, 1.3f, 1}}, {0.35f, Vec3{1.8f, 1.8f, 1}}});
    burst.track("Imagem", TrackProperty::Alpha, {{0, 1.f}, {0.12f, 1.f}, {0.35f, 0.f}});
    burst.next = "Oculto";
    im.add_transition("", "Impacto", "Impacto");
    register_controller("Amistoso/Impacto", std::move(im));
}

void registrar_paineis() {
    // The intro's line-up panel slides in from one side and out to the other. Off screen
    // it sits a whole canvas width away, so no edge of it shows on the widest window.
    AnimatorController e;
    constexpr float fora = 3000;
    auto lado = [&](const char* nome, float de, float ate) {
        auto& s = e.add_state(nome, 0.6f);
        s.track("", TrackProperty::Position, {{0, Vec2{de, 0}}, {0.6f, Vec2{ate, 0}}});
    };
    e.add_state("Fora", 1.f, true).track("", TrackProperty::Position, {{0, Vec2{-fora, 0}}});
    // The side in the name tells where the panel comes from, and the In and Out of one side move
    // the same way: In_Left goes from -3000 to 0 and Out_Left from 0 to 3000, both to the right.
    lado("Escalacao_In_Left", -fora, 0);
    lado("Escalacao_Out_Left", 0, fora);
    lado("Escalacao_In_Right", fora, 0);
    lado("Escalacao_Out_Right", 0, -fora);
    register_controller("Amistoso/Escalacao", std::move(e));

    // The coin.
    AnimatorController moeda;
    auto gira = [&](const char* nome, bool amarelo) {
        auto& s = moeda.add_state(nome, 2.4f);
        std::vector<Keyframe> cor, esc;
        const Color az = shell::paleta::moeda_azul, am = shell::paleta::moeda_amarela;
        // Thirteen keys 0.15 s apart fill the first 1.8 s. Each step is a quarter turn: even keys
        // have the full width of 1, odd keys are edge-on at 0.1, since the added tenth keeps the
        // face from vanishing. The colour alternates with them, blue on even keys and yellow on
        // odd ones.
        for (int i = 0; i <= 12; ++i) {
            float t = 0.15f * float(i);
            esc.emplace_back(t, Vec3{std::abs(std::cos(float(i) * 1.5708f)) * 0.9f + 0.1f, 1, 1});
            cor.emplace_back(t, (i % 2 == 0) ? az : am);
        }
        // The spin is the same in both states; this last pair of keys, full width in the chosen
        // colour, is what makes the coin land on one side.
        esc.emplace_back(2.4f, Vec3{1, 1, 1});
        cor.emplace_back(2.4f, amarelo ? am : az);
        s.track("Face", TrackProperty::Scale, esc);
        s.track("Face", TrackProperty::Color, cor, true);
    };
    gira("moeda_azul", false);
    gira("moeda_amarelo", true);
    register_controller("Amistoso/Moeda", std::move(moeda));

    AnimatorController nar;
    auto& quieto = nar.add_state("Quieto", 1.f, true);
    quieto.track("", TrackProperty::Scale, {{0, Vec3{1, 1, 1}}});
    auto& fala = nar.add_state("Fala", 0.6f);
    fala.track("", TrackProperty::Scale,
               {{0, Vec3{1, 1, 1}},
                {0.15f, Vec3{1.12f, 1.12f, 1}},
                {0.3f, Vec3{1, 1, 1}},
                {0.45f, Vec3{1.08f, 1.08f, 1}},
                {0.6f, Vec3{1, 1, 1}}});
    fala.next = "Quieto";
    nar.add_transition("", "Falando", "Fala");
    register_controller("Amistoso/Narrador", std::move(nar));
}

}  // namespace

void registrar_animacoes() {
    // The five functions below run together, so finding the keeper's controller, the first one
    // registered, means the rest were registered too. Something added here must keep to that, or a
    // second match would miss it.
    if (find_controller("Amistoso/GK")) return;
    registrar_goleiro();
    registrar_batedor();
    registrar_bola();
    registrar_marcadores();
    registrar_paineis();
}

}  // namespace match::cena
