#pragma once
// What the relay counts per source address, apart from any one connection: the
// connections an address holds, and its failed joins by code (with one budget
// for every address together). A guesser that reconnects finds its budget as
// it left it. Safe to share between threads; an entry lives while its address
// holds a connection or its budget has not refilled, so its size follows the
// addresses seen lately, not all time.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::net {

struct AddressLimits {
    size_t connections_per_address = 16;   // phones behind one network share an address
    double failed_joins_per_second = 0.2;  // per address, after a burst
    double failed_join_burst = 5;
    double failed_joins_total_per_second = 10;  // every address together
    double failed_join_total_burst = 100;
};

// A budget that refills at rate up to burst.
struct TokenBucket {
    double tokens = 0, rate = 0, burst = 0;
    uint64_t last_ms = 0;
    static TokenBucket full(double rate, double burst, uint64_t now_ms) { return {burst, rate, burst, now_ms}; }
    void refill(uint64_t now_ms);
    bool take(uint64_t now_ms);
    bool has(uint64_t now_ms) {
        refill(now_ms);
        return tokens >= 1;
    }
};

class AddressLedger {
public:
    explicit AddressLedger(AddressLimits limits = {}) : limits_(limits) {}

    // Counts a new connection from the address; false (nothing counted) when it holds its share.
    bool admit(std::string_view address, uint64_t now_ms);
    void release(std::string_view address, uint64_t now_ms);
    // Whether a join by code from the address may be tried now; a failed one is then charged.
    bool may_guess(std::string_view address, uint64_t now_ms);
    void failed_guess(std::string_view address, uint64_t now_ms);
    // A join by code sent on to the relay that holds the room: it told the address that
    // the code is live, so it costs the address a guess (not the relay's total, which
    // honest joins across a fleet would use up).
    void sent_on(std::string_view address, uint64_t now_ms);

    size_t connections(std::string_view address) const;
    size_t addresses() const;
    // Forgets addresses with no connection whose budget is full again.
    void prune(uint64_t now_ms);

private:
    struct Entry {
        size_t connections = 0;
        TokenBucket guesses;
    };
    Entry& entry(std::string_view address, uint64_t now_ms);
    bool idle(Entry& e, uint64_t now_ms) const;

    AddressLimits limits_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    TokenBucket total_{};
    bool total_started_ = false;
};

}  // namespace engine::net
