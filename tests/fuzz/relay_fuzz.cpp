// libFuzzer target for the relay: any byte sequence, cut into frames from four
// peers that come and go, runs through the frame reader and the rooms without
// a crash, a leak or a hang, and every frame the relay sends reads back.
//   record: [op][length][length bytes]; op & 3 picks the peer, op >> 2 & 3 says
//   what happens: 0 a frame, 1 a connection, 2 a disconnection, 3 time passes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/net/relay.hpp"

namespace {

struct Outbox : engine::net::RelayOutbox {
    std::vector<engine::net::PeerId> gone;
    void send(engine::net::PeerId, std::vector<uint8_t> frame) override {
        if (frame.size() > engine::net::max_frame_size || !engine::net::decode(frame)) std::abort();
    }
    void disconnect(engine::net::PeerId p, engine::net::Cause) override { gone.push_back(p); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Outbox out;
    engine::net::RelayLimits limits;
    limits.max_rooms = 3;
    limits.max_held_calls = 16;
    engine::net::Relay relay(out, limits, 1);
    uint64_t now = 0;
    size_t i = 0;
    while (i + 2 <= size) {
        uint8_t op = data[i], len = data[i + 1];
        i += 2;
        size_t n = std::min<size_t>(len, size - i);
        engine::net::PeerId peer = 1 + (op & 3);
        switch ((op >> 2) & 3) {
            case 0: relay.received(peer, {data + i, n}, now); break;
            case 1: relay.connected(peer, now); break;
            case 2: relay.disconnected(peer, now); break;
            case 3: now += uint64_t(len) * 100; break;
        }
        i += n;
        now += 7;
        relay.tick(now);
        // The socket layer reports a dropped peer as gone some time later.
        for (auto p : out.gone) relay.disconnected(p, now);
        out.gone.clear();
    }
    return 0;
}
