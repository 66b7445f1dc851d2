/*
 * Walks two object graphs side by side, field by field through para_cada_campo, and returns the
 * path of the first difference as text. Pointers and lists of pointers are followed into their
 * objects, while other fields are compared with ==. Each visited pair is remembered in both
 * directions, which checks the sharing and also ends the walk on cycles. A second walker gathers
 * the addresses reachable from one root, and two such sets tell whether graphs overlap.
 */
#pragma once
// Comparing described object graphs in tests: equal values and the same shape of
// sharing (an object reached twice in one graph is one object reached twice in the
// other), and whether two graphs share any object at all.
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/competicao/campos_competicao.hpp"

namespace save_teste {

using namespace data;

template <class M>
struct e_ptr : std::false_type {};
template <class U>
struct e_ptr<std::shared_ptr<U>> : std::true_type {};
// A list counts here only when it holds shared_ptr; a vector of plain values is compared whole
// with ==.
template <class M>
struct e_lista : std::false_type {};
template <class U>
struct e_lista<std::vector<std::shared_ptr<U>>> : std::true_type {};

class Grafo_Igual {
public:
    // Empty when equal; else where they first differ.
    template <class T>
    std::string comparar(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
        // Only the error is cleared. The pair maps stay, so one object used on several pairs of
        // roots also checks sharing across them.
        erro_.clear();
        objeto(a, b, Descricao<T>::nome);
        return erro_;
    }

private:
    template <class T>
    void objeto(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b, const std::string& onde) {
        if (!erro_.empty()) return;
        if (!a || !b) {
            if (a || b) erro_ = onde + ": one side is none";
            return;
        }
        auto ia = de_a_para_b_.find(a.get());
        auto ib = de_b_para_a_.find(b.get());
        if (ia != de_a_para_b_.end() || ib != de_b_para_a_.end()) {
            // The pair must match both ways: with a1 paired to b1, meeting a1 with b2, or a2 with
            // b1, is a difference.
            if (ia == de_a_para_b_.end() || ia->second != b.get() || ib == de_b_para_a_.end() || ib->second != a.get())
                erro_ = onde + ": sharing differs";
            return;
        }
        // Recorded before the fields are visited, so a cycle back to this object finds the pair
        // and stops.
        de_a_para_b_[a.get()] = b.get();
        de_b_para_a_[b.get()] = a.get();
        para_cada_campo<T>([&](const auto& c) {
            // Returning ends only this field's call, so each later field has to test the error
            // again.
            if (!erro_.empty()) return;
            const auto& va = (*a).*c.membro;
            const auto& vb = (*b).*c.membro;
            using M = std::decay_t<decltype(va)>;
            const std::string aqui = onde + "." + c.nome;
            if constexpr (e_ptr<M>::value) {
                objeto(va, vb, aqui);
            } else if constexpr (e_lista<M>::value) {
                if (va.size() != vb.size()) {
                    erro_ = aqui + ": sizes " + std::to_string(va.size()) + " and " + std::to_string(vb.size());
                    return;
                }
                for (std::size_t i = 0; i < va.size() && erro_.empty(); ++i)
                    objeto(va[i], vb[i], aqui + "[" + std::to_string(i) + "]");
            } else if (!(va == vb)) {
                erro_ = aqui + ": values differ";
            }
        });
    }

    std::unordered_map<const void*, const void*> de_a_para_b_, de_b_para_a_;
    std::string erro_;
};

template <class T>
std::string diferenca(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    return Grafo_Igual().comparar(a, b);
}

// Every object reachable from `raiz`.
class Objetos {
public:
    template <class T>
    void coletar(const std::shared_ptr<T>& p) {
        // insert reports false for an address already seen, which ends cycles and repeated visits.
        if (!p || !vistos.insert(p.get()).second) return;
        para_cada_campo<T>([&](const auto& c) {
            const auto& v = (*p).*c.membro;
            using M = std::decay_t<decltype(v)>;
            if constexpr (e_ptr<M>::value) coletar(v);
            else if constexpr (e_lista<M>::value)
                for (const auto& e : v) coletar(e);
        });
    }
    std::unordered_set<const void*> vistos;
};

template <class A, class B>
bool compartilham(const std::shared_ptr<A>& a, const std::shared_ptr<B>& b) {
    Objetos oa, ob;
    oa.coletar(a);
    ob.coletar(b);
    for (const void* p : oa.vistos)
        if (ob.vistos.count(p)) return true;
    return false;
}

}  // namespace save_teste
