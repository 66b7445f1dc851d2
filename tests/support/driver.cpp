/*
 * Drives one engine under a test's control: the constructor prepares a data folder, the log and
 * the engine, and the test then steps frames, sends input and reads objects back. Pointer, key and
 * text calls only queue a closure, which the next frame applies before the engine moves on; tap,
 * wheel and back_key also run the frames they need. The quiet flag and the persistent data path
 * are process-wide, so the destructor resets both.
 */
#include "support/driver.hpp"

#include <atomic>
#include <random>

#include "app/game_setup.hpp"
#include "engine/interaction.hpp"
#include "engine/paths.hpp"

namespace penalti::testing {
namespace fs = std::filesystem;

TempDir::TempDir() {
    // The random number tells processes apart, and the counter tells apart the folders made by one
    // process.
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("penalti-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

DriverOptions engine_only(std::function<void(engine::Engine&)> setup) {
    DriverOptions o;
    o.game_setup = false;
    o.setup = std::move(setup);
    return o;
}

Driver::Driver(DriverOptions o) : frame_time_(o.frame_time), after_frame_(o.after_frame) {
    if (o.data_dir.empty()) {
        own_dir_ = std::make_unique<TempDir>();
        data_dir_ = own_dir_->path();
    } else {
        data_dir_ = o.data_dir;
    }
    engine::log::set_quiet(o.quiet);
    // Capture starts before the engine exists, so messages logged while it is built and set up are
    // kept.
    capture_ = std::make_unique<engine::log::Capture>();
    engine::paths::set_persistent_data(data_dir_);
    engine::EngineOptions eo;
    eo.data_dir = data_dir_;
    eo.has_seed = true;
    eo.seed = o.seed;
    eo.screen_width = o.width;
    eo.screen_height = o.height;
    engine_ = std::make_unique<engine::Engine>(eo);
    if (o.game_setup) penalti::setup_game(*engine_);
    if (o.setup) o.setup(*engine_);
    if (!o.scene.empty()) engine_->scenes().load_now(o.scene);
    else if (o.game_setup && engine_->scenes().count() > 0) engine_->scenes().load_now(0);
}

Driver::~Driver() {
    // The engine goes first, while the capture and the path still stand. own_dir_ is a member, so
    // its folder is deleted only after this body ends.
    engine_.reset();
    capture_.reset();
    engine::paths::set_persistent_data({});
    engine::log::set_quiet(false);
}

void Driver::step() {
    auto& in = engine_->input();
    in.begin_frame();
    // Taking the queue first means that input queued by one of these closures waits for the next
    // frame.
    auto q = std::move(queued_);
    queued_.clear();
    for (auto& f : q) f(in);
    engine_->step(frame_time_);
    if (after_frame_) after_frame_(*engine_);
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) step();
}

void Driver::seconds(double s) {
    double end = engine_->time().time + s;
    // The realtime clock ends the loop when game time stands still: seconds(2) gives up after 9
    // seconds of it. The 1e-9 below absorbs rounding that could cost an extra frame.
    double real_end = engine_->time().realtime + s * 4 + 1;
    while (engine_->time().time + 1e-9 < end && engine_->time().realtime < real_end) step();
}

bool Driver::run_until(const std::function<bool()>& cond, double max_seconds) {
    double end = engine_->time().time + max_seconds;
    double real_end = engine_->time().realtime + max_seconds * 4 + 1;
    // The condition comes before the limits, so one met on the last allowed frame still counts and
    // one already true runs no frame.
    while (!cond()) {
        if (engine_->time().time >= end || engine_->time().realtime >= real_end) return false;
        step();
    }
    return true;
}

bool Driver::run_until_scene(std::string_view name, double max_seconds) {
    return run_until([&] { return engine_->scenes().active_name() == name && !engine_->scenes().load_pending(); },
                     max_seconds);
}

engine::GameObject* Driver::find(std::string_view path) const { return engine_->find(path); }

bool Driver::press(std::string_view path) { return engine::press_path(*engine_, path); }

std::string Driver::text(std::string_view path) const {
    engine::GameObject* o = find(path);
    if (!o) return {};
    for (auto& c : o->components())
        if (auto* t = dynamic_cast<engine::TextSource*>(c.get())) return t->shown_text();
    return {};
}

void Driver::pointer_down(engine::Vec2 p) {
    queued_.push_back([p](engine::Input& in) { in.press(p); });
}
void Driver::pointer_move(engine::Vec2 p) {
    queued_.push_back([p](engine::Input& in) { in.move(p); });
}
void Driver::pointer_up(engine::Vec2 p) {
    queued_.push_back([p](engine::Input& in) { in.release(p); });
}
void Driver::tap(engine::Vec2 p) {
    pointer_down(p);
    step();
    pointer_up(p);
    step();
}
void Driver::wheel(engine::Vec2 p, engine::Vec2 notches) {
    queued_.push_back([p, notches](engine::Input& in) {
        in.move(p);
        in.scroll(notches);
    });
    step();
}
void Driver::key(engine::Key k) {
    queued_.push_back([k](engine::Input& in) { in.keys.push_back(k); });
}

void Driver::back_key() {
    key(engine::Key::Escape);
    key(engine::Key::Back);
    frames(1);
}

}  // namespace penalti::testing

namespace penalti::testing {
void Driver::type_text(std::string utf8) {
    queued_.push_back([t = std::move(utf8)](engine::Input& in) { in.text += t; });
}
}  // namespace penalti::testing
