/*
 * Keeps a connection count and a token bucket of guesses for each address, plus one bucket that
 * counts failures over all of them. A caller pairs admit() with release(), asks may_guess() before
 * a guess and charges it afterwards with failed_guess() or sent_on(). The ledger's public methods
 * here lock the mutex, which entry() and idle() expect to be held already.
 */
#include "engine/net/address_ledger.hpp"

#include <algorithm>
#include <iterator>

namespace engine::net {

void TokenBucket::refill(uint64_t now_ms) {
    // A now_ms older than last_ms adds nothing and does not move last_ms back, so no stretch of
    // time is credited twice. At a rate of 0.2, 5000 ms add one token.
    if (now_ms > last_ms) tokens = std::min(burst, tokens + double(now_ms - last_ms) / 1000.0 * rate);
    last_ms = std::max(last_ms, now_ms);
}

bool TokenBucket::take(uint64_t now_ms) {
    refill(now_ms);
    if (tokens < 1) return false;
    tokens -= 1;
    return true;
}

AddressLedger::Entry& AddressLedger::entry(std::string_view address, uint64_t now_ms) {
    auto it = entries_.find(std::string(address));
    if (it != entries_.end()) return it->second;
    Entry e;
    e.guesses = TokenBucket::full(limits_.failed_joins_per_second, limits_.failed_join_burst, now_ms);
    return entries_.emplace(std::string(address), e).first->second;
}

bool AddressLedger::idle(Entry& e, uint64_t now_ms) const {
    e.guesses.refill(now_ms);
    return e.connections == 0 && e.guesses.tokens >= e.guesses.burst;
}

bool AddressLedger::admit(std::string_view address, uint64_t now_ms) {
    std::lock_guard lock(mutex_);
    Entry& e = entry(address, now_ms);
    if (e.connections >= limits_.connections_per_address) return false;
    ++e.connections;
    return true;
}

void AddressLedger::release(std::string_view address, uint64_t now_ms) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(std::string(address));
    if (it == entries_.end()) return;
    // A release without a matching admit must not wrap the unsigned count.
    if (it->second.connections > 0) --it->second.connections;
    // An entry with spent guesses stays after its last connection goes, as a new entry would start
    // with a full bucket.
    if (idle(it->second, now_ms)) entries_.erase(it);
}

bool AddressLedger::may_guess(std::string_view address, uint64_t now_ms) {
    std::lock_guard lock(mutex_);
    if (!total_started_) {
        total_ = TokenBucket::full(limits_.failed_joins_total_per_second, limits_.failed_join_total_burst, now_ms);
        total_started_ = true;
    }
    // This only looks: has() refills the buckets but takes no token.
    return entry(address, now_ms).guesses.has(now_ms) && total_.has(now_ms);
}

void AddressLedger::failed_guess(std::string_view address, uint64_t now_ms) {
    std::lock_guard lock(mutex_);
    entry(address, now_ms).guesses.take(now_ms);
    total_.take(now_ms);
}

void AddressLedger::sent_on(std::string_view address, uint64_t now_ms) {
    std::lock_guard lock(mutex_);
    entry(address, now_ms).guesses.take(now_ms);
}

size_t AddressLedger::connections(std::string_view address) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(std::string(address));
    return it == entries_.end() ? 0 : it->second.connections;
}

size_t AddressLedger::addresses() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void AddressLedger::prune(uint64_t now_ms) {
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end();)
        it = idle(it->second, now_ms) ? entries_.erase(it) : std::next(it);
}

}  // namespace engine::net
