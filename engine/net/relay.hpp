#pragma once
// The relay's rooms, free of any socket: peers connect, send frames and go; the
// relay answers through an Outbox. Rooms hold at most two players; the creator
// is the host; calls are forwarded in order with the sender's role stamped here,
// held for a member still loading the room's current scene and dropped when they
// belong to a scene the room has left. Every frame is checked: one without the
// connection's token is dropped (it may come from anyone); a malformed,
// oversized, unknown or out-of-turn one ends its sender's connection. What one
// address, one room and the whole relay may hold is bounded, and a breach ends
// the connection of the side that caused it, with the cause.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/net/address_ledger.hpp"
#include "engine/net/room_directory.hpp"
#include "engine/net/wire.hpp"

namespace engine::net {

using PeerId = uint32_t;

struct RelayLimits {
    std::string fingerprint;  // empty: any data set (the first hello fixes nothing)
    size_t max_peers = 1200;  // what one relay thread serves without loss
    size_t max_rooms = 500;
    AddressLimits per_address;      // connections and failed joins by code
    double calls_per_second = 100;  // sustained calls per sender
    double call_burst = 200;
    double frames_per_second = 400;  // every frame a sender sends, calls included
    double frame_burst = 800;
    size_t max_held_calls = 512;            // per room, for a member still loading
    size_t max_held_bytes = 64 * 1024;      // per room
    size_t max_held_bytes_total = 8 << 20;  // every room together
    uint64_t hello_timeout_ms = 5000;
    uint64_t lobby_timeout_ms = 180000;       // welcomed, and in no room all that time
    uint64_t load_grace_ms = 15000;           // a scene load this long is still a fair one
    uint64_t scene_ready_timeout_ms = 30000;  // a scene never said ready by then is a stall
    // The socket's: connections still shaking hands, which hold a place each.
    size_t max_pending = 512;
    uint64_t pending_timeout_ms = 3000;
};

class RelayOutbox {
public:
    virtual ~RelayOutbox() = default;
    virtual void send(PeerId peer, std::vector<uint8_t> frame) = 0;
    virtual void disconnect(PeerId peer, Cause cause) = 0;
};

struct RelayStats {
    uint64_t forwarded = 0, held = 0, dropped_old_scene = 0, violations = 0;
    uint64_t spoofed = 0;       // frames without their connection's token
    uint64_t timed_out = 0;     // no hello, no room, or no scene ready in time
    uint64_t held_refused = 0;  // calls the relay would not hold
    uint64_t redirected = 0;    // players sent on to another relay of the fleet
};

// How one relay stands among the others of its fleet (the worker threads of one
// process, and the processes of other machines that share a directory). Alone,
// with no directory, a relay keeps every room to itself.
struct RelayFleet {
    RoomDirectory* directory = nullptr;
    std::string self;  // "host:port", where clients reach this relay
    // The relay a new room should live on, when not this one (the front of a process's
    // workers shares rooms out in turn); nothing keeps it here.
    std::function<std::optional<std::string>()> place_room;
    uint64_t heartbeat_ms = 5000;  // how often the directory hears this relay is alive
};

class Relay {
public:
    // Codes and tokens come from the system's entropy unless a seed is given (tests).
    // The ledger may be shared with other relays in the process.
    Relay(RelayOutbox& out, RelayLimits limits = {}, std::optional<uint64_t> seed = std::nullopt,
          std::shared_ptr<AddressLedger> ledger = nullptr);

    // address: the peer's source address, without the port.
    void connected(PeerId peer, uint64_t now_ms, std::string_view address);
    void received(PeerId peer, std::span<const uint8_t> frame, uint64_t now_ms);
    void disconnected(PeerId peer, uint64_t now_ms);
    // Ends connections that said no hello, joined no room or loaded no scene in time.
    void tick(uint64_t now_ms);

