#pragma once
// The music and sound-effect service of the whole run: the menu music, the two audio
// switches ("AudioBackground", "AudioFX"; absent means on), the effects mute of every
// other sound source, the music fades of the pause menu and of a match, and the crowd
// chants over the menu music. Its flags are the one truth of the audio settings:
// scenes ask the service rather than reading the keys.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"

namespace shell {

class TorcidaSound;

class AudioManager : public engine::Component, public engine::SingleInstance<AudioManager> {
public:
    static constexpr const char* tag = "AudioManager";
    static constexpr float volumeMusica = 0.7f;

    std::vector<engine::ClipPtr> clips;
    engine::AudioSource* audioS = nullptr;
    bool audioBack = false;
    bool audioFX = false;
    TorcidaSound* torcida = nullptr;

    static AudioManager* instance() { return SingleInstance<AudioManager>::instance(); }
    // Are effects on? The service's flag; without a service, the stored key (absent: on).
    static bool EfeitosLigados();

    void awake() override;
    void start() override;
    void update() override;

    void PlayAudio();
    engine::ClipPtr GetRandom() const;
    void MuteBackground();
    void FadeIn();
    void FadeOut();
    void MuteFX();
    void SetAudioFX(bool play);
    void Gameplay_FX_Pause();
    void SetAudioFX_Pause(bool play);
    void SetAudioPause(bool mute);
    void SetAudioBackIn();
    void SetAudioBackOut();

    engine::Task FadeAudioIn(engine::AudioSource* audioSource, float duration);
    engine::Task FadeAudioOut(engine::AudioSource* audioSource, float duration);

    bool duplicate() const { return duplicate_; }

private:
    // Every source of the loaded scenes, inactive ones too, so a panel opened later
    // does not sound with effects off.
    std::vector<engine::AudioSource*> fontes() const;
    bool duplicate_ = false;
};

// The crowd chants of the menus: every 82 s a 20 s chant over lowered music.
class TorcidaSound : public engine::Component {
public:
    AudioManager* audioManager = nullptr;
    float timer = 60;
    std::vector<engine::ClipPtr> clips;
    engine::AudioSource* audioS = nullptr;

    void start() override;
    void update() override;  // takes the chants once the worker queue has made them
    bool PodeTocar() const;
    void FadeIn();
    void FadeOut();
    engine::ClipPtr GetRandom() const;

    engine::Task WaitPlay();
    engine::Task WaitTorcidaSound();
    engine::Task FadeAudioIn(engine::AudioSource* audioSource);
    engine::Task FadeAudioOut(engine::AudioSource* audioSource, float duration);
};

// The rain of a match scene: silent while effects are off.
class Clima : public engine::Component {
public:
    engine::AudioSource* audioS = nullptr;
    void start() override;
};

// A one-off fade of a source to half volume over 5 s of game time, at scene start.
class Fade_audio : public engine::Component {
public:
    engine::AudioSource* audioS = nullptr;
    void start() override;
    engine::Task StartFade(engine::AudioSource* audioSource, float duration, float targetVolume);
};

// Builds the service object (tag "AudioManager") with its music source and the chant
// player on a child, into a scene; the music clips of "Sounds/Musica/Menu" are made on the
// worker queue and taken once they are ready, the menu chants likewise.
AudioManager& criar_audio_manager(engine::GameObject& objeto);

}  // namespace shell
