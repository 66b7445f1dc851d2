#pragma once
// The titles each club holds when a career starts (builders/dictionary_trophies.hpp reads
// them): a few fixed rows, every other count drawn from the seed and the club's strength
// in the generated world.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "builders/dictionary_trophies.hpp"

namespace content {

struct Titulo_Fixo {
    builders::Tabela_Titulos tabela;
    int clube_id;
    int titulos;
};
// Rows the game's content fixes; the generator keeps them and the validator checks them.
const std::vector<Titulo_Fixo>& titulos_fixos();

// How many clubs each continental table lists (every one with a title at least).
int tamanho_continental(builders::Tabela_Titulos tabela);
constexpr int kMaxTitulos = 51;

// One key per table (kTabelasTitulos order), each an array of {"clube_id", "titulos"}
// rows in ascending club id.
nlohmann::ordered_json gera_titulos(uint64_t semente, const nlohmann::ordered_json& mundo);

}  // namespace content
