#pragma once
// The built-in squad builders: a default squad of generated players for an empty club, and a
// club's squad turned into a named built-in squad; with the small routines they use.
#include <string>
#include <vector>

#include "data/database.hpp"
#include "editor/connection_db_edit_mode.hpp"

namespace editor {

// One row of a built-in named squad.
struct Linha_Elenco_Real {
    std::string nome;
    std::string data_nasc;  // dd/mm/yyyy
    int pais_id = 0;
    int num_camisa = 0;
    std::string posicao;  // a position letter
    std::string perna;    // "D" or "E"
};

// The shipped built-in squads (assets/data/elencos_reais.json): the editor's of 31 rows and
// the developer tool's of 25. Empty, with a log line, when the file is missing or damaged.
struct Elencos_Reais {
    std::vector<Linha_Elenco_Real> editor;
    std::vector<Linha_Elenco_Real> ferramenta;
};
const Elencos_Reais& elencos_reais();
Elencos_Reais ler_elencos_reais(const std::string& json);

// A generated player of club `clube` (id 0, unsaved): the position's default name, kicking
// abilities 2 to 5, power 5 to 9, keeping 2 to 5 for a keeper (else 0), a random corner.
data::Jogador NewPlayer(int clube, const std::string& pos1, const std::string& perna, int numCamisa);
int RandomHab();
int RandomCanto();

// Accents of Latin letters dropped (the 62-letter table); other characters stay.
std::string RemoverAcentos(const std::string& texto);
// A shown name of at most 12 code points, accents kept: the whole name when it fits, else the
// first name's first letters and the last name (cut when the last name alone is too long).
std::string ReduzirNome(const std::string& nome);

// The default squad's rows changes for an empty club (ElencoNaoVazio otherwise): 23 generated
// players with the table's numbers, and its line-up's starters chosen by the formation.
Resultado_Edicao montar_elenco_padrao(data::Database& db, int clube_id);

// The rows changes that turn a club's squad into `tabela`: the squad brought to the table's
// size (generated attackers appended, the last players beyond it removed), each player given
// the row's name, birth date, country, number, position and foot, and every removed starter
// replaced in the line-up from the new squad before his row goes.
Resultado_Edicao preencher_elenco_real(data::Database& db, int clube_id, const std::vector<Linha_Elenco_Real>& tabela);

}  // namespace editor
