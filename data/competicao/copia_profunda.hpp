#pragma once
// A deep copy of a described object graph (every field described, data/campos.hpp): every object reached through a
// shared reference or a list of them is copied once, so an object held twice in the source is one object held twice in
// the copy, and nothing of the copy is shared with the source. Snapshots use it to keep the save a picture of one
// moment.
//
// A copy can also take over the objects of the copy before it (Copias_Anteriores): an object found where its source
// was then (the same source at the same place of the same list or field) that still says what the source says, and
// whose references lead to the very objects this copy takes for them, is taken over instead of made again. Snapshots
// are never changed once taken, so two snapshots may share an object; the running competition still shares none with
// either. A season saved after every date then copies only what the date changed, and reads the rest once, in order.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/competicao/campos_competicao.hpp"

namespace data {
namespace detalhe_copia {
template <class M>
struct e_ponteiro : std::false_type {};
template <class U>
struct e_ponteiro<std::shared_ptr<U>> : std::true_type {};
template <class M>
struct e_lista : std::false_type {};
template <class U>
struct e_lista<std::vector<std::shared_ptr<U>>> : std::true_type {};
template <class M>
constexpr bool e_referencia = e_ponteiro<M>::value || e_lista<M>::value;

template <class T>
constexpr bool tem_referencias() {
    bool r = false;
    para_cada_campo<T>([&](const auto& c) {
        using M = std::remove_cvref_t<decltype(std::declval<T&>().*c.membro)>;
        r = r || e_referencia<M>;
    });
    return r;
}

// Copies of objects held more than once, by source address: open addressing (a season
// meets thousands of shared players and clubs, and a node per entry cost more than the
// copies). A free slot holds a null key.
class Tabela {
public:
    struct Entrada {
        const void* chave = nullptr;
        std::shared_ptr<void> copia;
    };
    Entrada& procurar(const void* chave) {
        if ((usados_ + 1) * 2 > entradas_.size()) crescer();
        const size_t mascara = entradas_.size() - 1;
        size_t i = (reinterpret_cast<uintptr_t>(chave) >> 4) * 0x9e3779b97f4a7c15ull >> 20 & mascara;
        while (entradas_[i].chave && entradas_[i].chave != chave) i = (i + 1) & mascara;
        return entradas_[i];
    }
    void guardar(Entrada& e, const void* chave, std::shared_ptr<void> copia) {
        if (!e.chave) ++usados_;
        e.chave = chave;
        e.copia = std::move(copia);
    }

private:
    void crescer() {
        std::vector<Entrada> velhas(std::max<size_t>(16384, entradas_.size() * 2));
        velhas.swap(entradas_);
        usados_ = 0;
        for (auto& e : velhas)
            if (e.chave) guardar(procurar(e.chave), e.chave, std::move(e.copia));
    }
    std::vector<Entrada> entradas_;
    size_t usados_ = 0;
};

// What a reference field held at the last copy, by the field's address in its (source)
// object: the addresses of its elements, in order (one for a single reference).
using Origens = std::unordered_map<const void*, std::vector<const void*>>;
}  // namespace detalhe_copia

// The last copy of one graph, kept for the next copy of it (one per snapshot kind): its
// root and where each of its objects came from. Main thread only.
class Copias_Anteriores {
private:
    friend class Copia_Profunda;
    std::shared_ptr<void> raiz_;
    detalhe_copia::Origens origens_;
};

class Copia_Profunda {
public:
    // A copy of its own: every object new.
    Copia_Profunda() = default;
    // Taking over what it can of the last copy of `anteriores`, and leaving itself there
    // for the next one (see Concluir).
    explicit Copia_Profunda(Copias_Anteriores& anteriores) : sentido_(Sentido::tomar), anteriores_(&anteriores) {}
    // A copy whose every object is new, remembered in `anteriores` as the copy before the
    // next one with its source as each object's copy: after a restore (copy = running,
    // source = snapshot) the next snapshot takes over what play has not changed since.
    static Copia_Profunda Lembrando_Origens(Copias_Anteriores& anteriores) {
        Copia_Profunda c;
        c.sentido_ = Sentido::lembrar;
        c.anteriores_ = &anteriores;
        return c;
    }

