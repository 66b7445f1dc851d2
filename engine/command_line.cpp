/*
 * Reads the arguments from left to right into one CommandLine and stops at the first that is
 * wrong, leaving the reason in its error field. An option with a value takes the next argument as
 * it stands, even one that looks like an option. Rules about two options together wait until the
 * loop is over, so their order does not matter. An option given twice keeps the later value.
 */
#include "engine/command_line.hpp"

#include <charconv>
#include <cmath>

namespace engine {

const char* CommandLine::usage() {
    return "usage: penalti [--headless] [--data-dir DIR] [--seed N] [--lang pt|es|en] [--scene NAME]\n"
           "               [--seconds S | --frames N] [--screenshot OUT.png] [--landscape] [--size WxH]\n"
           "               [--relay HOST:PORT] [--bot host|guest] [--bot-seed N] [--record OUT.json]\n"
           "               [--pace X]  (with --bot: game seconds per wall second, 1 real time, up to 20)\n"
           "  --seconds up to 86400, --frames up to 1000000, --size sides from 16 to 4096 pixels\n";
}

namespace {

// A whole decimal number and nothing else: no sign, no spaces, no hex, no words.
template <class T>
bool number(const std::string& text, T& out) {
    // from_chars alone would take a minus sign, and inf or nan for a double. Asking for a leading
    // digit refuses these, and also .5, which has to be written 0.5.
    if (text.empty() || !(text[0] >= '0' && text[0] <= '9')) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The end must be reached too: 12x would otherwise pass as 12. A number too large for its type
    // comes back as an error code.
    if (ec != std::errc() || ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

}  // namespace

CommandLine CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine c;
    // The result still carries the options read before the mistake, so a caller has to look at
    // error before using the rest.
    auto fail = [&](std::string why) {
        c.error = std::move(why);
        return c;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own step then passes it: with --seed at 0 and 7 at
        // 1, the next option is read from 2. With nothing left it returns false and leaves out as
        // it was.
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
            // An empty name would quietly fall back to the user's own data folder.
            if (!value(c.data_dir) || c.data_dir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--scene") {
            if (!value(c.scene)) return fail("--scene needs a scene name");
        } else if (a == "--screenshot") {
            if (!value(c.screenshot)) return fail("--screenshot needs a file name");
        } else if (a == "--relay") {
            if (!value(c.relay) || c.relay.empty()) return fail("--relay needs HOST or HOST:PORT");
        } else if (a == "--bot") {
            if (!value(c.bot) || (c.bot != "host" && c.bot != "guest")) return fail("--bot takes host or guest");
        } else if (a == "--bot-seed") {
            if (!value(v) || !number(v, c.bot_seed)) return fail("--bot-seed needs a whole number");
        } else if (a == "--pace") {
            // Zero gets through number(), so it has to be refused here.
            if (!value(v) || !number(v, c.pace) || !(c.pace > 0) || c.pace > 20)
                return fail("--pace needs a number above 0 and up to 20");
        } else if (a == "--record") {
            if (!value(c.record) || c.record.empty()) return fail("--record needs a file name");
        } else if (a == "--lang") {
            if (!value(c.lang) || (c.lang != "pt" && c.lang != "es" && c.lang != "en"))
                return fail("--lang takes pt, es or en");
        } else if (a == "--seed") {
            // Read into a plain integer first, because seed is an optional: left unset it differs
            // from a given 0.
            uint64_t n = 0;
            if (!value(v) || !number(v, n)) return fail("--seed needs a whole number");
            c.seed = n;
        } else if (a == "--seconds") {
            // No lower bound is tested, since number() lets no sign through; a negative value can
            // only be the default.
            if (!value(v) || !number(v, c.seconds) || c.seconds > max_seconds)
                return fail("--seconds needs a number of seconds from 0 to " + std::to_string(long(max_seconds)));
        } else if (a == "--frames") {
            if (!value(v) || !number(v, c.frames) || c.frames > max_frames)
                return fail("--frames needs a whole number of frames from 0 to " + std::to_string(max_frames));
        } else if (a == "--size") {
            // For 640x480 the x is at 3, leaving 640 and 480. A missing value and a missing x both
            // end as npos, which is tested before the text is cut. In 640x480x2 the second part is
            // 480x2, which number() refuses.
            const size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !number(v.substr(0, x), c.width) || !number(v.substr(x + 1), c.height) ||
                c.width < min_side || c.height < min_side || c.width > max_side || c.height > max_side)
                return fail("--size takes WIDTHxHEIGHT, each from " + std::to_string(min_side) + " to " +
                            std::to_string(max_side) + " pixels");
        } else {
            return fail("unknown argument: " + a);
        }
    }
    // Both start at -1, so 0 or more means the option was given, even as 0.
    if (c.seconds >= 0 && c.frames >= 0) return fail("give --seconds or --frames, not both");
    if (!c.record.empty() && c.bot.empty()) return fail("--record goes with --bot");
    return c;
}

}  // namespace engine
