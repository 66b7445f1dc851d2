#pragma once
// The relay's rooms, free of any socket: peers connect, send frames and go; the
// relay answers through an Outbox. Rooms hold at most two players; the creator
// is the host; calls are forwarded in order with the sender's role stamped here,
// held for a member still loading the room's current scene and dropped when they
// belong to a scene the room has left. Every frame is checked: a malformed,
// oversized, unknown or out-of-turn one ends its sender's connection.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/room_directory.hpp"
#include "engine/net/wire.hpp"

namespace engine::net {

using PeerId = uint32_t;

struct RelayLimits {
    std::string fingerprint;        // empty: any data set (the first hello fixes nothing)
    size_t max_peers = 4000;
    size_t max_rooms = 2000;
    double calls_per_second = 100;  // sustained calls per sender
    double call_burst = 200;
    double failed_joins_per_second = 0.2;  // one every five seconds, after a burst of five
    double failed_join_burst = 5;
    double frames_per_second = 400;  // every frame a sender sends, calls included
    double frame_burst = 800;
    size_t max_held_calls = 512;     // calls held for a member still loading
    uint64_t hello_timeout_ms = 5000;
};

class RelayOutbox {
public:
    virtual ~RelayOutbox() = default;
    virtual void send(PeerId peer, std::vector<uint8_t> frame) = 0;
    virtual void disconnect(PeerId peer, Cause cause) = 0;
};

struct RelayStats {
    uint64_t forwarded = 0, held = 0, dropped_old_scene = 0, violations = 0, redirected = 0;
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
    Relay(RelayOutbox& out, RelayLimits limits = {}, uint64_t seed = std::random_device{}());
    void join_fleet(RelayFleet fleet) { fleet_ = std::move(fleet); }

    void connected(PeerId peer, uint64_t now_ms);
    void received(PeerId peer, std::span<const uint8_t> frame, uint64_t now_ms);
    void disconnected(PeerId peer, uint64_t now_ms);
    // Ends connections that never said hello.
    void tick(uint64_t now_ms);

    size_t peers() const { return peers_.size(); }
    size_t rooms() const { return rooms_.size(); }
    const RelayStats& stats() const { return stats_; }
    // The room a peer is in ("" when none) and its role there.
    std::string room_of(PeerId peer) const;
    Role role_of(PeerId peer) const;
    void set_log(std::function<void(const std::string&)> log) { log_ = std::move(log); }

private:
    struct Bucket {
        double tokens = 0, rate = 0, burst = 0;
        uint64_t last_ms = 0;
        void refill(uint64_t now_ms);
        bool take(uint64_t now_ms);
    };
    struct Peer {
        PeerId id = 0;
        bool welcomed = false;
        uint64_t connected_ms = 0;
        std::string nickname;
        std::string room;
        Role role = Role::None;
        std::string fingerprint;
        uint32_t ready_step = 0;  // the room step whose scene this peer has loaded
        Bucket frames, calls, failed_joins;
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
    };

    void handle(Peer& p, const Message& m, uint64_t now_ms);
    void hello(Peer& p, const Hello& h);
    void join_random(Peer& p, uint64_t now_ms);
    void create(Peer& p, bool visible);
    void open_room(Peer& p, bool visible, std::string code);
    void join(Peer& p, const std::string& code, uint64_t now_ms);
    void leave(Peer& p, bool notify_self);
    void call(Peer& p, const CallOut& c);
    void load_scene(Peer& p, int32_t place);
    void scene_ready(Peer& p, uint32_t step);
    void set_open(Peer& p, bool open);
    void enter(Peer& p, Room& r);
    void join_failed(Peer& p, Refusal why, uint64_t now_ms);
    void flush(Room& r);
    void violation(Peer& p, const std::string& why, Cause cause = Cause::ProtocolViolation);
    void send(PeerId to, const Message& m) { out_.send(to, encode(m)); }
    void broadcast_state(Room& r);
    void refresh_waiting(const Room& r);
    Room* room(Peer& p);
    Peer* other(Room& r, PeerId self);
    std::string draw_code();
    // The fleet's side of rooms (relay_fleet_rooms.cpp): answers for what lives elsewhere.
    bool placed_elsewhere(Peer& p, Then then);
    bool room_elsewhere(Peer& p, const std::string& code);
    bool random_elsewhere(Peer& p);
    void redirect(Peer& p, const std::string& owner, Then then, const std::string& code);
    bool code_free(const std::string& code);
    void room_gone(const Room& r);
    void waiting_changed(const Room& r, bool waiting);
    void fleet_tick(uint64_t now_ms);
    void log(const std::string& s) {
        if (log_) log_(s);
    }

    RelayOutbox& out_;
    RelayLimits limits_;
    std::mt19937_64 rng_;
    std::unordered_map<PeerId, Peer> peers_;
    std::map<std::string, Room> rooms_;  // by code
    std::set<std::string> waiting_;      // open, visible rooms with a free place
    RelayStats stats_;
    std::function<void(const std::string&)> log_;
    RelayFleet fleet_;
    uint64_t last_heartbeat_ms_ = 0;
};

}  // namespace engine::net