    // Where the copy of `origem` is remembered, or null for an object held by this one
    // reference alone, which cannot be met again; `feita` gets the copy already made.
    template <class T>
    detalhe_copia::Tabela::Entrada* lugar_da_copia(const std::shared_ptr<T>& origem, std::shared_ptr<T>& feita) {
        if (origem.use_count() <= 1) return nullptr;
        auto* lugar = &vistas_.procurar(origem.get());
        if (lugar->chave) feita = std::static_pointer_cast<T>(lugar->copia);
        return lugar;
    }

    template <class T>
    std::shared_ptr<T> copiar(const std::shared_ptr<T>& origem) {
        if (!origem) return nullptr;
        std::shared_ptr<T> feita;
        detalhe_copia::Tabela::Entrada* lugar = lugar_da_copia(origem, feita);
        if (feita) return feita;
        const bool partilhado = lugar != nullptr;
        // Field by field: copying the whole object first would also copy its references,
        // and the counts would then make every referenced object look shared.
        auto copia = std::make_shared<T>();
        if (partilhado) vistas_.guardar(*lugar, origem.get(), copia);
        para_cada_campo<T>([&](const auto& c) {
            auto& destino = (*copia).*c.membro;
            destino = copiar_valor((*origem).*c.membro);
            if constexpr (detalhe_copia::e_referencia<std::remove_cvref_t<decltype(destino)>>) Lembrar(destino);
        });
        return copia;
    }

    template <class T>
    Lista<T> copiar(const Lista<T>& origem) {
        Lista<T> copia;
        copia.reserve(origem.size());
        for (const auto& e : origem) copia.push_back(copiar(e));
        return copia;
    }

    // A root's field: `antes` is the same field of the root the last copy made (none on a
    // first copy). Taking over happens from here down.
    template <class M>
    M copiar_campo(const M& origem, const M* antes) {
        if (sentido_ == Sentido::tomar) return tomar_campo(origem, antes);
        return copiar_valor(origem);
    }
    // Remembering a root's field as it stands now (after a restore put it in place); only
    // a copy made Lembrando_Origens remembers.
    template <class M>
    void Lembrar(const M& campo) {
        if (sentido_ != Sentido::lembrar) return;
        auto& v = novas_[&campo];
        v.clear();
        if constexpr (detalhe_copia::e_lista<M>::value) {
            v.reserve(campo.size());
            for (const auto& e : campo) v.push_back(e.get());
        } else {
            v.push_back(campo.get());
        }
    }
    // The root the last copy made or restored from, for copiar_campo.
    template <class Raiz>
    std::shared_ptr<Raiz> Raiz_Anterior() const {
        return anteriores_ ? std::static_pointer_cast<Raiz>(anteriores_->raiz_) : nullptr;
    }
    // Leaves this copy, with `raiz`, as the one the next copy takes over from. What the
    // earlier one held is returned, to be let go where it costs no frame.
    std::shared_ptr<void> Concluir(std::shared_ptr<void> raiz) {
        if (!anteriores_) return nullptr;
        auto velhas = std::make_shared<std::pair<std::shared_ptr<void>, detalhe_copia::Origens>>(
            std::move(anteriores_->raiz_), std::move(anteriores_->origens_));
        anteriores_->raiz_ = std::move(raiz);
        anteriores_->origens_ = std::move(novas_);
        return velhas;
    }

private:
    enum class Sentido { propria, tomar, lembrar };

    template <class M>
    M copiar_valor(const M& origem) {
        if constexpr (detalhe_copia::e_referencia<M>) return copiar(origem);
        else return origem;
    }

