#pragma once
// The stadium around the match: the crowd's reactions, the home supporters'
// chants, the pitch-side boards in the user's language and the stadium picture.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"

namespace engine {
class Animator;
class UiImage;
}

namespace match {

class GM_Gameplay_Amistoso;

class Torcida : public engine::Component {
public:
    static constexpr const char* tag = "Torcida";
    engine::AudioSource* audioS = nullptr;
    std::vector<engine::ClipPtr> audioClips;  // 0 cheer, 1 complaint, 2 boo
    GM_Gameplay_Amistoso* gameManager = nullptr;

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
    GM_Gameplay_Amistoso* gameManager = nullptr;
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

class Estadio_Gameplay : public engine::Component {
public:
    engine::Component* img = nullptr;  // a sprite holder: the stadium picture
    float recorte_topo = 0;            // share of the picture's top (its sky) left out
    void start() override;
};

}  // namespace match
