#pragma once
// A deep copy of a described object graph: every object reached through a shared
// reference or a list of them is copied once, so an object held twice in the source is
// one object held twice in the copy, and nothing of the copy is shared with the source.
// Snapshots use it to keep the save a picture of one moment.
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
        if (auto it = feitos_.find(origem.get()); it != feitos_.end()) return std::static_pointer_cast<T>(it->second);
        auto copia = std::make_shared<T>(*origem);  // plain fields; references replaced below
        feitos_.emplace(origem.get(), copia);
        para_cada_campo<T>([&](const auto& c) { refazer(copia.get()->*c.membro); });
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
    void refazer(M& campo) {
        if constexpr (detalhe_copia::e_referencia<M>::value) campo = copiar(campo);
    }

    std::unordered_map<const void*, std::shared_ptr<void>> feitos_;
};

}  // namespace data
