/*
 * Seeds four state words from one number and steps them for each raw draw; the ranged draws go
 * through the rejection in indice, so one call may use several raw numbers.
 */
#include "tools/content/sorteio.hpp"

#include <utility>

namespace content {
namespace {
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Sorteio::Sorteio(uint64_t semente) {
    for (auto& v : s_) v = splitmix64(semente);
}

uint64_t Sorteio::proximo() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

std::size_t Sorteio::indice(std::size_t n) {
    // A list of one or none uses no draw, so the stream does not move.
    if (n <= 1) return 0;
    const uint64_t span = uint64_t(n);
    // Rejection keeps every index exactly equally likely.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t x;
    do x = proximo();
    while (x >= limit);
    return std::size_t(x % span);
}

int Sorteio::entre(int min, int max) {
    if (max <= min) return min;
    // Widening first keeps max - min + 1 from overflowing int.
    return min + int(indice(std::size_t(int64_t(max) - int64_t(min) + 1)));
}

bool Sorteio::chance(int percent) { return entre(0, 99) < percent; }

}  // namespace content
