#pragma once
// The lists of the hubs and the editor: a scrolling area whose rows are built, in list
// order, from one table of columns (each column's edges, and its text's alignment and
// colour). The content grows with its rows, so the list scrolls over all of them;
// clearing removes the list's rows and shows its top again. The same table builds a
// list's header of column titles and the fixed rows of a small table outside a list.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/scroll_view.hpp"
#include "shell/tela/paleta.hpp"

namespace shell {

// One column of a row: its left and right edges as fractions of the row's width, and
// its text's alignment and colour (the colour a row keeps until a fill gives another).
struct Coluna {
    float de = 0, ate = 1;
    engine::HAlign alinhamento = engine::HAlign::Center;
    engine::Color cor = paleta::branco;
};

// The rows of a list: the column table, the row's height and text size, and the faint
// band behind each row (none when clear). A list whose rows are widgets of their own
// (the editor's player buttons) gives `montar`, which builds a row in place of the
// columns.
struct Formato_Linha {
    std::vector<Coluna> colunas = {};
    float altura = 48;
    float fonte = 30;
    engine::Color fundo = paleta::fundo_linha;
    std::function<void(engine::GameObject&)> montar = {};
};

// The column texts ("T0", "T1", ...) of `f` and its band, into a row object.
void montar_colunas(engine::GameObject& linha, const Formato_Linha& f);
// A row of `f` placed by `lugar` (a fixed row outside a list).
engine::GameObject& linha_colunas(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                                  const Formato_Linha& f);
// The titles over a list's columns ("H0", "H1", ...; an empty key leaves its column
// untitled), localized, centred on the same edges as the rows.
engine::GameObject& cabecalho_colunas(engine::GameObject& pai, const engine::ui::Place& lugar, const Formato_Linha& f,
                                      std::initializer_list<const char*> chaves, float fonte = 28,
                                      engine::Color cor = paleta::dourado);

// The list itself, a component on its scrolling area's object.
class Lista_Linhas : public engine::Component {
public:
    static constexpr float espaco = 4;  // between two rows

    Formato_Linha formato;

    // The next row ("Linha0", "Linha1", ...), its texts written column by column (fewer
    // texts leave the last columns empty); null when the list has no content.
    engine::GameObject* adicionar();
    engine::GameObject* adicionar(std::initializer_list<std::string> textos);
    template <class Textos>
    engine::GameObject* adicionar(const Textos& textos);
    // Removes the rows (at the end of the frame) and scrolls back to the top.
    void limpar();

    int linhas() const { return int(linhas_.size()); }
    engine::GameObject* linha(int i) const;
    engine::GameObject* content() const;
    engine::ScrollView* rolagem() const { return object().get<engine::ScrollView>(); }

private:
    std::vector<engine::Ref<engine::GameObject>> linhas_;
};

// A list under `pai`: its scrolling area (rows `Lista_Linhas::espaco` apart, on
// `fundo`) and its rows' format.
Lista_Linhas& lista_linhas(engine::GameObject& pai, std::string nome, const engine::ui::Place& lugar,
                           Formato_Linha formato, engine::Color fundo = paleta::fundo_rolagem);

// Writes the texts into a row's children in order: child i shows textos[i] (on the first
// text at or below it). Children past the list keep their text.
void textos_linha(engine::GameObject& linha, std::initializer_list<std::string> textos);
template <class Textos>
void textos_linha(engine::GameObject& linha, const Textos& textos);
void texto_filho(engine::GameObject& linha, int i, const std::string& s);
// The colour of every column text of a row, or of each column from `cores` in order.
void colorir_linha(engine::GameObject& linha, engine::Color cor);
template <class Cores>
void cores_linha(engine::GameObject& linha, const Cores& cores);
void cor_filho(engine::GameObject& linha, int i, engine::Color cor);

template <class Textos>
void textos_linha(engine::GameObject& linha, const Textos& textos) {
    int i = 0;
    for (const auto& s : textos) texto_filho(linha, i++, s);
}

template <class Cores>
void cores_linha(engine::GameObject& linha, const Cores& cores) {
    int i = 0;
    for (const auto& c : cores) cor_filho(linha, i++, c);
}

template <class Textos>
engine::GameObject* Lista_Linhas::adicionar(const Textos& textos) {
    auto* l = adicionar();
    if (l) textos_linha(*l, textos);
    return l;
}

}  // namespace shell
