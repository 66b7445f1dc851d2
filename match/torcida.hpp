#pragma once
// The stadium around the match: the crowd's reactions, the home supporters'
// chants, the pitch-side boards in the user's language and the stadium picture.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/resources.hpp"

namespace engine {
class Animator;
class Camera;
class UiImage;
class WorldSprite;
}  // namespace engine

namespace match {

class Interface_Partida;

class Torcida : public engine::Component {
public:
    static constexpr const char* tag = "Torcida";
    engine::AudioSource* audioS = nullptr;
    std::vector<engine::ClipPtr> audioClips;  // 0 cheer, 1 complaint, 2 boo
    Interface_Partida* gameManager = nullptr;

    void start() override;
    void Comemora() { Tocar(0); }
    void Reclama() { Tocar(1); }
    void Vaia() { Tocar(2); }
    void AnimaResult(int result);
    int ultimo() const { return ultimo_; }  // the clip played last (-1 none)

private:
    void Tocar(int i);
    int ultimo_ = -1;
};

class Organizadas : public engine::Component {
public:
    engine::AudioSource* audioS = nullptr;
    std::vector<engine::ClipPtr> audioClips;
    Interface_Partida* gameManager = nullptr;
    bool fim = false;

    void start() override;
    void update() override;
    engine::ClipPtr GetRandom() const;
    engine::Task StartFade(engine::AudioSource* source, float duration, float target);

private:
    bool fading_ = false;
};

class Adboard : public engine::Component {
public:
    engine::Animator* anim = nullptr;
    void start() override;
};

// The stadium picture as an upright board standing on the far end of the pitch. It
// is sized for the camera in use: its stands rise to a set height of the view, and
// a wide view that one picture cannot cover at that height gets copies side by side
// (an odd count, so one stands whole behind the goal; not mirrored, so the boards'
// words still read).
class Estadio_Gameplay : public engine::Component {
public:
    float fundo_x = 130;  // where the board stands (the pitch's far end)
    // The picture's layout, as shares of its height from the bottom: its own pitch
    // edge (placed on the grass line) and the top of its stands.
    float linha_campo = 0.2f;
    float topo_arquibancada = 0.66f;
    // The stands reach this far up the view (share of the view from its top).
    float alvo_topo = 0.3f;
    int max_copias = 5;

    void start() override;
    void late_update() override;
    // Sizes and places the board for this camera on a screen of w x h pixels.
    void Ajustar(const engine::Camera& cam, int w, int h);
    // The pictures of the board, one per copy in use first (for tests).
    const std::vector<engine::WorldSprite*>& copias() const { return copias_; }
    int copias_em_uso() const { return em_uso_; }

private:
    engine::SpritePtr foto_;
    std::vector<engine::WorldSprite*> copias_;
    int em_uso_ = 0;
    const engine::Camera* cam_ = nullptr;
    int w_ = 0, h_ = 0;
};

}  // namespace match
