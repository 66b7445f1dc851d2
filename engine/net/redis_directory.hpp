#pragma once
// The room directory of relays on several machines, kept in Redis. Each relay
// thread holds its own connection (a hiredis context is not shared between
// threads). Keys, under a prefix ("penalti:" unless told):
//   relay:<host:port>   a relay that is alive; expires unless its heartbeat renews it
//   room:<code>         the relay that holds the room
//   waiting:<data>      codes of rooms waiting for a random opponent, oldest first
// Every step that must not race (a claim, a take-or-offer) is one server-side
// script, so two relays never hand out one code or miss each other's players.
// When Redis cannot be reached, each call answers Unavailable at once and a
// reconnection is tried at most once a second; the relay meanwhile keeps to its
// own rooms.
#include <chrono>
#include <functional>
#include <string>

#include "engine/net/room_directory.hpp"

struct redisContext;

namespace engine::net {

class RedisDirectory : public RoomDirectory {
public:
    // A relay counts as alive for alive_ms after its last heartbeat.
    RedisDirectory(std::string host, uint16_t port, uint32_t alive_ms = 15000, std::string prefix = "penalti:");
    ~RedisDirectory() override;
    RedisDirectory(const RedisDirectory&) = delete;
    RedisDirectory& operator=(const RedisDirectory&) = delete;

    Claim claim(const std::string& code, const std::string& owner) override;
    void release(const std::string& code, const std::string& fingerprint) override;
    Found find(const std::string& code) override;
    Found take_or_offer(const std::string& fingerprint, const std::string& mine) override;
    void offer(const std::string& fingerprint, const std::string& code) override;
    void withdraw(const std::string& fingerprint, const std::string& code) override;
    void heartbeat(const std::string& owner, const std::vector<std::pair<std::string, std::string>>& waiting) override;

    bool connected() const { return ctx_ != nullptr; }
    void set_log(std::function<void(const std::string&)> log) { log_ = std::move(log); }

private:
    bool ready();
    void drop(const char* what);
    std::string key(const char* kind, const std::string& name) const { return prefix_ + kind + name; }

    std::string host_, prefix_;
    uint16_t port_;
    uint32_t alive_ms_;
    redisContext* ctx_ = nullptr;
    bool was_up_ = false, said_down_ = false;
    std::chrono::steady_clock::time_point next_try_{};
    std::function<void(const std::string&)> log_;
};

}  // namespace engine::net
