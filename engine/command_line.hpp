#pragma once
// The one command line of every run:
//   penalti [--headless] [--data-dir DIR] [--seed N] [--lang pt|es|en] [--scene NAME]
//           [--seconds S | --frames N] [--screenshot OUT.png] [--landscape] [--size WxH]
//           [--relay HOST:PORT]
// Numbers are plain decimals; a wrong or out-of-range value is an error (exit 2).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLine {
    // Bounds of the counts and the window or picture size (a run or a picture that
    // never ends or does not fit in memory is refused).
    static constexpr double max_seconds = 86400;
    static constexpr long max_frames = 1000000;
    static constexpr int min_side = 16, max_side = 4096;

    bool headless = false;
    std::string data_dir;
    std::optional<uint64_t> seed;
    std::string lang;  // "", "pt", "es" or "en"
    std::string scene;
    std::string relay;  // the online relay's address ("": the setting, else loopback)
    std::string bot;    // "host" or "guest": a scripted player presses the online screens' widgets
    uint64_t bot_seed = 0;
    std::string record;  // where the scripted player writes what the online match was, on exit
    double pace = 1;     // with --bot: game seconds per wall second
    double seconds = -1;
    long frames = -1;
    std::string screenshot;
    bool landscape = false;
    int width = 0, height = 0;  // 0: the default phone shape
    bool help = false;
    std::string error;  // set when the arguments are wrong

    static CommandLine parse(int argc, const char* const* argv);
    static CommandLine parse(const std::vector<std::string>& args);
    static const char* usage();
};

}  // namespace engine
