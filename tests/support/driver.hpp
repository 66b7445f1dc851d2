#pragma once
// Plays the real game headless for scene tests: a temporary data folder, a
// seed, frames stepped at a fixed rate, widgets pressed by name, texts read back.
// Every test case starts with the game's process-wide records as a new process has them
// (support/estado_jogo.hpp); drivers within one case share what the case put there.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace penalti::testing {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct DriverOptions {
    uint64_t seed = 1;
    std::string scene;       // first scene ("" = none, or the scene at build index 0 with game_setup)
    bool game_setup = true;  // the game's systems and scene order
    std::function<void(engine::Engine&)> setup;  // extra set-up (systems, scenes) before the first scene
    std::filesystem::path data_dir;              // empty: a fresh temporary folder owned by the driver
    int width = 540, height = 960;
    float frame_time = 1.f / 60;
    bool quiet = true;                                 // keep stderr clean; the log is still captured
    std::function<void(engine::Engine&)> after_frame;  // runs after every frame (e.g. draws it to a window)
};

// Options for a test of engine parts alone: no game set-up, only the given systems.
DriverOptions engine_only(std::function<void(engine::Engine&)> setup = {});

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }
    const engine::log::Capture& log() const { return *capture_; }
    std::string scene() const { return engine_->scenes().active_name(); }

    void frames(int n);
    void seconds(double game_seconds);
    // Steps until cond holds (true) or max_seconds of game time (false); counts
    // real time too so a paused game cannot hang a test.
    bool run_until(const std::function<bool()>& cond, double max_seconds = 30);
    bool run_until_scene(std::string_view name, double max_seconds = 30);

    engine::GameObject* find(std::string_view path) const;
    // Presses the pressable widget on the object: false if absent, inactive or not interactable.
    bool press(std::string_view path);
    // The text the object's widget shows ("" if none).
    std::string text(std::string_view path) const;

    // Pointer, applied at the start of the next frame.
    void pointer_down(engine::Vec2 p);
    void pointer_move(engine::Vec2 p);
    void pointer_up(engine::Vec2 p);
    void tap(engine::Vec2 p);                          // down, one frame, up, one frame
    void wheel(engine::Vec2 p, engine::Vec2 notches);  // the mouse wheel with the pointer at p, then one frame
    void key(engine::Key k);
    // Escape as the window sends it (with the phone's Back in the same frame), then one frame.
    void back_key();
    void type_text(std::string utf8);  // typed text, delivered with the next frame

private:
    void step();
    std::unique_ptr<TempDir> own_dir_;
    std::filesystem::path data_dir_;
    std::unique_ptr<engine::log::Capture> capture_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::function<void(engine::Input&)>> queued_;
    float frame_time_;
    std::function<void(engine::Engine&)> after_frame_;
};

}  // namespace penalti::testing
