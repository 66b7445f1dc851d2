#pragma once
// A relay on a free loopback port inside the test, plus hand-driven phones:
// raw connections that the test makes speak frame by frame. pump() services the
// relay, every raw phone and any number of game drivers in turn until a
// condition holds or a wall-clock limit passes (the other end lives in real time).
// A benchmark can be told the CPU time of each driver's frame as it runs.
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/connection.hpp"
#include "engine/net/relay_server.hpp"
#include "support/driver.hpp"

namespace penalti::testing {

struct RawPhone {
    engine::net::Connection conn;
    std::vector<engine::net::Message> got;
    std::optional<engine::net::Cause> closed;
    template <class T>
    const T* last() const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (auto* t = std::get_if<T>(&*it)) return t;
        return nullptr;
    }
    template <class T>
    int count() const {
        int n = 0;
        for (auto& m : got) n += std::holds_alternative<T>(m);
        return n;
    }
    void poll() {
        for (auto& in : conn.poll(0)) {
            if (auto* m = std::get_if<engine::net::Message>(&in)) got.push_back(*m);
            else closed = std::get<engine::net::Closed>(in).cause;
        }
    }
};

class RelayHarness {
public:
    explicit RelayHarness(engine::net::RelayLimits limits = {}) : server_(limits, 11) {
        std::string error;
        ok_ = server_.start("127.0.0.1", 0, error);
        error_ = error;
    }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(server_.port()); }
    engine::net::RelayServer& server() { return server_; }

    void add(Driver& d) { drivers_.push_back(&d); }
    void remove(Driver& d) { std::erase(drivers_, &d); }
    RawPhone& phone() {
        phones_.push_back(std::make_unique<RawPhone>());
        return *phones_.back();
    }
    // A raw phone that has said hello and been welcomed.
    RawPhone& welcomed_phone(std::string data, std::string nick = "Raw") {
        RawPhone& p = phone();
        p.conn.open(address(), engine::net::Hello{engine::net::protocol_version, std::move(data), std::move(nick)});
        pump([&] { return p.conn.ready() || p.closed; });
        return p;
    }

    // Told after each driver's frame, with the CPU time this thread spent in it.
    std::function<void(Driver&, double cpu_ms)> on_frame;

    void pump_once() {
        server_.service(0);
        for (auto& p : phones_) p->poll();
        for (Driver* d : drivers_) {
            if (!on_frame) {
                d->frames(1);
                continue;
            }
            double before = thread_cpu_ms();
            d->frames(1);
            on_frame(*d, thread_cpu_ms() - before);
        }
    }
    // Pumps until cond holds. The wall-clock bound only ends a run that hangs: under the
    // sanitizers on a loaded machine a frame of two phones takes many times longer than usual.
    bool pump(const std::function<bool()>& cond, double wall_seconds = 40) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_seconds);
        while (std::chrono::steady_clock::now() < end) {
            pump_once();
            if (cond()) return true;
        }
        return cond();
    }

private:
    static double thread_cpu_ms() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
    }
    engine::net::RelayServer server_;
    bool ok_ = false;
    std::string error_;
    std::vector<Driver*> drivers_;
    std::vector<std::unique_ptr<RawPhone>> phones_;
};

}  // namespace penalti::testing
