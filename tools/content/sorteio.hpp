#pragma once
// The content generator's own random source. The shipped asset must come out
// byte for byte the same from one seed on every machine and standard library,
// and must not move when the game's own generator changes, so it has its own
// xoshiro256** (seeded through splitmix64) and its own range mapping.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

class Sorteio {
public:
    explicit Sorteio(uint64_t semente);

    uint64_t proximo();
    // Whole number in [min, max], both bounds included; min when max <= min.
    int entre(int min, int max);
    // True in `percent` of 100 draws.
    bool chance(int percent);
    // A uniformly drawn index into a list of `n` entries (n > 0).
    std::size_t indice(std::size_t n);

    template <class T>
    const T& um_de(const std::vector<T>& lista) {
        return lista[indice(lista.size())];
    }

    // Fisher-Yates over our own draws (std::shuffle differs between libraries).
    template <class T>
    void embaralha(std::vector<T>& lista) {
        for (std::size_t i = lista.size(); i > 1; --i) {
            std::size_t j = indice(i);
            std::swap(lista[i - 1], lista[j]);
        }
    }

private:
    uint64_t s_[4];
};

}  // namespace content
