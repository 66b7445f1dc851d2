#pragma once
// The relay on an ENet socket: peers in, frames through the room logic, answers
// and disconnections out. One thread services it; run() returns when asked to stop.
#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/net/relay.hpp"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

namespace engine::net {

class RelayServer : private RelayOutbox {
public:
    explicit RelayServer(RelayLimits limits = {}, uint64_t seed = std::random_device{}());
    ~RelayServer() override;
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    // Binds the socket; port 0 takes a free one. False with a reason in error.
    bool start(const std::string& bind_address, uint16_t port, std::string& error);
    uint16_t port() const { return port_; }

    // One round: events waited for up to wait_ms, then the hello time-outs.
    void service(int wait_ms);
    // Services until stop turns true, then says goodbye to every peer.
    void run(const std::atomic<bool>& stop);
    // While run() serves, how long to let datagrams gather after the first one wakes it
    // (0: none). A millisecond trades that much latency for far fewer passes and datagrams.
    void set_gather_us(int us) { gather_us_ = us; }
    void shutdown();

    Relay& relay() { return relay_; }
    // Players connected now, as last counted by the thread that services this relay.
    size_t load() const { return load_.load(std::memory_order_relaxed); }
    // CPU seconds the servicing thread has spent, as of its last round.
    double cpu_seconds() const { return cpu_s_.load(std::memory_order_relaxed); }
    void set_log(std::function<void(const std::string&)> log) { relay_.set_log(std::move(log)); }

private:
    void send(PeerId peer, std::vector<uint8_t> frame) override;
    void disconnect(PeerId peer, Cause cause) override;
    uint64_t now_ms() const;
    void handle(ENetEvent& ev);

    Relay relay_;
    RelayLimits limits_;
    ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    PeerId next_id_ = 1;
    uint64_t last_tick_ms_ = 0;
    std::atomic<size_t> load_{0};
    std::atomic<double> cpu_s_{0};
    int gather_us_ = 0;
    std::unordered_map<PeerId, ENetPeer*> peers_;
};

}  // namespace engine::net
