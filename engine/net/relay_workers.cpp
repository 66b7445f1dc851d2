/*
 * Brings up a group of relay servers and drives them as one. start binds every server first, since
 * the real ports make up their names, and only then joins each one to its fleet. Several workers
 * find each other through a directory: a Redis client per worker, or one in-memory object they all
 * use. run then services them until stop turns true, so start has to come first. The address
 * ledger, the turn counter and the log callback are shared between the workers.
 */
#include "engine/net/relay_workers.hpp"

#include <pthread.h>
#include <sched.h>
#include <thread>

#include "engine/net/connection.hpp"
#include "engine/net/redis_directory.hpp"

namespace engine::net {

RelayWorkers::RelayWorkers() = default;
RelayWorkers::~RelayWorkers() = default;

bool RelayWorkers::start(const RelayWorkersOptions& o, std::string& error) {
    size_t n = std::max<size_t>(1, o.workers);
    // The last worker listens on port + n - 1: 6 workers from 65530 end at 65535 and fit, a
    // seventh would need 65536. Port 0 skips the check, as each worker then gets a free port of
    // its own.
    if (o.port != 0 && size_t(o.port) + n - 1 > 65535) {
        error = "ports " + std::to_string(o.port) + " and up leave no room for " + std::to_string(n) + " workers";
        return false;
    }
    std::string announce = o.announce;
    if (announce.empty()) announce = (o.bind == "0.0.0.0" || o.bind == "::") ? "127.0.0.1" : o.bind;
    std::optional<Endpoint> redis;
    if (!o.directory.empty()) {
        redis = parse_endpoint(o.directory);
        if (!redis) {
            error = "bad directory address " + o.directory;
            return false;
        }
    }
    auto shared = redis ? nullptr : std::make_unique<LocalDirectory>();
    max_peers_ = o.limits.max_peers;
    // One address's share and its guesses count over every worker of the process.
    auto ledger = std::make_shared<AddressLedger>(o.limits.per_address);
    cpus_ = o.cpus;
    for (size_t i = 0; i < n; ++i) {
        // The step keeps seeded workers from starting on the same seed: seed 1 gives 1, 7920,
        // 15839.
        auto seed = o.seed ? std::optional<uint64_t>(*o.seed + i * 7919) : std::nullopt;
        auto server = std::make_unique<RelayServer>(o.limits, seed, ledger);
        server->set_gather_us(o.gather_us);
        if (!server->start(o.bind, o.port == 0 ? 0 : uint16_t(o.port + i), error)) return false;
        names_.push_back(announce + ":" + std::to_string(server->port()));
        servers_.push_back(std::move(server));
    }
    for (size_t i = 0; i < n; ++i) {
        RelayFleet fleet;
        fleet.self = names_[i];
        fleet.heartbeat_ms = o.heartbeat_ms;
        if (redis) {
            auto d = std::make_unique<RedisDirectory>(redis->host, redis->port, o.heartbeat_ms * 3);
            d->set_log([this](const std::string& s) {
                if (log_) log_(s);
            });
            fleet.directory = d.get();
            directories_.push_back(std::move(d));
        } else if (n > 1) {
            fleet.directory = shared.get();
        }
        if (i == 0 && n > 1) fleet.place_room = [this] { return place_room(); };
        servers_[i]->relay().join_fleet(std::move(fleet));
        servers_[i]->set_log([this, i](const std::string& s) {
            if (log_) log_(servers_.size() > 1 ? "worker " + std::to_string(i) + ": " + s : s);
        });
    }
    // Moving the unique_ptr leaves the directory itself in place, so the bare pointers given to
    // the fleets above still hold.
    if (shared) directories_.push_back(std::move(shared));
    return true;
}

uint16_t RelayWorkers::port() const { return servers_.empty() ? 0 : servers_[0]->port(); }

std::vector<uint16_t> RelayWorkers::ports() const {
    std::vector<uint16_t> out;
    for (auto& s : servers_) out.push_back(s->port());
    return out;
}

std::optional<std::string> RelayWorkers::place_room() {
    // In turn, passing over a worker close to full; the front keeps its own share.
    for (size_t tries = 0; tries < servers_.size(); ++tries) {
        // The counter guards no other data, so relaxed order is enough. With 3 workers, turns 0 to
        // 4 pick 0, 1, 2, 0, 1.
        size_t i = turn_.fetch_add(1, std::memory_order_relaxed) % servers_.size();
        // With max_peers_ at 100, a load of 83 is accepted (99 < 100) and 84 is passed over.
        if (servers_[i]->load() + 16 < max_peers_) return names_[i];
    }
    return std::nullopt;
}

double RelayWorkers::cpu_seconds() const {
    double sum = 0;
    for (auto& s : servers_) sum += s->cpu_seconds();
    return sum;
}

uint64_t RelayWorkers::datagrams() const {
    uint64_t sum = 0;
    for (auto& s : servers_) sum += s->datagrams();
    return sum;
}

void RelayWorkers::run(const std::atomic<bool>& stop) {
    auto pin = [this](size_t i) {
        // Named so a profile or `top -H` tells the workers apart.
        pthread_setname_np(pthread_self(), ("relay " + std::to_string(i)).c_str());
        if (cpus_.empty()) return;
        cpu_set_t set;
        CPU_ZERO(&set);
        // Workers past the end of the list wrap around: with CPUs 2 and 4, worker 3 takes index 1,
        // which is CPU 4.
        CPU_SET(cpus_[i % cpus_.size()], &set);
        pthread_setaffinity_np(pthread_self(), sizeof set, &set);
    };
    std::vector<std::thread> threads;
    for (size_t i = 1; i < servers_.size(); ++i)
        threads.emplace_back([this, i, &stop, pin] {
            pin(i);
            servers_[i]->run(stop);
        });
    if (!servers_.empty()) {
        pin(0);
        servers_[0]->run(stop);
    }
    for (auto& t : threads) t.join();
}

}  // namespace engine::net
