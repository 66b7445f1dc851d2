#pragma once
// The goal's sounds and net looks: posts and bar (`Trave`), a plain net (`Rede`) and
// the cloth nets (`Rede_Cloth`) each play their contact sound when the ball comes in;
// the nets wear the home club's net material at its own stadium, the generic one elsewhere
// (Material_Rede of the match's record; the practice ground leaves the nets plain).
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"

namespace match {

class Som_Contato : public engine::Component {
public:
    engine::AudioSource* audioS = nullptr;
    std::vector<engine::ClipPtr> audioClips;  // 0 the contact sound
    int toques = 0;                           // balls heard (for tests)
    void start() override;
    // The ball's sensor (tagged "Bola") coming in.
    void on_trigger_enter(engine::GameObject& other) override;

protected:
    void Tocar(engine::GameObject& other);
};

class Trave : public Som_Contato {};

class Rede : public Som_Contato {
public:
    void start() override;
};

class Rede_Cloth : public Som_Contato {
public:
    void start() override;
};

}  // namespace match
