#include "match/torcida.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/dados_jogo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/presentation.hpp"
#include "engine/random.hpp"
#include "match/gm_gameplay_amistoso.hpp"
#include "shell/load_resources.hpp"

namespace match {

using data::Dados_Jogo;

void Torcida::start() {
    if (!audioS) audioS = object().get<engine::AudioSource>();
    if (!gameManager) gameManager = gerente_partida();
}

void Torcida::Tocar(int i) {
    ultimo_ = i;
    if (!audioS || i >= int(audioClips.size()) || !audioClips[size_t(i)]) return;
    if (audioS->clip == audioClips[size_t(i)] && audioS->is_playing()) return;
    audioS->clip = audioClips[size_t(i)];
    audioS->play();
}

void Torcida::AnimaResult(int result) {
    bool casa = gameManager && gameManager->casaBatendo;
    bool gol = result == 1;
    // The home crowd: pleased by a home goal or an away miss.
    if (gol == casa) Comemora();
    else Reclama();
}

void Organizadas::start() {
    if (!gameManager) gameManager = gerente_partida();
    if (!audioS) audioS = object().get<engine::AudioSource>();
    auto& casa = Dados_Jogo::mandante;
    audioClips = shell::LoadResources::TorcidasSFX(casa ? casa->clube_ID : 0);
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
    if (!fading_) audioS->set_volume(gameManager->jogando ? 0.5f : 1.0f);
    if (gameManager->placar.fimJogo && !fim) {
        fim = true;
        if (gameManager->placar.placarCasa < gameManager->placar.placarFora) audioS->stop();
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
        t += engine::time().unscaled_delta;
        source->set_volume(inicio + engine::clamp01(t / duration) * (target - inicio));
        co_await engine::next_frame();
    }
    fading_ = false;
}

void Adboard::start() {
    if (!anim) anim = object().get<engine::Animator>();
    if (!anim) return;
    int idioma = 0;
    if (auto* o = engine::app().find_with_tag(data::MemoryCard_Load::tag))
        if (auto* card = o->get<data::MemoryCard_Load>()) idioma = card->GetIdioma();
    anim->set_layer_weight(2, idioma == 3 ? 1.f : 0.f);
    anim->set_layer_weight(1, idioma == 2 ? 1.f : 0.f);
}

void Estadio_Gameplay::start() {
    auto* alvo = dynamic_cast<engine::SpriteHolder*>(img);
    if (!alvo) return;
    int id = engine::scenes().active_name() == "Amistoso_Gameplay" ? Dados_Jogo::estadio
                                                                   : data::Dados_Jogo_Multiplayer::estadio;
    auto s = shell::LoadResources::BackgroundEstadio(id);
    if (!s) return;
    if (recorte_topo > 0 && s->image) {
        auto c = std::make_shared<engine::Sprite>(*s);
        float w = s->width(), h = s->height();
        float y0 = (s->rect.w > 0 ? s->rect.y : 0) + h * recorte_topo;
        c->rect = {s->rect.w > 0 ? s->rect.x : 0, y0, w, h * (1 - recorte_topo)};
        s = c;
    }
    alvo->show_sprite(s);
}

}  // namespace match
