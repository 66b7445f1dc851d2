#include "engine/command_line.hpp"

#include <cstdio>
#include <cstdlib>

namespace engine {

const char* CommandLine::usage() {
    return "usage: penalti [--headless] [--data-dir DIR] [--seed N] [--lang pt|es|en] [--scene NAME]\n"
           "               [--seconds S | --frames N] [--screenshot OUT.png] [--landscape] [--size WxH]\n"
           "               [--relay HOST:PORT]\n";
}

CommandLine CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine c;
    auto fail = [&](std::string why) {
        c.error = std::move(why);
        return c;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") c.headless = true;
        else if (a == "--landscape") c.landscape = true;
        else if (a == "--help" || a == "-h") c.help = true;
        else if (a == "--data-dir") {
            if (!value(c.data_dir)) return fail("--data-dir needs a folder");
        } else if (a == "--scene") {
            if (!value(c.scene)) return fail("--scene needs a scene name");
        } else if (a == "--screenshot") {
            if (!value(c.screenshot)) return fail("--screenshot needs a file name");
        } else if (a == "--relay") {
            if (!value(c.relay) || c.relay.empty()) return fail("--relay needs HOST or HOST:PORT");
        } else if (a == "--lang") {
            if (!value(c.lang) || (c.lang != "pt" && c.lang != "es" && c.lang != "en"))
                return fail("--lang takes pt, es or en");
        } else if (a == "--seed") {
            char* end = nullptr;
            if (!value(v)) return fail("--seed needs a number");
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end) return fail("--seed needs a number");
            c.seed = n;
        } else if (a == "--seconds") {
            char* end = nullptr;
            if (!value(v)) return fail("--seconds needs a number");
            c.seconds = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || c.seconds < 0) return fail("--seconds needs a number of seconds");
        } else if (a == "--frames") {
            char* end = nullptr;
            if (!value(v)) return fail("--frames needs a number");
            c.frames = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || c.frames < 0) return fail("--frames needs a number of frames");
        } else if (a == "--size") {
            if (!value(v) || std::sscanf(v.c_str(), "%dx%d", &c.width, &c.height) != 2 || c.width <= 0 ||
                c.height <= 0)
                return fail("--size takes WIDTHxHEIGHT");
        } else {
            return fail("unknown argument: " + a);
        }
    }
    if (c.seconds >= 0 && c.frames >= 0) return fail("give --seconds or --frames, not both");
    return c;
}

}  // namespace engine
