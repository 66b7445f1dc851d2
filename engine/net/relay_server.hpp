#pragma once
// The relay on an ENet socket: peers in, frames through the room logic, answers
// and disconnections out. One thread services it; run() returns when asked to stop.
// Only reliable frames on channel 0 reach the rooms (a forged datagram is most
// easily an unsequenced one); connections that never finish their handshake are
// bounded in number and time, so a flood of them leaves places for real players.
// ENet's own goodbye for a player in session is dropped before ENet reads it: a
// forged one would end that player's match; the player leaves by a Goodbye frame.
#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/relay.hpp"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

namespace engine::net {

class RelayServer : private RelayOutbox {
public:
    // The ledger of addresses may be shared with the process's other relays.
    explicit RelayServer(RelayLimits limits = {}, std::optional<uint64_t> seed = std::nullopt,
                         std::shared_ptr<AddressLedger> ledger = nullptr);
    ~RelayServer() override;
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    // Binds the socket; port 0 takes a free one. False with a reason in error.
    bool start(const std::string& bind_address, uint16_t port, std::string& error);
    uint16_t port() const { return port_; }

    // One round: events waited for up to wait_ms, then the time-outs.
    void service(int wait_ms);
    // Services until stop turns true, then says goodbye to every peer.
    void run(const std::atomic<bool>& stop);
    void shutdown();
    // While run() serves, how long to let datagrams gather after the first one wakes it
    // (0: none). A millisecond trades that much latency for far fewer passes and datagrams.
    void set_gather_us(int us) { gather_us_ = us; }

    Relay& relay() { return relay_; }
    // Players connected now, as last counted by the thread that services this relay.
    size_t load() const { return load_.load(std::memory_order_relaxed); }
    // CPU seconds the servicing thread has spent, and datagrams in and out, as of lately.
    double cpu_seconds() const { return cpu_s_.load(std::memory_order_relaxed); }
    uint64_t datagrams() const { return datagrams_.load(std::memory_order_relaxed); }
    // Datagrams dropped before the rooms: not reliable, or on another channel.
    uint64_t unreliable_dropped() const { return unreliable_dropped_; }
    // ENet goodbyes dropped for coming to a player in session (it leaves by its Goodbye frame).
    uint64_t forged_disconnects() const { return forged_disconnects_; }
    // Handshakes given up for being too old or too many.
    uint64_t pending_reaped() const { return pending_reaped_; }
    void set_log(std::function<void(const std::string&)> log) { relay_.set_log(std::move(log)); }

private:
    void send(PeerId peer, std::vector<uint8_t> frame) override;
    void disconnect(PeerId peer, Cause cause) override;
    uint64_t now_ms() const;
    void handle(ENetEvent& ev);
    void reap_pending(uint64_t now);
    void forget_reset_peers(uint64_t now);
    void fit_places(bool full = false);
    static int intercept(ENetHost* host, ENetEvent* event);

    Relay relay_;
    RelayLimits limits_;
    ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    size_t places_ = 0;       // the host's peer places, of which ENet walks the first peerCount
    size_t used_places_ = 0;  // up to the last place in use
    static constexpr size_t receive_batch = 256;
    PeerId next_id_ = 1;
    uint64_t last_tick_ms_ = 0, last_reap_ms_ = 0;
    std::unordered_map<PeerId, ENetPeer*> peers_;
    std::vector<uint64_t> pending_since_;  // per ENet slot, while it shakes hands
    uint64_t unreliable_dropped_ = 0, pending_reaped_ = 0, forged_disconnects_ = 0;
    std::atomic<size_t> load_{0};
    std::atomic<double> cpu_s_{0};
    std::atomic<uint64_t> datagrams_{0};
    uint64_t datagrams_total_ = 0;
    uint32_t last_sent_ = 0, last_received_ = 0;
    int gather_us_ = 0;
};

}  // namespace engine::net
