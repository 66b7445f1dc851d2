#pragma once
// The set of touching collider pairs of one step, compared with the last
// step's to find what began and what ended. Keys are ordered so the reports
// come in the same order on every run.
#include <cstdint>
#include <vector>

namespace engine {

class ContactPairs {
public:
    static uint64_t key(uint32_t a, uint32_t b) { return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a; }
    static uint32_t first(uint64_t k) { return uint32_t(k >> 32); }
    static uint32_t second(uint64_t k) { return uint32_t(k & 0xffffffffu); }

    // Collects this step's pairs (duplicates allowed).
    void begin_step() { current_.clear(); }
    void touch(uint32_t a, uint32_t b) { current_.push_back(key(a, b)); }
    // Ends the step: fills the pairs that began and those that ended, both sorted.
    void end_step(std::vector<uint64_t>& began, std::vector<uint64_t>& ended);
    // Forgets every pair with this collider (it left the world: no exit is told).
    void forget(uint32_t id);
    void clear() { current_.clear(), previous_.clear(); }
    const std::vector<uint64_t>& touching() const { return previous_; }

private:
    std::vector<uint64_t> current_, previous_;
};

}  // namespace engine
