// libFuzzer target for the relay: any byte sequence, cut into frames from four
// peers on two addresses that come and go, runs through the frame reader and the
// rooms without a crash, a leak or a hang, and every frame the relay sends reads
// back behind the token of the peer it goes to.
//   record: [op][length][length bytes]; op & 3 picks the peer, op >> 2 & 3 says
//   what happens: 0 a frame, 1 a connection, 2 a disconnection, 3 time passes;
//   a frame goes behind the peer's token unless op & 16 (a forgery) says not.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/net/relay.hpp"

namespace {

struct Outbox : engine::net::RelayOutbox {
    std::vector<engine::net::PeerId> gone;
    std::map<engine::net::PeerId, engine::net::Token> tokens;
    void send(engine::net::PeerId p, std::vector<uint8_t> frame) override {
        std::span<const uint8_t> body = frame;
        if (auto it = tokens.find(p); it != tokens.end()) {
            auto inner = engine::net::unseal(it->second, frame);
            if (!inner) std::abort();
            body = *inner;
        }
        auto m = engine::net::decode(body);
        if (body.size() > engine::net::max_frame_size || !m) std::abort();
        if (auto* w = std::get_if<engine::net::Welcome>(&*m)) tokens[p] = w->token;
    }
    void disconnect(engine::net::PeerId p, engine::net::Cause) override { gone.push_back(p); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Outbox out;
    engine::net::RelayLimits limits;
    limits.max_rooms = 3;
    limits.max_held_calls = 16;
    limits.max_held_bytes = 2048;
    limits.max_held_bytes_total = 4096;
    limits.per_address.connections_per_address = 1;
    engine::net::Relay relay(out, limits, 1);
    uint64_t now = 0;
    size_t i = 0;
    auto gone = [&](engine::net::PeerId p) {
        relay.disconnected(p, now);
        out.tokens.erase(p);
    };
    while (i + 2 <= size) {
        uint8_t op = data[i], len = data[i + 1];
        i += 2;
        size_t n = std::min<size_t>(len, size - i);
        engine::net::PeerId peer = 1 + (op & 3);
        switch ((op >> 2) & 3) {
            case 0: {
                auto it = out.tokens.find(peer);
                if (it == out.tokens.end() || (op & 16)) relay.received(peer, {data + i, n}, now);
                else relay.received(peer, engine::net::seal(it->second, {data + i, n}), now);
                break;
            }
            case 1: relay.connected(peer, now, peer % 2 ? "10.0.0.1" : "10.0.0.2"); break;
            case 2: gone(peer); break;
            case 3: now += uint64_t(len) * 100; break;
        }
        i += n;
        now += 7;
        relay.tick(now);
        // The socket layer reports a dropped peer as gone some time later.
        for (auto p : out.gone) gone(p);
        out.gone.clear();
    }
    return 0;
}
