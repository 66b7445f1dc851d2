// penalti-relay [--bind ADDR] [--port N] [--workers N] [--announce HOST] [--directory HOST:PORT]
//               [--fingerprint HEX] [--max-rooms N] [--max-players N] [--max-per-address N]
// The rooms server of online play. Listens on loopback unless told otherwise;
// port 0 takes a free port. Prints the address it listens on, then serves until
// interrupted. One worker thread per core unless told, each relay on its own port
// after the first; relays on several machines share a Redis directory.
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/connection.hpp"
#include "engine/net/relay_workers.hpp"

namespace {

// Shared between the signal handler and server.run: the handler does nothing but store to this
// atomic, since little else may be done inside a signal handler.
std::atomic<bool> stop{false};
void on_signal(int) { stop = true; }

// Must stay above usage, which reads these limits while it is built: globals of one source file
// are initialised in the order they are declared.
const engine::net::RelayLimits defaults;
const std::string usage =
    "usage: penalti-relay [--bind ADDR] [--port N] [--workers N] [--announce HOST] [--directory HOST:PORT]\n"
    "                     [--fingerprint HEX] [--max-rooms N] [--max-players N] [--max-per-address N]\n"
    "  --bind ADDR        address to listen on (default 127.0.0.1)\n"
    "  --port N           UDP port clients start from (default 27480; 0 picks free ones); worker i\n"
    "                     listens on N + i\n"
    "  --workers N        relay threads, each with its own rooms (default: one per core)\n"
    "  --announce HOST    the host clients reach this machine's workers at (default: the bind address)\n"
    "  --directory HOST:PORT  a Redis server shared with relays on other machines (default: none)\n"
    "  --fingerprint HEX  admit only games with this football data\n"
    "  --max-rooms N      rooms open at once, per worker (default " +
    std::to_string(defaults.max_rooms) +
    ")\n"
    "  --max-players N    players connected at once, per worker (default " +
    std::to_string(defaults.max_peers) + ", at most 3500)\n" +
    "  --max-per-address N  connections from one address (default " +
    std::to_string(defaults.per_address.connections_per_address) + "; raise it behind a shared network)\n";

// Accepts s only if the whole of it is a decimal number no greater than max. "12x" fails because
// parsing stops before the x, and "-1" and an empty string fail because no unsigned number starts
// there. out may already hold the parsed value when the answer is false, as with 70000 against a
// maximum of 65535, so callers must not use it then.
bool number(std::string_view s, unsigned long max, unsigned long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out <= max;
}

}  // namespace

int main(int argc, char** argv) {
    engine::net::RelayWorkersOptions options;
    // hardware_concurrency may return 0 when the core count is unknown; at least one worker is
    // asked for even so.
    options.workers = std::max(1u, std::thread::hardware_concurrency());
    auto& limits = options.limits;
    std::string& bind = options.bind;
    unsigned long port = engine::net::default_relay_port;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // An option that needs a value but comes last matches none of its branches and ends up in
        // the unknown argument message.
        bool has_value = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::fputs(usage.c_str(), stdout);
            return 0;
        } else if (a == "--bind" && has_value) {
            bind = argv[++i];
        } else if (a == "--announce" && has_value) {
            options.announce = argv[++i];
        } else if (a == "--directory" && has_value) {
            options.directory = argv[++i];
            // Checked while parsing, so a malformed address ends the program with code 2 before
            // any worker is started.
            if (!engine::net::parse_endpoint(options.directory))
                return std::fprintf(stderr, "penalti-relay: bad directory address\n%s", usage.c_str()), 2;
        } else if (a == "--workers" && has_value) {
            unsigned long n = 0;
            // number has no lower bound, so 0 is refused separately; the accepted range is 1 to
            // 256.
            if (!number(argv[++i], 256, n) || n == 0)
                return std::fprintf(stderr, "penalti-relay: bad worker count\n%s", usage.c_str()), 2;
            options.workers = n;
        } else if (a == "--port" && has_value) {
            // Unlike the counts, 0 is let through here, since it asks for a free port.
            if (!number(argv[++i], 65535, port))
                return std::fprintf(stderr, "penalti-relay: bad port\n%s", usage.c_str()), 2;
        } else if (a == "--fingerprint" && has_value) {
            limits.fingerprint = argv[++i];
        } else if (a == "--max-rooms" && has_value) {
            unsigned long n = 0;
            if (!number(argv[++i], 1000000, n) || n == 0)
                return std::fprintf(stderr, "penalti-relay: bad room limit\n%s", usage.c_str()), 2;
            limits.max_rooms = n;
        } else if (a == "--max-players" && has_value) {
            // ENet numbers at most 4,095 places, handshakes in flight included.
            unsigned long n = 0;
            // The cap of 3500 leaves 595 of those 4,095 places for connections still in their
            // handshake.
            if (!number(argv[++i], 3500, n) || n == 0)
                return std::fprintf(stderr, "penalti-relay: bad player limit\n%s", usage.c_str()), 2;
            limits.max_peers = n;
        } else if (a == "--max-per-address" && has_value) {
            unsigned long n = 0;
            if (!number(argv[++i], 3500, n) || n == 0)
                return std::fprintf(stderr, "penalti-relay: bad per-address limit\n%s", usage.c_str()), 2;
            limits.per_address.connections_per_address = n;
        } else {
            std::fprintf(stderr, "penalti-relay: unknown argument '%s'\n%s", argv[i], usage.c_str());
            return 2;
        }
    }
    // Installed before the server starts, so an interrupt during start-up is kept in stop and run
    // receives a flag that is already set.
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    // With the signal ignored, writing to a closed pipe fails with an error instead of ending the
    // whole relay.
    std::signal(SIGPIPE, SIG_IGN);  // whoever started us may stop reading our output

    // The narrowing loses nothing: number has already held a given port to 65535.
    options.port = uint16_t(port);
    engine::net::RelayWorkers server;
    server.set_log([](const std::string& s) { std::fprintf(stderr, "penalti-relay: %s\n", s.c_str()); });
    std::string error;
    // A failed start returns 1, while the command line errors above return 2, so a script can tell
    // them apart.
    if (!server.start(options, error)) {
        std::fprintf(stderr, "penalti-relay: %s\n", error.c_str());
        return 1;
    }
    // Prints the port the server reports, not the one requested, because a request for 0 only gets
    // its real number once the server has started.
    std::printf("penalti-relay listening on %s:%u\n", bind.c_str(), unsigned(server.port()));
    std::string ports;
    // Joins the ports with commas and puts none before the first: two workers give a list such as
    // "27480,27481".
    for (auto p : server.ports()) ports += (ports.empty() ? "" : ",") + std::to_string(p);
    std::printf("penalti-relay: %zu worker%s on ports %s, directory %s\n", server.workers(),
                server.workers() == 1 ? "" : "s", ports.c_str(),
                options.directory.empty() ? "in this process" : options.directory.c_str());
    // Output to a pipe is normally held in a buffer, and run keeps the program busy until it is
    // stopped; without the flush, a program waiting to read the address could wait all that time.
    std::fflush(stdout);
    server.run(stop);
    return 0;
}
