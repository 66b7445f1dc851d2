/*
 * Runs what surrounds the pitch during a match: crowd reactions, supporters' chants, advertising
 * boards and the stadium picture. The sound parts take their state from the scene's match manager:
 * reactions are triggered by a kick's result, while chants are polled every frame and stop being
 * renewed once the match ends. The picture is laid out again only when the camera or the screen
 * size changes, repeating one photo side by side until it spans the view.
 */
#include "match/torcida.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/presentation.hpp"
#include "engine/random.hpp"
#include "engine/view3d/camera.hpp"
#include "engine/view3d/world_sprite.hpp"
#include "match/interface_partida.hpp"
#include "match/ui_manager_amistoso.hpp"
#include "shell/load_resources.hpp"

namespace match {

void Torcida::start() {
    if (!audioS) audioS = object().get<engine::AudioSource>();
    if (!gameManager) gameManager = partida_da_cena();
}

void Torcida::Tocar(int i) {
    // Recorded before the checks, so it holds the last clip asked for even when nothing could be
    // played.
    ultimo_ = i;
    if (!audioS || i >= int(audioClips.size()) || !audioClips[size_t(i)]) return;
    // A clip already sounding runs on instead of starting over when it is asked for again.
    if (audioS->clip == audioClips[size_t(i)] && audioS->is_playing()) return;
    audioS->clip = audioClips[size_t(i)];
    audioS->play();
}

void Torcida::AnimaResult(int result) {
    // Without a match manager the kick is judged as the away side's.
    bool casa = gameManager && gameManager->casaBatendo;
    bool gol = result == 1;
    // The home crowd: pleased by a home goal or an away miss.
    if (gol == casa) Comemora();
    else Reclama();
}

void Organizadas::start() {
    if (!gameManager) gameManager = partida_da_cena();
    if (!audioS) audioS = object().get<engine::AudioSource>();
    std::shared_ptr<data::Clube_Copa> casa = gameManager ? gameManager->registro.mandante : nullptr;
    audioClips = shell::LoadResources::TorcidasSFX(casa ? casa->clube_ID : 0);
    // A club without chants of its own gets one of two generic sets, chosen by its country.
    if (audioClips.empty()) {
        audioClips = shell::LoadResources::TorcidasSFX_Generico(casa && casa->pais_id == 27 ? 1 : 0);
        if (audioS) audioS->set_volume(0.5f);
    }
}

engine::ClipPtr Organizadas::GetRandom() const {
    if (audioClips.empty()) return nullptr;
    return audioClips[size_t(engine::random().range(0, int(audioClips.size())))];
}

void Organizadas::update() {
    if (audioClips.empty() || !audioS || !gameManager) return;
    // While a fade runs it owns the volume; setting it here as well would undo each step.
    if (!fading_) audioS->set_volume(gameManager->jogando ? 0.5f : 1.0f);
    // `fim` lets this happen once. A home defeat cuts the chant off; otherwise the current one
    // plays to its end, and no new one follows because the block below also tests `fim`.
    if (gameManager->FimJogo() && !fim) {
        fim = true;
        if (gameManager->CasaPerdeu()) audioS->stop();
    }
    if (!audioS->is_playing() && !fim) {
        audioS->clip = GetRandom();
        audioS->play();
        start_coroutine(StartFade(audioS, 5, 1));
    }
}

engine::Task Organizadas::StartFade(engine::AudioSource* source, float duration, float target) {
    fading_ = true;
    float inicio = source->volume();
    float t = 0;
    while (t < duration) {
        // Unscaled time keeps the fade at its real length when game time is slowed or paused. From
        // 0.5 to 1 over 5 seconds, the volume is 0.75 after 2.5; clamp01 makes an overlong last
        // step land exactly on the target.
        t += engine::time().unscaled_delta;
        source->set_volume(inicio + engine::clamp01(t / duration) * (target - inicio));
        co_await engine::next_frame();
    }
    fading_ = false;
}

void Adboard::start() {
    if (!anim) anim = object().get<engine::Animator>();
    if (!anim) return;
    int idioma = Idioma_Exibido();
    // At most one of the two layers is on; any other language leaves both at weight 0.
    anim->set_layer_weight(2, idioma == 3 ? 1.f : 0.f);
    anim->set_layer_weight(1, idioma == 2 ? 1.f : 0.f);
}

void Estadio_Gameplay::start() {
    auto* partida = partida_da_cena();
    foto_ = shell::LoadResources::BackgroundEstadio(partida ? partida->registro.estadio : estadio_treino);
}

void Estadio_Gameplay::late_update() {
    const engine::Camera* cam = engine::Camera::main();
    const auto& e = engine::app();
    // Only a different camera or screen size counts as a change; the same camera moving or turning
    // does not trigger a new layout.
    if (!cam || (cam == cam_ && e.screen_width() == w_ && e.screen_height() == h_)) return;
    Ajustar(*cam, e.screen_width(), e.screen_height());
}

void Estadio_Gameplay::Ajustar(const engine::Camera& cam, int w, int h) {
    // Stored before the checks below, so a layout that cannot be made is not retried every frame.
    cam_ = &cam, w_ = w, h_ = h;
    if (!foto_ || foto_->height() <= 0 || w <= 0 || h <= 0) return;
    const float aspecto = foto_->width() / foto_->height();
    // Where a ray through a screen point meets the board's plane (x = fundo_x).
    auto no_plano = [&](engine::Vec2 p, engine::Vec3& out) {
        engine::Ray r = cam.screen_point_to_ray(p, w, h);
        // A ray parallel to the plane or pointing away from it has no meeting point ahead, and the
        // division below needs a direction clear of zero.
        if (r.direction.x <= 1e-3f) return false;
        out = r.origin + r.direction * ((fundo_x - r.origin.x) / r.direction.x);
        return true;
    };
    const engine::Rect vp = cam.pixel_rect(w, h);
    const engine::Vec3 olho = cam.transform().position();
    // Half the width to cover: the farthest any screen corner reaches sideways from the camera on
    // the plane. It is doubled below with 8% to spare.
    float meia = 0;
    for (engine::Vec2 canto : {engine::Vec2{vp.x, vp.y}, engine::Vec2{vp.x + vp.w, vp.y},
                               engine::Vec2{vp.x, vp.y + vp.h}, engine::Vec2{vp.x + vp.w, vp.y + vp.h}}) {
        engine::Vec3 q;
        if (no_plano(canto, q)) meia = std::max(meia, std::fabs(q.z - olho.z));
    }
    const float largura_total = meia * 2.f * 1.08f;
    engine::Vec3 alvo;
    float altura = 0;
    // Scales the photo so the top of its stand meets the ray at alvo_topo of the view's height.
    // That ray's height above the grass equals the part of the photo between linha_campo and
    // topo_arquibancada. If the ray misses or lands too low, one copy is made as wide as the view
    // instead.
    if (no_plano({vp.x + vp.w * 0.5f, vp.y + vp.h * alvo_topo}, alvo) && alvo.y > 0)
        altura = alvo.y / (topo_arquibancada - linha_campo);
    if (altura <= 0) altura = largura_total / aspecto;
    // The small subtraction stops a rounding error from adding a copy when the width fits exactly.
    // An odd count leaves one copy in the middle: a ratio of 3.2 gives 4, then 5. The cap is made
    // odd too, and if it cuts the count the height grows so the copies still span the width.
    int n = std::max(1, int(std::ceil(largura_total / (altura * aspecto) - 1e-4f)));
    if (n % 2 == 0) ++n;
    n = std::min(n, max_copias | 1);
    altura = std::max(altura, largura_total / (float(n) * aspecto));
    const float largura = altura * aspecto;

    // Copies are created as needed and never destroyed; surplus ones are switched off below and
    // used again by a later layout.
    while (int(copias_.size()) < n) {
        auto& o = object().create_child("Copia_" + std::to_string(copias_.size()));
        auto& ws = o.add<engine::WorldSprite>();
        ws.billboard = false;
        ws.order = -20;
        copias_.push_back(&ws);
    }
    em_uso_ = n;
    // Upright, facing the kicker's end, its pitch edge on the grass line.
    transform().set_position({fundo_x, -linha_campo * altura, olho.z});
    // The quarter turn lays the local x axis along the goal line, which is why the copies are
    // spaced in local x.
    transform().set_euler_angles({0, 90, 0});
    for (int k = 0; k < int(copias_.size()); ++k) {
        auto* c = copias_[size_t(k)];
        c->object().set_active(k < n);
        if (k >= n) continue;
        c->sprite = foto_;
        c->size = {largura, altura};
        int i = k - n / 2;  // -n/2 .. n/2, the middle copy behind the goal
        c->object().transform().set_local_position({float(i) * largura, 0, 0});
    }
}

}  // namespace match
