/*
 * Opens the game's desktop window and runs its main loop until the engine asks to quit, a quit
 * event arrives, or a frame or time limit is reached. Each turn passes SDL's events to the
 * engine's Input, settles the window's size against the engine's screen size, then steps and draws
 * the engine. The two sizes can differ for a while, because the window manager applies a resize in
 * its own time. The SDL renderer and window are destroyed at the end, after the SdlRenderer that
 * borrows them.
 */
#include <SDL2/SDL.h>

#include "engine/audio/audio_system.hpp"
#include "engine/engine.hpp"
#include "engine/front_end.hpp"
#include "engine/log.hpp"
#include "engine/platform/app_bridge.hpp"
#include "engine/screen.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/window_fit.hpp"
#include "engine/sdl/window_renderer.hpp"

namespace engine {
namespace {
// After a change of shape the window is moved (and shrunk if need be) back into the
// usable area of its display, so a turn never leaves part of it off the screen.
void place_on_screen(SDL_Window* win) {
    SDL_Rect area;
    int display = SDL_GetWindowDisplayIndex(win);
    // With no known display or usable bounds there is nothing to fit into, so the window stays
    // put.
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return;
    // SDL's window position and size describe the client area, so the title bar is asked for
    // separately; 0 stands when the borders cannot be read.
    int top = 0;
    SDL_GetWindowBordersSize(win, &top, nullptr, nullptr, nullptr);
    WindowRect r;
    SDL_GetWindowPosition(win, &r.x, &r.y);
    SDL_GetWindowSize(win, &r.w, &r.h);
    WindowRect fit = keep_on_screen(r, {area.x, area.y, area.w, area.h}, top);
    if (fit.w != r.w || fit.h != r.h) SDL_SetWindowSize(win, fit.w, fit.h);
    if (fit.x != r.x || fit.y != r.y) SDL_SetWindowPosition(win, fit.x, fit.y);
}

// Turns one SDL event into calls on the engine's Input. Finger positions arrive normalised to
// 0..1, so they are scaled by the window's size: 0.25 across an 800-wide window gives 200.
void feed_event(Engine& e, const SDL_Event& ev, SDL_Window* win) {
    Input& in = e.input();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(win, &ww, &wh);
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches. They are skipped here because the finger
            // events below already report the same touch, which would otherwise press twice.
            if (ev.button.which != SDL_TOUCH_MOUSEID) in.press({float(ev.button.x), float(ev.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which != SDL_TOUCH_MOUSEID) in.release({float(ev.button.x), float(ev.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID) in.move({float(ev.motion.x), float(ev.motion.y)});
            break;
        case SDL_FINGERDOWN: in.press({ev.tfinger.x * ww, ev.tfinger.y * wh}); break;
        case SDL_FINGERUP: in.release({ev.tfinger.x * ww, ev.tfinger.y * wh}); break;
        case SDL_FINGERMOTION: in.move({ev.tfinger.x * ww, ev.tfinger.y * wh}); break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its amounts with the opposite sign; multiplying by -1 gives
            // both kinds of device one direction.
            const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            in.scroll({flip * float(ev.wheel.x), flip * float(ev.wheel.y)});
            break;
        }
        // Appended rather than assigned, since one frame can receive several text events.
        case SDL_TEXTINPUT: in.text += ev.text.text; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k;
            // False for a key without an entry in the table. The Escape given to k in that case is
            // only a placeholder, and the break after the switch must come before k is used, or
            // unknown keys would act as Escape.
            bool mapeada = true;
            switch (ev.key.keysym.sym) {
                case SDLK_AC_BACK: k = Key::Back; break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: k = Key::Enter; break;
                case SDLK_BACKSPACE: k = Key::Backspace; break;
                case SDLK_DELETE: k = Key::Delete; break;
                case SDLK_LEFT: k = Key::Left; break;
                case SDLK_RIGHT: k = Key::Right; break;
                case SDLK_UP: k = Key::Up; break;
                case SDLK_DOWN: k = Key::Down; break;
                case SDLK_HOME: k = Key::Home; break;
                case SDLK_END: k = Key::End; break;
                case SDLK_TAB: k = Key::Tab; break;
                case SDLK_SPACE: k = Key::Space; break;
                case SDLK_F2: k = Key::Rotate; break;
                case SDLK_KP_0: k = Key::Keypad0; break;
                case SDLK_KP_1: k = Key::Keypad1; break;
                case SDLK_KP_2: k = Key::Keypad2; break;
                case SDLK_KP_3: k = Key::Keypad3; break;
                case SDLK_KP_4: k = Key::Keypad4; break;
                case SDLK_KP_5: k = Key::Keypad5; break;
                case SDLK_KP_6: k = Key::Keypad6; break;
                case SDLK_KP_7: k = Key::Keypad7; break;
                case SDLK_KP_8: k = Key::Keypad8; break;
                case SDLK_a: k = Key::A; break;
                case SDLK_s: k = Key::S; break;
                case SDLK_d: k = Key::D; break;
                case SDLK_RSHIFT: k = Key::RightShift; break;
                case SDLK_ESCAPE: k = Key::Escape; break;
                default:
                    mapeada = false;
                    k = Key::Escape;
                    break;
            }
            if (!mapeada) break;
            if (ev.type == SDL_KEYUP) {
                in.key_up(k);
                // Back is released along with Escape because the press below sets both; otherwise
                // it would stay held.
                if (k == Key::Escape) in.key_up(Key::Back);
            } else {
                in.key_down(k);
                if (k == Key::Escape) in.key_down(Key::Back);  // Escape is the phone's back button
            }
            break;
        }
        default: break;
    }
}
}  // namespace

// Returns 0 after a normal run, 1 when the closing screenshot fails, and 2 when the window or its
// renderer cannot be made.
int run_window(Engine& engine, const RunOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error(std::string("no window could be opened: ") + SDL_GetError());
        return 2;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first one is.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A player's frames never wait for the worker: its results come when they are ready.
    engine.worker().set_lockstep(false);
    SDL_Window* win = SDL_CreateWindow("Penalti", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, engine.screen_width(),
                                       engine.screen_height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        log::error(std::string("no window could be opened: ") + SDL_GetError());
        return 2;
    }
    SDL_Renderer* sr = open_window_renderer(win, true);
    if (!sr) {
        log::error(std::string("no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(win);
        return 2;
    }
    SDL_StartTextInput();
    if (auto* audio = engine.system<AudioSystem>()) audio->open_device();
    app_bridge().set_launch(true);  // a desktop session may start the web browser
    int code = 0;
    int shape_wait = 0;  // frames left for the window manager to apply a requested shape
    // Without vsync the loop paces itself at 60 frames a second rather than spinning.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sr, &info);
    // info starts zeroed, so if SDL cannot describe the renderer the loop still paces itself.
    const bool paced = (info.flags & SDL_RENDERER_PRESENTVSYNC) == 0;
    {
        // The inner block ends this object's life before SDL_DestroyRenderer below, since it only
        // borrows sr.
        SdlRenderer renderer(sr, true);
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = double(SDL_GetPerformanceFrequency());
        double start = engine.time().time;
        for (long n = 0; !engine.quit_requested(); ++n) {
            // A negative limit means none; a frame limit of 0 leaves before anything is drawn. The
            // seconds are counted in the engine's time, not the wall clock.
            if (o.frames >= 0 && n >= o.frames) break;
            if (o.seconds >= 0 && engine.time().time - start >= o.seconds) break;
            // Called before polling, so that the events gathered next belong to this frame.
            engine.input().begin_frame();
            SDL_Event ev;
            bool quit = false;
            while (SDL_PollEvent(&ev)) {
                if (ev.type == SDL_QUIT) quit = true;
                feed_event(engine, ev, win);
            }
            // Acted on once the queue is empty; the turn is abandoned without a step, but a
            // requested screenshot is still taken.
            if (quit) break;
            Screen* screen = engine.system<Screen>();
            if (engine.input().key_pressed(Key::Rotate)) {
                // F2 turns the pretend phone; the screen decides whether to follow.
                if (screen) screen->rotate_device();
                else {
                    // With no Screen to decide, the sides are simply swapped, and the size check
                    // further down tells the engine.
                    SDL_SetWindowSize(win, engine.screen_height(), engine.screen_width());
                    place_on_screen(win);
                }
            }
            int ww = 0, wh = 0;
            SDL_GetWindowSize(win, &ww, &wh);
            if (int rw, rh; screen && screen->take_window_request(rw, rh)) {
                SDL_SetWindowSize(win, rw, rh);
                place_on_screen(win);
                shape_wait = 30;
            }
            // While a requested shape is pending, the window may still report its old size, and
            // copying that to the engine would undo the turn. The wait ends as soon as both sizes
            // agree, or after 30 turns without a match; from then on the window's actual size is
            // adopted.
            if (shape_wait > 0) {
                SDL_GetWindowSize(win, &ww, &wh);
                if ((ww == engine.screen_width() && wh == engine.screen_height()) || --shape_wait == 0) shape_wait = 0;
            } else if (ww > 0 && wh > 0 && (ww != engine.screen_width() || wh != engine.screen_height())) {
                engine.set_screen_size(ww, wh);
            }
            // Set again each turn because the engine's size may just have changed. Drawing stays
            // in engine units, and SDL scales it to the window even while the two sizes differ.
            SDL_RenderSetLogicalSize(sr, engine.screen_width(), engine.screen_height());
            Uint64 now = SDL_GetPerformanceCounter();
            // Measured from the same point of the previous turn, so it includes drawing,
            // presenting and any delay.
            float dt = float(double(now - last) / freq);
            last = now;
            engine.step(dt);
            renderer.clear(Color::black());
            engine.render(renderer);
            SDL_RenderPresent(sr);
            renderer.end_frame();
            if (paced) {
                double spent = double(SDL_GetPerformanceCounter() - now) / freq;
                // With 6 ms spent, 10.67 ms of the 16.67 remain and the cast makes that a 10 ms
                // delay.
                if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
            }
        }
        if (!o.screenshot.empty() && !render_screenshot(engine, o.screenshot)) code = 1;
    }
    SDL_StopTextInput();
    SDL_DestroyRenderer(sr);
    SDL_DestroyWindow(win);
    return code;
}

}  // namespace engine
