#pragma once
// A deep copy of a described object graph (every field described, data/campos.hpp): every object reached through a
// shared reference or a list of them is copied once, so an object held twice in the source is one object held twice in
// the copy, and nothing of the copy is shared with the source. Snapshots use it to keep the save a picture of one
// moment.
#include <memory>
#include <type_traits>
#include <unordered_map>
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
        if (partilhado)
            if (auto it = feitos_.find(origem.get()); it != feitos_.end())
                return std::static_pointer_cast<T>(it->second);
        // Field by field: copying the whole object first would also copy its references,
        // and the counts would then make every referenced object look shared.
        auto copia = std::make_shared<T>();
        if (partilhado) feitos_.emplace(origem.get(), copia);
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
        if constexpr (detalhe_copia::e_referencia<M>::value)
            destino = copiar(origem);
        else
            destino = origem;
    }

    std::unordered_map<const void*, std::shared_ptr<void>> feitos_;
};

}  // namespace data
