/*
 * Loads a mode's whole tip set once in start() and then only moves index through it. Next_Dica and
 * Back_Dica both go through gira and redraw with mostra, which relies on index staying within the
 * loaded list.
 */
#include "shell/dicas/menu_copa_dicas.hpp"

#include "engine/game_object.hpp"
#include "shell/formato_id.hpp"
#include "shell/texto.hpp"

namespace shell {

Conjunto_Dicas conjunto_dicas(int tipoDica) {
    switch (tipoDica) {
        case 1: return {"Copa", 10};
        case 2: return {"Campeonato", 10};
        case 3: return {"FaseGrupo", 10};
        case 4: return {"Temporada", 12};
        default: return {};
    }
}

std::string chave_dica(const std::string& fixDica, int posicao) { return "Dicas." + fixDica + D2(posicao); }

// An empty set returns 0 before the remainder could divide by zero. C++ keeps the sign of a
// negative remainder, so count is added back: from 0, a step of -1 in 10 gives -1, then 9.
int gira(int index, int passo, int count) {
    if (count <= 0) return 0;
    int r = (index + passo) % count;
    return r < 0 ? r + count : r;
}

void MenuCopa_Dicas::start() {
    auto c = conjunto_dicas(tipoDica);
    fixDica = c.fixDica;
    dicasLength = c.dicasLength;
    dicas.clear();
    for (int i = 0; i < dicasLength; ++i) dicas.push_back(Texto(chave_dica(fixDica, i)));
    if (!txtDica) txtDica = object().get<engine::Text>();
    index = 0;
    mostra();
}

void MenuCopa_Dicas::mostra() {
    // An unknown set has no tip: the widget stays empty.
    if (txtDica) txtDica->text = dicas.empty() ? std::string() : dicas[size_t(index)];
}

void MenuCopa_Dicas::Next_Dica() {
    index = gira(index, 1, dicasLength);
    mostra();
}

void MenuCopa_Dicas::Back_Dica() {
    index = gira(index, -1, dicasLength);
    mostra();
}

}  // namespace shell