    size_t peers() const { return peers_.size(); }
    size_t rooms() const { return rooms_.size(); }
    size_t held_bytes() const { return held_bytes_; }
    const RelayStats& stats() const { return stats_; }
    AddressLedger& ledger() { return *ledger_; }
    // Welcomed and not on its way out: only its own Goodbye or the relay ends it.
    bool in_session(PeerId peer) const;
    // The room a peer is in ("" when none) and its role there.
    std::string room_of(PeerId peer) const;
    Role role_of(PeerId peer) const;
    void set_log(std::function<void(const std::string&)> log) { log_ = std::move(log); }
    void join_fleet(RelayFleet fleet) { fleet_ = std::move(fleet); }

private:
    struct Peer {
        PeerId id = 0;
        std::string address;
        Token token = 0;
        bool welcomed = false;
        uint64_t connected_ms = 0;
        uint64_t outside_since_ms = 0;  // out of any room since then
        uint64_t loading_since_ms = 0;  // has the room's current scene to load since then
        std::string nickname;
        std::string room;
        Role role = Role::None;
        std::string fingerprint;
        uint32_t ready_step = 0;  // the room step whose scene this peer has loaded
        TokenBucket frames, calls;
        int spoofs_logged = 0;
        bool closing = false;
    };
    struct Held {
        PeerId to;
        std::vector<uint8_t> frame;
        uint32_t step;
    };
    struct Room {
        std::string code, fingerprint;
        bool visible = true, open = true;
        std::vector<PeerId> members;  // the host first
        uint32_t step = 0;
        int32_t place = 0;
        std::deque<Held> held;
        size_t held_bytes = 0;
    };

    // frame: the bytes m was read from.
    void handle(Peer& p, const Message& m, std::span<const uint8_t> frame, uint64_t now_ms);
    void hello(Peer& p, const Hello& h, uint64_t now_ms);
    void join_random(Peer& p, uint64_t now_ms);
    void create(Peer& p, bool visible, uint64_t now_ms);
    void open_room(Peer& p, bool visible, std::string code, uint64_t now_ms);
    void join(Peer& p, const std::string& code, uint64_t now_ms);
    void leave(Peer& p, bool notify_self, uint64_t now_ms);
    void call(Peer& p, const CallOut& c, std::span<const uint8_t> frame, uint64_t now_ms);
    void hold(Room& r, Peer& from, Peer& to, std::vector<uint8_t> frame, uint32_t step, uint64_t now_ms);
    void load_scene(Peer& p, int32_t place, uint64_t now_ms);
    void scene_ready(Peer& p, uint32_t step);
    void set_open(Peer& p, bool open);
    void enter(Peer& p, Room& r, uint64_t now_ms);
    void join_failed(Peer& p, Refusal why, uint64_t now_ms);
    void flush(Room& r);
    void clear_held(Room& r);
    void violation(Peer& p, const std::string& why, Cause cause = Cause::ProtocolViolation);
    void drop(Peer& p, const std::string& why, Cause cause);
    void send(PeerId to, const Message& m) { deliver(to, encode(m)); }
    void deliver(PeerId to, std::vector<uint8_t> frame);
    void broadcast_state(Room& r);
    void refresh_waiting(const Room& r);
    Room* room(Peer& p);
    Peer* other(Room& r, PeerId self);
    uint64_t draw();
    std::string draw_code();
    // The fleet's side of rooms (relay_fleet_rooms.cpp): answers for what lives elsewhere.
    bool placed_elsewhere(Peer& p, Then then, uint64_t now_ms);
    bool room_elsewhere(Peer& p, const std::string& code, uint64_t now_ms);
    bool random_elsewhere(Peer& p, uint64_t now_ms);
    void redirect(Peer& p, const std::string& owner, Then then, const std::string& code, uint64_t now_ms);
    bool code_free(const std::string& code);
    void room_gone(const Room& r);
    void waiting_changed(const Room& r, bool waiting);
    void fleet_tick(uint64_t now_ms);
    void log(const std::string& s) {
        if (log_) log_(s);
    }

    RelayOutbox& out_;
    RelayLimits limits_;
    std::optional<std::mt19937_64> seeded_;
    std::random_device entropy_;
    std::shared_ptr<AddressLedger> ledger_;
    std::unordered_map<PeerId, Peer> peers_;
    std::unordered_map<std::string, Room> rooms_;  // by code
    std::set<std::string> waiting_;                // open, visible rooms with a free place
    size_t held_bytes_ = 0;
    RelayStats stats_;
    std::function<void(const std::string&)> log_;
    RelayFleet fleet_;
    uint64_t last_heartbeat_ms_ = 0;
};

}  // namespace engine::net
