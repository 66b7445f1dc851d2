#pragma once
// The tips carousel of the competition menus: one playing tip of a mode's set at a
// time, next and back wrapping at both ends.
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/ui/text.hpp"

namespace shell {

struct Conjunto_Dicas {
    std::string fixDica;  // the set's name inside the keys
    int dicasLength = 0;
};

// 1 "Copa" 10, 2 "Campeonato" 10, 3 "FaseGrupo" 10, 4 "Temporada" 12; any other: empty.
Conjunto_Dicas conjunto_dicas(int tipoDica);
// "Dicas." + set + position as two digits.
std::string chave_dica(const std::string& fixDica, int posicao);
// The position `passo` steps from `index` in a set of `count`, wrapping.
int gira(int index, int passo, int count);

class MenuCopa_Dicas : public engine::Component {
public:
    int tipoDica = 1;
    int dicasLength = 0;
    std::string fixDica;
    std::vector<std::string> dicas;
    engine::Text* txtDica = nullptr;
    int index = 0;

    void start() override;
    void Next_Dica();
    void Back_Dica();

private:
    void mostra();
};

}  // namespace shell
