#pragma once
// A deep copy of a described object graph (every field described, data/campos.hpp): every object reached through a
// shared reference or a list of them is copied once, so an object held twice in the source is one object held twice in
// the copy, and nothing of the copy is shared with the source. Snapshots use it to keep the save a picture of one
// moment.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "data/competicao/campos_competicao.hpp"

namespace data {

namespace detalhe_copia {
template <class M>
struct e_referencia : std::false_type {};
template <class U>
struct e_referencia<std::shared_ptr<U>> : std::true_type {};
template <class U>
struct e_referencia<std::vector<std::shared_ptr<U>>> : std::true_type {};
}  // namespace detalhe_copia

class Copia_Profunda {
public:
    template <class T>
    std::shared_ptr<T> copiar(const std::shared_ptr<T>& origem) {
        if (!origem) return nullptr;
        // An object held by this one reference alone cannot be met again, so only
        // objects held more than once need remembering.
        const bool partilhado = origem.use_count() > 1;
        size_t lugar = 0;
        if (partilhado) {
            lugar = procurar(origem.get());
            if (chaves_[lugar]) return std::static_pointer_cast<T>(copias_[lugar]);
        }
        // Field by field: copying the whole object first would also copy its references,
        // and the counts would then make every referenced object look shared.
        auto copia = std::make_shared<T>();
        if (partilhado) guardar(lugar, origem.get(), copia);
        para_cada_campo<T>([&](const auto& c) { copiar_campo((*copia).*c.membro, (*origem).*c.membro); });
        return copia;
    }

    template <class T>
    Lista<T> copiar(const Lista<T>& origem) {
        Lista<T> copia;
        copia.reserve(origem.size());
        for (const auto& e : origem) copia.push_back(copiar(e));
        return copia;
    }

private:
    template <class M>
    void copiar_campo(M& destino, const M& origem) {
        if constexpr (detalhe_copia::e_referencia<M>::value) destino = copiar(origem);
        else destino = origem;
    }

    // The copies of objects held more than once, by source address: an open-addressing
    // table (a season snapshot meets thousands of shared players and clubs, and a node
    // per entry cost more than the copies). A free slot holds a null key.
    size_t procurar(const void* chave) {
        if ((usados_ + 1) * 2 > chaves_.size()) crescer();
        const size_t mascara = chaves_.size() - 1;
        size_t i = (reinterpret_cast<uintptr_t>(chave) >> 4) * 0x9e3779b97f4a7c15ull >> 20 & mascara;
        while (chaves_[i] && chaves_[i] != chave) i = (i + 1) & mascara;
        return i;
    }
    void guardar(size_t lugar, const void* chave, std::shared_ptr<void> copia) {
        chaves_[lugar] = chave;
        copias_[lugar] = std::move(copia);
        ++usados_;
    }
    void crescer() {
        std::vector<const void*> chaves(std::max<size_t>(16384, chaves_.size() * 2), nullptr);
        std::vector<std::shared_ptr<void>> copias(chaves.size());
        chaves.swap(chaves_);
        copias.swap(copias_);
        usados_ = 0;
        for (size_t i = 0; i < chaves.size(); ++i)
            if (chaves[i]) guardar(procurar(chaves[i]), chaves[i], std::move(copias[i]));
    }

    std::vector<const void*> chaves_;
    std::vector<std::shared_ptr<void>> copias_;
    size_t usados_ = 0;
};

}  // namespace data
