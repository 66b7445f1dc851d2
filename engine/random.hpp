#pragma once
// The run's one random source. Our own generator and range mapping, so the same
// seed gives the same numbers on every machine and standard library.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { seed_with(seed); }
    void seed_with(uint64_t seed);

    uint64_t next_u64();
    // Integer in [min, max): the upper bound is excluded. Returns min when max <= min.
    int range(int min, int max);
    // Float in [min, max]: both bounds included.
    float range(float min, float max);
    // Uniform in [0, 1].
    float value();

private:
    uint64_t s_[4];
};

// The shared source of the running game (reseeded by --seed and by tests).
Random& random();

}  // namespace engine
