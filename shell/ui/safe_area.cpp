/*
 * Keeps a camera's or canvas's viewport inside the screen's safe area. `SafeAreaDetect` polls the
 * area and raises a shared static event when it changes; `SafeAreaCam` listens while enabled and
 * also refits in each update. Both paths compute from the viewport saved in `awake`, so repeated
 * fits give the same result.
 */
#include "shell/ui/safe_area.hpp"

#include <algorithm>

#include "engine/screen.hpp"

namespace shell {

SafeAreaDetect::Evento SafeAreaDetect::OnSafeAreaChanged;

int SafeAreaDetect::Evento::subscribe(SafeAreaChanged f) {
    fs_.emplace_back(next_, std::move(f));
    return next_++;
}

void SafeAreaDetect::Evento::unsubscribe(int id) {
    fs_.erase(std::remove_if(fs_.begin(), fs_.end(), [id](auto& p) { return p.first == id; }), fs_.end());
}

void SafeAreaDetect::Evento::raise(engine::Rect r) const {
    // Calling from a copy lets a handler subscribe or unsubscribe during the round without
    // upsetting the loop; one removed midway is still called this time.
    auto copia = fs_;
    for (auto& [id, f] : copia)
        if (f) f(r);
}

void SafeAreaDetect::awake() { _safeArea = engine::screen().safe_area(); }

void SafeAreaDetect::update() {
    engine::Rect agora = engine::screen().safe_area();
    if (agora == _safeArea) return;
    // Stored before the event goes out, so one change is announced once.
    _safeArea = agora;
    if (!OnSafeAreaChanged.empty()) OnSafeAreaChanged.raise(agora);
}

engine::Rect SafeSize(engine::Rect safe, int W, int H, engine::Rect r) {
    if (W <= 0 || H <= 0) return r;
    // With a 1000 x 2000 screen and a safe area of {0, 100, 1000, 1800}, a full viewport {0, 0, 1,
    // 1} becomes {0, 0.05, 1, 0.9}.
    float sx = safe.x / float(W), sy = safe.y / float(H), sw = safe.w / float(W), sh = safe.h / float(H);
    return {sx + r.x * sw, sy + r.y * sh, r.w * sw, r.h * sh};
}

engine::Rect SafeAreaCam::RectSize() const { return myCam ? myCam->viewport() : defaultRect; }

engine::Rect SafeAreaCam::SafeSize() const {
    auto& tela = engine::screen();
    // Always fitted from the scene's own viewport, so a refresh between two frames
    // cannot fit an already fitted viewport a second time.
    return shell::SafeSize(tela.safe_area(), tela.width(), tela.height(), defaultRect);
}

void SafeAreaCam::RefreshCam(engine::Rect) {
    if (myCam) myCam->set_viewport(SafeSize());
}

void SafeAreaCam::ChangeOrientation() {
    if (myCam) myCam->set_viewport(defaultRect);
    RefreshCam({});
}

void SafeAreaCam::awake() {
    if (!myCam) {
        // A camera on the object wins over a canvas; with neither, `myCam` stays null and the fits
        // do nothing.
        if (auto* c = object().get<engine::Camera>()) propria_ = std::make_unique<ViewportCamera>(*c);
        else if (auto* k = object().get<engine::Canvas>()) propria_ = std::make_unique<ViewportCanvas>(*k);
        myCam = propria_.get();
    }
    // The original viewport must be read before the first fit overwrites it.
    if (myCam) defaultRect = myCam->viewport();
    RefreshCam({});
}

void SafeAreaCam::on_enable() {
    // The id is kept because `on_disable` needs it to remove this handler, which captures `this`.
    assinatura_ = SafeAreaDetect::OnSafeAreaChanged.subscribe([this](engine::Rect r) { RefreshCam(r); });
}

void SafeAreaCam::on_disable() { SafeAreaDetect::OnSafeAreaChanged.unsubscribe(assinatura_); }

void SafeAreaCam::update() { ChangeOrientation(); }

}  // namespace shell
