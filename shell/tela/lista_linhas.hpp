#pragma once
// The rows of a hub list: copies of a row template under a scrolling content, in list
// order. From the twelfth row on (row index 11, a header not counted) the content's
// lower edge moves 51 units down per row, so the list scrolls over every row; clearing
// removes the list's own header and rows and puts the content's edges back where the
// scene set them (`offsetBase`).
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace shell {

class Lista_Linhas {
public:
    static constexpr float altura_linha = 51;
    static constexpr int linhas_sem_crescer = 11;

    Lista_Linhas() = default;
    // The content the rows go under and the template they are made from; the content's
    // offsets now are its rest offsets.
    Lista_Linhas(engine::GameObject& content, std::string modelo);

    // A header row from its own template; it does not count as a row.
    engine::GameObject* cabecalho(const std::string& modelo);
    // The next row; null when the template or the content is missing.
    engine::GameObject* adicionar();
    void limpar();

    int linhas() const { return int(linhas_.size()); }
    engine::GameObject* linha(int i) const;
    engine::GameObject* content() const { return content_.get(); }

    // The content's rest offsets (lower-left and upper-right).
    engine::Vec2 offsetBase_min, offsetBase_max;

private:
    engine::Ref<engine::GameObject> content_;
    std::string modelo_;
    std::vector<engine::Ref<engine::GameObject>> linhas_;
    engine::Ref<engine::GameObject> cabecalho_;
};

// Writes the texts into a row's children in order: child i shows textos[i] (on the first
// text at or below it). Children past the list keep their text.
void textos_linha(engine::GameObject& linha, std::initializer_list<std::string> textos);
template <class Textos>
void textos_linha(engine::GameObject& linha, const Textos& textos);
void texto_filho(engine::GameObject& linha, int i, const std::string& s);

template <class Textos>
void textos_linha(engine::GameObject& linha, const Textos& textos) {
    int i = 0;
    for (const auto& s : textos) texto_filho(linha, i++, s);
}

}  // namespace shell
