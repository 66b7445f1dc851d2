/*
 * Expands one 64-bit seed into four state words, then draws numbers from them and maps these to
 * integer and float ranges.
 */
#include "engine/random.hpp"

namespace engine {
namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// k must lie in 1..63, as a shift by 64 is undefined.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed_with(uint64_t seed) {
    for (auto& v : s_) v = splitmix(seed);
}

uint64_t Random::next_u64() {  // xoshiro256**
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow int. For 5 and 8 the span is 3, giving 5, 6 or
    // 7.
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    // Rejection keeps the mapping exactly uniform.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t x;
    do x = next_u64();
    while (x >= limit);
    return int(int64_t(min) + int64_t(x % span));
}

// The top 24 bits fit a float exactly.
float Random::value() { return float(next_u64() >> 40) / float((1u << 24) - 1); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

Random& random() {
    static Random r;
    return r;
}

}  // namespace engine
