/*
 * Runs the menu music, the effects switch and the crowd chants from one service object, and builds
 * that object. Settings are read into the service's flags at start; later toggles change flag and
 * stored key together, then reach the sources as mutes or as fades run by coroutines. Clips arrive
 * late from the worker queue, so both update() methods keep asking until their list is filled. The
 * chant player borrows the manager's music source to lower it during a chant, and its own fades
 * obey the manager's music flag. Sources tagged as the manager's own are left out of effects
 * muting.
 */
#include "shell/audio/audio_manager.hpp"

#include "data/modo_jogo.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/random.hpp"
#include "shell/sound/sound_paths.hpp"

namespace shell {
namespace {
constexpr const char* kBack = "AudioBackground";
constexpr const char* kFX = "AudioFX";

engine::ClipPtr sorteia(const std::vector<engine::ClipPtr>& clips) {
    // An empty list plays nothing.
    if (clips.empty()) return nullptr;
    // The result indexes the list directly, so this relies on range() leaving out its upper bound:
    // three clips must give 0 to 2.
    return clips[size_t(engine::random().range(0, int(clips.size())))];
}
// Unscaled time lets the music and chant fades go on while game time is slowed or stopped.
float dt_real() { return engine::time().unscaled_delta; }

// The clips of a folder once the worker queue has made them (none before), taken at the
// first frame they are there: the sounds of the menus are made off the frame, so no frame
// of the boot waits for the synthesiser. Let go by the cache at a change of scene before
// they were taken, they are asked for again.
void quando_prontos(engine::Engine& e, std::vector<engine::ClipPtr>& clips, const std::string& pasta) {
    // A filled list is final, which makes this cheap to call every frame.
    if (!clips.empty()) return;
    auto& r = engine::resources();
    if (r.clips_ready(pasta)) clips = r.clips(pasta);
    else r.prepare_clips(e.worker(), pasta);
}
std::string pasta_torcida_menu() { return std::string(penalti::sound_paths::kTorcidas) + "025"; }

// Every scene's sources follow the effects switch from its first frame on: the hook
// runs once a loaded scene's start() calls are done, so rows and panels made there are
// reached too.
class Efeitos_Da_Cena : public engine::System {
public:
    void scene_started(engine::Engine&) override {
        if (auto* a = AudioManager::instance(); a && !a->duplicate()) a->SetAudioFX(a->audioFX);
    }
};
}  // namespace

bool AudioManager::EfeitosLigados() {
    if (auto* a = instance(); a && !a->duplicate_) return a->audioFX;
    return !engine::settings().has_key(kFX) || engine::settings().get_int(kFX) == 1;
}

void AudioManager::awake() {
    // A second manager stays in its scene but inert: start() and update() return at once, and the
    // scene hook and EfeitosLigados() pass it over.
    if (!claim_single_instance(this)) {
        duplicate_ = true;
        return;
    }
    auto& e = object().engine();
    if (!e.system<Efeitos_Da_Cena>()) e.add_system<Efeitos_Da_Cena>();
}

void AudioManager::start() {
    if (duplicate_) return;
    if (!audioS) audioS = object().get<engine::AudioSource>();
    if (!torcida) torcida = object().get_in_children<TorcidaSound>(true);
    auto& s = engine::settings();
    if (s.has_key(kBack)) {
        audioBack = s.get_int(kBack) == 1;
        FadeIn();
    } else {
        // With no key stored, audioBack is still false, so this toggle takes its "on" branch: it
        // stores 1 and fades the music in.
        MuteBackground();
    }
    if (!s.has_key(kFX)) {
        // The same first-run trick: audioFX flips from false to true and 1 is stored.
        MuteFX();
    } else {
        audioFX = s.get_int(kFX) == 1;
        SetAudioFX(audioFX);
    }
}

void AudioManager::update() {
    if (duplicate_ || !audioS) return;
    quando_prontos(object().engine(), clips, penalti::sound_paths::kMusicaMenu);
    // Picks another random clip whenever one ends. Mute is not looked at, so playback also moves
    // on silently while the music is off.
    if (!audioS->is_playing()) PlayAudio();
}

void AudioManager::PlayAudio() {
    if (!audioS) return;
    audioS->clip = GetRandom();
    audioS->play();
}

engine::ClipPtr AudioManager::GetRandom() const { return sorteia(clips); }

void AudioManager::MuteBackground() {
    if (!audioBack) {
        engine::settings().set_int(kBack, 1);
        // The flag must be set before FadeIn(), which does nothing while it is false.
        audioBack = true;
        FadeIn();
    } else {
        // The fade has to start before the flag is cleared, because FadeOut() returns early once
        // audioBack is false.
        FadeOut();
        engine::settings().set_int(kBack, 0);
        audioBack = false;
    }
}

void AudioManager::FadeIn() {
    if (!audioBack) return;
    // Ends a fade still running, or two coroutines would pull the same volume in opposite
    // directions.
    stop_all_coroutines();
    start_coroutine(FadeAudioIn(audioS, 1.5f));
}

void AudioManager::FadeOut() {
    if (!audioBack) return;
    stop_all_coroutines();
    start_coroutine(FadeAudioOut(audioS, 1.f));
}

engine::Task AudioManager::FadeAudioIn(engine::AudioSource* src, float duration) {
    if (!src) co_return;
    src->set_mute(false);
    src->set_volume(0);
    PlayAudio();
    while (src->volume() < volumeMusica) {
        // The volume climbs by 0.2 / duration per second, so duration is not the fade's length:
        // with 1.5 it takes about 5.25 s to reach 0.7.
        src->set_volume(src->volume() + 0.2f * dt_real() / duration);
        co_await engine::next_frame();
    }
    src->set_volume(volumeMusica);
}

engine::Task AudioManager::FadeAudioOut(engine::AudioSource* src, float duration) {
    if (!src) co_return;
    float start = src->volume();
    while (src->volume() > 0) {
        // Steps are shares of the starting volume, so the fade lasts about duration seconds from
        // any level; starting at 0 skips the loop and just mutes.
        src->set_volume(src->volume() - start * dt_real() / duration);
        co_await engine::next_frame();
    }
    src->set_volume(0);
    src->set_mute(true);
}

std::vector<engine::AudioSource*> AudioManager::fontes() const {
    auto& e = object().engine();
    return engine::AudioSystem::of(e).sources(e, true);
}

void AudioManager::MuteFX() {
    audioFX = !audioFX;
    engine::settings().set_int(kFX, audioFX ? 1 : 0);
    SetAudioFX(audioFX);
}

void AudioManager::SetAudioFX(bool play) {
    for (auto* s : fontes())
        if (!s->object().compare_tag(tag)) s->set_mute(!play);
}

// Flips and stores the switch from within a pause, but applies it only to the button sounds. The
// other effects stay as the pause left them until SetAudioPause(false) reads the new flag.
void AudioManager::Gameplay_FX_Pause() {
    audioFX = !audioFX;
    engine::settings().set_int(kFX, audioFX ? 1 : 0);
    for (auto* s : fontes())
        if (s->object().compare_tag("AudioBtns")) s->set_mute(!audioFX);
}

void AudioManager::SetAudioFX_Pause(bool play) {
    for (auto* s : fontes())
        if (!s->object().compare_tag(tag) && !s->object().compare_tag("AudioBtns")) s->set_mute(!play);
}

void AudioManager::SetAudioPause(bool mute) {
    // With effects off nothing is touched, so sources muted on pausing stay muted if the player
    // switched effects off meanwhile.
    if (audioFX) SetAudioFX_Pause(!mute);
    // Here mute means the game is pausing: effects go quiet and the music comes in, and resuming
    // does the reverse.
    if (mute) FadeIn();
    else FadeOut();
}

void AudioManager::SetAudioBackIn() {
    FadeIn();
    if (torcida) torcida->FadeIn();
}

void AudioManager::SetAudioBackOut() {
    FadeOut();
    if (torcida) torcida->FadeOut();
}

// ---- chants

void TorcidaSound::start() {
    timer = 60;
    if (!audioManager)
        for (auto* p = object().parent(); p && !audioManager; p = p->parent()) audioManager = p->get<AudioManager>();
    if (!audioS) audioS = object().get<engine::AudioSource>();
    quando_prontos(object().engine(), clips, pasta_torcida_menu());
    if (audioS) {
        audioS->set_volume(0);
        audioS->set_mute(true);
    }
    start_coroutine(WaitPlay());
}

void TorcidaSound::update() { quando_prontos(object().engine(), clips, pasta_torcida_menu()); }

bool TorcidaSound::PodeTocar() const {
    const std::string& cena = engine::scenes().active_name();
    // The match scenes of every mode play their own crowd.
    const data::Modo_Jogo* modo = data::Modo_Da_Cena(cena);
    // A scene that belongs to no mode gives null and counts as a non-match scene.
    const bool partida = modo && modo->partida == cena;
    return !partida && audioManager && audioManager->audioFX;
}

engine::ClipPtr TorcidaSound::GetRandom() const { return sorteia(clips); }

engine::Task TorcidaSound::WaitPlay() {
    // The first chant comes after 62 s: this wait plus the 2 s at the top of the loop.
    co_await engine::wait_seconds(60);
    co_await WaitTorcidaSound();
}

engine::Task TorcidaSound::WaitTorcidaSound() {
    for (;;) {
        // Checked once per round only; a refusal waits out the timer and asks again.
        if (!PodeTocar()) {
            co_await engine::wait_seconds(timer);
            continue;
        }
        co_await engine::wait_seconds(2);
        auto* musica = audioManager ? audioManager->audioS : nullptr;
        engine::ClipPtr canto = GetRandom();
        // With no clips ready yet the round passes in silence, leaving the music volume alone.
        if (canto && audioS) {
            audioS->clip = canto;
            audioS->play();
            if (musica) musica->set_volume(0.1f);
            start_coroutine(FadeAudioIn(audioS));
            co_await engine::wait_seconds(20);
            // Started without being awaited, so the 1 s fade overlaps the next wait and a full
            // round stays 2 + 20 + 60 = 82 s.
            start_coroutine(FadeAudioOut(audioS, 1));
            if (musica) musica->set_volume(AudioManager::volumeMusica);
        }
        co_await engine::wait_seconds(timer);
    }
}

void TorcidaSound::FadeIn() {
    if (!audioManager || !audioManager->audioBack) return;
    // Also drops the running chant loop, so only one loop exists and the 60 s wait begins anew.
    stop_all_coroutines();
    start_coroutine(WaitPlay());
}

void TorcidaSound::FadeOut() {
    if (!audioManager || !audioManager->audioBack) return;
    // Stops the chant loop too; no further chant comes until FadeIn() starts it again.
    stop_all_coroutines();
    start_coroutine(FadeAudioOut(audioS, 1));
}

engine::Task TorcidaSound::FadeAudioIn(engine::AudioSource* src) {
    if (!src) co_return;
    src->set_mute(false);
    src->set_volume(0);
    while (src->volume() < 1.f) {
        // Rises 0.2 per second, reaching full volume in about 5 s, well before the fade-out at 20
        // s.
        src->set_volume(src->volume() + 0.3f * dt_real() / 1.5f);
        co_await engine::next_frame();
    }
    src->set_volume(1);
}

engine::Task TorcidaSound::FadeAudioOut(engine::AudioSource* src, float duration) {
    if (!src) co_return;
    float start = src->volume();
    while (src->volume() > 0) {
        src->set_volume(src->volume() - start * dt_real() / duration);
        co_await engine::next_frame();
    }
    src->set_volume(0);
    src->set_mute(true);
}

// ---- small ones

void Clima::start() {
    if (!audioS) audioS = object().get<engine::AudioSource>();
    // Read once at scene start; EfeitosLigados() falls back to the stored key, so this works
    // without a manager.
    if (audioS && !AudioManager::EfeitosLigados()) audioS->set_mute(true);
}

void Fade_audio::start() {
    if (!audioS) audioS = object().get<engine::AudioSource>();
    start_coroutine(StartFade(audioS, 5, 0.5f));
}

engine::Task Fade_audio::StartFade(engine::AudioSource* src, float duration, float targetVolume) {
    if (!src) co_return;
    float currentTime = 0;
    float start = src->volume();
    while (currentTime < duration) {
        currentTime += engine::time().delta;
        // The clamp keeps the last step from passing the target: from 1.0 to 0.5 over 5 s, the
        // volume is 0.75 at 2.5 s.
        src->set_volume(start + engine::clamp(currentTime / duration, 0.f, 1.f) * (targetVolume - start));
        co_await engine::next_frame();
    }
}

AudioManager& criar_audio_manager(engine::GameObject& o) {
    o.set_tag(AudioManager::tag);
    auto& musica = o.add<engine::AudioSource>();
    musica.set_mute(true);  // silent until a fade-in unmutes it
    musica.set_volume(0);
    auto& am = o.add<AudioManager>();
    am.audioS = &musica;
    quando_prontos(o.engine(), am.clips, penalti::sound_paths::kMusicaMenu);
    auto& filho = o.create_child("Torcida");
    filho.set_tag(AudioManager::tag);  // the chants follow their own rules, not the effects switch
    auto& canto = filho.add<engine::AudioSource>();
    auto& t = filho.add<TorcidaSound>();
    t.audioS = &canto;
    // Linking both ways here spares start() its searches through parents and children.
    t.audioManager = &am;
    am.torcida = &t;
    return am;
}

}  // namespace shell