    // A reference field of a source whose last copy, if any, held `antes` there.
    template <class M>
    M tomar_campo(const M& origem, const M* antes) {
        const std::vector<const void*>* eram = nullptr;
        if (antes)
            if (auto it = anteriores_->origens_.find(&origem); it != anteriores_->origens_.end()) eram = &it->second;
        if constexpr (detalhe_copia::e_lista<M>::value) {
            if (eram && eram->size() != antes->size()) eram = nullptr;
            M copia;
            copia.reserve(origem.size());
            const size_t n = eram ? std::min(eram->size(), origem.size()) : 0;
            size_t mesmos = 0;
            for (size_t i = 0; i < origem.size(); ++i) {
                // The elements lie all over the heap: asking for them some places ahead
                // lets their reads overlap instead of waiting one after the other.
                if (i + adiante < origem.size()) {
                    preparar(origem[i + adiante].get());
                    if (i + adiante < n) preparar((*antes)[i + adiante].get());
                }
                const bool la = i < n && (*eram)[i] == origem[i].get();
                mesmos += la;
                copia.push_back(tomar(origem[i], la ? &(*antes)[i] : nullptr));
            }
            auto& v = novas_[&origem];
            if (eram && mesmos == origem.size() && eram->size() == origem.size()) {
                v = std::move(anteriores_->origens_[&origem]);
            } else {
                v.clear();
                v.reserve(origem.size());
                for (const auto& e : origem) v.push_back(e.get());
            }
            return copia;
        } else {
            const bool la = eram && eram->size() == 1 && eram->front() == origem.get();
            novas_[&origem] = {origem.get()};
            return tomar(origem, la ? antes : nullptr);
        }
    }

    // The object found where `origem` was at the last copy (`antes`, none when it was not
    // there) when it still says what `origem` says, else a new copy.
    template <class T>
    std::shared_ptr<T> tomar(const std::shared_ptr<T>& origem, const std::shared_ptr<T>* antes) {
        if (!origem) return nullptr;
        std::shared_ptr<T> feita;
        lugar_da_copia(origem, feita);
        if (feita) return feita;
        const bool partilhado = origem.use_count() > 1;
        const T* eu_antes = antes ? antes->get() : nullptr;
        std::shared_ptr<T> copia;
        if constexpr (detalhe_copia::tem_referencias<T>()) {
            // A handful of containers and clubs: made whole, then dropped for the old one
            // when nothing differs. What they refer to comes first.
            copia = std::make_shared<T>();
            bool igual = eu_antes != nullptr;
            para_cada_campo<T>([&](const auto& c) {
                auto& destino = (*copia).*c.membro;
                const auto& de = (*origem).*c.membro;
                if constexpr (detalhe_copia::e_referencia<std::remove_cvref_t<decltype(destino)>>)
                    destino = tomar_campo(de, eu_antes ? &(eu_antes->*c.membro) : nullptr);
                else destino = de;
                igual = igual && destino == eu_antes->*c.membro;
            });
            if (igual) copia = *antes;
        } else {
            bool igual = eu_antes != nullptr;
            para_cada_campo<T>([&](const auto& c) { igual = igual && eu_antes->*c.membro == (*origem).*c.membro; });
            copia = igual ? *antes : std::make_shared<T>(*origem);
        }
        // The table may have grown meanwhile.
        if (partilhado) vistas_.guardar(vistas_.procurar(origem.get()), origem.get(), copia);
        return copia;
    }

    static constexpr size_t adiante = 8;
    static void preparar(const void* p) {
        // The object and the count kept just before it.
        if (p) {
            __builtin_prefetch(static_cast<const char*>(p) - 16);
            __builtin_prefetch(static_cast<const char*>(p) + 48);
        }
    }

    Sentido sentido_ = Sentido::propria;
    detalhe_copia::Tabela vistas_;  // this copy's objects held more than once in the source
    Copias_Anteriores* anteriores_ = nullptr;
    detalhe_copia::Origens novas_;  // where this copy's objects came from
};

}  // namespace data
