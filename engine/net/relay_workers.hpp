#pragma once
// One relay process on every core: a worker thread per relay, each with its own
// ENet socket and rooms, so no room's traffic waits for another's. Worker 0 listens
// on the port clients start from and sends each new room on to a worker in turn;
// a join by code or at random reaches the worker that holds the room through the
// directory (in memory for one process, in Redis for several machines). Worker i
// listens on port + i (each on a free port when port is 0).
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/relay_server.hpp"

namespace engine::net {

struct RelayWorkersOptions {
    std::string bind = "127.0.0.1";
    uint16_t port = 27480;
    std::string announce;  // the host clients reach the workers at; the bind address unless told
    size_t workers = 1;
    std::string directory;  // "host:port" of a Redis server shared by the fleet; empty: this process alone
    RelayLimits limits;     // per worker
    // How often each relay tells the directory it is alive; one silent for three of
    // these counts as gone, and its rooms with it.
    uint32_t heartbeat_ms = 5000;
    int gather_us = 1000;          // see RelayServer::set_gather_us
    std::vector<int> cpus;         // worker i runs on cpus[i % size] when given (a machine shared with other work)
    std::optional<uint64_t> seed;  // codes and tokens from the system's entropy unless given (tests)
};

class RelayWorkers {
public:
    RelayWorkers();
    ~RelayWorkers();

    bool start(const RelayWorkersOptions& options, std::string& error);
    uint16_t port() const;  // the front worker's
    std::vector<uint16_t> ports() const;
    size_t workers() const { return servers_.size(); }
    // CPU seconds spent so far by all the workers together.
    double cpu_seconds() const;
    uint64_t datagrams() const;  // in and out, all the workers together
    // Services every worker, each on its own thread (the first on the calling one),
    // until stop turns true; then every worker says goodbye to its players.
    void run(const std::atomic<bool>& stop);
    void set_log(std::function<void(const std::string&)> log) { log_ = std::move(log); }

private:
    std::optional<std::string> place_room();

    std::vector<std::unique_ptr<RelayServer>> servers_;
    std::vector<std::string> names_;  // "host:port" of each worker
    std::vector<std::unique_ptr<RoomDirectory>> directories_;
    std::atomic<size_t> turn_{0};
    size_t max_peers_ = 0;
    std::vector<int> cpus_;
    std::function<void(const std::string&)> log_;
};

}  // namespace engine::net
