/*
 * Runs the game from its command line: the arguments become engine options, setup_game fills the
 * engine, the first scene is loaded, and the run goes to a window or stays headless. A bad
 * argument or an unknown scene name ends with exit code 2.
 */
#include <cstdio>

#include "app/game_setup.hpp"
#include "engine/command_line.hpp"
#include "engine/engine.hpp"
#include "engine/front_end.hpp"
#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "online/bot/bot_online.hpp"
#include "online/protocolo/cliente_online.hpp"

int main(int argc, char** argv) {
    auto cl = engine::CommandLine::parse(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "penalti: %s\n%s", cl.error.c_str(), engine::CommandLine::usage());
        return 2;
    }
    if (cl.help) {
        std::fputs(engine::CommandLine::usage(), stdout);
        return 0;
    }
    if (!cl.data_dir.empty()) engine::paths::set_persistent_data(cl.data_dir);
    // Comes after the data folder is set, so the log lands in the folder given for this run.
    engine::log::set_file((engine::paths::persistent_data() / "penalti.log").string());

    engine::EngineOptions eo;
    eo.data_dir = cl.data_dir;
    // Keeps a given seed of 0 distinct from no seed at all, which also stores 0.
    eo.has_seed = cl.seed.has_value();
    eo.seed = cl.seed.value_or(0);
    int w = cl.width ? cl.width : 540, h = cl.height ? cl.height : 960;
    // The default 540 x 960 becomes 960 x 540; a size already wider than tall is kept.
    if (cl.landscape && w < h) std::swap(w, h);
    eo.screen_width = w;
    eo.screen_height = h;
    engine::Engine engine(eo);
    penalti::setup_game(engine, {cl.lang, cl.relay});
    if (!cl.bot.empty())
        engine.add_system<online::Bot_Online>(online::Opcoes_Bot{cl.bot == "host", cl.bot_seed, cl.record});

    // A scripted player starts in the lobby.
    std::string primeira = !cl.bot.empty() && cl.scene.empty() ? online::cena_lobby : cl.scene;
    bool loaded = primeira.empty() ? engine.scenes().load_now(0) : engine.scenes().load_now(primeira);
    if (!loaded) {
        std::fprintf(stderr, "penalti: no scene named '%s'\n", primeira.c_str());
        return 2;
    }
    engine::RunOptions ro;
    ro.seconds = cl.seconds;
    ro.frames = cl.frames;
    ro.screenshot = cl.screenshot;
    if (!cl.bot.empty()) {
        ro.pace = cl.pace;  // the other phone lives in real time
        // Bounds a bot run when both limits are negative; a limit that was given is kept.
        if (ro.seconds < 0 && ro.frames < 0) ro.seconds = 600;
    }
    if (cl.headless || !cl.screenshot.empty()) return engine::run_headless(engine, ro);
    return engine::run_window(engine, ro);
}
